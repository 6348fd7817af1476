/*
 * Builds and runs the program's own message box: a text row, an optional check box and the buttons
 * that the type asks for. The first constructor lays out the marked-up text in an HTML window and
 * sizes the box to it, the second lets the caller make the text window; both then share AddButtons
 * and GiveTextToReaders. Buttons, Escape, closing and the count-down all leave through EndModal,
 * which stops the timer and adds the check-box flag. The static text functions work on strings
 * alone and need no window.
 */
#include "common/ui/MessageBoxDialog.h"

#include "common/ui/CommonUi.h"
#include "common/ui/MessageBox.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/FontFaces.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/html/htmlpars.h>
#include <wx/html/htmlwin.h>
#include <wx/regex.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <iterator>

namespace {

const wxColour s_colourBackground = ToWxColour(CBrantelDialogBase::kBackground);
constexpr int s_nMaxTextWidth = 520;
constexpr int s_nMaxTextHeight = 560; // no taller than most screens
// Shared by all boxes and read when a box starts its count-down, so a change affects only boxes
// made later.
int s_nTickMilliseconds = 1000;

// The "&" marks the letter that serves as the button's access key.
wxString ButtonLabel(int nId)
{
    switch (nId) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    case IDABORT:
        return "&Abort";
    case IDRETRY:
        return "&Retry";
    case IDIGNORE:
        return "&Ignore";
    case IDYES:
        return "&Yes";
    case IDNO:
        return "&No";
    }
    return wxString();
}

wxArtID IconOf(long nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return wxART_ERROR;
    case MB_ICONQUESTION:
        return wxART_QUESTION;
    case MB_ICONEXCLAMATION:
        return wxART_WARNING;
    case MB_ICONASTERISK:
        return wxART_INFORMATION;
    }
    // An empty id makes the constructor leave the picture out, so the text starts at the left
    // edge.
    return wxArtID();
}

} // namespace

CMessageBoxDialog::CMessageBoxDialog(wxWindow* pParent, const wxString& strCaption, const wxString& strText,
                                     long nType, int nTimeoutSeconds)
    : CBrantelDialogBase(pParent, strCaption), m_nSecondsLeft(nTimeoutSeconds), m_timer(this)
{
    InitCommonUi(); // res: pages and the drawn card pictures

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    const wxArtID icon = IconOf(nType);
    if (!icon.empty())
        pRow->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(icon, wxART_MESSAGE_BOX)), 0,
                  wxALL | wxALIGN_TOP, 10);

    m_pHtml = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(s_nMaxTextWidth, 40),
                               wxHW_SCROLLBAR_AUTO | wxBORDER_NONE);
    m_pHtml->SetBackgroundColour(s_colourBackground);
    m_pHtml->SetBorders(0);
    const wxFont fontGui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    m_pHtml->SetStandardFonts(fontGui.GetPointSize(), GetInstalledFace("Tahoma"));
    // Measured a little wide (bold text, other faces), so a broken run surely fits.
    wxClientDC dc(m_pHtml);
    dc.SetFont(wxFont(fontGui.GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                      false, GetInstalledFace("Tahoma")));
    // The limit is 520 - 40 = 480 pixels, below the widest layout. Marks are turned into tags
    // first, because BreakLongRuns has to see the line breaks as tags to start a new run at them.
    const wxString strHtml =
        BreakLongRuns(MarkupToHtml(strText), s_nMaxTextWidth - 40,
                      [&](const wxString& str) { return dc.GetTextExtent(str).GetWidth(); });
    m_pHtml->SetPage("<html><body bgcolor=#F5F5F5>" + strHtml + "</body></html>");
    // Size the text area to the laid-out text, no wider and no taller than the limits.
    wxHtmlContainerCell* pCell = m_pHtml->GetInternalRepresentation();
    // The first layout, at the widest allowed size, serves to learn the text's natural width; the
    // second wraps it at the width chosen. Text 200 pixels wide gives 204, text of 900 gives 524,
    // and a single short word gets the minimum of 120. The cells belong to the HTML window and are
    // replaced by the next SetPage.
    pCell->Layout(s_nMaxTextWidth);
    const int nWidth = std::max(120, std::min(s_nMaxTextWidth, pCell->GetMaxTotalWidth()) + 4);
    pCell->Layout(nWidth);
    // The window shows a scroll bar unless it is a line taller than the text; the bar's width would wrap the
    // text once more and push its last line out of sight.
    const int nHeight = std::min(pCell->GetHeight() + m_pHtml->GetCharHeight() + 4, s_nMaxTextHeight);
    // AddButtons fits the dialog round its children's minimum sizes, so this must be set before it
    // is called.
    m_pHtml->SetMinSize(wxSize(nWidth, nHeight));
    m_pHtml->SetSize(wxSize(nWidth, nHeight));
    pRow->Add(m_pHtml, 1, wxALL | wxEXPAND, 10);
    m_pTextWindow = m_pHtml;
    AddButtons(pRow, nType);
    GiveTextToReaders(strText);
}

