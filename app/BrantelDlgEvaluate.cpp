#include "app/BrantelDlg.h"

#include "app/BrantelApp.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainBoardEntry.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "app/MainUndoAndRecent.h"
#include "common/ScopedValue.h"
#include "common/StringIds.h"
#include "common/UserNotices.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/ProgressDialog.h"
#include "controls/model/EditFieldRules.h"
#include "core/engine/EquityCalculation.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <optional>

namespace {
PopupMenuChooser s_menuChooser;

constexpr const char* s_pszFoldedNeedsMonteCarlo = "The calculation with included folded ranges only can be "
                                                   "performed by monte carlo.\nBrantel automatically "
                                                   "switch the calculation mode to monte carlo.";

wxString ResourceText(int nId, const char* pszFallback)
{
    wxString strText;
    return FindResourceString(nId, strText) ? strText : wxString(pszFallback);
}

} // namespace

void SetPopupMenuChooser(PopupMenuChooser chooser)
{
    s_menuChooser = std::move(chooser);
}

int ChoosePopupMenuCommand(wxWindow* pWindow, wxMenu& menu, const wxPoint& pos)
{
    // The menu answers its own update requests: the frame's rules for its menu bar (which follow the
    // focus, and which the open popup has taken) must not grey or tick these entries.
    menu.Bind(wxEVT_UPDATE_UI, [&menu](wxUpdateUIEvent& event) {
        if (const wxMenuItem* pItem = menu.FindItem(event.GetId())) {
            event.Enable(pItem->IsEnabled());
            if (pItem->IsCheckable())
                event.Check(pItem->IsChecked());
        }
    });
    if (s_menuChooser)
        return s_menuChooser(pWindow, menu, pos);
    return pWindow->GetPopupMenuSelectionFromUser(menu, pos);
}

bool IsPointerInButtonMenuStrip(const wxWindow* pButton)
{
    if (!pButton || !pButton->IsShownOnScreen())
        return false;
    wxRect rcStrip = pButton->GetScreenRect();
    rcStrip.width = kButtonMenuStrip;
    return rcStrip.Contains(wxGetMousePosition());
}

MainDialogInput CBrantelDlg::ReadInput() const
{
    MainDialogInput input;
    m_pRows->ReadInput(input);
    m_pBoard->ReadInput(input);
    input.bEnumerateAll = m_bEnumerateAll;
    const CBrantelApp* pApp = GetBrantelApp();
    input.bOnlyShorthanded = pApp ? pApp->m_nOnlyShorthanded : 0;
    return input;
}

void CBrantelDlg::SetEnumerateAll(bool bEnumerateAll)
{
    m_bEnumerateAll = bEnumerateAll ? 1 : 0;
    m_pResults->SetEnumerateAll(bEnumerateAll);
}

void CBrantelDlg::SetEvaluationStreet(int nStreet)
{
    if (nStreet < 0 || nStreet > 2)
        return;
    m_nEvaluationStreet = nStreet;
    UpdateEvaluateCaption();
    // A street short of the river adds its notice to the page.
    MeasureResultLines();
}

void CBrantelDlg::EvaluateToStreet(int nStreet)
{
    if (nStreet < 0 || nStreet > 2)
        return;
    SetEvaluationStreet(nStreet);
    Evaluate();
}

void CBrantelDlg::ShowEvaluationStreetMenu()
{
    static const struct
    {
        int nCommand;
        const char* pszText;
        int nStreet;
    } s_aItems[] = {{ID_EVALUATE_TO_FLOP, "Evaluate only to &flop", 0},
                    {ID_EVALUATE_TO_TURN, "Evaluate only to &turn", 1},
                    {ID_EVALUATE_TO_RIVER, "&Standard all-in evaluation (to river)", 2}};
    wxMenu menu;
    for (const auto& item : s_aItems)
        menu.Append(item.nCommand, item.pszText);
    const int nCommand = ChoosePopupMenuCommand(this, menu, m_pResults->GetEvaluateMenuPoint());
    for (const auto& item : s_aItems)
        if (item.nCommand == nCommand) {
            const int nStreet = item.nStreet;
            CallAfter([this, nStreet] { EvaluateToStreet(nStreet); });
        }
}

