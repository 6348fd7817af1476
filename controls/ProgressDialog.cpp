#include "controls/ProgressDialog.h"

#include "common/ui/BrantelDialogBase.h"
#include "common/ui/MessageBoxCover.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WindowInputBlock.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>

// The window of a progress object: forwards the cancel command to its object while it has one.
class CProgressWindow : public CBrantelDialogBase
{
  public:
    explicit CProgressWindow(CProgressDialogBase* pHost) : m_pHost(pHost) {}
    // A window destroyed with its parent leaves its object without a window (told here, while this
    // object is whole, rather than from the destroy event that the base classes send later).
    ~CProgressWindow() override
    {
        if (m_pHost)
            m_pHost->m_pWindow = nullptr;
    }

    void Detach() { m_pHost = nullptr; }
    void Cancel()
    {
        if (m_pHost)
            m_pHost->OnCancel();
    }

    void OnButton(wxCommandEvent&) { Cancel(); }
    void OnClose(wxCloseEvent& event)
    {
        if (event.CanVeto()) {
            event.Veto();
            Cancel();
        } else {
            Destroy();
        }
    }
    void OnCharHook(wxKeyEvent& event)
    {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Cancel();
        else
            event.Skip();
    }

  private:
    CProgressDialogBase* m_pHost;
};

CProgressDialogBase::CProgressDialogBase(unsigned nCaptionID) : m_nCaptionID(nCaptionID) {}

CProgressDialogBase::~CProgressDialogBase()
{
    DestroyWindow();
}

bool CProgressDialogBase::CreateWindow(wxWindow* pParent, bool bTopmost,
                                       const std::function<void(wxDialog*)>& fnBuild)
{
    if (m_pWindow)
        return true;
    wxWindow* pOwner = pParent ? wxGetTopLevelParent(pParent) : GetMainWindow();
    m_pOwner = pOwner;
    // Taken before the progress window takes the keyboard.
    wxWindow* pFocus = wxWindow::FindFocus();
    m_pOwnerFocus = pFocus && pOwner && wxGetTopLevelParent(pFocus) == pOwner ? pFocus : nullptr;
    // An owner that is disabled (a modal dialog above it) takes no input anyway and stays as it is.
    if (pOwner && pOwner->IsEnabled()) {
        m_pOwnerBlock = std::make_unique<CWindowInputBlock>(pOwner);
        m_bOwnerDisabled = true;
    }
    wxString strCaption;
    if (m_nCaptionID != 0)
        FindResourceString(int(m_nCaptionID), strCaption);
    auto* pWindow = new CProgressWindow(this);
    long nStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    if (bTopmost)
        nStyle |= wxSTAY_ON_TOP;
    if (!pWindow->Create(pParent, strCaption, nStyle)) {
        delete pWindow;
        m_pOwnerBlock.reset();
        m_bOwnerDisabled = false;
        return false;
    }
    m_pWindow = pWindow;
    pWindow->SetEscapeId(wxID_NONE);
    fnBuild(pWindow);
    pWindow->Bind(wxEVT_BUTTON, &CProgressWindow::OnButton, pWindow, IDC_PROGRESS_STOP);
    pWindow->Bind(wxEVT_CLOSE_WINDOW, &CProgressWindow::OnClose, pWindow);
    pWindow->Bind(wxEVT_CHAR_HOOK, &CProgressWindow::OnCharHook, pWindow);
    // Unplaced windows open where a dialog template at (0, 0) would: the parent's client origin.
    pWindow->Move(pParent ? pParent->ClientToScreen(wxPoint(0, 0)) : wxPoint(0, 0));
    if (m_nPlaceX != -1 && m_nPlaceY != -1)
        Place();
    HideWhileMessageBoxIsShown(pWindow);
    m_bEndRequested = false;
    if (StandsForLoop())
        m_pLoopScope = std::make_unique<CModalLoopScope>([this] { m_bEndRequested = true; });
    pWindow->Show();
    return true;
}

void CProgressDialogBase::MoveTo(int x, int y)
{
    m_pWindow->SetSize(x, y, -1, -1, wxSIZE_USE_EXISTING);
}

