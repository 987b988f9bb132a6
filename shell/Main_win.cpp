// The main window unit: FMain with its title list and keys, tray icon and menu, hotkeys and
// their handlers.
#include "shell/Main_win.h"

#include <shellapi.h>

#include "automation/HotkeyAction.h"
#include "automation/Hotkeys.h"
#include "gameview/GameView_win.h"
#include "shell/HotkeyKeys_win.h"
#include "shell/KeyBindings.h"
#include "shell/ActionNames.h"
#include "shell/KeyChoice.h"
#include "shell/KeyHook_win.h"
#include "shell/OutcomeText.h"
#include "shell/Settings_win.h"
#include "shell/SingleInstance_win.h"
#include "shell/StartWithWindows_win.h"
#include "shell/Texts.h"
#include "shell/Titles.h"
#include "shell/TrayMenu_win.h"
#include "shell/TrayNotice_win.h"
#include "shell/Version.h"
#include "shell/WideText_win.h"

TFMain* FMain = nullptr;

namespace {

const UINT WM_TRAYICONNOTIFY = 0x047B;  // WM_USER + 123
const UINT_PTR HotkeyWatchTimer = 1;     // + the hotkey's index in Hotkeys
// Watches the modifier keys of a press that waits for them to be let go: + the index.
const UINT_PTR ModifierWaitTimer = 21;

// Whether row `index`'s action waits before it clicks: the game reads Shift, Ctrl and Alt
// held during a click on an army slot (splitting a stack, in the popular mods making stacks
// of one), so a key bound with any of them runs its action once all three are up. The keys
// bound alone never wait: Windows gives their hotkey only with none of them held.
bool WaitsForModifiers(int index)
{
    return BoundKeys[index].Modifiers != 0 && (ModifiersDown() & (ModControl | ModShift | ModAlt)) != 0;
}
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
    // The keys come from the settings, so they are read first.
    TSettingsValues settings = LoadSettings();
    BoundKeys = settings.Keys;
    // Set before the hotkeys are taken, so that no press reaches them unjudged: the keys
    // stay with the program in front unless the game shows the exchange screen.
    InstallKeyHook(Handle, [] { return TitleLookupBytes(FMain->CB_HV.ItemIndex()); });
    TakeKeys();
    ApplySettings(settings);
}