void CBrantelDlg::OnReevaluate(CMessageEvent&)
{
    // Inside another calculation's handling of events this one could not handle any (nor Stop, nor a close
    // of the program): it waits until that has returned.
    if (IsPumpingMessages()) {
        if (!m_pReevaluateLater) {
            m_pReevaluateLater = std::make_unique<wxTimer>();
            m_pReevaluateLater->Bind(wxEVT_TIMER,
                                     [this](wxTimerEvent&) { PostPrivateMessage(this, WM_REEVALUATE); });
        }
        m_pReevaluateLater->StartOnce(100);
        return;
    }
    // The events handled may end the program, which destroys this window with the frame.
    const wxWeakRef<CBrantelDlg> pAlive(this);
    PumpMessages(this);
    if (!pAlive || IsBeingDeleted() || m_bInReevaluate)
        return;
    const CScopedValue<bool> inReevaluate(m_bInReevaluate, true);
    const CBrantelApp* pApp = GetBrantelApp();
    if (pApp && pApp->m_nReEvalIfRangeChanged)
        Evaluate();
}

void CBrantelDlg::Evaluate()
{
    if (m_bCalculating || m_pProgressDialog)
        return; // a calculation is running (reached through the queue it empties)
    if (CheckCardConflicts())
        return;

    // The rows.
    const MainDialogInput input = ReadInput();
    for (int nRow = 0; nRow < kPlayerRows; ++nRow)
        m_pUndo->AddRecentInput(nRow, ToWx(TrimBlanks(input.rows[nRow].strText)));
    const EngineRun run = CollectEngineRun(input, GetWindowContext().Shared().GetRankingChoice(),
                                           GetWindowContext().Settings().m_strRandom);
    m_nEngineRanges = run.nRanges;
    for (int k = 0; k < kPlayerRows; ++k)
        m_anEngineRow[static_cast<size_t>(k)] = run.anRow[k];
    m_pRows->EmptyEquitiesNow();
    if (run.nRanges < 2)
        return;
    m_pRows->SetEquityPlayers(run.nRanges);
    const std::string strBoardAndDead = BuildBoardAndDead(input);

    // Folded ranges are dealt only by Monte Carlo.
    MainDialogInput runInput = input;
    if (m_pResults->IsEnumerateAllChosen() && NeedsMonteCarloForFolded(input)) {
        ShowMessageBoxText(this, s_pszFoldedNeedsMonteCarlo, MB_OK);
        SetEnumerateAll(false);
        runInput.bEnumerateAll = 0;
    }

    // Progress window, or only the wait cursor for a heads-up enumeration on a flop.
    std::optional<wxBusyCursor> busy;
    if (UsesProgressWindow(runInput, run.nRanges)) {
        auto* pProgress = new CProgressDialog(IDS_PROGRESS_EVALUATING);
        const wxRect rcButton = m_pResults->GetEvaluateScreenRect();
        pProgress->m_nPlaceX = rcButton.GetLeft();
        pProgress->m_nPlaceY = rcButton.GetBottom() + 1;
        pProgress->m_bPlaceBottomRight = true;
        if (pProgress->Create(nullptr, false)) {
            if (!m_bEnumerateAll)
                pProgress->HideProgressBar();
            m_pProgressDialog = pProgress;
        } else {
            delete pProgress;
            busy.emplace();
        }
    } else {
        busy.emplace();
    }

    double adEquity[kPlayerRows] = {};
    double adWin[kPlayerRows] = {};
    double adTie[kPlayerRows] = {};
    m_bCancelled = 0;
    EquityRanges ranges;
    for (int k = 0; k < kPlayerRows; ++k)
        ranges[static_cast<size_t>(k)] = run.strRange[k];
    // The run owns its input: a command that would change it waits (ChangeInput), any other change stops
    // the run (EvaluationProgress), also one made under the message box above.
    m_runInput = runInput;
    m_bInputChanged = false;
    int nResult = 0;
    {
        const CScopedValue<bool> calculating(m_bCalculating, true);
        nResult = CalculateEquity(ranges, strBoardAndDead, m_runInput.bEnumerateAll ? 0 : kMonteCarloTrials,
                                  adEquity, adWin, adTie, this, &CBrantelDlg::EvaluationProgress,
                                  m_nEvaluationStreet, run.bFolded);
    }

    if (m_bInputChanged || !IsSameCalculationInput(ReadInput(), m_runInput)) {
        // Its numbers belong to an input no longer shown (or about to go): none is shown or recorded.
        m_pRows->EmptyEquitiesNow();
        ClearResultTexts();
        m_pResults->EnableCopy(false);
        ShowStartPage();
        m_bCancelled = 0;
    } else if (nResult == -9) {
        // A refused table is named, as the start named it.
        ShowMessageBoxText(this,
                           NoResultsText(DescribeRefusedEquityTable(
                               ranges, strBoardAndDead, m_runInput.bEnumerateAll ? 0 : kMonteCarloTrials,
                               m_nEvaluationStreet)),
                           MB_OK);
    } else if (nResult < 0) {
        // The engine did not run (not started, or a missing result array): no results exist, so none are
        // shown or recorded.
        ShowMessageBoxText(this,
                           wxString::Format("The equity calculation could not be run (engine error %d). No "
                                            "results were computed.",
                                            nResult),
                           MB_OK);
    } else {
        const bool bCancelledEnumeration = m_bCancelled && m_runInput.bEnumerateAll;
        // The final equities: after a stopped enumeration the fields keep the last interim values.
        if (!bCancelledEnumeration) {
            for (int k = 0; k < run.nRanges; ++k) {
                if (!m_pProgressDialog && !(adEquity[k] > 0.0))
                    continue;
                m_pRows->ShowEquity(run.anRow[k], ToWx(FormatEquityText(adEquity[k])), true);
            }
        }
        BuildResultTexts(run.nRanges, adEquity, adWin, adTie, run.strRange, run.strPosition, run.bFolded);
        CBrantelApp* pApp = GetBrantelApp();
        if (!bCancelledEnumeration && pApp && pApp->m_pHistoryPool) {
            MainDialogInput historyInput = runInput;
            historyInput.bEnumerateAll = m_runInput.bEnumerateAll;
            const CHistoryPoolEntry entry = BuildHistoryEntry(historyInput, run, adEquity, adWin, adTie);
            int nListed = 0;
            for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
                if (entry.m_strRange[k].empty())
                    continue;
                m_anEngineRow[static_cast<size_t>(k)] = entry.m_nRow[k];
                ++nListed;
            }
            m_nEngineRanges = nListed;
            pApp->m_pHistoryPool->AddEntry(entry, nullptr);
            if (!pApp->m_pHistoryPool->Save())
                ReportSaveFailure(CHistoryPool::GetFilePath());
            PostPrivateMessage(GetMainWindow(), WM_HISTORY_CHANGED);
        }
        m_bCancelled = 0;
    }

    UpdateControlStates();
    m_pResults->FocusEvaluate();
    if (m_pProgressDialog) {
        delete m_pProgressDialog;
        m_pProgressDialog = nullptr;
    }
    m_bInputChanged = false;
    // The commands that waited for the run, in the order they came, once this handler has returned.
    std::vector<std::function<void()>> aChanges;
    aChanges.swap(m_aInputChanges);
    for (std::function<void()>& fnChange : aChanges)
        CallAfter(std::move(fnChange));
}

