// The heat map's calculation runs: the timer that starts them, the run itself with the cells following the
// model while it fills, and the Start/Stop states.
#include "analysis/HeatmapDialog.h"
#include "common/AppSettings.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "platform/ui/EventLoop.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/PrivateMessages.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

void CHeatmapDialog::OnTimer(wxTimerEvent&)
{
    wxQueueEvent(this, new CMessageEvent(WM_HEATMAP_RECALC));
}

void CHeatmapDialog::OnHeatmapRecalc(CMessageEvent& event)
{
    event.SetResult(0);
    // A start while the previous run is still unwinding (Stop and Start within one pumping) waits for it,
    // and so does one from another calculation's pumping: inside it the run could not handle events, so
    // neither Stop nor a close of the program would reach it.
    if (m_calc.IsBusy() || IsPumpingMessages()) {
        m_timer.StartOnce(100);
        return;
    }
    Calculate();
}

void CHeatmapDialog::Calculate()
{
    if (m_bStopped)
        return;
    HeatmapInput input;
    input.astrRanges = m_astrRanges;
    input.strBoard = m_strBoard;
    input.strDead = m_strDead;
    input.nStreet = m_pStreet->GetSelection() >= 0 ? m_pStreet->GetSelection() : 2;
    input.strKeyword = m_context.Settings().m_strRandom;
    input.nDecimals = m_context.Settings().m_nDecimals;
    input.ranking = m_context.Shared().GetRankingChoice();
    m_calc.SetTimeLimit(m_context.Settings().m_nEvaluationTime2);
    // Cells, table, counts and reason line follow the run together.
    m_calc.SetPumpHook(MakeHeatmapFollowHook(
        [this] {
            // A run asked to end is not drawn any more: its end comes sooner.
            if (m_calc.IsStopping())
                return;
            PublishRun();
            UpdateSelection();
        },
        [this] { PumpMessages(this); }));
    HeatmapRunEnd end = HeatmapRunEnd::Busy;
    {
        // A close of the program or of the window stops the run as its stop button does; one that came
        // before the run (told as the scope opens) keeps it from starting, since a run clears the stop.
        bool bEnded = false;
        const CModalLoopScope running([this, &bEnded] {
            bEnded = true;
            m_bEnding = true;
            m_calc.Stop();
        });
        end = bEnded ? HeatmapRunEnd::Stopped : m_calc.Calculate(input);
    }
    if (end == HeatmapRunEnd::Busy)
        return;
    // A window that closes shows nothing more.
    if (m_bEnding) {
        SetStoppedState(true);
        return;
    }
    PublishRun();
    SyncCells();
    UpdateSelection();
    m_table.SortRows(0);
    m_pList->Refresh();
    // Every run ends stopped, also one that had nothing to compute.
    SetStoppedState(true);
}

void CHeatmapDialog::PublishRun()
{
    m_pModel->CopyFrom(*m_pRunModel);
}

void CHeatmapDialog::SyncCells()
{
    // A combination is coloured while the selection holds it: the run writes its values with mark 1
    // between two updates of the selection.
    for (const int nClass : m_pModel->TakeChangedClasses()) {
        const int r1 = nClass / 13, r2 = nClass % 13;
        COwnerdrawedColoredButton* pCell = m_apCells[static_cast<size_t>(nClass)];
        // The cell keeps a value it is given -1 for: start it empty, then copy every combination.
        pCell->ResetValues();
        for (int s1 = 0; s1 < 4; ++s1)
            for (int s2 = 0; s2 < 4; ++s2)
                if (CHandRangeBase::IsValidCombo(r1, s1, r2, s2))
                    pCell->SetComboValues(m_pModel->GetEquity(r1, r2, s1, s2),
                                          m_pModel->GetWin(r1, r2, s1, s2), m_pModel->GetTie(r1, r2, s1, s2),
                                          m_pModel->GetPlayabilityEquity(r1, r2, s1, s2),
                                          m_rangeSelected.GetComboFlag(r1, s1, r2, s2) != 0, s1, s2);
        pCell->Refresh();
    }
}

void CHeatmapDialog::ResetCells()
{
    for (COwnerdrawedColoredButton* pCell : m_apCells) {
        pCell->ResetValues();
        pCell->Refresh();
    }
}

void CHeatmapDialog::OnStartStop()
{
    if (!m_bStopped) {
        m_calc.Stop();
        SetStoppedState(true);
        return;
    }
    m_pList->DeleteAllItems();
    if (!m_calc.IsBusy()) {
        m_pRunModel->ResetValues();
        m_pModel->ResetValues();
    }
    ResetCells();
    UpdateSelection();
    SetStoppedState(false);
    m_timer.StartOnce(100);
}
