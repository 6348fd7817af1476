/*
 * Turns the message calls into a MessageBoxRequest and gets an answer for it. The calls differ in
 * caption, position, time-out and check box, but meet in ShowWithCaption, which applies the parent
 * rule, the length limit and the type mask. ShowMessageBoxRequest then picks who answers: the test
 * hook first, else the installed presenter, else a CMessageBoxDialog. The hook, the presenter and
 * the list of covering windows are shared by the whole program and have no lock.
 */
#include "common/ui/MessageBox.h"
#include "common/ui/MessageBoxCover.h"

#include "common/StringIds.h"
#include "common/ui/MessageBoxDialog.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {
MessageBoxHook s_hook;
MessageBoxHook s_presenter;
// Windows hidden while a box is shown (HideWhileMessageBoxIsShown).
std::vector<wxWeakRef<wxWindow>> s_aCoveringWindows;

const char* const s_pszEVCaption = "Brantel EV-Calculation";

// The message of a printf format and its arguments; a broken format gives the format itself.
std::string FormatMessage(const char* pszFormat, va_list args)
{
    if (!pszFormat)
        return std::string();
    // The arguments are walked twice, once to measure and once to write. A va_list cannot be used
    // again after vsnprintf has read it, so the measuring pass works on a copy.
    va_list argsCopy;
    va_copy(argsCopy, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, argsCopy);
    va_end(argsCopy);
    if (nLength < 0)
        return pszFormat;
    // vsnprintf also writes a terminating zero, which its returned length leaves out: "%d km" with
    // 12 gives 5, so 6 bytes are reserved and the resize below drops the last one.
    std::string strText(static_cast<size_t>(nLength) + 1, '\0');
    std::vsnprintf(strText.data(), strText.size(), pszFormat, args);
    strText.resize(static_cast<size_t>(nLength));
    return strText;
}

wxString CutText(const wxString& strText)
{
    return strText.length() > MESSAGE_BOX_MAX_CHARS ? strText.Left(MESSAGE_BOX_MAX_CHARS) : strText;
}

int ShowWithCaption(wxWindow* pParent, const wxString& strCaption, const wxString& strText,
                    MessageBoxType nType, int nX = -1, int nY = -1, int nTimeoutSeconds = 0,
                    const wxString& strCheckBox = wxString())
{
    MessageBoxRequest request;
    request.pParent = GetMessageBoxParent(pParent);
    request.strCaption = strCaption;
    request.strText = CutText(strText);
    request.nType = static_cast<MessageBoxType>(nType & 0x00FFFFFF);
    request.nX = nX;
    request.nY = nY;
    request.nTimeoutSeconds = nTimeoutSeconds;
    request.strCheckBox = strCheckBox;
    return ShowMessageBoxRequest(request);
}

} // namespace

wxString GetMessageBoxCaption()
{
    // The title is read anew for each box, so the caption follows a main window that has changed
    // its title.
    if (wxWindow* pMain = GetMainWindow())
        return pMain->GetLabel();
    wxString strTitle;
    return FindResourceString(IDS_TITLE, strTitle) ? strTitle : wxString();
}

wxWindow* GetMessageBoxParent(wxWindow* pParent)
{
    return pParent ? pParent : GetMainWindow();
}

std::vector<int> GetMessageBoxButtons(long nType)
{
    switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    }
    return {IDOK};
}

int GetMessageBoxDefaultButton(long nType)
{
    const std::vector<int> aButtons = GetMessageBoxButtons(nType);
    // The default-button bits hold the index times 256. MB_YESNO with MB_DEFBUTTON2 (0x100) gives
    // index 1, IDNO; with MB_DEFBUTTON3 (0x200) it gives index 2, which two buttons do not have,
    // so IDYES is taken.
    const size_t nIndex = static_cast<size_t>((nType & MB_DEFMASK) >> 8);
    return nIndex < aButtons.size() ? aButtons[nIndex] : aButtons.front();
}

void HideWhileMessageBoxIsShown(wxWindow* pWindow)
{
    // References to destroyed windows have become null; dropping them here keeps the list from
    // growing with each new window that is registered.
    std::erase_if(s_aCoveringWindows, [](const wxWeakRef<wxWindow>& pOld) { return !pOld; });
    if (pWindow)
        s_aCoveringWindows.emplace_back(pWindow);
}

