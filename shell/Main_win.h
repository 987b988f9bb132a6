// The main window unit: FMain, the small window with the game title list and the actions'
// keys (each changed or turned off there), the tray icon that shows and hides it (with its
// menu and its words on the last action), and the hotkeys.
#pragma once

#include <string>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "shell/Forms_win.h"
#include "shell/Settings.h"

// The main window's class, by which a second start finds the running Varnhold.
constexpr char FMainClassName[] = "TFMain";

// The ids of the keys' controls, + the action's row in Hotkeys: its name, its hotkey box and
// its Off button; and the line under them that says what became of a change.
constexpr int KeyNameId = 100;
constexpr int KeyBoxId = 200;
constexpr int KeyOffId = 300;
constexpr int KeyLineId = 400;

class TFMain : public TForm {
public:
    TFMain();

    TComboBox CB_HV;
    // By the action's row in Hotkeys.
    TLabel LB_Action[HotkeyCount];
    THotkeyBox HK_Key[HotkeyCount];
    TButton BT_Off[HotkeyCount];
    TLabel LB_KeyLine;

    void CreateTrayIcon();
    void DeleteTrayIcon();
    void HideMainForm();
    void RestoreMainForm();

protected:
    void CreateControls() override;
    void FormCreate() override;
    void FormClose();
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void WMKeyAction(int row);
    void WMActionOutcome(WPARAM correction, THotkeyOutcome* outcome);
    LRESULT WMGetSysCommand(WPARAM command, LPARAM lParam);
    void WMTRAYICONNOTIFY(LPARAM mouseMessage);
    void WMCommand(WPARAM command, LPARAM control);
    void KeyCommand(int id, int code);
    void KeyBoxChanged(int row);
    // A key that steers the box of row `row` (THotkeyBox::Steered), which the control never saw.
    void KeyBoxSteered(int row);
    void ChangeKey(int row, TKeyBinding wanted);
    void StartKeys();
    void WMShowRunning();
    void WMWindowPosChanged(const WINDOWPOS& pos);
    void ApplySettings(const TSettingsValues& settings);
    bool SaveCurrentSettings();
    void ToggleMainForm();
    void ShowVersion();
    void TellOutcome(const THotkeyOutcome& outcome);
    void WMKeyPassed(int row, HWND front);
    void TitleChosen();

    bool RestoredOnce = false;
    // The message the shell broadcasts when the notification area has been (re)created.
    UINT TaskbarCreated = 0;
    // By the hotkey's index in Hotkeys: whether the action's key is registered to Varnhold,
    // which it is not when another program had it as it was asked for.
    bool KeyRegistered[HotkeyCount] = {};
    // The tray icon's tooltip: "Varnhold" and the last action's outcome.
    std::string TipText = "Varnhold";
    // Whether the player was told that the game runs as administrator (once per run).
    bool AdministratorTold = false;
    // Whether the player was told that the game in front is another edition (once per run).
    bool EditionTold = false;
};

extern TFMain* FMain;