// Takes the text window from fnMakeText, which must return a child of the dialog it is given, with
// its minimum size already set, since AddButtons fits the dialog to it. strText is not drawn here;
// it only supplies what screen readers say.
CMessageBoxDialog::CMessageBoxDialog(wxWindow* pParent, const wxString& strCaption, const wxString& strText,
                                     long nType, int nTimeoutSeconds,
                                     const std::function<wxWindow*(wxWindow*)>& fnMakeText)
    : CBrantelDialogBase(pParent, strCaption), m_nSecondsLeft(nTimeoutSeconds), m_timer(this)
{
    InitCommonUi();
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pTextWindow = fnMakeText(this);
    pRow->Add(m_pTextWindow, 1, wxALL | wxEXPAND, 10);
    AddButtons(pRow, nType);
    GiveTextToReaders(strText);
}

// A drawn text window reads as nothing of its own: a reader that lands on the box (its description) or
// walks its objects (the label) reads the message.
void CMessageBoxDialog::GiveTextToReaders(const wxString& strText)
{
    const wxString strPlain = MarkupToPlainText(strText);
    SetAccessibleDescription(this, strPlain);
    SetAccessibleRole(m_pTextWindow, "label");
    SetAccessibleName(m_pTextWindow, strPlain);
}

void CMessageBoxDialog::SetCountdownTick(int nMilliseconds)
{
    // A timer needs a positive interval, so zero and negative values become 1.
    s_nTickMilliseconds = std::max(1, nMilliseconds);
}

// The button row under the text row, the escape rules and the count-down.
void CMessageBoxDialog::AddButtons(wxSizer* pRow, long nType)
{
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    const std::vector<int> aButtons = GetMessageBoxButtons(nType);
    const int nDefault = GetMessageBoxDefaultButton(nType);
    for (int nId : aButtons) {
        auto* pButton = new wxButton(this, nId, ButtonLabel(nId));
        // Each button carries its result as its window id, which OnButton hands on unchanged.
        pButton->Bind(wxEVT_BUTTON, &CMessageBoxDialog::OnButton, this);
        pButtons->Add(pButton, 0, wxLEFT, 8);
        if (nId == nDefault)
            m_pDefaultButton = pButton;
    }
    pButtons->AddStretchSpacer();

    auto* pMain = new wxBoxSizer(wxVERTICAL);
    // The text row takes all spare height. It is item 0 and the buttons are item 1, an order that
    // AddCheckBox relies on.
    pMain->Add(pRow, 1, wxEXPAND);
    pMain->Add(pButtons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(pMain);
    m_pMainSizer = pMain;

    // Escape and closing answer Cancel where there is such a button, and OK where that is the only
    // one. For MB_YESNO and MB_ABORTRETRYIGNORE neither fits and nothing is set; a result of 0
    // means that the user has to press a button.
    if (std::find(aButtons.begin(), aButtons.end(), IDCANCEL) != aButtons.end())
        m_nEscapeResult = IDCANCEL;
    else if (aButtons.size() == 1 && aButtons.front() == IDOK)
        m_nEscapeResult = IDOK;
    // Turns off the toolkit's own Escape handling, so that OnCharHook alone decides.
    SetEscapeId(wxID_NONE);
    if (m_pDefaultButton) {
        m_pDefaultButton->SetDefault();
        m_pDefaultButton->SetFocus();
        // Kept before the count-down changes the label, since each tick builds its text from this
        // one.
        m_strDefaultLabel = m_pDefaultButton->GetLabel();
    }

    Bind(wxEVT_CLOSE_WINDOW, &CMessageBoxDialog::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageBoxDialog::OnCharHook, this);
    // The toolkit gives the focus to the first child when the box shows (the text); the default button
    // takes it back, so that Enter, Escape and a screen reader start there.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown() && m_pDefaultButton)
            CallAfter([this] {
                if (m_pDefaultButton && m_pDefaultButton->IsEnabled())
                    m_pDefaultButton->SetFocus();
            });
    });
    Bind(wxEVT_TIMER, &CMessageBoxDialog::OnTimer, this);
    if (m_nSecondsLeft > 0 && m_pDefaultButton) {
        // Shows the full number at once; the first tick comes a whole interval later.
        UpdateCountdown();
        m_timer.Start(s_nTickMilliseconds);
    }
}

