// The application object, form, controls and message box the main window is built on.
#include "shell/Forms_win.h"

#include <commctrl.h>

#include "keys/HotkeyKeys_win.h"
#include "gameview/WideText_win.h"

TApplication Application;

std::string ApplicationTitle(const char* modulePath)
{
    std::string name = modulePath;
    size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    if (name.size() > 1)
        CharLowerBuffA(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

namespace {

LRESULT CALLBACK ApplicationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND mainForm = Application.MainForm ? Application.MainForm->Handle : nullptr;
    switch (message) {
    case WM_CLOSE:
        // The taskbar button's close command closes the program the way the main form's does.
        if (mainForm)
            PostMessageA(mainForm, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            if (mainForm)
                PostMessageA(mainForm, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // The owner window is an empty stand-in: activating its taskbar button should
        // leave the keyboard with the form.
        if (mainForm && IsWindowVisible(mainForm) && IsWindowEnabled(mainForm)) {
            SetFocus(mainForm);
            return 0;
        }
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void TApplication::Initialize(HINSTANCE instance)
{
    Instance = instance;
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    Title = ApplicationTitle(path);
    Icon = LoadIconA(instance, "MAINICON");

    WNDCLASSA wc = {};
    wc.lpfnWndProc = ApplicationWindowProc;
    wc.hInstance = instance;
    wc.hIcon = Icon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "TApplication";
    RegisterClassA(&wc);
    // Zero-sized and centred: only its taskbar button is ever seen.
    Handle = CreateWindowExA(0, "TApplication", Title.c_str(),
        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
        nullptr, nullptr, instance, nullptr);
}

int TApplication::Run()
{
    if (ShowMainForm && MainForm) {
        ShowWindow(Handle, SW_SHOWNORMAL);
        MainForm->SetVisible(true);
    }
    // The wide functions, so that a character typed into a Unicode control (the title list)
    // reaches it as typed instead of through the ANSI code page; ANSI windows get their
    // messages converted by the system.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void ShowMessage(const std::string& text)
{
    MessageBoxW(Application.Handle, Widen(text).c_str(), Widen(Application.Title, CP_ACP).c_str(), MB_OK);
}

void TComboBox::CreateHandle(HWND parent, int left, int top, int width, int height, HFONT font)
{
    // A Unicode control, so that titles in any script read properly whatever the system's
    // code page. The height given to the window is that of the closed box plus its list.
    Handle = CreateWindowExW(0, L"COMBOBOX", L"",
        WS_CHILD | (Visible ? WS_VISIBLE : 0) | WS_VSCROLL | CBS_DROPDOWNLIST,
        left, top, width, height + 8 * 13 + 2, parent, nullptr,
        reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE)), nullptr);
    if (font)
        SendMessageW(Handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void TComboBox::AddItem(const wchar_t* text)
{
    SendMessageW(Handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void TComboBox::SetItemHeight(int height)
{
    SendMessageW(Handle, CB_SETITEMHEIGHT, 0, height);
}

int TComboBox::ItemIndex() const
{
    return static_cast<int>(SendMessageW(Handle, CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int index)
{
    // An index outside the list clears the selection. Not every system's list does that by
    // itself, so such an index is passed on as -1.
    LRESULT count = SendMessageW(Handle, CB_GETCOUNT, 0, 0);
    if (index < 0 || index >= count)
        index = -1;
    SendMessageW(Handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {

HINSTANCE InstanceOf(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
}

HWND CreateChild(const wchar_t* className, const std::string& text, DWORD style, HWND parent, int id, int left,
                 int top, int width, int height, HFONT font)
{
    HWND child = CreateWindowExW(0, className, Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style, left, top, width,
        height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), InstanceOf(parent), nullptr);
    if (font)
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

// The keys whose scan code comes with the extended flag: the hotkey control names them by it.
bool ExtendedKey(unsigned key)
{
    return (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE || key == VK_DIVIDE ||
           key == VK_NUMLOCK || key == VK_APPS || key == VK_SNAPSHOT;
}

}  // namespace

void TLabel::CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font)
{
    Handle = CreateChild(L"STATIC", "", SS_LEFT | SS_NOPREFIX, parent, id, left, top, width, height, font);
}

void TLabel::SetText(const std::string& text)
{
    SetWindowTextW(Handle, Widen(text).c_str());
}

void TButton::CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font,
                           const std::string& text)
{
    Handle = CreateChild(L"BUTTON", text, BS_PUSHBUTTON, parent, id, left, top, width, height, font);
}

WNDPROC THotkeyBox::ControlProc = nullptr;

void THotkeyBox::CreateHandle(HWND parent, int id, int left, int top, int width, int height, HFONT font)
{
    static bool registered = [] {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_HOTKEY_CLASS};
        return InitCommonControlsEx(&controls) != FALSE;
    }();
    (void)registered;
    // A tab stop each: the boxes are the window's tab order.
    Handle = CreateChild(HOTKEY_CLASSW, "", WS_BORDER | WS_TABSTOP, parent, id, left, top, width, height, font);
    SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    WNDPROC own = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoxProc)));
    if (ControlProc == nullptr)
        ControlProc = own;
}

LRESULT CALLBACK THotkeyBox::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<THotkeyBox*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    if (self == nullptr)
        return CallWindowProcW(ControlProc, box, message, wParam, lParam);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (self->Steer({static_cast<unsigned>(wParam), ModifiersDown(TKeyMoment::ThisMessage)}))
            return 0;
        break;
    case WM_CHAR:
    case WM_SYSCHAR:
        // The control takes a character as its key pressed once more, found by the scan code
        // (Tab, Enter, Space, Esc and Backspace type one): the steering keys' are dropped as
        // their key-downs were.
        if (JudgeBoxKey({MapVirtualKeyW((lParam >> 16) & 0xFF, MAPVK_VSC_TO_VK), 0}) != TBoxKey::Type)
            return 0;
        break;
    case WM_KILLFOCUS: {
        // The control counts the modifier keys by their key-downs and key-ups in it; one let
        // go after the box has lost the keyboard would stay held in it, added to the next key
        // typed there. So the box lets go of them itself.
        LRESULT result = CallWindowProcW(ControlProc, box, message, wParam, lParam);
        for (WPARAM modifier : {VK_SHIFT, VK_CONTROL, VK_MENU})
            CallWindowProcW(ControlProc, box, WM_KEYUP, modifier, 0);
        self->Tell(HotkeyBoxLeft);
        return result;
    }
    }
    return CallWindowProcW(ControlProc, box, message, wParam, lParam);
}

bool THotkeyBox::Steer(TKeyBinding pressed)
{
    TBoxKey step = JudgeBoxKey(pressed);
    if (step == TBoxKey::Type)
        return false;
    if (step == TBoxKey::Next || step == TBoxKey::Previous) {
        // The box shows its action's key again once it has lost the keyboard (HotkeyBoxLeft).
        HWND next = GetNextDlgTabItem(GetParent(Handle), Handle, step == TBoxKey::Previous);
        if (next != nullptr && next != Handle)
            SetFocus(next);
        return true;
    }
    Steering = pressed;
    Tell(HotkeyBoxSteered);
    return true;
}

void THotkeyBox::Tell(WORD code)
{
    SendMessageW(GetParent(Handle), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Handle), code), reinterpret_cast<LPARAM>(Handle));
}

TKeyBinding THotkeyBox::Binding() const
{
    WORD shown = static_cast<WORD>(SendMessageW(Handle, HKM_GETHOTKEY, 0, 0));
    BYTE flags = HIBYTE(shown);
    return {LOBYTE(shown), ModifiersHeld(flags & HOTKEYF_CONTROL, flags & HOTKEYF_SHIFT, flags & HOTKEYF_ALT, false)};
}

void THotkeyBox::SetBinding(TKeyBinding binding)
{
    BYTE flags = ((binding.Modifiers & ModControl) ? HOTKEYF_CONTROL : 0) |
                 ((binding.Modifiers & ModShift) ? HOTKEYF_SHIFT : 0) |
                 ((binding.Modifiers & ModAlt) ? HOTKEYF_ALT : 0) | (ExtendedKey(binding.Key) ? HOTKEYF_EXT : 0);
    WORD shown = binding == KeyOff ? 0 : MAKEWORD(binding.Key, flags);
    SendMessageW(Handle, HKM_SETHOTKEY, shown, 0);
}

void TForm::SetLeft(int left)
{
    Left = left;
    SetWindowPos(Handle, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetTop(int top)
{
    Top = top;
    SetWindowPos(Handle, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetVisible(bool visible)
{
    Visible = visible;
    ShowWindow(Handle, visible ? SW_SHOW : SW_HIDE);
}

void TForm::Create()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = Application.Instance;
    wc.hIcon = Application.Icon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = ClassName;
    RegisterClassA(&wc);

    RECT frame = {0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&frame, Style, FALSE, 0);
    Visible = false;
    Handle = CreateWindowExA(0, ClassName, Caption, Style, Left, Top,
        frame.right - frame.left, frame.bottom - frame.top,
        Application.Handle, nullptr, Application.Instance, this);
    CreateControls();
    FormCreate();
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(Handle, message, wParam, lParam);
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm* form;
    if (message == WM_NCCREATE) {
        form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        form->Handle = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    } else {
        form = reinterpret_cast<TForm*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    }
    if (form == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return form->WndProc(message, wParam, lParam);
}
