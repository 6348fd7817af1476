// The hand-range dialog's equity tools: the opponents, the selection by equity, "Evaluate" (group
// equities), the weights from earlier rows and the playability assignment, each long run behind its
// progress window; the heat map and the equity graph opened from the "Equity / Range %" page.
#include "rangetools/model/HeatmapBounds.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/ProgressDialog.h"
#include "controls/ProgressDialogGIF.h"
#include "core/range/PercentageTokens.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeEquityPage.h"
#include "rangeeditor/model/EquitySelection.h"
#include "rangeeditor/model/GroupEquities.h"
#include "rangeeditor/model/PreviousRangeWeights.h"
#include "rangetools/ChoosePlayabilityDialog.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/choice.h>

#include <algorithm>
#include <functional>

namespace {

// The result can be null, so OnAssignPlayability tests it before use. The profiles stay owned by
// the shared objects.
CPlayabilities* Playabilities(CWindowContext& context)
{
    return context.Shared().m_pPlayabilities.get();
}

// The progress of the selection by equity: bar and "n % complete".
class CEquitySelectionProgress : public ISelectionProgress
{
  public:
    explicit CEquitySelectionProgress(CProgressDialog& progress) : m_progress(progress) {}
    bool Step(int nPosition, int nCount) override
    {
        // The count arrives only with the reports, so the bar gets its range at the first one,
        // position 1, before any position is set.
        if (nPosition == 1)
            m_progress.SetRange(0, nCount);
        // The division is done in integers and so rounds down: step 2 of 3 gives 200 / 3 = 66. The
        // lower bound of 1 keeps a count of 0 from dividing by zero.
        m_progress.SetText(
            wxString::Format("%0.0f %% complete", double(100 * nPosition / std::max(nCount, 1))));
        m_progress.SetPos(nPosition);
        return m_progress.CheckCancelButton();
    }
    bool Refresh() override { return m_progress.CheckCancelButton(); }

  private:
    // Held by reference: the progress window must outlive this adapter, so RunEquitySelection
    // declares it first.
    CProgressDialog& m_progress;
};

// The Monte Carlo runs: every report lets the window answer; a pass refreshes the dialog.
class CPassesProgress : public ISelectionProgress
{
  public:
    CPassesProgress(CProgressDialogGIF& progress, std::function<void()> fnRefresh)
        : m_progress(progress), m_fnRefresh(std::move(fnRefresh))
    {
    }
    bool Step(int, int) override { return m_progress.CheckCancelButton(); }
    bool Refresh() override
    {
        // The dialog is refreshed before the button is asked, so the finished pass is on screen
        // even if the answer ends the run.
        m_fnRefresh();
        return m_progress.CheckCancelButton();
    }

  private:
    CProgressDialogGIF& m_progress;
    std::function<void()> m_fnRefresh;
};

} // namespace

std::array<std::string, 10> CHandRangeDialog::ReadOtherRanges() const
{
    // The ranking is read at each call, so a changed ranking choice counts from the next
    // calculation on.
    const RankingChoice ranking = m_context.Shared().GetRankingChoice();
    // Works on a copy: m_strOtherRanges keeps its percentage tokens and can be resolved again
    // under another ranking.
    std::array<std::string, 10> ranges = m_strOtherRanges;
    for (std::string& strRange : ranges)
        strRange = ResolvePercentageTokens(strRange, ranking, m_context.Settings().m_strRandom);
    return ranges;
}

std::vector<std::string> CHandRangeDialog::CollectOtherRanges() const
{
    // OnEvaluate does not use this list; it calls CollectOpponentRanges itself with true as the
    // last argument.
    return CollectOpponentRanges(ReadOtherRanges(), m_nPlayer, false);
}

void CHandRangeDialog::ShowOtherRanges()
{
    // The description is built from the rows as the caller wrote them, with percentage tokens
    // unresolved, unlike the input of the calculations.
    const OpponentsDescription description =
        DescribeOpponents(m_strOtherRanges, m_nPlayer, m_strBoard, m_strDeadCards);
    // The public count is a stored copy, so it follows a change of the rows only once this method
    // has run again.
    m_nOtherRangesCount = description.m_nCount;
    m_pEquityPage->ShowOtherRanges(description);
}

void CHandRangeDialog::OnAssignPlayability()
{
    CChoosePlayabilityDialog dialog(this, m_context);
    if (dialog.DoModal() != IDOK)
        return;
    // Without loaded profiles the range stays as it is, but the refresh below still runs.
    if (const CPlayabilities* pProfiles = Playabilities(m_context))
        AssignPlayabilityToRange(m_model, *pProfiles, dialog.m_nProfile);
    AfterSelection();
}

