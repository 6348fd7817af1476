/*
 * Links a running EV calculation to the screen through a progress window and through message boxes
 * placed at a point. A box raises one flag shared by the whole file for as long as it shows. The
 * progress calls work only between Open and Close; outside that span a position is dropped and no
 * cancel is reported.
 */
#include "ev/EVCalculationWindows.h"

#include "common/ui/MessageBox.h"
#include "controls/ProgressDialog.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/WxText.h"

#include <wx/utils.h>

namespace {
bool s_bEVMessageBoxOpen = false;
} // namespace

bool IsEVMessageBoxOpen()
{
    return s_bEVMessageBoxOpen;
}

CEVMessageBoxOpen::CEVMessageBoxOpen() : m_bWasOpen(s_bEVMessageBoxOpen)
{
    // Boxes may nest: the inner guard saves true and puts true back, so the flag falls only when
    // the outermost one ends.
    s_bEVMessageBoxOpen = true;
}

CEVMessageBoxOpen::~CEVMessageBoxOpen()
{
    s_bEVMessageBoxOpen = m_bWasOpen;
}

int ShowEVMessageBoxAt(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nX, int nY)
{
    CEVMessageBoxOpen open;
    return ShowMessageBoxEVAt(pParent, strText, nType, nX, nY);
}

CEVProgressWindow::CEVProgressWindow(wxWindow* pOwner) : m_pOwner(pOwner) {}

CEVProgressWindow::~CEVProgressWindow()
{
    SetBusy(false);
}

void CEVProgressWindow::Open(int nX, int nY, const std::string& strText)
{
    m_pDialog = std::make_unique<CProgressDialog>(IDS_PROGRESS_CALCULATION);
    m_pDialog->m_nPlaceX = nX;
    m_pDialog->m_nPlaceY = nY;
    m_pDialog->m_bPlaceTopLeft = true;
    // Without a window the calculation can still run, since the other methods accept a null
    // dialog.
    if (!m_pDialog->Create(m_pOwner)) {
        m_pDialog.reset();
        return;
    }
    m_pDialog->SetText(ToWx(strText));
    m_pDialog->SetRange(0, 100);
}

void CEVProgressWindow::SetPos(int nPos)
{
    if (m_pDialog)
        m_pDialog->SetPos(nPos);
}

bool CEVProgressWindow::CheckCancel()
{
    return m_pDialog && m_pDialog->CheckCancelButton();
}

void CEVProgressWindow::Pump()
{
    PumpMessages(m_pDialog ? m_pDialog->GetWindow() : nullptr);
}

void CEVProgressWindow::Close()
{
    m_pDialog.reset();
}

void CEVProgressWindow::SetBusy(bool bBusy)
{
    // wxWidgets counts busy cursor calls, so a repeated state must not begin or end a second time.
    if (bBusy == m_bBusy)
        return;
    m_bBusy = bBusy;
    if (bBusy)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}

CEVWarningBox::CEVWarningBox(wxWindow* pParent, AnchorSource fnAnchor)
    : m_pParent(pParent), m_fnAnchor(std::move(fnAnchor))
{
}

void CEVWarningBox::GetAnchor(int nAnchor, int& nX, int& nY)
{
    // With no anchor source both coordinates become -1.
    const wxPoint pt = m_fnAnchor ? m_fnAnchor(nAnchor) : wxPoint(-1, -1);
    nX = pt.x;
    nY = pt.y;
}

bool CEVWarningBox::ShowWarning(const std::string& strText, int nX, int nY)
{
    const int nResult =
        ShowEVMessageBoxAt(m_pParent, ToWx(strText), MB_OK | MB_ICONINFORMATION | MB_KIT_POSITIONED, nX, nY);
    return (nResult & MB_RESULT_CHECKED) != 0;
}
