// The selections of the hand-range dialog's "Grouping options": what each selection page enables, and
// "Go!" on every page.
#include "platform/ui/DialogIds.h"
#include "rangeeditor/HandRangeAutoGroupingPage.h"
#include "rangeeditor/HandRangeConditionsPage.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeEquityPage.h"
#include "rangeeditor/HandRangeGroupsPage.h"
#include "rangeeditor/HandRangeTextInputPage.h"
#include "rangeeditor/model/AutoGrouping.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/choice.h>
#include <wx/notebook.h>

// Called from UpdateControls with the state of the grouping tab and the current selection page.
// The boards are passed on even when that tab is hidden.
void CHandRangeDialog::UpdateSelectionControls(bool bGrouping, int nPage)
{
    const bool bBoard = !m_strBoard.empty();
    m_pConditionsPage->ShowBoard(m_strBoard);
    m_pAutoGroupingPage->ShowBoard(m_strBoard);

    const int nOthers = int(CollectOtherRanges().size());
    const int g = m_model.GetEditedGroup();
    // The bounds are tested first, so an edited group outside the array gives false before its
    // parent is looked up.
    const bool bParentHolds = g >= 0 && g < m_model.m_range.GetGroupArraySize() &&
                              !m_model.m_range.GetGroupText(m_model.m_range.GetParentGroup(g)).empty();
    const bool bEntire = !m_model.m_range.GetGroupText(0).empty();
    bool bGo = false;
    // What "Go!" needs on each page: a board for 0, at least one other range for 1, readable text
    // for 2 and a non-empty entire range for 3. An unknown page leaves it disabled.
    switch (nPage) {
    case 0:
        bGo = bBoard;
        break;
    case 1:
        bGo = nOthers >= 1;
        break;
    case 2:
        bGo = m_pTextInputPage->HasValidText();
        break;
    case 3:
        bGo = bEntire;
        break;
    default:
        break;
    }
    const bool bIdle = !IsLongRunActive();
    FindWindow(IDC_HR_GO)->Show(bGrouping);
    FindWindow(IDC_HR_GO)->Enable(bGrouping && bGo && bIdle);
    // Page 3 hides the method because RunAutoGrouping does not read it.
    FindWindow(IDC_HR_METHOD)->Show(bGrouping && nPage != 3);
    FindWindow(IDC_HR_METHOD)->Enable(bGrouping && bGo && nPage != 3);
    FindWindow(IDC_HR_EVALUATE)->Show(bGrouping);
    // Evaluate does not depend on the page: it needs another range, a non-empty entire range and
    // no long run in progress.
    FindWindow(IDC_HR_EVALUATE)->Enable(bGrouping && nOthers >= 1 && bEntire && bIdle);
    m_pEquityPage->UpdateEquityControls(nOthers, bGrouping && bParentHolds && nPage == 1,
                                        bGrouping && nPage == 0);
}

// ---- Go! ----

const char* const CHandRangeDialog::kNoHandsInText =
    "The text selects no hands: it holds no hand, range or class the window can read (only other "
    "characters or control characters), so nothing was selected.";

void CHandRangeDialog::OnGo(wxCommandEvent&)
{
    // Tested here too, so the handler does not rely on the button having been disabled in time.
    if (IsLongRunActive())
        return;
    switch (m_tabSelection->GetSelection()) {
    case 0:
        RunHandStrengthSelection();
        break;
    case 1:
        RunEquitySelection();
        break;
    case 2: {
        // Junk or control characters can pass the token check and still name no hand: say so rather
        // than select nothing without a word.
        if (m_pTextInputPage->CountSelectedHands() == 0) {
            AskUser(kNoHandsInText, MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        // Hands are known to exist at this point, as the count above was not zero.
        m_model.SelectByRangeText(m_pTextInputPage->GetSelectionText(), m_comboMethod->GetSelection(),
                                  m_pTextInputPage->IsAbsolute(), m_context.Shared().GetRankingChoice());
        AfterSelection();
        break;
    }
    case 3:
        RunAutoGrouping();
        break;
    default:
        break;
    }
}

// Both callers change the model first, so the snapshot and the refresh see the finished selection.
void CHandRangeDialog::AfterSelection()
{
    TakeSnapshot();
    AfterRangeChange();
    UpdateStatistics();
}

void CHandRangeDialog::RunHandStrengthSelection()
{
    // The busy cursor lasts until the method returns, refresh included.
    wxBusyCursor busy;
    const int nParent = m_pGroupsPage->GetChosenParentGroup();
    m_model.SelectByHandStrength(m_pConditionsPage->GetCascade(), m_strBoard, m_strDeadCards,
                                 m_comboMethod->GetSelection(), nParent);
    AfterSelection();
}

void CHandRangeDialog::RunAutoGrouping()
{
    wxBusyCursor busy;
    const int nSubgroups = CountNonEmptySubgroups(m_model.m_range);
    // Existing subgroups are cleared only after a Yes; any other answer returns with the range
    // untouched. With none there is no question.
    if (nSubgroups > 0) {
        if (AskUser(GetAutoGroupingQuestion(nSubgroups), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        ClearSubgroups(m_model);
    }
    const bool bColors = m_pAutoGroupingPage->TakesNewColors();
    const GroupingThemeBlock block = AutoGroupRange(
        m_model, m_context.Shared().m_pAutomaticGrouping.get(), m_pAutoGroupingPage->GetMadeHandsModel(),
        m_context.Shared().m_pAutomaticGroupingDraws.get(), m_pAutoGroupingPage->GetDrawsModel(), m_strBoard,
        bColors);
    // Other windows need telling only if the grouping took new colours; the same flag was passed
    // to AutoGroupRange.
    if (bColors)
        m_pGroupsPage->BroadcastGroupColors();
    // Clearing and grouping are both done by now, so this snapshot holds the final groups.
    TakeSnapshot();
    AfterRangeChange();
    UpdateStatistics();
}