void TFMain::TakeKeys()
{
    // MOD_NOREPEAT keeps a held key from repeating its action where the system honours it;
    // the latches in WMHotkey cover the systems that do not, Vista among them, which
    // refuses the flag outright.
    for (int row = 0; row < HotkeyCount; ++row) {
        HK_Key[row].SetBinding(BoundKeys[row]);
        if (BoundKeys[row] == KeyOff)
            continue;
        KeyHeld[row] = TakeHotkey(Handle, Hotkeys[row], BoundKeys[row]);
        if (!KeyHeld[row]) {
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
    for (const THotkey& hotkey : Hotkeys)
        GiveUpHotkey(Handle, hotkey);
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
        WMHotkey(wParam);
        return 0;
    case WM_SYSCOMMAND:
        return WMGetSysCommand(wParam, lParam);
    case WM_TRAYICONNOTIFY:
        WMTRAYICONNOTIFY(lParam);
        return 0;
    case WM_COMMAND:
        WMCommand(wParam, lParam);
        return 0;
    case WM_TIMER:
        WMTimer(wParam);
        return 0;
    case WM_HOTKEYRELEASED:
        WMHotkeyReleased(wParam);
        return 0;
    case WM_OTHEREDITION:
        WMOtherEdition(wParam, lParam);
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

void TFMain::WMHotkey(WPARAM id)
{
    const THotkey* hotkey = HotkeyById(id);
    if (hotkey == nullptr)
        return;
    int index = static_cast<int>(hotkey - Hotkeys);
    // Held back until the key is seen released: auto-repeats of a held key are not new
    // presses. The key is only watched while it is down, so an idle program stays idle.
    if (!HotkeyPressed(Latches[index]))
        return;
    SetTimer(Handle, HotkeyWatchTimer + index, KeyPollMilliseconds, nullptr);
    // A key bound with modifier keys waits until they are let go, looked at as a held key
    // is; each press made meanwhile runs its action then.
    if (Waiting[index] > 0 || WaitsForModifiers(index)) {
        ++Waiting[index];
        SetTimer(Handle, ModifierWaitTimer + index, KeyPollMilliseconds, nullptr);
        return;
    }
    RunAction(index);
}

void TFMain::RunAction(int index)
{
    TGameView view;
    TellOutcome(RunHotkeyAction(view, TitleLookupBytes(CB_HV.ItemIndex()), Hotkeys[index].Id));
}

void TFMain::TellOutcome(const THotkeyOutcome& outcome)
{
    TipText = TrayTip(outcome);
    SetTrayTip(Handle, TipText);
    TTrayNotice notice = NoticeFor(outcome, AdministratorTold);
    if (notice.Show)
        ShowTrayNotice(Handle, notice);
}

void TFMain::WMOtherEdition(WPARAM id, LPARAM edition)
{
    TipText = TrayTip(OtherEditionText(static_cast<int>(id), static_cast<int>(edition)));
    SetTrayTip(Handle, TipText);
    TTrayNotice notice = OtherEditionNotice(static_cast<int>(edition), CB_HV.ItemIndex(), EditionTold);
    if (notice.Show)
        ShowTrayNotice(Handle, notice);
}

void TFMain::WMTimer(WPARAM timer)
{
    if (timer >= ModifierWaitTimer && timer < ModifierWaitTimer + HotkeyCount) {
        int index = static_cast<int>(timer - ModifierWaitTimer);
        if (!WaitsForModifiers(index)) {
            KillTimer(Handle, timer);
            for (; Waiting[index] > 0; --Waiting[index])
                RunAction(index);
        }
        return;
    }
    if (timer < HotkeyWatchTimer || timer >= HotkeyWatchTimer + HotkeyCount)
        return;
    int index = static_cast<int>(timer - HotkeyWatchTimer);
    if (HotkeyPolled(Latches[index], KeyIsDown(BoundKeys[index].Key)))
        KillTimer(Handle, timer);
}

void TFMain::WMHotkeyReleased(WPARAM id)
{
    // The keyboard hook saw the press end: queued behind that press's WM_HOTKEY and ahead
    // of the next press's, so even a quick second tap, released and pressed again between
    // two looks of the timer, runs its own action.
    const THotkey* hotkey = HotkeyById(id);
    if (hotkey == nullptr)
        return;
    int index = static_cast<int>(hotkey - Hotkeys);
    if (HotkeyPolled(Latches[index], false))
        KillTimer(Handle, HotkeyWatchTimer + index);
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
    typed.Modifiers |= THotkeyBox::HeldModifiers() & ModWin;
    bool modifierHeld = THotkeyBox::ModifierKeyHeld();
    // The key the action has, typed again after another program held it: tried once more.
    if (typed == BoundKeys[row] && !KeyHeld[row]) {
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
    case TKeyRequest::Take:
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
        LB_KeyLine.SetText(KeyChangeText(BoundKeys, TKeyChange::Kept, row, BoundKeys[row]));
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
    TKeyBinding old = BoundKeys[row];
    // A press of the old key under way is no longer the action's: the hook forgets it (and
    // would otherwise register the old key again at its release), and so does the latch.
    ForgetKeyPress(row);
    KillTimer(Handle, HotkeyWatchTimer + row);
    KillTimer(Handle, ModifierWaitTimer + row);
    Waiting[row] = 0;
    Latches[row] = {};
    GiveUpHotkey(Handle, Hotkeys[row]);
    TKeyChange change = TKeyChange::Taken;
    if (wanted == KeyOff) {
        BoundKeys[row] = KeyOff;
        KeyHeld[row] = false;
        change = TKeyChange::TurnedOff;
    } else if (TakeHotkey(Handle, Hotkeys[row], wanted)) {
        BoundKeys[row] = wanted;
        KeyHeld[row] = true;
        change = TKeyChange::Set;
    } else {
        // The old key stays, taken back at once.
        KeyHeld[row] = TakeHotkey(Handle, Hotkeys[row], old);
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
