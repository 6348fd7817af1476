#pragma once

#include "common/ui/BrantelDialogBase.h"

#include <wx/timer.h>

#include <functional>
#include <vector>

class wxButton;
class wxCheckBox;
class wxHtmlWindow;
class wxSizer;

// The program's message box: an icon, the text rendered as HTML on light grey RGB(245, 245, 245), and
// the buttons of a Windows message-box type. Its buttons carry the Windows ids (IDOK, IDYES ...) as
// window ids, and ShowModal returns the id of the pressed one. Escape and the close box answer IDCANCEL
// when there is a Cancel button, IDOK for a lone OK button, and are ignored otherwise. With a time-out
// the default button counts down and is pressed when the time is up. Shown by ShowMessageBoxRequest.
class CMessageBoxDialog : public CBrantelDialogBase
{
  public:
    CMessageBoxDialog(wxWindow* pParent, const wxString& strCaption, const wxString& strText, long nType,
                      int nTimeoutSeconds = 0);

    // Puts the top-left corner at the screen point when both are 0 or more, else centres the box on its
    // parent (or the screen).
    void PlaceAt(int nX, int nY);

    // The message mark-up as wxHtmlWindow reads it: line breaks become <br>, picture tags of the
    // program's HTML drawer (<bmp idres=N ...>) become images of the resources.
    static wxString MarkupToHtml(const wxString& strText);
    // The message as a screen reader reads it: tags dropped (those that break a line, and line breaks,
    // become "\n"; table cells are parted by a blank), entities as their characters, each line's blanks
    // as one, empty lines left out.
    static wxString MarkupToPlainText(const wxString& strText);
    // Breaks each run of text without a blank (outside tags) that fnWidth measures wider than nMaxWidth
    // pixels with "<br>", after a "/" (or "\\", "-", "_") where it can, so that a long path wraps
    // instead of being cut at the box's edge. Entities and tags stay whole.
    static wxString BreakLongRuns(const wxString& strHtml, int nMaxWidth,
                                  const std::function<int(const wxString&)>& fnWidth);

    // Puts a check box with the label between the text and the buttons (nothing for an empty label);
    // while it is ticked, every result of the box has MB_RESULT_CHECKED added.
    void AddCheckBox(const wxString& strLabel);
    wxCheckBox* GetCheckBox() const { return m_pCheckBox; }

    wxHtmlWindow* GetHtmlWindow() const { return m_pHtml; }
    wxButton* GetDefaultButton() const { return m_pDefaultButton; }

    // Ends the box and its count-down (also when the box is ended from outside, as a closing program does).
    void EndModal(int nResult) override;

    // Length of one count-down second in milliseconds (1000; tests shorten it).
    static void SetCountdownTick(int nMilliseconds);

  protected:
    // For a box that shows its text in a window of its own: fnMakeText creates it as a child of the box,
    // which adds no icon of its own and puts it where the HTML window would stand. Either way the box gives
    // its text to a screen reader (MarkupToPlainText) as its description and as the name of the text
    // window, which reads as a label.
    CMessageBoxDialog(wxWindow* pParent, const wxString& strCaption, const wxString& strText, long nType,
                      int nTimeoutSeconds, const std::function<wxWindow*(wxWindow* pBox)>& fnMakeText);
    wxWindow* GetTextWindow() const { return m_pTextWindow; }

  private:
    void AddButtons(wxSizer* pRow, long nType);
    void GiveTextToReaders(const wxString& strText);
    void OnButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnTimer(wxTimerEvent& event);
    void UpdateCountdown();

    wxHtmlWindow* m_pHtml = nullptr;
    wxWindow* m_pTextWindow = nullptr; // m_pHtml or the derived box's own text window
    wxButton* m_pDefaultButton = nullptr;
    wxCheckBox* m_pCheckBox = nullptr;
    wxSizer* m_pMainSizer = nullptr;
    wxString m_strDefaultLabel;
    int m_nEscapeResult = 0; // 0 = Escape and the close box do nothing
    int m_nSecondsLeft = 0;
    wxTimer m_timer;
};
