#pragma once

#include "controls/ScrolledPage.h"
#include "rangeeditor/model/ConditionCascade.h"
#include "rangeeditor/model/ConditionStateStore.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <array>
#include <string>

class CHandRangeHost;
class COwnerDrawCardButton;
class COwnerdrawedCombobox;
class wxFlexGridSizer;

// The selection page "Hand strength" of the hand-range window: the condition lists of made hands, flush
// draws and straight draws with their reset buttons, the board, and the named conditions (save, recall,
// delete). The lists work only with a board; "Go!" selects the hands that meet the conditions.
class CHandRangeConditionsPage : public CScrolledPage
{
  public:
    CHandRangeConditionsPage(wxWindow* pParent, CHandRangeHost& host, const std::string& strBoard);

    // The board shown; the lists and the named conditions are enabled with one.
    void ShowBoard(const std::string& strBoard);
    // The conditions the lists stand for.
    const CConditionCascade& GetCascade() const { return m_cascade; }
    const CConditionStateStore& GetPredefinedConditions() const { return m_predefinedConditions; }
    // Narrow: the groups stand one under the other instead of two side by side.
    void StackGroups();

  private:
    wxWindow* Dialog() const;
    void SyncConditionCombos();
    void OnConditionCombo(wxCommandEvent& event);
    void OnResetConditions(wxCommandEvent& event);
    void FillPredefinedConditions();
    void OnSelChangePredefinedCondition(wxCommandEvent& event);
    void OnSavePredefinedCondition(wxCommandEvent& event);
    void OnDeletePredefinedCondition(wxCommandEvent& event);

    CHandRangeHost& m_host;
    CConditionCascade m_cascade;
    CConditionStateStore m_predefinedConditions;
    std::array<COwnerdrawedCombobox*, CConditionCascade::COUNT> m_comboConditions{};
    COwnerdrawedCombobox* m_comboPredefinedConditions = nullptr;
    COwnerDrawCardButton* m_btnBoard = nullptr;
    wxFlexGridSizer* m_pColumns = nullptr;
    bool m_bBoard = false;             // a board is given
    bool m_bSyncingConditions = false; // the lists' changes are not handled meanwhile
};