// ---- the long runs ----

void CHandRangeDialog::RunEquitySelection()
{
    wxBusyCursor busy;
    EquitySelectionInput input(m_model.Decimals());
    input.otherRanges = CollectOtherRanges();
    input.strBoard = m_strBoard;
    input.strDead = m_strDeadCards;
    m_pEquityPage->FillSelectionInput(input);
    // Preflop against one range the hands are read from a precomputed table: one the program refused is
    // named, and nothing is selected.
    if (const std::string strRefused = DescribeRefusedSelectionTable(input); !strRefused.empty()) {
        ShowMessageBoxText(this, NoResultsText(strRefused), MB_OK);
        return;
    }
    CProgressDialog progress(IDS_PROGRESS_EVALUATING);
    // The lower left corner of "Go!" is the anchor for the progress window.
    const wxRect rcGo = FindWindow(IDC_HR_GO)->GetScreenRect();
    progress.m_nPlaceX = rcGo.GetLeft();
    progress.m_nPlaceY = rcGo.GetBottom();
    progress.m_bPlaceTopLeft = true;
    CEquitySelectionProgress steps(progress);
    // One opponent with no board and no dead cards needs no window. A second opponent, a board
    // card or a dead card is each enough to ask for one.
    const bool bWindow = input.otherRanges.size() >= 2 || !input.strBoard.empty() || !input.strDead.empty();
    // If the window can't be created, the selection still runs, only without progress; OnEvaluate
    // gives up in that case.
    if (bWindow && progress.Create(this)) {
        // Set before UpdateControls, so that IsLongRunActive already answers true while the
        // controls are updated.
        m_pLongRun = &progress;
        UpdateControls();
    }
    m_model.SelectByEquity(input, m_comboMethod->GetSelection(), m_pLongRun ? &steps : nullptr);
    progress.DestroyWindow();
    // The pointer refers to a local object, so it must be cleared before this method returns;
    // doing it before AfterSelection also lets the refresh see the run as over.
    m_pLongRun = nullptr;
    AfterSelection();
}

void CHandRangeDialog::OnEvaluate(wxCommandEvent&)
{
    // The progress window answers input during a run, so this command could arrive again before
    // the first run has ended.
    if (IsLongRunActive())
        return;
    wxBusyCursor busy;
    const std::vector<std::string> opponents = CollectOpponentRanges(ReadOtherRanges(), m_nPlayer, true);
    // The street is read once up front, so the whole run uses the same one.
    const int nStreet = m_pEquityPage->GetStreet();
    std::string strRefused;
    if (opponents.size() >= 2) {
        CProgressDialogGIF progress(IDS_PROGRESS_EVALUATING, m_context.Drawing());
        const wxRect rcButton = FindWindow(IDC_HR_EVALUATE)->GetScreenRect();
        progress.m_nPlaceX = rcButton.GetLeft();
        progress.m_nPlaceY = rcButton.GetBottom();
        progress.m_bPlaceBottomRight = true;
        // Nothing has been evaluated yet, so leaving here keeps the old equities.
        if (!progress.Create(this))
            return;
        progress.GetWindow()->SetTitle("Calculating equities ...");
        progress.AppendText(
            "Because several ranges are given,\r\nthe calculation is performed by monte carlo.\r\n");
        m_pLongRun = &progress;
        UpdateControls();
        CPassesProgress passes(progress, [this] { UpdateStatistics(); });
        EvaluateGroupEquities(m_model, opponents, m_strBoard, m_strDeadCards, nStreet, &passes);
        progress.DestroyWindow();
        m_pLongRun = nullptr;
    } else {
        strRefused = EvaluateGroupEquities(m_model, opponents, m_strBoard, m_strDeadCards, nStreet, nullptr);
    }
    UpdateControls();
    UpdateStatistics();
    // A table the program refused is named, as the start named it.
    if (!strRefused.empty())
        ShowMessageBoxText(this, NoResultsText(strRefused), MB_OK);
}

bool CHandRangeDialog::CanCalculateWeights() const
{
    // Group 0 is the entire range. It may be missing, hence the null test below; a missing or
    // empty one counts as nothing to weight.
    const auto* pEntire = m_model.m_range.GetGroup(0);
    return !IsLongRunActive() &&
           CanCalculateWeightsFromPreviousRanges(m_nPlayer, ReadOtherRanges(),
                                                 pEntire && pEntire->m_range.CountCombos() > 0);
}

