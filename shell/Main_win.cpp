// The main window unit: FMain with its title list and keys, tray icon and menu, hotkeys and
// their handlers.
#include "shell/Main_win.h"

#include <shellapi.h>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "gameview/GameView_win.h"
#include "keys/HotkeyKeys_win.h"
#include "keys/KeyBindings.h"
#include "keys/KeyChoice.h"
#include "keys/KeyThread_win.h"
#include "shell/ActionNames.h"
#include "shell/ActionThread_win.h"
#include "shell/KeyChangeText.h"
#include "shell/OutcomeText.h"
#include "shell/Settings_win.h"
#include "shell/SingleInstance_win.h"
#include "shell/StartWithWindows_win.h"
#include "shell/Texts.h"
#include "shell/Titles.h"
#include "shell/Titles_win.h"
#include "shell/TrayMenu_win.h"
#include "shell/TrayNotice_win.h"
#include "shell/Version.h"
#include "gameview/WideText_win.h"

TFMain* FMain = nullptr;

namespace {

const UINT WM_TRAYICONNOTIFY = 0x047B;  // WM_USER + 123
// The version line's command in the system menu: below 0xF000 and with the low four bits
// clear, as the system's own are.
const UINT SC_VERSIONLINE = 0x0010;

// The keys' rows under the title list: an action's name, its hotkey box and its Off button;
// then the line that says what became of a change.
const int RowTop = 26;
const int RowPitch = 23;
const int BoxLeft = 182;
const int BoxWidth = 86;
const int OffLeft = 272;
const int OffWidth = 42;
const int FormWidth = OffLeft + OffWidth + 4;
const int KeyLineTop = RowTop + HotkeyCount * RowPitch + 2;
const int KeyLineHeight = 42;

}  // namespace

TFMain::TFMain()
{
    ClassName = FMainClassName;
    Caption = "Varnhold";
    Left = 800;
    Top = 0;
    ClientWidth = FormWidth;
    ClientHeight = KeyLineTop + KeyLineHeight;
    Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    Font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
        "MS Sans Serif");
}

void TFMain::CreateControls()
{
    CB_HV.CreateHandle(Handle, 1, 1, 171, 21, Font);
    for (int i = 0; i < TitleCount; ++i)
        CB_HV.AddItem(TitleText(i));
    CB_HV.SetItemHeight(13);
    CB_HV.SetItemIndex(1);
    Components.push_back(&CB_HV);
    for (int row = 0; row < HotkeyCount; ++row) {
        int top = RowTop + row * RowPitch;
        LB_Action[row].CreateHandle(Handle, KeyNameId + row, 6, top + 4, BoxLeft - 10, 15, Font);
        LB_Action[row].SetText(ActionName(Hotkeys[row]));
        HK_Key[row].CreateHandle(Handle, KeyBoxId + row, BoxLeft, top, BoxWidth, 21, Font);
        BT_Off[row].CreateHandle(Handle, KeyOffId + row, OffLeft, top, OffWidth, 21, Font, Text(TText::KeyOffButton));
        Components.insert(Components.end(), {&LB_Action[row], &HK_Key[row], &BT_Off[row]});
    }
    LB_KeyLine.CreateHandle(Handle, KeyLineId, 6, KeyLineTop, FormWidth - 12, KeyLineHeight, Font);
    LB_KeyLine.SetText(Text(TText::KeyHint));
    Components.push_back(&LB_KeyLine);
}

void TFMain::FormCreate()
{
    Application.ShowMainForm = false;
    ShowVersion();
    CreateTrayIcon();
    // Explorer announces a new notification area with this message; the icon has to be
    // added again then, or a hidden window could never be brought back.
    TaskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    AcceptShowRequests(Handle);
    // The keys and the title the hook looks for come from the settings, so they are read
    // first.
    TSettingsValues settings = LoadSettings();
    BoundKeys = settings.Keys;
    ApplySettings(settings);
    StartActionThread(Handle);
    StartKeys();
}