void CProgressDialogBase::Place()
{
    const wxSize size = m_pWindow->GetSize();
    if (m_bPlaceTopLeft)
        MoveTo(m_nPlaceX, m_nPlaceY);
    else if (m_bPlaceBottomRight)
        MoveTo(m_nPlaceX - size.x, m_nPlaceY - size.y);
    else
        MoveTo(m_nPlaceX - size.x / 2, m_nPlaceY - size.y / 2);
}

void CProgressDialogBase::OnCancel()
{
    m_bCancelRequested = true;
}

bool CProgressDialogBase::CheckCancelButton()
{
    PumpMessages(m_pWindow);
    const bool bCancel = m_bCancelRequested || m_bEndRequested;
    m_bCancelRequested = false;
    return bCancel;
}

void CProgressDialogBase::DestroyWindow()
{
    m_pLoopScope.reset();
    m_pOwnerBlock.reset();
    m_bOwnerDisabled = false;
    if (!m_pWindow)
        return;
    auto* pWindow = static_cast<CProgressWindow*>(m_pWindow);
    m_pWindow = nullptr;
    // The keyboard goes back to the owner when the progress window had it (or nothing had it), so that
    // the owner's keys, Escape among them, work at once after the calculation: to the control that had it
    // before when that can take it again, else to the owner's first control.
    const wxWindow* pFocus = wxWindow::FindFocus();
    const bool bGiveFocusBack = !pFocus || wxGetTopLevelParent(const_cast<wxWindow*>(pFocus)) == pWindow;
    pWindow->Detach();
    pWindow->Hide();
    pWindow->Destroy();
    if (bGiveFocusBack && m_pOwner && m_pOwner->IsShown()) {
        if (auto* pOwner = dynamic_cast<wxTopLevelWindow*>(m_pOwner.get()))
            pOwner->Raise();
        wxWindow* pControl = m_pOwnerFocus.get();
        if (pControl && !pControl->IsBeingDeleted() && pControl->IsEnabled() && pControl->IsShownOnScreen())
            pControl->SetFocus();
        else
            m_pOwner->SetFocus();
    }
}

CProgressDialog::CProgressDialog(unsigned nCaptionID) : CProgressDialogBase(nCaptionID) {}

bool CProgressDialog::Create(wxWindow* pParent, bool bTopmost)
{
    return CreateWindow(pParent, bTopmost, [this](wxDialog* pWindow) {
        m_pText = new wxStaticText(pWindow, IDC_PROGRESS_TEXT, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
        m_pBar = new wxGauge(pWindow, IDC_PROGRESS_BAR, std::max(1, m_nUpper - m_nLower), wxDefaultPosition,
                             wxDefaultSize, wxGA_HORIZONTAL | wxGA_SMOOTH);
        m_nPos = m_nLower;
        m_pBar->SetValue(0);
        auto* pStop = new wxButton(pWindow, IDC_PROGRESS_STOP, "&Stop");
        pStop->SetDefault();
        const wxSize sizeTemplate = pWindow->ConvertDialogToPixels(wxSize(180, 53));
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(m_pText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
        pSizer->Add(m_pBar, 0, wxEXPAND | wxALL, 6);
        pSizer->Add(pStop, 0, wxALIGN_CENTRE_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 6);
        pSizer->SetMinSize(wxSize(sizeTemplate.x, 0));
        pWindow->SetSizerAndFit(pSizer);
    });
}

void CProgressDialog::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    if (m_pBar)
        m_pBar->SetRange(std::max(1, nUpper - nLower));
}

int CProgressDialog::SetPos(int nPos)
{
    PumpMessages(m_pWindow);
    const int nPrevious = m_nPos;
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    if (m_pBar && m_pWindow) {
        m_pBar->SetValue(std::clamp(m_nPos - m_nLower, 0, m_pBar->GetRange()));
        m_pBar->Refresh();
        m_pBar->Update();
    }
    return nPrevious;
}

void CProgressDialog::SetText(const wxString& strText)
{
    if (m_pText && m_pWindow)
        m_pText->SetLabel(strText);
}

void CProgressDialog::HideProgressBar()
{
    if (m_pBar && m_pWindow)
        m_pBar->Hide();
}
