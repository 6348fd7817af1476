/*
 * Watches the key events of the whole program and turns some Ctrl combinations into actions. Once
 * the constructor has registered the object, wxWidgets passes events to FilterEvent, which hands
 * key events to HandleKey. Two flags carry the state of the Ctrl keys from one call to the next.
 * Work for the main dialog is posted, so it runs after the key event.
 */
#include "app/ApplicationKeys.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/MainFrame.h"
#include "app/model/MainDialogLayout.h"
#include "common/ui/MessageBox.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"

#include <wx/event.h>

CApplicationKeys::CApplicationKeys()
{
    wxEvtHandler::AddFilter(this);
}

CApplicationKeys::~CApplicationKeys()
{
    // wxWidgets keeps a plain pointer to the filter, so it must be taken out before the object is
    // gone.
    wxEvtHandler::RemoveFilter(this);
}

int CApplicationKeys::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP)
        return Event_Skip;
    return HandleKey(static_cast<const wxKeyEvent&>(event)) ? Event_Processed : Event_Skip;
}

bool CApplicationKeys::HandleKey(const wxKeyEvent& event)
{
    const bool bDown = event.GetEventType() == wxEVT_KEY_DOWN;
    const unsigned nRaw = event.GetRawKeyCode();
    // The Ctrl keys are only noted, not consumed, so windows still see them.
    if (nRaw == kRawLeftControl) {
        m_bLeftControl = bDown;
        return false;
    }
    if (nRaw == kRawRightControl) {
        m_bRightControl = bDown;
        return false;
    }
    if (!event.RawControlDown()) {
        // A key without Ctrl: whatever was held before has been let go (perhaps in another program).
        m_bLeftControl = m_bRightControl = false;
        return false;
    }
    // Only the press triggers an action; otherwise the release would run it a second time.
    if (!bDown)
        return false;

    // Without a main frame pDlg stays null, and the keys meant for the dialog do nothing.
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(GetMainWindow());
    CBrantelDlg* pDlg = pFrame ? pFrame->GetMainDialog() : nullptr;
    const int nKey = event.GetKeyCode();
    const bool bBothControls = m_bLeftControl && m_bRightControl;
    if (nKey == WXK_F5 && bBothControls) {
        if (ShowMessageBox(
                nullptr, MB_YESNO | MB_ICONQUESTION,
                "Do you really want to delete all settings including the history (application will be "
                "closed) ?") != IDYES)
            return false;
        DeleteAllSettings();
        return true;
    }
    if (nKey == WXK_F4 && bBothControls) {
        if (pDlg)
            PostPrivateMessage(pDlg, WM_OPEN_EV_WINDOW);
        return false;
    }
    if (nKey >= '0' && nKey <= '9') {
        const CBrantelApp* pApp = GetBrantelApp();
        const int nCommand = RowCommandForDigit(nKey, pApp && pApp->m_nOnlyShorthanded != 0);
        if (pDlg && nCommand) {
            wxCommandEvent command(wxEVT_BUTTON, nCommand);
            wxPostEvent(pDlg, command);
        }
    }
    return false;
}

void CApplicationKeys::DeleteAllSettings()
{
    CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_pHistoryPool)
        pApp->m_pHistoryPool->RemoveAllEntries();
    CIniProfile::DeleteDataFile("Brantel.ini");
    // The lock has to be set before the windows close: some save settings while closing, and that
    // would write to the store again.
    if (pApp && pApp->m_pIniProfile)
        pApp->m_pIniProfile->m_bWriteLock = true;
    // Closing is put off until the current key event is done, because the filter is still running
    // inside it.
    if (wxWindow* pMain = GetMainWindow())
        pMain->CallAfter([pMain] { pMain->Close(); });
}
