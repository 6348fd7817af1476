// The main dialog's evaluation block and result panel: the controls, their places and states, the result
// page and the copy button's clipboard-format menu.
#include "app/MainResults.h"

#include "app/BrantelDlg.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainDialogControls.h"
#include "common/StringIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/ScrollBars.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/html/htmlcell.h>
#include <wx/radiobut.h>

#include <algorithm>

namespace {
// Creates and places the controls for evaluating and for showing the result, and answers the
// dialog's questions about them. CreateControls must run before the placing and state methods,
// nearly all of which use the control pointers unchecked. PlaceButtons then sets the button line,
// from which both panel placements and GetClientHeightShowing take their positions. The copy
// button is the one control whose clicks are handled here: its handler either copies through the
// dialog or lets the user choose the clipboard format.
constexpr int kGap = 2;
constexpr int kCopyWidth = 190;
constexpr int kClearAllWidth = 110;
constexpr int kPanelBorder = 4; // pixels between the result panel's edge and its page

LayoutRect ToLayoutRect(const wxRect& rc)
{
    return LayoutRect{rc.x, rc.y, rc.width, rc.height};
}

wxRect ToWxRect(const LayoutRect& rc)
{
    return wxRect(rc.nLeft, rc.nTop, rc.nWidth, rc.nHeight);
}

// The Evaluate button's caption for the evaluation street (0 flop, 1 turn, 2 river).
wxString EvaluateCaption(int nStreet)
{
    // Street 2 and values outside 0-2 share the default, the caption without a limit.
    switch (nStreet) {
    case 0:
        return MainDialogText(IDS_EVALUATE_ONLY_FLOP, "Eval&uate\n(only to flop)");
    case 1:
        return MainDialogText(IDS_EVALUATE_ONLY_TURN, "Eval&uate\n(only to turn)");
    default:
        return MainDialogText(IDS_EVALUATE, "Eval&uate");
    }
}
} // namespace

CMainResults::CMainResults(CBrantelDlg& dlg) : m_dlg(dlg) {}

void CMainResults::CreateControls()
{
    wxWindow* const pParent = &m_dlg;
    // wxRB_GROUP starts the group and the next radio button joins it, so these two must be created
    // one after the other for one to clear the other.
    m_radioEnumerateAll = new wxRadioButton(pParent, IDC_ENUMERATE_ALL, "&Enumerate all", wxDefaultPosition,
                                            wxDefaultSize, wxRB_GROUP);
    m_radioMonteCarlo = new wxRadioButton(pParent, IDC_MONTE_CARLO, "&Monte Carlo");
    m_btnEvaluate = new wxButton(pParent, IDC_EVALUATE, "Eval&uate");
    m_btnEvaluate->SetBitmap(MainDialogBitmap(IDB_EVALUATE));
    MakeMainDialogButtonCompact(m_btnEvaluate);
    // The button starts with the picture for a hidden panel and is itself hidden; ShowResultsState
    // later changes only the picture, not the visibility.
    m_btnResults = CreateMainDialogBitmapButton(pParent, IDC_RESULTS, IDB_RESULTS_HIDDEN, wxString());
    m_btnResults->Hide();
    m_btnClearAll = new wxButton(pParent, IDC_CLEAR_ALL, "&Clear all");
    m_btnClearAll->SetBitmap(MainDialogBitmap(IDB_CLEAR_ALL));
    MakeMainDialogButtonCompact(m_btnClearAll);
    m_browser = new CBrowserHtmlWindow(pParent, IDC_RESULT_PANEL);
    m_browser->SetBorders(kPanelBorder);
    // A page longer than the panel shows its bar at once, not only once the pointer moves over it.
    ShowScrollBarsBesidePage(m_browser);
    m_btnCopy = new wxButton(pParent, IDC_COPY, "&Copy to clipboard\n(Text)");
    m_btnCopy->SetBitmap(MainDialogBitmap(IDB_COPY));
    MakeMainDialogButtonCompact(m_btnCopy);
}

// Measures by putting each street's caption on the real button and then restoring the one shown.
// IncTo grows width and height separately: captions needing 100 x 30 and 90 x 40 give 100 x 40.
wxSize CMainResults::GetEvaluateSize() const
{
    const wxString strShown = m_btnEvaluate->GetLabel();
    wxSize size;
    for (int nStreet = 0; nStreet <= 2; ++nStreet) {
        m_btnEvaluate->SetLabel(EvaluateCaption(nStreet));
        // wxWidgets caches the best size; dropping it makes the next call measure the caption just
        // set.
        m_btnEvaluate->InvalidateBestSize();
        size.IncTo(m_btnEvaluate->GetBestSize());
    }
    m_btnEvaluate->SetLabel(strShown);
    m_btnEvaluate->InvalidateBestSize();
    return size;
}

