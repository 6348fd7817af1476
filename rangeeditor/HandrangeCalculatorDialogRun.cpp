// The hand-range calculator's run behind its progress window, the results page and the hand-back to the
// main window.
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/StringIds.h"
#include "common/ui/HtmlPages.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/NativeStyle.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/ProgressDialog.h"
#include "core/range/PercentageTokens.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/HandrangeCalculatorDialog.h"
#include "rangeeditor/model/HandRangeCalculation.h"
#include "rangeeditor/model/HandRangeCalculatorPage.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/settings.h>

namespace {

// The search's progress on the progress window: the bar and "%0.0lf %% complete" move when the whole
// percent changes; Stop is looked at after every step.
class CCalculatorProgress : public IHandRangeCalculatorProgress
{
  public:
    // Keeps only a reference, so the progress window has to outlive this object; OnCalculate
    // ensures that by scoping it inside the block that runs the search.
    explicit CCalculatorProgress(CProgressDialog& progress) : m_progress(progress) {}

    void SetRange(int nRange) override
    {
        // At least 1, because Step divides by this value; a search that announces 0 steps would
        // otherwise divide by zero.
        m_nRange = std::max(nRange, 1);
        // No real percent equals -1, so the first Step after this refreshes the window even at 0
        // percent.
        m_nPercent = -1;
        m_progress.SetRange(0, m_nRange);
    }

    bool Step(int nPosition) override
    {
        // The product is formed in 64 bits because position times 100 can pass the int limit:
        // 30,000,000 gives 3,000,000,000. The division rounds down, so step 199 of 1000 counts as
        // 19 percent.
        const int nPercent = static_cast<int>(static_cast<long long>(nPosition) * 100 / m_nRange);
        if (nPercent != m_nPercent) {
            m_nPercent = nPercent;
            m_progress.SetPos(nPosition);
            wxString strFormat = LoadResourceString(IDS_CALCULATOR_PERCENT_COMPLETE);
            if (strFormat.empty())
                strFormat = "%0.0lf %% complete";
            // The format's %0.0lf takes a double, so the int percent must be converted before it
            // is passed.
            m_progress.SetText(wxString::Format(strFormat, double(nPercent)));
        }
        // The result is inverted: true means go on, false means Stop was pressed.
        return !m_progress.CheckCancelButton();
    }

  private:
    CProgressDialog& m_progress;
    int m_nRange = 1;
    int m_nPercent = -1;
};

} // namespace

