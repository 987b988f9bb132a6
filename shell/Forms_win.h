// A small stand-in for the application framework pieces the program uses: the application
// object with its hidden owner window (which carries the taskbar button), a form whose
// window messages reach handlers by message number, a drop-down list, a line of text, a
// button, a hotkey box, and a message box.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "keys/KeyBindings.h"
#include "keys/KeyChoice.h"

class TWinControl {
public:
    virtual ~TWinControl() = default;
    HWND Handle = nullptr;
    bool Visible = true;
};

// A drop-down list (the user picks, never types) holding Unicode item texts.
class TComboBox : public TWinControl {
public:
    void CreateHandle(HWND parent, int left, int top, int width, int height, HFONT font);
    void AddItem(const wchar_t* text);
    void SetItemHeight(int height);
    int ItemIndex() const;
    void SetItemIndex(int index);
};

// A line of text, wrapped at the words where it is longer than the control is wide.
class TLabel : public TWinControl {
public:
    void CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font);
    // `text` is UTF-8.
    void SetText(const std::string& text);
};

// A push button; a click reaches the parent as WM_COMMAND with the button's id and BN_CLICKED.
class TButton : public TWinControl {
public:
    void CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font,
                      const std::string& text);
};

// The parent's WM_COMMAND codes from a hotkey box beyond EN_CHANGE, for what the control
// itself does not report: a key that steers the box was pressed (THotkeyBox::Steered says
// which), and the box has lost the keyboard, having forgotten any modifier keys held in it.
// After either the box should show the action's key again, unless the key turns it off.
constexpr WORD HotkeyBoxSteered = 0x4001;
constexpr WORD HotkeyBoxLeft = 0x4002;

// Windows' hotkey control: it shows a key with its modifier keys and takes the next one the
// player presses while it has the focus, reporting each change to the parent as WM_COMMAND
// with its id and EN_CHANGE. The keys that steer the box (KeyChoice.h) never reach the
// control, which would clear itself at them: Tab and Shift+Tab move the keyboard along the
// window's tab order (the boxes, in their order), the others reach the parent as
// HotkeyBoxSteered.
class THotkeyBox : public TWinControl {
public:
    void CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font);
    // The key it shows, with Ctrl, Shift and Alt as they were held with it; the key 0 while
    // it shows modifier keys alone or nothing.
    TKeyBinding Binding() const;
    void SetBinding(TKeyBinding binding);
    // The last key that steered the box, with the modifier keys held with it, and what it does.
    TKeyBinding SteeredBy() const { return Steering; }
    TBoxKey Steered() const { return JudgeBoxKey(Steering); }

private:
    TKeyBinding Steering;
    // The control's own window procedure, which the boxes pass every other message on to.
    static WNDPROC ControlProc;
    static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    // Handles `pressed` when it steers the box; false for a key the control is to take.
    bool Steer(TKeyBinding pressed);
    void Tell(WORD code);
};

class TForm : public TWinControl {
public:
    // The window's outer left and top edge on the screen, kept while it is hidden too.
    int Left = 0;
    int Top = 0;
    // The windowed controls on the form, in creation order.
    std::vector<TWinControl*> Components;

    void SetLeft(int left);
    void SetTop(int top);
    void SetVisible(bool visible);

    // Creates the window hidden, owned by the application window, then runs FormCreate.
    void Create();

protected:
    // Designed properties, set by the derived form's constructor.
    const char* ClassName = "TForm";
    const char* Caption = "";
    int ClientWidth = 0;
    int ClientHeight = 0;
    DWORD Style = WS_CAPTION | WS_SYSMENU;
    HFONT Font = nullptr;

    virtual void CreateControls() {}
    virtual void FormCreate() {}
    // The form's window procedure: the derived form dispatches each message it handles to
    // its handler and passes the rest on to this one, the system's default handling.
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

class TApplication {
public:
    HINSTANCE Instance = nullptr;
    // The hidden owner window of every form; it carries the taskbar button.
    HWND Handle = nullptr;
    // The program file's name without extension: first character as it is, the rest lower case.
    std::string Title;
    HICON Icon = nullptr;
    // Whether Run shows the main form before entering the message loop.
    bool ShowMainForm = true;
    TForm* MainForm = nullptr;

    void Initialize(HINSTANCE instance);

    // Sets `form` before the form's FormCreate runs, as handlers may refer to it.
    template <class TF>
    void CreateForm(TF*& form)
    {
        form = new TF;
        if (MainForm == nullptr)
            MainForm = form;
        form->Create();
    }

    // The message loop; returns the process exit code once the main form has closed.
    int Run();
};

extern TApplication Application;

// A message box with the application title as caption; `text` is UTF-8.
void ShowMessage(const std::string& text);

// The application title for a program file path (see TApplication::Title).
std::string ApplicationTitle(const char* modulePath);
