#pragma once

#include "app/model/PreflopShortcuts.h"

#include <memory>

class CBrantelDlg;
class CMainPlayerRows;
class wxCommandEvent;
class wxMenu;

// The main dialog's preflop shortcuts: the roles the rows took in the hand being built, the "Select
// preflop action" menu of each row with its entries enabled by those roles, and the ranges of
// PreflopShortcuts.ini its commands put into the row. Works on the dialog's rows; lives as long as the
// dialog. User-interface thread only.
class CMainPreflopMenu
{
  public:
    CMainPreflopMenu(CBrantelDlg& dlg, CMainPlayerRows& rows);

    // Binds the menu's commands on the dialog; called once when it is made.
    void BindHandlers();

    // The menu with its entries enabled by the roles (built for the popup; tests read it).
    std::unique_ptr<wxMenu> CreatePreflopMenu() const;
    // The row's "Select preflop action" button: the menu at the row's range field; a chosen entry gives
    // the row its role and its range. Rows outside 0-9 do nothing.
    void OpenPreflopMenu(int nRow);

    // The rows' roles in the hand being built (m_nActionRow, m_nLimperRow, m_nRaiserRow,
    // m_nThreeBettorRow, m_nCapperRow); the row actions of the dialog keep them.
    PreflopRoles& Roles() { return m_roles; }
    const PreflopRoles& Roles() const { return m_roles; }

  private:
    bool IsPreflopCommandEnabled(int nCommand) const;
    void OnPreflopCommand(wxCommandEvent& event);
    // The command gives the action row its role, and the command's range goes into that row.
    void TakeCommand(int nCommand);

    CBrantelDlg& m_dlg;
    CMainPlayerRows& m_rows;
    PreflopRoles m_roles;
};