// Copies the dialog's state into an input, runs the search within this call and ends in
// ShowResultHtml. While the search runs, m_pProgress is set, which is what IsCalculating reports.
void CHandrangeCalculatorDialog::OnCalculate()
{
    // Stops a second run from starting while the first still holds the progress window, and
    // ignores calls made while the button is disabled.
    if (m_pProgress || !m_pCalculate->IsEnabled())
        return;
    HandRangeCalculatorInput input;
    input.strFromRange = ResolvePercentageTokens(m_strFromRange, m_context.Shared().GetRankingChoice(),
                                                 m_context.Settings().m_strRandom);
    input.astrOpponentRanges = m_astrOpponentRanges;
    input.strBoard = m_strBoard;
    input.strDeadCards = m_strDeadCards;
    input.dEquityFrom = m_dEquityFrom;
    input.dEquityTo = m_dEquityTo;
    // A negative selection, meaning no entry is chosen, counts as method 0.
    m_nMethod = std::max(m_pMethod->GetSelection(), 0);
    input.nMethod = m_nMethod;
    const CPlayabilities* pStore = m_context.Shared().m_pPlayabilities.get();
    input.bUsePlayability = m_bUsePlayability;
    // A copy: the search never reads the store the editor changes. A profile outside it corrects nothing.
    if (m_bUsePlayability && pStore && pStore->GetProfile(m_nPlayability))
        input.playability = *pStore->GetProfile(m_nPlayability);
    // ShowResultHtml reads m_result whatever m_bCalculated says, so the previous result must be
    // gone before the branch for a refused table shows its page.
    m_result.Clear();

    m_pProgress = std::make_unique<CProgressDialog>(IDS_PROGRESS_EVALUATING);
    const wxRect rcButton = m_pCalculate->GetScreenRect();
    // Screen coordinates: the window's top left corner goes to the button's lower left corner.
    m_pProgress->m_nPlaceX = rcButton.GetLeft();
    m_pProgress->m_nPlaceY = rcButton.GetBottom();
    m_pProgress->m_bPlaceTopLeft = true;
    HandRangeCalculatorOutcome outcome;
    if (m_pProgress->Create(this)) {
        CCalculatorProgress progress(*m_pProgress);
        outcome = RunHandRangeCalculator(input, &progress);
        m_pProgress->DestroyWindow();
    } else {
        // Without a progress window the search still runs, but shows no progress and can't be
        // stopped.
        outcome = RunHandRangeCalculator(input, nullptr);
    }
    // Released before the page is shown, so that UpdateButtons, called from ShowResultHtml,
    // already finds IsCalculating false.
    m_pProgress.reset();
    if (!outcome.strRefusedTable.empty()) {
        // A table the program refused is named, as the start named it; the page shows no result.
        m_bCalculated = false;
        ShowResultHtml(false);
        ShowMessageBoxText(this, NoResultsText(outcome.strRefusedTable), MB_OK);
        return;
    }
    // A stopped run comes through here too: its outcome is kept and counts as calculated, and only
    // the flag passed to the page tells the two apart.
    m_result = outcome.result;
    m_bCalculated = true;
    ShowResultHtml(outcome.bCancelled);
}

// Builds the page from the members, so m_result and m_bCalculated must be settled before the call.
// The method is read again from the combo box, and the finished text stays in m_strPage for
// GetPageHtml.
void CHandrangeCalculatorDialog::ShowResultHtml(bool bCancelled)
{
    HandRangeCalculatorPage page;
    page.strStyle = m_context.Shared().m_strHtmlStyle;
    page.bCalculated = m_bCalculated;
    page.bCancelled = bCancelled;
    m_nMethod = std::max(m_pMethod->GetSelection(), 0);
    page.nMethod = m_nMethod;
    page.dEquityFrom = m_dEquityFrom;
    page.dEquityTo = m_dEquityTo;
    page.strRange = m_result.GetText(0, m_context.Settings().m_nDecimals);
    page.dWeightedCombos = m_result.GetWeightedComboCount();
    m_strPage = FormatHandRangeCalculatorPage(page);
    SetBrowserHtml(m_pResults, ToWx(m_strPage));
    UpdateButtons();
}

// Pressing the main part of the button ends the dialog for the own row. Pressing the right edge
// only opens the menu and returns with the dialog still open; TakeToPosition is what ends it for a
// chosen slot.
void CHandrangeCalculatorDialog::OnTake()
{
    std::string strResult = m_result.GetText(0, m_context.Settings().m_nDecimals);
    std::erase(strResult, ' ');
    m_strResult = strResult;
    // The right 14 pixels of the button open the position menu.
    const wxPoint point = m_pTake->ScreenToClient(wxGetMousePosition());
    const wxSize size = m_pTake->GetClientSize();
    // On a button 120 pixels wide, x from 106 to 119 opens the menu. The test uses the pointer's
    // present place, so a key press with the pointer elsewhere takes the main path.
    if (point.x >= size.x - 14 && point.x < size.x && point.y >= 0 && point.y < size.y) {
        wxMenu menu;
        int nItems = 0;
        for (int nSlot = 0; nSlot < 10; ++nSlot)
            if (IsPositionShown(nSlot)) {
                wxMenuItem* pItem = menu.Append(ID_RC_TAKE_POSITION + nSlot, GetPositionCaption(nSlot));
                pItem->Enable(IsPositionEnabled(nSlot));
                // The slots the range can go to (empty ones and the own one) stand out in bold.
                if (IsPositionEnabled(nSlot))
                    ShowMenuItemBold(pItem);
                ++nItems;
            }
        const wxRect rc = m_pTake->GetRect();
        const int nItemHeight = wxSystemSettings::GetMetric(wxSYS_MENU_Y, this);
        const int nScreenBottom = GetVirtualScreenRect().GetBottom();
        // Estimates the menu's height as item height plus 3 for each entry. Ten entries of 20
        // pixels need 230, so with the button's bottom at 900 and the screen's at 1079 the sum
        // 1130 is too low down and the button's top edge is used.
        const bool bAbove = m_pTake->GetScreenRect().GetBottom() + (nItemHeight + 3) * nItems > nScreenBottom;
        PopupMenu(&menu, rc.GetRight() - 14, bAbove ? rc.GetTop() : rc.GetBottom());
        return;
    }
    // Clears any earlier slot, since -1 tells the opener to use the own row.
    m_nPosition = -1;
    EndDialog(IDOK);
}

