#pragma once

#include "platform/ui/DialogIds.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class wxWindow;

// Every message the program shows the user goes through these functions. The box is the program's own
// (CMessageBoxDialog): HTML mark-up in the text is rendered, line breaks ("\n") break lines, the text
// stands on light grey RGB(245, 245, 245), and the result is the Windows id of the pressed button
// (IDOK 1, IDCANCEL 2, IDYES 6, IDNO 7 ...). The type is a Windows message-box type (MB_YESNO |
// MB_ICONQUESTION ...); bits above the low 24 are ignored. Texts longer than 9,999 characters are cut.
//
// Parent: the window passed, else the main window (GetMainWindow), else none. Caption: the main
// window's title when there is a main window, else string 100 (the program's title) when the string
// table has it, else "". The EV window's boxes have the fixed caption "Brantel EV-Calculation".

// The text is a printf format (C rules, UTF-8 strings for %s) completed with the arguments that follow
// it; the format is the last named parameter, as the variable-argument rules require. Never pass outside
// text as the format; use ShowMessageBoxText for finished texts.
int ShowMessageBox(wxWindow* pParent, MessageBoxType nType, const char* pszFormat, ...)
    __attribute__((format(printf, 3, 4)));
int ShowMessageBoxEV(wxWindow* pParent, MessageBoxType nType, const char* pszFormat, ...)
    __attribute__((format(printf, 3, 4)));

// The same for a finished text, which is shown as it is (no format characters are read).
int ShowMessageBoxText(wxWindow* pParent, const wxString& strText, MessageBoxType nType);
int ShowMessageBoxEVText(wxWindow* pParent, const wxString& strText, MessageBoxType nType);

// The text of a calculation that could not compute anything: string 5345 ("Could not compute any results.
// ..."), then, on a line of its own, the sentence that names a precomputed table the program refused when
// strRefusedTable is not empty.
wxString NoResultsText(const std::string& strRefusedTable);

// The EV window's box with its top-left corner at the screen point (nX, nY) when both are 0 or more,
// else centred as usual, with the check box "Don't show this message again": the pressed button's id,
// with MB_RESULT_CHECKED added when the box was ticked. The callers' texts are finished, so the text is
// not read as a format.
int ShowMessageBoxEVAt(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nX, int nY);

// A box that closes itself after nSeconds as if its default button had been pressed; the default
// button counts down as "<caption> = <seconds>". Caption and parent follow the rules above.
int ShowMessageBoxTimed(wxWindow* pParent, const wxString& strText, MessageBoxType nType, int nSeconds);

// Everything that decides a box, as handed to the box or to the test hook.
struct MessageBoxRequest
{
    wxWindow* pParent = nullptr; // after the parent rule; null = no parent
    wxString strCaption;         // after the caption rule
    wxString strText;            // formatted and cut to 9,999 characters
    MessageBoxType nType = MB_OK;
    int nX = -1; // top-left corner when both are 0 or more
    int nY = -1;
    int nTimeoutSeconds = 0; // 0 = no time-out
    wxString strCheckBox;    // a check box under the text when not empty (MB_RESULT_CHECKED)
};

// Set in a box's result when its check box was ticked.
constexpr int MB_RESULT_CHECKED = 0x2000000;
// The check box of the EV window's positioned boxes.
constexpr const char* MB_EV_DONT_SHOW_AGAIN = "Don't show this message again";

// Shows a finished request (or hands it to the hook) and returns the pressed button's id.
int ShowMessageBoxRequest(const MessageBoxRequest& request);

// The caption and parent rules on their own.
wxString GetMessageBoxCaption();
wxWindow* GetMessageBoxParent(wxWindow* pParent);

// The buttons of a type, left to right, as result ids (MB_YESNO gives IDYES, IDNO); unknown button
// codes give MB_OK's. GetMessageBoxDefaultButton is the one MB_DEFBUTTON1..3 selects (the first when
// the type names a button the box lacks).
std::vector<int> GetMessageBoxButtons(long nType);
int GetMessageBoxDefaultButton(long nType);

// Replaces the box: while a hook is installed every request goes to it instead of a window, and its
// answer is returned. Returns the hook that was installed before (empty for none). For tests.
using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The window that shows requests while no test hook is installed; empty (the default) means
// CMessageBoxDialog. The controls library installs its HTML box here (InstallHtmlMessageBox). Returns the
// presenter that was installed before.
MessageBoxHook SetMessageBoxPresenter(MessageBoxHook presenter);

// Records every box while it exists and answers them: with the queued answers in order, then with each
// box's default button. Puts back the previous hook when destroyed.
class CMessageBoxRecorder
{
  public:
    CMessageBoxRecorder();
    ~CMessageBoxRecorder();
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    void QueueAnswer(int nId) { m_aAnswers.push_back(nId); }
    const std::vector<MessageBoxRequest>& GetBoxes() const { return m_aBoxes; }
    // The text of the last box, "" when none was shown.
    wxString GetLastText() const { return m_aBoxes.empty() ? wxString() : m_aBoxes.back().strText; }
    void Clear() { m_aBoxes.clear(); }

  private:
    std::vector<MessageBoxRequest> m_aBoxes;
    std::vector<int> m_aAnswers;
    size_t m_nNextAnswer = 0;
    MessageBoxHook m_previousHook;
};

// The length at which message texts are cut.
constexpr size_t MESSAGE_BOX_MAX_CHARS = 9999;
