#pragma once

#include "controls/ProgressDialog.h"

// The progress window of the multiple-flops equity run (template 265): the overall progress (bar 1325,
// text 1303) and the current flop's progress (bar 1324 with range 0 to 100, text 1302). With the
// corner flag its bottom-right corner goes to the placement point, else its top-left corner. Unless the
// user is the administrator (root), minimising it minimises its parent and restoring it shows the
// parent again; for root it has no minimise box.
class CProgressDialogMFE : public CProgressDialogBase
{
  public:
    explicit CProgressDialogMFE(unsigned nCaptionID);

    bool Create(wxWindow* pParent = nullptr);

    void SetText(const wxString& strText);        // text 1302
    void SetOverallText(const wxString& strText); // text 1303
    // Empty the event queue, then move the bar.
    void SetFlopPos(int nPos);
    void SetOverallPos(int nPos);
    void SetOverallRange(int nLower, int nUpper);
    void SetOverallStep(int nStep);

    wxGauge* GetFlopBar() const { return m_pFlopBar; }
    wxGauge* GetOverallBar() const { return m_pOverallBar; }

    // Range and step of the overall bar (0, 100, 10 after construction).
    int m_nOverallLower = 0;
    int m_nOverallUpper = 100;
    int m_nOverallStep = 10;

  protected:
    void Place() override;

  private:
    void OnIconize(wxIconizeEvent& event);

    wxWindow* m_pParent = nullptr;
    wxGauge* m_pFlopBar = nullptr;
    wxGauge* m_pOverallBar = nullptr;
    wxStaticText* m_pText = nullptr;
    wxStaticText* m_pOverallText = nullptr;
};

// True when the program runs as the administrator (root).
bool IsUserAnAdmin();
