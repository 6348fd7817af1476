#pragma once

#include "controls/ScrolledPage.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <array>
#include <vector>

class CHandRangeEditModel;
class CHandRangeHost;
class CMessageEvent;
class COwnerdrawedColorSelectionButton;
class COwnerdrawedCombobox;
class CPPToolTip;
class CRichEditCtrlWithBorder;
class wxMenu;
class wxUpdateUIEvent;
struct GroupingTheme;

// The hand-range window's page "Grouping options": the buttons of the entire range and the 16 groups
// (a click edits that group, a right click opens the group menu: rename, recolour, delete, fit to the
// children, grouping colour themes), the parent-group list, "Select remainder", and the statistics field,
// which the window fills. Group colours are passed to the other open range windows through the owner.
// Where the window is too low for the page (a 768-pixel screen), the page scrolls instead of running
// under the tab control below it.
class CHandRangeGroupsPage : public CScrolledPage
{
  public:
    CHandRangeGroupsPage(wxWindow* pParent, CHandRangeHost& host);

    // The buttons and the parent list follow the edited group; bGrouping: this page is shown.
    void UpdateGroupControls(bool bGrouping);
    // The group of the parent list's chosen item; 0 (the entire range) when none is chosen.
    int GetChosenParentGroup() const;
    // A new window's groups take the application's grouping theme and hand it to the other windows.
    void ApplyAppGroupingTheme();
    // The current group colours and names to every open range window.
    void BroadcastGroupColors();
    // "Grouping color themes ...": OK takes the chosen theme, Cancel puts back the colours and names.
    void ChooseGroupingTheme();
    // The group buttons take tips from the window's tool tip.
    void AddToolTips(CPPToolTip& tip);
    CRichEditCtrlWithBorder* GetStatisticsField() const { return m_pStatistics; }

  private:
    wxWindow* Dialog() const;
    void OnSelectGroup(wxCommandEvent& event);
    void OnGroupButtonRClick(CMessageEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void OnGroupEditButton(wxCommandEvent& event);
    void OnEditGroupName();
    void OnEditGroupColor();
    void OnDeleteGroup();
    void OnSelectRemainder(wxCommandEvent& event);
    bool CanFitMenuGroup();
    void OnFitRangeToChildren();
    void FillParentGroupCombo();
    void OnSelChangeParentGroup(wxCommandEvent& event);
    GroupingTheme GetGroupingTheme() const;
    void SendGroupingTheme(const GroupingTheme& theme);

    CHandRangeHost& m_host;
    CHandRangeEditModel& m_model;
    std::array<COwnerdrawedColorSelectionButton*, 17> m_btnGroups{};
    COwnerdrawedCombobox* m_comboParentGroup = nullptr;
    CRichEditCtrlWithBorder* m_pStatistics = nullptr;
    std::vector<int> m_aParentGroups; // group index of each item of the parent list
    int m_nMenuGroupId;               // control id of the group button whose menu was opened
};
