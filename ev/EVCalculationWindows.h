#pragma once

#include "ev/model/EVCalculator.h"
#include "platform/ui/DialogIds.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <memory>

class CProgressDialog;
class wxWindow;

// True while one of the EV window's boxes is on screen; the node tooltips stay hidden meanwhile.
bool IsEVMessageBoxOpen();

// Marks an EV window box as on screen for the guard's lifetime.
class CEVMessageBoxOpen
{
  public:
    CEVMessageBoxOpen();
    ~CEVMessageBoxOpen();
    CEVMessageBoxOpen(const CEVMessageBoxOpen&) = delete;
    CEVMessageBoxOpen& operator=(const CEVMessageBoxOpen&) = delete;

  private:
    bool m_bWasOpen;
};

// The EV window's box at a screen point (ShowMessageBoxEVAt), marked open while it shows.
int ShowEVMessageBoxAt(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nX, int nY);

// The progress window of an EV calculation: a CProgressDialog with the caption "calculation ..." (string
// 5158), its top-left corner at the given point, bar range 0-100; its owner takes no input while it lives.
class CEVProgressWindow : public CEVProgressSink
{
  public:
    explicit CEVProgressWindow(wxWindow* pOwner);
    ~CEVProgressWindow() override;

    void Open(int nX, int nY, const std::string& strText) override;
    void SetPos(int nPos) override;
    bool CheckCancel() override;
    void Pump() override;
    void Close() override;
    void SetBusy(bool bBusy) override;

    // The open window, null between runs.
    CProgressDialog* GetDialog() const { return m_pDialog.get(); }

  private:
    wxWindow* m_pOwner;
    std::unique_ptr<CProgressDialog> m_pDialog;
    bool m_bBusy = false;
};

// The missing-board warning: the EV window's information box (ShowMessageBoxEVAt) with its check box,
// marked open while it shows. The anchors come from the window that owns the tree (the tool
// bar button and the board fields, in screen coordinates).
class CEVWarningBox : public CEVWarningSink
{
  public:
    using AnchorSource = std::function<wxPoint(int nAnchor)>;
    CEVWarningBox(wxWindow* pParent, AnchorSource fnAnchor);

    void GetAnchor(int nAnchor, int& nX, int& nY) override;
    bool ShowWarning(const std::string& strText, int nX, int nY) override;

  private:
    wxWindow* m_pParent;
    AnchorSource m_fnAnchor;
};