void CBrantelDlg::ChangeInput(std::function<void()> fnChange)
{
    if (!m_bCalculating) {
        fnChange();
        return;
    }
    m_bInputChanged = true;
    m_aInputChanges.push_back(std::move(fnChange));
}

int CBrantelDlg::EvaluationProgress(void* pContext, int nFlag, double dValue, double* pResults)
{
    auto* pDlg = static_cast<CBrantelDlg*>(pContext);
    if (!pDlg)
        return 1;
    // The run's own mode, whatever the buttons say meanwhile.
    const bool bEnumerateAll = pDlg->m_runInput.bEnumerateAll != 0;
    if (!bEnumerateAll && nFlag) {
        pDlg->m_timeStart = std::chrono::steady_clock::now();
        return 1;
    }
    CProgressDialog* pProgress = pDlg->m_pProgressDialog;
    if (!pResults || !pProgress)
        return 1;
    const CBrantelApp* pApp = GetBrantelApp();
    const int nLimit = pApp ? pApp->m_nEvaluationTime : 0;
    if (!bEnumerateAll && nLimit > 0) {
        const auto elapsed = std::chrono::steady_clock::now() - pDlg->m_timeStart;
        if (std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() > 1000LL * nLimit)
            return 0;
    }
    const ProgressReport report = MakeProgressReport(
        dValue, bEnumerateAll, ToUtf8(ResourceText(IDS_PERCENT_COMPLETE, "%0.0lf %% complete")),
        ToUtf8(ResourceText(IDS_GAMES, "%s Games")));
    pProgress->SetPos(report.nBarPos);
    if (pDlg->m_pProgressDialog != pProgress || !pProgress->IsWindow())
        return 0; // a run whose window went has no Stop button left

    pProgress->SetText(ToWx(report.strText));
    if (pProgress->CheckCancelButton()) {
        pDlg->m_bCancelled = 1;
        return 0;
    }
    // The events just handled may have changed the input: the run stops and its numbers go.
    if (pDlg->m_bInputChanged || !IsSameCalculationInput(pDlg->ReadInput(), pDlg->m_runInput)) {
        pDlg->m_bInputChanged = true;
        return 0;
    }
    for (int k = 0; k < pDlg->m_nEngineRanges; ++k) {
        const double v = pResults[k];
        if (!ShowsInterimEquity(dValue, v))
            continue;
        pDlg->m_pRows->ShowEquity(pDlg->m_anEngineRow[static_cast<size_t>(k)], ToWx(FormatEquityText(v)),
                                  true);
    }
    return 1;
}
