// The main dialog's preflop shortcuts: the "Select preflop action" menu of each row, its enabling by the
// roles the rows took, and the ranges of PreflopShortcuts.ini it puts into the row.
#include "app/MainPreflopMenu.h"

#include "app/BrantelDlg.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainPlayerRows.h"
#include "controls/CommandIds.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/WxText.h"

#include <wx/menu.h>

namespace {

// Builds a row's popup of preflop actions from three constant tables and turns the chosen command
// into a role and a range text for that row. OpenPreflopMenu notes the row in m_roles, builds the
// menu and passes an enabled choice to TakeCommand; menu events of the dialog get there through
// OnPreflopCommand. The roles are the shared state: they decide which entries are enabled and
// which shortcut is read, so the action row must be set before the menu is built.
struct PreflopMenuEntry
{
    int nCommand;
    const char* pszLabel;
};

constexpr PreflopMenuEntry s_aLimpEntries[] = {
    {ID_PREFLOP_LIMP_15_10, "15 / 10"}, {ID_PREFLOP_LIMP_20_5, "20 / 5"},
    {ID_PREFLOP_LIMP_25_15, "25 / 15"}, {ID_PREFLOP_LIMP_30_10, "30 / 10"},
    {ID_PREFLOP_LIMP_40_10, "40 / 10"}, {ID_PREFLOP_LIMP_50_10, "50 / 10"},
};
constexpr PreflopMenuEntry s_aRaiseEntries[] = {
    {ID_PREFLOP_OPEN_RAISE, "Open-&raise"},
    {ID_PREFLOP_ISO_RAISE, "&Iso-raise"},
    {ID_PREFLOP_THREE_BET, "3-&bet"},
    {ID_PREFLOP_CAP, "C&ap"},
};
constexpr PreflopMenuEntry s_aCallEntries[] = {
    {ID_PREFLOP_BB_CALL, "Big blind call"}, {ID_PREFLOP_COLD_CALL_11, "Cold call"},
    {ID_PREFLOP_COLD_CALL_13, "1 : 3"},     {ID_PREFLOP_COLD_CALL_15, "1 : 5"},
    {ID_PREFLOP_COLD_CALL_17, "1 : 7"},     {ID_PREFLOP_COLD_CALL_19, "1 : 9"},
};

} // namespace

CMainPreflopMenu::CMainPreflopMenu(CBrantelDlg& dlg, CMainPlayerRows& rows) : m_dlg(dlg), m_rows(rows) {}

void CMainPreflopMenu::BindHandlers()
{
    m_dlg.Bind(wxEVT_MENU, &CMainPreflopMenu::OnPreflopCommand, this);
}

bool CMainPreflopMenu::IsPreflopCommandEnabled(int nCommand) const
{
    // The leading :: picks the free function; without it the name would mean this member, which
    // takes one argument.
    return ::IsPreflopCommandEnabled(nCommand, m_roles, m_dlg.m_bShorthandedLayout ? 4 : 0);
}

std::unique_ptr<wxMenu> CMainPreflopMenu::CreatePreflopMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    // A plain new is right here: AppendSubMenu hands the submenu to pMenu, which deletes it.
    auto* pLimp = new wxMenu;
    for (const PreflopMenuEntry& entry : s_aLimpEntries)
        pLimp->Append(CommandId(entry.nCommand), entry.pszLabel);
    pMenu->AppendSubMenu(pLimp, "&Limp");
    for (const PreflopMenuEntry& entry : s_aRaiseEntries)
        pMenu->Append(CommandId(entry.nCommand), entry.pszLabel);
    auto* pCall = new wxMenu;
    for (const PreflopMenuEntry& entry : s_aCallEntries)
        pCall->Append(CommandId(entry.nCommand), entry.pszLabel);
    pMenu->AppendSubMenu(pCall, "&Call");
    // wxMenu::Enable also finds ids inside attached submenus, so the limp and call entries can be
    // enabled through pMenu once both submenus are appended.
    for (const PreflopMenuEntry& entry : s_aLimpEntries)
        pMenu->Enable(CommandId(entry.nCommand), IsPreflopCommandEnabled(entry.nCommand));
    for (const PreflopMenuEntry& entry : s_aRaiseEntries)
        pMenu->Enable(CommandId(entry.nCommand), IsPreflopCommandEnabled(entry.nCommand));
    for (const PreflopMenuEntry& entry : s_aCallEntries)
        pMenu->Enable(CommandId(entry.nCommand), IsPreflopCommandEnabled(entry.nCommand));
    return pMenu;
}

void CMainPreflopMenu::OpenPreflopMenu(int nRow)
{
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    m_roles.m_nActionRow = nRow;
    const std::unique_ptr<wxMenu> pMenu = CreatePreflopMenu();
    const int nChosen = ChoosePopupMenuCommand(&m_dlg, *pMenu, m_rows.GetRangeField(nRow)->GetPosition());
    // Window ids of commands are the program's numbers less 30000.
    const int nCommand = nChosen - CommandId(0);
    if (nChosen != wxID_NONE && IsPreflopCommand(nCommand) && IsPreflopCommandEnabled(nCommand))
        TakeCommand(nCommand);
}

void CMainPreflopMenu::OnPreflopCommand(wxCommandEvent& event)
{
    // Window ids of commands are the program's numbers less 30000.
    const int nCommand = event.GetId() - CommandId(0);
    if (!IsPreflopCommand(nCommand)) {
        // The binding has no id and so sees each menu command of the dialog; skipping passes the
        // others on to their own handlers.
        event.Skip();
        return;
    }
    TakeCommand(nCommand);
}

void CMainPreflopMenu::TakeCommand(int nCommand)
{
    // The role comes first because the shortcut key below is made from the roles as they stand
    // after the command. It is taken even when no valid action row is set; only the range is then
    // left out.
    m_roles.TakeRole(nCommand);
    const int nRow = m_roles.m_nActionRow;
    if (nRow < 0 || nRow >= kPlayerRows)
        return;
    const std::string strRange = ReadPreflopShortcut(GetPreflopShortcutKey(nCommand, m_roles));
    m_dlg.ResetGroupedRange(nRow);
    m_dlg.SetRowRangeText(nRow, ToWx(strRange), true);
}