// A nonzero m_nOnlyShorthanded hides slots 0 to 3 and leaves 4 to 9.
bool CHandrangeCalculatorDialog::IsPositionShown(int nSlot) const
{
    return nSlot >= 0 && nSlot < 10 && (m_context.Settings().m_nOnlyShorthanded == 0 || nSlot >= 4);
}

// IsPositionShown has to come first: it also bounds nSlot, so -1 or 10 returns false before the
// array is indexed.
bool CHandrangeCalculatorDialog::IsPositionEnabled(int nSlot) const
{
    // The own slot or an empty one: never onto an opponent's range.
    return IsPositionShown(nSlot) && (m_astrPositionRanges[size_t(nSlot)].empty() || nSlot == m_nOwnPosition);
}

wxString CHandrangeCalculatorDialog::GetPositionCaption(int nSlot) const
{
    if (nSlot < 0 || nSlot >= 10)
        return wxString();
    wxString strRange = ToWx(nSlot == m_nOwnPosition ? std::string() : m_astrPositionRanges[size_t(nSlot)]);
    // Cut before the ampersands are doubled, so the cut can't split a pair. A text of 51
    // characters becomes its first 50 and three dots.
    if (strRange.length() > 50)
        strRange = strRange.Left(50) + "...";
    wxString strCaption = ToWx(GetPositionName(nSlot)) + ": " + strRange;
    // A single ampersand in a menu label marks the shortcut letter; a doubled one is shown as one
    // character.
    strCaption.Replace("&", "&&");
    return strCaption;
}

// Checks the slot itself, so a call that doesn't come from the menu can't pick an opponent's row
// either. The result and slot are stored before EndDialog because the opener reads them once
// DoModal returns IDOK.
void CHandrangeCalculatorDialog::TakeToPosition(int nSlot)
{
    if (!IsPositionEnabled(nSlot))
        return;
    std::string strResult = m_result.GetText(0, m_context.Settings().m_nDecimals);
    std::erase(strResult, ' ');
    m_strResult = strResult;
    m_nPosition = nSlot;
    EndDialog(IDOK);
}

void CHandrangeCalculatorDialog::OnCharHook(wxKeyEvent& event)
{
    const int nKey = event.GetKeyCode();
    // No context menus from the keyboard: the menu key and Shift+F10.
    if (nKey == WXK_WINDOWS_MENU || nKey == WXK_MENU || (nKey == WXK_F10 && event.ShiftDown()))
        return;
    // A decimal comma typed into a bound is a point.
    wxWindow* pFocus = FindFocus();
    if (event.GetUnicodeKey() == ',' && (pFocus == m_pEquityFrom || pFocus == m_pEquityTo)) {
        // Inserts the point at the caret; returning without Skip keeps the comma itself out of the
        // field.
        static_cast<wxTextCtrl*>(pFocus)->WriteText(".");
        return;
    }
    // Lets all other keys go on to their normal handling; without it the dialog would swallow
    // them.
    event.Skip();
}
