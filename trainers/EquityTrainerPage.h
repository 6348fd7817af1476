#pragma once

#include <wx/panel.h>

#include <string>

class CEquityTrainerSheet;

// A page of the equity trainer's wizard: activated when the sheet shows it, asked before it is left.
class CEquityTrainerPage : public wxPanel
{
  public:
    CEquityTrainerPage(wxWindow* pParent, CEquityTrainerSheet* pSheet)
        : wxPanel(pParent, wxID_ANY), m_pSheet(pSheet)
    {
    }

    // The page becomes the active one.
    virtual void OnSetActive() {}
    // The page is to be left: false keeps it.
    virtual bool OnKillActive() { return true; }

    CEquityTrainerSheet* GetSheet() const { return m_pSheet; }

  private:
    CEquityTrainerSheet* m_pSheet;
};

class CRichEditCtrlWithBorder;

// Shows the ranges in the rich edit, each between "{ " and " }", joined by a bold red " vs. ".
void AppendVersusRanges(CRichEditCtrlWithBorder* pControl, const std::string* pRanges, int nCount);