int ShowMessageBoxRequest(const MessageBoxRequest& request)
{
    // The hook answers before any window is touched, so covering windows stay visible while it is
    // installed.
    if (s_hook)
        return s_hook(request);
    // Only windows that are visible now are remembered, so one the program had hidden itself stays
    // hidden afterwards. The same holds for a box opened while another is up: it finds the windows
    // hidden already and leaves showing them again to the outer call. A window registered twice is
    // likewise remembered once.
    std::vector<wxWeakRef<wxWindow>> aHidden;
    for (const wxWeakRef<wxWindow>& pWindow : s_aCoveringWindows)
        if (pWindow && pWindow->IsShown()) {
            pWindow->Hide();
            aHidden.push_back(pWindow);
        }
    int nResult = IDCANCEL;
    if (s_presenter) {
        nResult = s_presenter(request);
    } else {
        CMessageBoxDialog dialog(request.pParent, request.strCaption, request.strText, request.nType,
                                 request.nTimeoutSeconds);
        // The check box comes before the placing because it makes the box taller, and centring
        // needs the final size.
        dialog.AddCheckBox(request.strCheckBox);
        dialog.PlaceAt(request.nX, request.nY);
        nResult = dialog.ShowModal();
    }
    // Events keep running while the box is up and may destroy a hidden window; its weak reference
    // is then null and is skipped.
    for (const wxWeakRef<wxWindow>& pWindow : aHidden)
        if (pWindow)
            pWindow->Show();
    return nResult;
}

int ShowMessageBox(wxWindow* pParent, MessageBoxType nType, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string strText = FormatMessage(pszFormat, args);
    va_end(args);
    return ShowWithCaption(pParent, GetMessageBoxCaption(), ToWx(strText), nType);
}

int ShowMessageBoxEV(wxWindow* pParent, MessageBoxType nType, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const std::string strText = FormatMessage(pszFormat, args);
    va_end(args);
    return ShowWithCaption(pParent, s_pszEVCaption, ToWx(strText), nType);
}

int ShowMessageBoxText(wxWindow* pParent, const wxString& strText, MessageBoxType nType)
{
    return ShowWithCaption(pParent, GetMessageBoxCaption(), strText, nType);
}

int ShowMessageBoxEVText(wxWindow* pParent, const wxString& strText, MessageBoxType nType)
{
    return ShowWithCaption(pParent, s_pszEVCaption, strText, nType);
}

int ShowMessageBoxEVAt(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nX, int nY)
{
    // Callers must separate MB_RESULT_CHECKED from the button before comparing: Yes with the box
    // ticked is 6 + 0x2000000 = 0x2000006, not IDYES.
    return ShowWithCaption(pParent, s_pszEVCaption, strText, nType, nX, nY, 0, MB_EV_DONT_SHOW_AGAIN);
}

int ShowMessageBoxTimed(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nSeconds)
{
    return ShowWithCaption(pParent, GetMessageBoxCaption(), strText, nType, -1, -1, nSeconds);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook)
{
    MessageBoxHook previous = std::move(s_hook);
    s_hook = std::move(hook);
    return previous;
}

MessageBoxHook SetMessageBoxPresenter(MessageBoxHook presenter)
{
    MessageBoxHook previous = std::move(s_presenter);
    s_presenter = std::move(presenter);
    return previous;
}

CMessageBoxRecorder::CMessageBoxRecorder()
{
    // The hook holds this recorder's address, so it must not outlive the recorder. Recorders may
    // be nested if they are destroyed in reverse order, since each puts back the hook it found.
    m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& request) {
        m_aBoxes.push_back(request);
        // Used answers stay in the queue and only the index moves on, so answers queued later
        // still follow in order. Clear empties the recorded boxes but leaves the answers and the
        // index alone.
        if (m_nNextAnswer < m_aAnswers.size())
            return m_aAnswers[m_nNextAnswer++];
        return GetMessageBoxDefaultButton(request.nType);
    });
}

CMessageBoxRecorder::~CMessageBoxRecorder()
{
    SetMessageBoxHook(std::move(m_previousHook));
}

wxString NoResultsText(const std::string& strRefusedTable)
{
    wxString strText =
        LoadResourceStringOr(IDS_NO_RESULTS, "Could not compute any results. Simulation is either "
                                             "impossible or impractical to complete.");
    if (!strRefusedTable.empty())
        strText += "\n" + ToWx(strRefusedTable);
    return strText;
}