wxSize CMainResults::GetModeSize() const
{
    const wxSize szAll = m_radioEnumerateAll->GetBestSize();
    const wxSize szMonteCarlo = m_radioMonteCarlo->GetBestSize();
    // The width covers both buttons, the height is that of "Enumerate all" alone, since each
    // button stands in a line of its own.
    return wxSize(std::max(szAll.x, szMonteCarlo.x), szAll.y);
}

void CMainResults::PlaceModes(int nLeft, int nTop, int nHeight, int nBelowTop, int nBelowHeight, int nWidth)
{
    PlaceCentred(m_radioEnumerateAll, nLeft, nTop, nHeight, nWidth, m_radioEnumerateAll->GetBestSize().y);
    PlaceCentred(m_radioMonteCarlo, nLeft, nBelowTop, nBelowHeight, nWidth,
                 m_radioMonteCarlo->GetBestSize().y);
}

// Widths are at least the constants and grow with longer captions. With nLeft 10 and captions that
// fit, "Clear all" takes 110, the copy button starts at 10 + 110 + 2 = 122 and takes 190, and
// "Results" starts at 122 + 190 + 2 = 314. The same std::max terms give width and next position,
// so they must be changed together.
int CMainResults::PlaceButtons(int nLeft, int nTop, int nEvaluateX, int nBlockWidth, const wxSize& szButton)
{
    const wxSize szEvaluate = GetEvaluateSize();
    const wxSize szClearAll = m_btnClearAll->GetBestSize();
    const wxSize szCopy = m_btnCopy->GetBestSize();
    // The copy button stands beside "Clear all", so the result panel below them reaches the dialog's
    // bottom.
    const int hBottom = std::max({szEvaluate.y, szClearAll.y, szCopy.y});
    PlaceCentred(m_btnEvaluate, nEvaluateX, nTop, hBottom, nBlockWidth, szEvaluate.y);
    PlaceCentred(m_btnClearAll, nLeft, nTop, hBottom, std::max(kClearAllWidth, szClearAll.x), szClearAll.y);
    const int xCopy = nLeft + std::max(kClearAllWidth, szClearAll.x) + kGap;
    PlaceCentred(m_btnCopy, xCopy, nTop, hBottom, std::max(kCopyWidth, szCopy.x), szCopy.y);
    PlaceCentred(m_btnResults, xCopy + std::max(kCopyWidth, szCopy.x) + kGap, nTop, hBottom, szButton.x,
                 szButton.y);
    return hBottom;
}

void CMainResults::PlaceInitialPanel(int nWidth, int nMargin, int nPanelHeight)
{
    // Needs "Clear all" already placed. GetBottom is the last row inside the button, so + 1 gives
    // the first row below it: a button at 400, 30 high, has its bottom at 429, and with margin 7
    // the panel starts at 437. In a width of 600 it starts at 8 and is 600 - 14 - 2 = 584 wide,
    // which leaves 8 on the right.
    m_browser->SetSize(nMargin + 1, m_btnClearAll->GetRect().GetBottom() + 1 + nMargin,
                       nWidth - 2 * nMargin - 2, nPanelHeight - 2 * nMargin);
}

void CMainResults::PlaceResultPanel(const wxSize& szClient)
{
    // The free function computes the placement from the buttons' present rectangles, so the
    // buttons must have been moved before this call. It also returns a new rectangle for the copy
    // button, which is applied below.
    const ResultPanelPlacement placement = ::PlaceResultPanel(
        ToLayoutRect(m_btnClearAll->GetRect()), ToLayoutRect(m_btnCopy->GetRect()), szClient.x, szClient.y);
    m_browser->SetSize(ToWxRect(placement.rcPanel));
    // With no height left the panel is hidden; it comes back on a later call that finds room.
    m_browser->Show(placement.rcPanel.nHeight > 0);
    m_btnCopy->SetSize(ToWxRect(placement.rcCopy));
    m_btnCopy->Show(placement.bCopyVisible);
}

void CMainResults::ShowResultsState(bool bShown)
{
    // Does nothing while the controls are not created yet.
    if (!m_btnResults)
        return;
    const wxBitmap bitmap = LoadResourceBitmapMasked(bShown ? IDB_RESULTS_SHOWN : IDB_RESULTS_HIDDEN);
    // If the picture can't be loaded, the button keeps the one it has.
    if (bitmap.IsOk())
        m_btnResults->SetBitmap(bitmap);
}