void CHandRangeDialog::OnWeightsFromPreviousRanges()
{
    if (!CanCalculateWeights())
        return;
    const std::vector<std::string> earlier = CollectEarlierRanges(ReadOtherRanges(), m_nPlayer);
    // The source draws from the dialog's own generator and captures this, so it must not be kept
    // beyond the dialog's life.
    const RandomSource fnRandom = [this] { return m_random.NextRandom128(); };
    // A single earlier range is calculated directly, without a window or intermediate refreshes.
    if (earlier.size() == 1) {
        CalculateWeightsFromPreviousRanges(m_model, earlier, fnRandom, nullptr);
    } else {
        CProgressDialogGIF progress(IDS_PROGRESS_EVALUATING, m_context.Drawing());
        if (!progress.Create(this))
            return;
        progress.GetWindow()->SetTitle("Calculating weigths based on previous ranges ...");
        progress.AppendText(
            "Because several ranges are given,\r\nthe calculation is performed by monte carlo.\r\n");
        m_pLongRun = &progress;
        UpdateControls();
        // Here a pass changes the weights, so the matrix and the range text are redrawn instead of
        // the group statistics.
        CPassesProgress passes(progress, [this] {
            RedrawMatrix();
            UpdateRangeInfo();
        });
        CalculateWeightsFromPreviousRanges(m_model, earlier, fnRandom, &passes);
        progress.DestroyWindow();
        m_pLongRun = nullptr;
    }
    AfterSelection();
}

// The parent group's text (the entire range's own for group 0), then the other rows in slot order.
std::array<std::string, 10> CHandRangeDialog::CollectAnalysisRanges() const
{
    std::array<std::string, 10> ranges{};
    const int g = m_model.GetEditedGroup();
    // Slot 0 is the player's own range. Editing group 3 with parent 1 puts the text of group 1
    // here; a group index outside the array leaves the slot empty.
    if (g >= 0 && g < m_model.m_range.GetGroupArraySize())
        ranges[0] = m_model.m_range.GetGroupText(g == 0 ? 0 : m_model.m_range.GetParentGroup(g));
    // The other rows fill slots 1 to 9 one after another, so a slot here is not the row's number.
    // The size test drops what would not fit.
    size_t nNext = 1;
    for (const std::string& strOther : CollectOtherRanges())
        if (nNext < ranges.size())
            ranges[nNext++] = strOther;
    return ranges;
}

void CHandRangeDialog::OnHeatmap(wxCommandEvent&)
{
    HeatmapOpening opening;
    opening.bUsePlayability = m_pEquityPage->IsPlayabilityUsed();
    std::array<std::string, 10> ranges = CollectAnalysisRanges();
    // A colon in the text marks a weight. Only the player's own range is checked, not the
    // opponents'.
    if (ranges[0].find(':') != std::string::npos) {
        if (ShowMessageBoxText(
                this,
                "This range contains weighted parts. It make no sense to build a heatmap for "
                "weighted ranges.\n\nShould the Brantel remove all weights from this range and "
                "continue with the heatmap?",
                MessageBoxType(MB_YESNO | MB_ICONQUESTION)) != IDYES)
            return;
        // Percentage tokens keep the classes this window's ranking gives them.
        CHandRangeBase range(m_context.Settings().m_strRandom);
        // The weights are removed on a temporary range and only its text goes on to the heat map;
        // the range in the editor keeps its weights.
        range.SetText(ranges[0], m_context.Shared().GetRankingChoice());
        for (int c = 0; c < kClassCount; ++c)
            range.SetClassWeight(ClassRank1(c), ClassRank2(c), 100.0, 1);
        ranges[0] = range.GetText(0, m_model.Decimals());
    }
    opening.nPosition = m_nPlayer;
    opening.strDead = m_strDeadCards;
    opening.astrRanges = ranges;
    opening.strBoard = m_strBoard;
    HeatmapFilter filter;
    // When no bounds are chosen, the page keeps the ones it has.
    if (!m_context.Services().ChooseHeatmapBounds(this, opening, filter))
        return;
    m_pEquityPage->TakeHeatmapBounds(filter);
}

void CHandRangeDialog::OnEquityGraph(wxCommandEvent&)
{
    // Takes the same ranges as the heat map, but passes weighted parts on without asking.
    m_context.Services().ShowEquityGraph(this, CollectAnalysisRanges(), m_strBoard, m_strDeadCards,
                                         m_nPlayer);
}