void TFMain::StartKeys()
{
    StartKeyThread(Handle, BoundKeys, TitleLookupBytes(CB_HV.ItemIndex()), KeyRegistered);
    for (int row = 0; row < HotkeyCount; ++row) {
        HK_Key[row].SetBinding(BoundKeys[row]);
        if (BoundKeys[row] != KeyOff && !KeyRegistered[row]) {
            // The action keeps its key, which another program holds: the window and the
            // next start try it again.
            std::string taken = FormatText(TText::HotkeyTaken, {KeyName(BoundKeys[row])});
            LB_KeyLine.SetText(taken);
            ShowMessage(taken);
        }
    }
}

void TFMain::ShowVersion()
{
    // The window's one control fills it; its system menu (the title bar's right click, or
    // Alt+Space) has room for a line saying which Varnhold this is.
    HMENU menu = GetSystemMenu(Handle, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | MF_GRAYED, SC_VERSIONLINE, Widen(FormatText(TText::VersionLine, {VarnholdVersion})).c_str());
}

void TFMain::FormClose()
{
    // A save that fails has nothing to undo; the keys and the icon go in any case, or they
    // would outlive the window.
    SaveCurrentSettings();
    StopKeyThread();
    StopActionThread();
    DeleteTrayIcon();
}

void TFMain::ApplySettings(const TSettingsValues& settings)
{
    // Applied as read, without a range test; an index outside the list clears the selection.
    if (settings.Count >= 1)
        SetLeft(settings.Values[0]);
    if (settings.Count >= 2)
        SetTop(settings.Values[1]);
    if (settings.Count >= 3)
        CB_HV.SetItemIndex(settings.Values[2]);
}

bool TFMain::SaveCurrentSettings()
{
    return SaveSettings(Left, Top, CB_HV.ItemIndex(), BoundKeys);
}

// The first version of the record, which every shell accepts: 88 bytes in 32-bit programs.
static_assert(NOTIFYICONDATAA_V1_SIZE == (sizeof(void*) == 8 ? 104 : 88));

void TFMain::CreateTrayIcon()
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = Handle;
    data.uID = TrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = WM_TRAYICONNOTIFY;
    data.hIcon = Application.Icon;
    lstrcpynA(data.szTip, "Varnhold", 64);
    Shell_NotifyIconA(NIM_ADD, &data);
}

void TFMain::DeleteTrayIcon()
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V1_SIZE;
    data.hWnd = Handle;
    data.uID = TrayIconId;
    Shell_NotifyIconA(NIM_DELETE, &data);
}

void TFMain::HideMainForm()
{
    Application.ShowMainForm = false;
    ShowWindow(Application.Handle, SW_HIDE);
    ShowWindow(Handle, SW_HIDE);
}

void TFMain::RestoreMainForm()
{
    Application.ShowMainForm = true;
    ShowWindow(Application.Handle, SW_RESTORE);
    ShowWindow(Handle, SW_RESTORE);
    if (!RestoredOnce) {
        for (TWinControl* component : Components)
            if (component->Visible)
                ShowWindow(component->Handle, SW_SHOWDEFAULT);
        RestoredOnce = true;
    }
}

