#pragma once

#include "controls/ScrolledPage.h"
#include "sharedobjects/WindowContext.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>

#include <string>

class COwnerDrawCardButton;
class COwnerdrawedCombobox;
class CPPToolTip;
class CRichEditCtrlWithBorder;
class wxCheckBox;

// The selection page "automatic grouping" of the hand-range window: the board, the made-hands and draws
// models (each with a tip listing its groups) and "Take new colors to groups"; without a board a notice
// that the flop is needed instead. "Go!" splits the range into the models' groups.
class CHandRangeAutoGroupingPage : public CScrolledPage
{
  public:
    CHandRangeAutoGroupingPage(wxWindow* pParent, CWindowContext& context);

    // The board shown; the models with a board, the notice without one.
    void ShowBoard(const std::string& strBoard);
    // The chosen sections of the two models (the last item: none).
    int GetMadeHandsModel() const;
    int GetDrawsModel() const;
    // The new groups take the models' colours.
    bool TakesNewColors() const;

    // The model lists take their tips from the window's tool tip; the HTML of the list with the tool id,
    // "" for another id.
    void AddToolTips(CPPToolTip& tip);
    wxString BuildModelTip(int nToolId) const;

  private:
    CWindowContext& m_context;
    COwnerDrawCardButton* m_btnBoard = nullptr;
    COwnerdrawedCombobox* m_comboMadeHandsModel = nullptr;
    COwnerdrawedCombobox* m_comboDrawsModel = nullptr;
    wxCheckBox* m_checkColors = nullptr;
    CRichEditCtrlWithBorder* m_richGroupingInfo = nullptr;
};