// Works once per box and only after AddButtons has made the main sizer; an empty label means no
// check box.
void CMessageBoxDialog::AddCheckBox(const wxString& strLabel)
{
    if (strLabel.empty() || m_pCheckBox || !m_pMainSizer)
        return;
    m_pCheckBox = new wxCheckBox(this, wxID_ANY, strLabel);
    // Position 1 lies between the text row and the buttons. The size hints then enlarge the
    // dialog, which was already fitted without this line.
    m_pMainSizer->Insert(1, m_pCheckBox, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    m_pMainSizer->SetSizeHints(this);
    Layout();
    if (m_pDefaultButton)
        m_pDefaultButton->SetFocus();
}

// One negative coordinate is enough to centre the box. Centring uses the current size, so call
// this after AddCheckBox.
void CMessageBoxDialog::PlaceAt(int nX, int nY)
{
    if (nX >= 0 && nY >= 0)
        Move(nX, nY);
    else
        CentreOnParent();
}

wxString CMessageBoxDialog::MarkupToHtml(const wxString& strText)
{
    wxString strHtml = strText;
    // The pair goes first; otherwise "\r\n" would give two line breaks.
    strHtml.Replace("\r\n", "<br>");
    strHtml.Replace("\n", "<br>");
    strHtml.Replace("\r", "<br>");
    // A bmp tag with idres=120, quoted or not, becomes an img tag for bitmap_120.png; whatever
    // else follows in the tag is dropped. The expression is compiled once, on first use.
    static const wxRegEx s_reBitmap("<bmp[[:space:]]+idres=\"?([0-9]+)\"?[^>]*>", wxRE_ADVANCED | wxRE_ICASE);
    s_reBitmap.ReplaceAll(&strHtml, "<img src=\"res://brantel/bitmap_\\1.png\">");
    return strHtml;
}

// Works in three steps: tags are dropped or turned into line ends and blanks, then entities are
// decoded, then white space is tidied line by line. Entities must wait until the tags are gone, or
// an escaped "&lt;b&gt;" that is meant as text would be removed as a tag.
wxString CMessageBoxDialog::MarkupToPlainText(const wxString& strText)
{
    static const wxString s_astrLineTags[] = {"br", "p",  "div", "tr", "li", "ul", "ol", "table",
                                              "hr", "h1", "h2",  "h3", "h4", "h5", "h6"};
    wxString strOut;
    for (size_t i = 0; i < strText.length(); ++i) {
        const wxUniChar c = strText[i];
        const wxUniChar cNext = i + 1 < strText.length() ? strText[i + 1] : wxUniChar(' ');
        // A "<" that opens no tag ("a < b") is text.
        if (c == '<' && (wxIsalpha(cNext) || cNext == '/' || cNext == '!')) {
            // A tag without a closing ">" runs to the end of the text and is dropped with it.
            const size_t nEnd = strText.find('>', i);
            const wxString strTag = strText.Mid(i, nEnd == wxString::npos ? wxString::npos : nEnd - i + 1);
            wxString strName;
            // The name starts after "<" or "</", so opening and closing tags are treated alike.
            // For "<!" it stays empty and the tag leaves nothing behind.
            for (size_t n = cNext == '/' ? 2 : 1; n < strTag.length() && wxIsalnum(strTag[n]); ++n)
                strName += wxTolower(strTag[n]);
            if (std::find(std::begin(s_astrLineTags), std::end(s_astrLineTags), strName) !=
                std::end(s_astrLineTags))
                strOut += '\n';
            else if (strName == "td" || strName == "th")
                strOut += ' ';
            // Stops on the tag's last character; the loop's own increment moves past it.
            i += strTag.length() - 1;
            continue;
        }
        // "\r\n" becomes two line ends here, but the empty line between them is dropped below.
        strOut += c == '\r' ? wxUniChar('\n') : c;
    }
    strOut = wxHtmlEntitiesParser().Parse(strOut);
    wxString strPlain;
    // The zero as escape character switches off wxSplit's default, the backslash, which would
    // otherwise be taken out of file paths in front of a line end.
    for (const wxString& strLine : wxSplit(strOut, '\n', '\0')) {
        wxString strClean;
        for (wxString strWord :
             wxStringTokenize(strLine, wxString(L" \t\u00A0"), wxTOKEN_STRTOK)) // &nbsp; too
            strClean += (strClean.empty() ? "" : " ") + strWord;
        if (!strClean.empty())
            strPlain += (strPlain.empty() ? "" : "\n") + strClean;
    }
    return strPlain;
}

// Puts a break into each run without blanks that is wider than nMaxWidth, since the HTML layout
// wraps only between words. With 10 pixels a character and a limit of 50, "ab/cdefg" reaches 60 at
// the "e" and is cut after the slash into "ab/" and "cdefg"; "abcdefg" has no path character and
// is cut into "abcde" and "fg".
wxString CMessageBoxDialog::BreakLongRuns(const wxString& strHtml, int nMaxWidth,
                                          const std::function<int(const wxString&)>& fnWidth)
{
    // Widths are summed character by character (a long run is measured once, not again and again).
    wxString strOut;
    wxString strRun; // the run since its last break
    int nRunWidth = 0;
    size_t nLastBreak = 0; // in strRun: the length up to the latest path character, 0 for none
    int nWidthAtBreak = 0;
    // nWidthAtBreak needs no reset, because it is read only while nLastBreak is above 0.
    const auto flushRun = [&] {
        strOut += strRun;
        strRun.clear();
        nRunWidth = 0;
        nLastBreak = 0;
    };
    for (size_t i = 0; i < strHtml.length(); ++i) {
        const wxUniChar c = strHtml[i];
        if (c == '<') {
            // A tag ends the run only when it breaks the line; inline tags are copied whole.
            const size_t nEnd = strHtml.find('>', i);
            const wxString strTag = strHtml.Mid(i, nEnd == wxString::npos ? wxString::npos : nEnd - i + 1);
            if (strTag.Lower().StartsWith("<br"))
                flushRun();
            // The tag joins the run without adding to its width, so a word that is partly bold is
            // still measured as one run.
            strRun += strTag;
            i += strTag.length() - 1;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            flushRun();
            strOut += c;
            continue;
        }
        wxString strChar(c);
        wxString strShown(c);
        if (c == '&') {
            const size_t nEnd = strHtml.find(';', i);
            // An entity is copied whole, so no break can fall inside it, but measured as the
            // character it shows: "&amp;" counts as one "&". An "&" with no ";" within 10
            // characters is taken as plain text.
            if (nEnd != wxString::npos && nEnd - i <= 10) {
                strChar = strHtml.Mid(i, nEnd - i + 1);
                strShown = wxHtmlEntitiesParser().Parse(strChar);
            }
        }
        i += strChar.length() - 1;
        const int nCharWidth = fnWidth(strShown);
        // A single character wider than the limit is let through when the run is empty, so no
        // empty line is put before it.
        if (nRunWidth + nCharWidth > nMaxWidth && !strRun.empty()) {
            // Break after the last path character, else just before this character.
            const size_t nCut = nLastBreak > 0 ? nLastBreak : strRun.length();
            strOut += strRun.Left(nCut) + "<br>";
            strRun = strRun.Mid(nCut);
            // What follows the path character moves to the new line with its width: in the example
            // above 50 - 30 = 20 for "cd".
            nRunWidth = nLastBreak > 0 ? nRunWidth - nWidthAtBreak : 0;
            nLastBreak = 0;
        }
        strRun += strChar;
        nRunWidth += nCharWidth;
        if (c == '/' || c == '\\' || c == '_' || c == '-') {
            nLastBreak = strRun.length();
            nWidthAtBreak = nRunWidth;
        }
    }
    flushRun();
    return strOut;
}

// The check box counts however the box ends, also by Escape or time-out. wxDialog::EndModal may be
// called only while the dialog is modal, hence the test.
void CMessageBoxDialog::EndModal(int nResult)
{
    m_timer.Stop();
    if (m_pCheckBox && m_pCheckBox->IsChecked())
        nResult |= MB_RESULT_CHECKED;
    if (IsModal())
        wxDialog::EndModal(nResult);
}

void CMessageBoxDialog::OnButton(wxCommandEvent& event)
{
    m_timer.Stop();
    EndModal(event.GetId());
}

void CMessageBoxDialog::OnClose(wxCloseEvent& event)
{
    if (m_nEscapeResult != 0) {
        m_timer.Stop();
        EndModal(m_nEscapeResult);
    } else if (event.CanVeto()) {
        // A box with no escape result refuses to close, so that its question gets a real answer.
        event.Veto();
    } else {
        EndModal(GetMessageBoxDefaultButton(0));
    }
}

void CMessageBoxDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        if (m_nEscapeResult != 0) {
            m_timer.Stop();
            EndModal(m_nEscapeResult);
        }
        // Escape is used up even when it has no result; every other key is passed on, so Enter,
        // Tab and the access keys keep working.
        return;
    }
    event.Skip();
}

void CMessageBoxDialog::OnTimer(wxTimerEvent&)
{
    // With 3 seconds the label shows 3 from the start, the first two ticks show 2 and 1, and the
    // third ends the box. The default button exists here, because the timer is started only when
    // there is one.
    if (--m_nSecondsLeft <= 0) {
        m_timer.Stop();
        EndModal(m_pDefaultButton->GetId());
        return;
    }
    UpdateCountdown();
}

void CMessageBoxDialog::UpdateCountdown()
{
    // Built from the saved label, not the current one, which would grow to "OK = 3 = 2".
    m_pDefaultButton->SetLabel(wxString::Format("%s = %d", m_strDefaultLabel, m_nSecondsLeft));
}