std::vector<std::pair<wxWindow*, LayoutAnchor>> CMainResults::GetAnchoredControls() const
{
    return {{m_radioEnumerateAll, LayoutAnchor::Right},
            {m_radioMonteCarlo, LayoutAnchor::Right},
            {m_btnEvaluate, LayoutAnchor::Right}};
}

std::vector<wxWindow*> CMainResults::GetBelowRowControls() const
{
    // The result panel is not in this list: PlaceResultPanel works out its place from "Clear all"
    // and the copy button after they have moved.
    return {m_btnEvaluate, m_radioEnumerateAll, m_radioMonteCarlo, m_btnResults, m_btnClearAll, m_btnCopy};
}

std::vector<wxWindow*> CMainResults::GetTabOrder() const
{
    return {m_radioEnumerateAll, m_radioMonteCarlo, m_btnClearAll, m_btnEvaluate,
            m_btnResults,        m_browser,         m_btnCopy};
}

void CMainResults::NameControlsForReaders()
{
    // Neither control has a caption that a screen reader could read out, so both get a name here.
    SetAccessibleName(m_browser, "Results");
    SetAccessibleName(m_btnResults, "Results");
}

void CMainResults::BindHandlers()
{
    m_dlg.Bind(wxEVT_BUTTON, &CMainResults::OnCopyButton, this, IDC_COPY);
}

void CMainResults::SetEnumerateAll(bool bEnumerateAll)
{
    (bEnumerateAll ? m_radioEnumerateAll : m_radioMonteCarlo)->SetValue(true);
}

bool CMainResults::IsEnumerateAllChosen() const
{
    return m_radioEnumerateAll->GetValue();
}

void CMainResults::SetEvaluateCaption(int nStreet)
{
    m_btnEvaluate->SetLabel(EvaluateCaption(nStreet));
}

void CMainResults::EnableEvaluate(bool bEnable)
{
    m_btnEvaluate->Enable(bEnable);
}

void CMainResults::FocusEvaluate()
{
    m_btnEvaluate->SetFocus();
}

wxPoint CMainResults::GetEvaluateMenuPoint() const
{
    const wxRect rcButton = m_btnEvaluate->GetRect();
    return wxPoint(rcButton.GetLeft(), rcButton.GetBottom() + 1);
}

wxRect CMainResults::GetEvaluateScreenRect() const
{
    return m_btnEvaluate->GetScreenRect();
}

bool CMainResults::IsPointerInEvaluateMenuStrip() const
{
    return IsPointerInButtonMenuStrip(m_btnEvaluate);
}

void CMainResults::ShowStartPage()
{
    m_browser->LoadPage("res://brantel/5155");
}

void CMainResults::ShowPage(const wxString& strHtml)
{
    SetBrowserHtml(m_browser, strHtml);
}

namespace {
// The bottom edge of the lowest word or picture on the page, in page pixels (0 for none): blanks and the
// page's own margins need no room.
int LowestDrawnBottom(const wxHtmlCell* pCell)
{
    // Walks the cell and its following siblings and goes down into containers. A container's own
    // size is ignored, because it would count margins and blank space as content. A word 16 high
    // at page position 120 gives 136.
    int nBottom = 0;
    for (; pCell; pCell = pCell->GetNext()) {
        if (pCell->GetFirstChild()) {
            nBottom = std::max(nBottom, LowestDrawnBottom(pCell->GetFirstChild()));
            continue;
        }
        // An empty table cell draws nothing; a picture has no text; a word has more than blanks.
        if (dynamic_cast<const wxHtmlContainerCell*>(pCell))
            continue;
        const wxString strText = pCell->ConvertToText(nullptr);
        // Cells without text, such as pictures, count when they have a size; cells with text count
        // when something remains after stripping blanks.
        const bool bDrawn = strText.empty() ? pCell->GetWidth() > 0 && pCell->GetHeight() > 0
                                            : !strText.Strip(wxString::both).empty();
        if (bDrawn)
            nBottom = std::max(nBottom, pCell->GetAbsPos().y + pCell->GetHeight());
    }
    return nBottom;
}
} // namespace

