/*
 * Turns the numbers of an evaluation into an HTML page and export texts, shows the page and copies
 * the exports to the clipboard. BuildResultTexts keeps both in m_resultTexts and m_strResultHtml,
 * which the panel fitting and CopyResults read later and ClearResultTexts empties. After a new
 * page the frame is made higher if the dialog needs the room. MeasureResultLines builds a sample
 * page of its own to learn a height and leaves the stored results alone.
 */
#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainResults.h"
#include "common/Clipboard.h"
#include "common/StringIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "common/ui/HtmlPages.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include <string>
#include <vector>

namespace {
// The fallback is used only when the resource is not found; an empty resource text that is found
// stays empty.
std::string ResourceUtf8(int nId, const char* pszFallback)
{
    wxString strText;
    return FindResourceString(nId, strText) ? ToUtf8(strText) : std::string(pszFallback);
}

// Each label starts with its built-in text, which is passed as the fallback for its own
// replacement. The new string is complete before it is assigned, so the pointer into the old one
// stays valid long enough.
ResultTextLabels LoadResultLabels()
{
    ResultTextLabels labels;
    labels.strBoard = ResourceUtf8(IDS_BOARD_LABEL, labels.strBoard.c_str());
    labels.strDead = ResourceUtf8(IDS_DEAD_CARDS, labels.strDead.c_str());
    labels.strEquity = ResourceUtf8(IDS_EQUITY, labels.strEquity.c_str());
    labels.strWin = ResourceUtf8(IDS_WIN, labels.strWin.c_str());
    labels.strTie = ResourceUtf8(IDS_TIE, labels.strTie.c_str());
    labels.strCancelled = ResourceUtf8(IDS_CANCELLED_ENUMERATION, labels.strCancelled.c_str());
    labels.strOnlyFlop = ResourceUtf8(IDS_ONLY_TO_FLOP, labels.strOnlyFlop.c_str());
    labels.strOnlyTurn = ResourceUtf8(IDS_ONLY_TO_TURN, labels.strOnlyTurn.c_str());
    return labels;
}

} // namespace

// With a null pEquity nothing is rebuilt and the last page is shown again. Otherwise the arrays
// are only borrowed: input holds the bare pointers, so they must stay valid during this call.
void CBrantelDlg::BuildResultTexts(int nCount, const double* pEquity, const double* pWin, const double* pTie,
                                   const std::string* pRanges, const std::string* pNames, const int* pFolded)
{
    if (pEquity) {
        const CBrantelApp* pApp = GetBrantelApp();
        ResultTextInput input = MakeResultTextInput(ReadInput());
        input.nCount = nCount;
        input.pEquity = pEquity;
        input.pWin = pWin;
        input.pTie = pTie;
        input.pRanges = pRanges;
        input.pNames = pNames;
        input.pFolded = pFolded;
        input.bCancelled = m_bCancelled != 0;
        input.nStreet = m_nEvaluationStreet;
        if (pApp) {
            input.strHtmlStyle = pApp->m_strHtmlStyle;
            input.strWebSiteURL = pApp->m_strWebSiteURL;
        }
        // The leading :: picks the free function over this method of the same name. The callback
        // supplies the card images, so the text builder needs no drawing code of its own.
        m_resultTexts = ::BuildResultTexts(
            input, LoadResultLabels(), [](const std::string& strCards, bool bGaps, bool bFromWeb) {
                return ToUtf8(CardsToHtmlImages(ToWx(strCards), bGaps, bFromWeb));
            });
        m_strResultHtml = ToWx(m_resultTexts.strResultHtml);
    }
    m_pResults->ShowPage(m_strResultHtml);
    if (pEquity)
        FitResultPanelToPage();
}

// The frame only ever grows here. With a height of 700 and a need of 650 it stays as it is, and a
// maximized frame is left alone too.
void CBrantelDlg::FitResultPanelToPage()
{
    // Measured before the checks below, so the stored height is current even when the frame is not
    // resized.
    m_nPageLinesHeight = m_pResults->GetClientHeightShowing(m_strResultHtml);
    const int nNeeded = GetLayoutSize().height;
    const auto* pTop = dynamic_cast<const wxTopLevelWindow*>(wxGetTopLevelParent(this));
    if (!m_bCreated || !m_bResultsShown || GetSize().y >= nNeeded || (pTop && pTop->IsMaximized()))
        return;
    // The frame keeps itself on its screen: what the screen cannot hold the panel scrolls to.
    FitFrameToDialog(GetSize().x, nNeeded);
    UpdateResultsShown();
    PlaceResultPanel();
}

void CBrantelDlg::MeasureResultLines()
{
    // A page of results for every row the view shows, each line as high as a real one.
    const int nRows = m_bShorthandedLayout ? kPlayerRows - 4 : kPlayerRows;
    // One array serves as equity, win and tie, with 100.0 in each row. It and the two string
    // arrays must outlive the call that builds the page, since input keeps only pointers to them.
    std::vector<double> adPercent(size_t(nRows), 100.0);
    std::vector<std::string> astrNames, astrRanges(size_t(nRows), "random");
    for (int nRow = 0; nRow < nRows; ++nRow)
        astrNames.push_back("Player" + std::to_string(nRow + 1));
    ResultTextInput input;
    input.nCount = nRows;
    input.pEquity = input.pWin = input.pTie = adPercent.data();
    input.pRanges = astrRanges.data();
    input.pNames = astrNames.data();
    input.nStreet = m_nEvaluationStreet;
    if (const CBrantelApp* pApp = GetBrantelApp())
        input.strHtmlStyle = pApp->m_strHtmlStyle;
    const ResultTexts texts = ::BuildResultTexts(input, LoadResultLabels(), nullptr);
    // Only the height is kept; the sample page's texts are dropped.
    m_nResultLinesHeight = m_pResults->GetClientHeightShowing(ToWx(texts.strResultHtml));
}

// Empties the stored texts and height but does not touch the page on display.
void CBrantelDlg::ClearResultTexts()
{
    m_resultTexts = ResultTexts();
    m_strResultHtml.clear();
    m_nPageLinesHeight = 0;
}

// A format that is not offered changes nothing. Otherwise the choice is stored, the copy button
// gets its caption and the results are copied at once in the new format.
void CBrantelDlg::SetClipboardFormat(int nFormat)
{
    if (!IsClipboardFormatOffered(nFormat))
        return;
    m_nClipboardFormat = nFormat;
    int nCount = 0;
    const ClipboardFormatItem* pItems = GetClipboardFormatItems(nCount);
    for (int i = 0; i < nCount; ++i)
        if (pItems[i].nFormat == nFormat) {
            wxString strCaption;
            m_pResults->SetCopyCaptionText(
                FindResourceString(pItems[i].nCaptionString, strCaption) ? strCaption : wxString("&Copy"));
        }
    CopyResults();
}

void CBrantelDlg::CopyResults()
{
    // The format number is an index into strExport, so it is checked here as well, whatever set
    // it.
    if (m_nClipboardFormat < 0 || m_nClipboardFormat >= kClipboardFormatCount)
        return;
    SetClipboardText(m_resultTexts.strExport[m_nClipboardFormat]);
}