LRESULT TFMain::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_HOTKEY:
    case WM_HOTKEYRELEASED:
        // Windows sends the hotkeys to the keys' thread; these come from other programs.
        ForwardHotkeyMessage(message, wParam);
        return 0;
    case WM_KEYACTION:
        WMKeyAction(static_cast<int>(wParam));
        return 0;
    case WM_ACTIONOUTCOME:
        WMActionOutcome(wParam, reinterpret_cast<THotkeyOutcome*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        return WMGetSysCommand(wParam, lParam);
    case WM_TRAYICONNOTIFY:
        WMTRAYICONNOTIFY(lParam);
        return 0;
    case WM_COMMAND:
        WMCommand(wParam, lParam);
        return 0;
    case WM_KEYPASSED:
        WMKeyPassed(static_cast<int>(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_ENDSESSION:
        // The session ends without closing the window: keep what the user chose.
        if (wParam)
            SaveCurrentSettings();
        return 0;
    case WM_CLOSE:
        FormClose();
        DestroyWindow(Handle);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_WINDOWPOSCHANGED:
        WMWindowPosChanged(*reinterpret_cast<const WINDOWPOS*>(lParam));
        break;
    case WM_NCDESTROY:
        // The last message the window gets, after its list is gone: nothing draws with the
        // font any more.
        DeleteObject(Font);
        Font = nullptr;
        break;
    }
    if (TaskbarCreated != 0 && message == TaskbarCreated) {
        CreateTrayIcon();
        SetTrayTip(Handle, TipText);
        return 0;
    }
    if (message == ShowRunningMessage()) {
        WMShowRunning();
        return 0;
    }
    return TForm::WndProc(message, wParam, lParam);
}

void TFMain::WMWindowPosChanged(const WINDOWPOS& pos)
{
    // Remember where the window is, also for when it is hidden; a minimised window reports
    // a parking place, not its position.
    if (!(pos.flags & SWP_NOMOVE) && !IsIconic(Handle)) {
        Left = pos.x;
        Top = pos.y;
    }
}

void TFMain::WMKeyAction(int row)
{
    if (row >= 0 && row < HotkeyCount)
        QueueAction(Hotkeys[row].Id, TitleLookupBytes(CB_HV.ItemIndex()));
}

void TFMain::WMActionOutcome(WPARAM correction, THotkeyOutcome* outcome)
{
    // A correction replaces what the player was told of the last action: the tooltip and the
    // notification alike.
    (void)correction;
    TellOutcome(*outcome);
    delete outcome;
}

void TFMain::TellOutcome(const THotkeyOutcome& outcome)
{
    TipText = TrayTip(outcome);
    SetTrayTip(Handle, TipText);
    TTrayNotice notice = NoticeFor(outcome, AdministratorTold);
    if (notice.Show)
        ShowTrayNotice(Handle, notice);
}

void TFMain::WMKeyPassed(int row, HWND front)
{
    // A press left to the program in front: when that is the game of an edition other than the
    // one chosen in the list (or none is chosen), the player is told why Varnhold did nothing.
    // Only the window's title is asked for, which a window of another process gives without
    // being sent a message.
    if (row < 0 || row >= HotkeyCount)
        return;
    int edition = OtherEditionOfWindow(front, TitleLookupBytes(CB_HV.ItemIndex()));
    if (edition < 0)
        return;
    TipText = TrayTip(OtherEditionText(Hotkeys[row].Id, edition));
    SetTrayTip(Handle, TipText);
    TTrayNotice notice = OtherEditionNotice(edition, CB_HV.ItemIndex(), EditionTold);
    if (notice.Show)
        ShowTrayNotice(Handle, notice);
}

void TFMain::TitleChosen()
{
    SetHookTitle(TitleLookupBytes(CB_HV.ItemIndex()));
}

LRESULT TFMain::WMGetSysCommand(WPARAM command, LPARAM lParam)
{
    // Minimising is decided here alone. Compared in all its bits on purpose, the low four
    // included: only the plain minimise command (the minimise button, or the system menu's
    // Minimise) hides the window into the tray. The system keeps its own information in
    // those bits, and a command that carries any minimises the application instead (its
    // bits masked off), so that the taskbar button stays and brings the program back.
    if (command == SC_MINIMIZE) {
        HideMainForm();
        Visible = false;
        return 0;
    }
    if ((command & 0xFFF0) == SC_MINIMIZE) {
        SendMessageA(Application.Handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return 0;
    }
    return TForm::WndProc(WM_SYSCOMMAND, command, lParam);
}

void TFMain::WMTRAYICONNOTIFY(LPARAM mouseMessage)
{
    // The shell reports the keyboard's menu key and Enter on an icon of the record's first
    // version as a right click, so the menu opens from the keyboard too.
    if (mouseMessage == WM_RBUTTONUP)
        ShowTrayMenu(Handle, TrayMenuItems(Visible, StartsWithWindows()));
    if (mouseMessage == WM_LBUTTONUP)
        ToggleMainForm();
}

void TFMain::WMCommand(WPARAM command, LPARAM control)
{
    // A control's notification names the control; the tray menu's commands name none.
    if (control != 0 && reinterpret_cast<HWND>(control) == CB_HV.Handle) {
        if (HIWORD(command) == CBN_SELCHANGE)
            TitleChosen();
        return;
    }
    if (control != 0) {
        KeyCommand(LOWORD(command), HIWORD(command));
        return;
    }
    switch (LOWORD(command)) {
    case TrayShowHide:
        ToggleMainForm();
        break;
    case TrayStartWithWindows:
        // Asked afresh: the menu showed what the registry held when it opened.
        SetStartWithWindows(!StartsWithWindows());
        break;
    case TrayExit:
        // As closing the window: settings saved, keys freed, icon removed.
        PostMessageA(Handle, WM_CLOSE, 0, 0);
        break;
    }
}

void TFMain::KeyCommand(int id, int code)
{
    int row = id - KeyBoxId;
    if (row >= 0 && row < HotkeyCount && code == EN_CHANGE)
        KeyBoxChanged(row);
    if (row >= 0 && row < HotkeyCount && code == HotkeyBoxSteered)
        KeyBoxSteered(row);
    if (row >= 0 && row < HotkeyCount && code == HotkeyBoxLeft)
        HK_Key[row].SetBinding(BoundKeys[row]);
    row = id - KeyOffId;
    if (row >= 0 && row < HotkeyCount && code == BN_CLICKED)
        ChangeKey(row, KeyOff);
}

void TFMain::KeyBoxChanged(int row)
{
    // The box reports each key that goes down or up in it; its modifier keys as this key
    // message left them tell whether the player is still typing.
    TKeyBinding typed = HK_Key[row].Binding();
    unsigned held = ModifiersDown(TKeyMoment::ThisMessage);
    typed.Modifiers |= held & ModWin;
    bool modifierHeld = (held & (ModControl | ModShift | ModAlt)) != 0;
    // The key the action has, typed again after another program held it: tried once more.
    if (typed == BoundKeys[row] && !KeyRegistered[row]) {
        ChangeKey(row, typed);
        return;
    }
    switch (JudgeKeyRequest(BoundKeys, row, typed, modifierHeld)) {
    case TKeyRequest::Nothing:
        return;
    case TKeyRequest::InUse:
        LB_KeyLine.SetText(KeyChangeText(BoundKeys, TKeyChange::InUse, row, typed));
        HK_Key[row].SetBinding(BoundKeys[row]);
        return;
    case TKeyRequest::Restore:
        HK_Key[row].SetBinding(BoundKeys[row]);
        return;
    case TKeyRequest::Change:
        ChangeKey(row, typed);
        return;
    }
}

void TFMain::KeyBoxSteered(int row)
{
    // Whatever the key, the box shows the action's key as it is after it.
    switch (HK_Key[row].Steered()) {
    case TBoxKey::TurnOff:
        ChangeKey(row, KeyOff);
        return;
    case TBoxKey::Cancel:
        LB_KeyLine.SetText(KeyChangeText(BoundKeys, TKeyChange::Cancelled, row, BoundKeys[row]));
        break;
    case TBoxKey::Refuse:
        LB_KeyLine.SetText(KeyChangeText(BoundKeys, TKeyChange::Refused, row, HK_Key[row].SteeredBy()));
        break;
    case TBoxKey::Type:
    case TBoxKey::Next:
    case TBoxKey::Previous:
        break;
    }
    HK_Key[row].SetBinding(BoundKeys[row]);
}

void TFMain::ChangeKey(int row, TKeyBinding wanted)
{
    if (wanted == KeyOff && BoundKeys[row] == KeyOff) {
        HK_Key[row].SetBinding(KeyOff);
        return;
    }
    TKeyChangeResult result = RebindKey(row, wanted);
    KeyRegistered[row] = result.Registered;
    TKeyChange change = TKeyChange::OtherProgram;
    if (result.Changed) {
        BoundKeys[row] = wanted;
        change = wanted == KeyOff ? TKeyChange::TurnedOff : TKeyChange::Set;
    }
    HK_Key[row].SetBinding(BoundKeys[row]);
    LB_KeyLine.SetText(KeyChangeText(BoundKeys, change, row, wanted));
}

void TFMain::WMShowRunning()
{
    // Another start of Varnhold handed over to this one.
    RestoreMainForm();
    SetVisible(true);
    SetForegroundWindow(Handle);
}

void TFMain::ToggleMainForm()
{
    if (Visible) {
        HideMainForm();
        SetVisible(false);
    } else {
        RestoreMainForm();
        SetVisible(true);
    }
}