// Lays the page out in a hidden probe panel and adds what surrounds the panel in the dialog. With
// the lowest content at 300, a frame of 4, the button line's bottom at 429 and m = 10, the panel
// needs 300 + 4 + 2 = 306 and the result is 429 + 10 + 306 + 10 = 755.
int CMainResults::GetClientHeightShowing(const wxString& strHtml) const
{
    // The page laid out out of sight in a panel of the same kind and width, high enough to need no bar.
    auto* pProbe = new CBrowserHtmlWindow(&m_dlg, wxID_ANY, wxDefaultPosition,
                                          wxSize(std::max(100, m_browser->GetSize().x), 30000));
    pProbe->Hide();
    // The probe needs the same border as the real panel, or lines would wrap at another width and
    // the height would be wrong.
    pProbe->SetBorders(kPanelBorder);
    SetBrowserHtml(pProbe, strHtml);
    // The frame is the part of the window outside its client area; the page height does not
    // contain it.
    const wxSize szFrame = pProbe->GetSize() - pProbe->GetClientSize();
    const int nBottom = LowestDrawnBottom(pProbe->GetInternalRepresentation());
    // The cells belong to the probe, so the bottom edge is read before the probe goes.
    pProbe->Destroy();
    if (nBottom <= 0)
        return 0;
    // As PlaceResultPanel places the panel: below "Clear all" and the copy button, m above the bottom.
    const int m = m_btnClearAll->GetPosition().x;
    const int nPanel = nBottom + szFrame.y + kGap;
    return std::max(m_btnClearAll->GetRect().GetBottom(), m_btnCopy->GetRect().GetBottom()) + m + nPanel + m;
}

void CMainResults::SetCopyCaption(int nFormat)
{
    // Formats 5 and 6 take strings 5563 and 5562 (CardRunners, DeucesCracked).
    static const int s_anStrings[] = {IDS_COPY_TEXT,          IDS_COPY_BBCODE,     IDS_COPY_HTML,
                                      IDS_COPY_VELMORA,       IDS_COPY_TWOPLUSTWO, IDS_COPY_CARDRUNNERS,
                                      IDS_COPY_DEUCESCRACKED, IDS_COPY_LEGGO};
    // The fallback texts run parallel to s_anStrings: a format added to one array needs its entry
    // at the same index in the other, and a higher limit in the clamp below.
    static const char* const s_apszTexts[] = {
        "&Copy to clipboard\n(Text)",          "&Copy to clipboard\n(BB-Code)",
        "&Copy to clipboard\n(HTML)",          "&Copy to clipboard\n(Velmora)",
        "&Copy to clipboard\n(TwoPlusTwo)",    "&Copy to clipboard\n(CardRunners)",
        "&Copy to clipboard\n(DeucesCracked)", "&Copy to clipboard\n(Leggo)"};
    // Formats outside 0-7 take the nearest end, so -1 shows the text caption and 9 the last one;
    // the index stays inside both arrays.
    const size_t nIndex = static_cast<size_t>(std::clamp(nFormat, 0, 7));
    m_btnCopy->SetLabel(MainDialogText(s_anStrings[nIndex], s_apszTexts[nIndex]));
}

void CMainResults::SetCopyCaptionText(const wxString& strCaption)
{
    m_btnCopy->SetLabel(strCaption);
}

void CMainResults::EnableCopy(bool bEnable)
{
    m_btnCopy->Enable(bEnable);
}

void CMainResults::OnCopyButton(wxCommandEvent&)
{
    // A click outside the menu strip copies at once; a click in the strip opens the format menu.
    if (!IsPointerInButtonMenuStrip(m_btnCopy)) {
        m_dlg.CopyResults();
        return;
    }
    // Check items, not radio items: the separator would start a second radio group with a mark of its own.
    wxMenu menu;
    int nCount = 0;
    const ClipboardFormatItem* pItems = GetClipboardFormatItems(nCount);
    for (int i = 0; i < nCount; ++i) {
        if (pItems[i].nFormat == kClipboardVelmora)
            menu.AppendSeparator();
        menu.AppendCheckItem(CommandId(pItems[i].nCommand), pItems[i].pszMenuText);
        if (pItems[i].nFormat == m_dlg.m_nClipboardFormat)
            menu.Check(CommandId(pItems[i].nCommand), true);
    }
    const wxRect rcButton = m_btnCopy->GetRect();
    const int nItem =
        ChoosePopupMenuCommand(&m_dlg, menu, wxPoint(rcButton.GetLeft(), rcButton.GetBottom() + 1));
    // The chosen id is looked up among the items, so a result that matches none of them leaves the
    // format as it was.
    for (int i = 0; i < nCount; ++i)
        if (CommandId(pItems[i].nCommand) == nItem)
            m_dlg.SetClipboardFormat(pItems[i].nFormat);
}
