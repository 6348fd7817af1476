// Putting a calculation of the history and a hand of a hand-history file back into the main dialog.
#include "app/BrantelApp.h"
#include "app/BrantelDlg.h"
#include "app/BrantelDlgEvaluation.h"
#include "app/MainBoardEntry.h"
#include "app/MainFrame.h"
#include "app/MainPlayerRows.h"
#include "app/MainResults.h"
#include "common/CardText.h"
#include "common/ScopedValue.h"
#include "common/SettingKeys.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "sharedobjects/model/HistoryPool.h"

#include <wx/button.h>
#include <wx/checkbox.h>

namespace {
// Restores earlier work into the main dialog, either a stored calculation with its results or a
// parsed hand without them. Both paths copy what they need from their pool, settle the layout,
// fill the board and rows, then refresh the control states and focus the evaluate button. A stored
// calculation is shown with its saved equities while evaluation stays blocked. The degree sign
// below marks, in a stored range, where the plain range text ends and the grouping part begins.
const wxString kDegree = wxString::FromUTF8("\xC2\xB0");
} // namespace

void CBrantelDlg::InstallFileDrop()
{
    // A file dropped on the dialog is read as a hand history.
    DragAcceptFiles(true);
    Bind(wxEVT_DROP_FILES, &CBrantelDlg::OnDropFiles, this);
}

void CBrantelDlg::OnDropFiles(wxDropFilesEvent& event)
{
    if (event.GetNumberOfFiles() < 1)
        return;
    // Only the first of several dropped files is loaded.
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->LoadHandHistoryFile(event.GetFiles()[0]);
}

// Shows a stored calculation again without calculating it. A missing pool or an entry the pool
// does not give leaves the dialog as it is.
void CBrantelDlg::LoadHistoryEntry(int nEntry)
{
    CBrantelApp* pApp = GetBrantelApp();
    const CHistoryPoolEntry* pStored =
        pApp && pApp->m_pHistoryPool ? pApp->m_pHistoryPool->GetAt(nEntry) : nullptr;
    if (!pStored)
        return;
    // A copy: the pool may change while the dialog works.
    const CHistoryPoolEntry entry = *pStored;
    // Filling the fields and ticking boxes below must not start a new evaluation in place of the
    // stored results. Both blocks last until the method returns, so they also cover the control
    // refresh at the end.
    const CScopedValue<bool> noReevaluation(m_bReevaluationBlocked, true);
    CScopedValue<bool> noBoardEvaluation(m_pBoard->EvaluationBlocked(), true);

    // The layout the calculation was made in (for this run; Brantel.ini keeps the setting).
    if ((entry.m_bOnlyShorthanded != 0) != (pApp->m_nOnlyShorthanded != 0)) {
        // The setting has to change first, because ApplyShorthandedLayout reads it from the
        // application and returns at once if it matches the current layout.
        pApp->Change(Setting::OnlyShorthanded, entry.m_bOnlyShorthanded ? 1 : 0);
        ApplyShorthandedLayout();
    }
    ClearAll();
    m_pBoard->SetTexts(ToWx(entry.m_strFlop), ToWx(entry.m_strTurn), ToWx(entry.m_strRiver),
                       ToWx(entry.m_strDead));
    // Dead cards in the entry need their controls, so the setting is switched on if it was off.
    // Unlike the layout setting above, this one is written to the store.
    if (!entry.m_strDead.empty() && !pApp->m_nUseDeadCards) {
        pApp->ChangeAndWrite(pApp->WindowContext().Store(), Setting::UseDeadCards, 1);
    }
    m_pBoard->SetBoxes(entry.m_bFlop != 0, entry.m_bTurn != 0, entry.m_bRiver != 0, entry.m_bDead != 0);
    SetEnumerateAll(entry.m_bEnumerateAll != 0);

    int nPlayers = 0;
    // Counts the slots that have a range and an equity above zero. The rows get this number before
    // the first equity is shown.
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k)
        if (!entry.m_strRange[k].empty() && entry.m_dEquity[k] > 0)
            ++nPlayers;
    m_pRows->SetEquityPlayers(nPlayers);

    int nResults = 0;
    double adEquity[kPlayerRows] = {};
    double adWin[kPlayerRows] = {};
    double adTie[kPlayerRows] = {};
    int abFolded[kPlayerRows] = {};
    std::string astrRanges[kPlayerRows];
    std::string astrNames[kPlayerRows];
    // Three indexes are in play: k is the slot, nRow the dialog row it came from, nResults the
    // next free place in the result arrays. If slots 0, 1 and 2 belong to rows 3, 5 and 7 and slot
    // 1 was inactive, rows 3 and 7 become results 0 and 1.
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
        const int nRow = entry.m_nRow[k];
        if (entry.m_strRange[k].empty() || nRow < 0 || nRow >= kPlayerRows)
            continue;
        wxString strText = ToWx(entry.m_strRange[k]);
        // The row keeps the whole text as its grouped range, while the field shows only the part
        // before the mark. In a text such as "AA°1" the mark is at 2, so the field gets "AA".
        if (const int nMark = strText.Find(kDegree); nMark != wxNOT_FOUND) {
            m_pRows->SetGroupedRange(nRow, strText);
            strText = strText.Left(static_cast<size_t>(nMark));
        }
        SetRowRangeText(nRow, strText, false);
        // An inactive slot or one with a negative equity still gets its range back, but no equity
        // and no place in the result texts.
        if (entry.m_bActive[k] && entry.m_dEquity[k] >= 0) {
            astrRanges[nResults] = ToUtf8(strText);
            astrNames[nResults] = GetPositionName(nRow);
            adEquity[nResults] = entry.m_dEquity[k];
            adWin[nResults] = entry.m_dWin[k];
            adTie[nResults] = entry.m_dTie[k];
            abFolded[nResults] = entry.m_bFolded[k];
            ++nResults;
            // The slot's equity, as the calculation showed it.
            m_pRows->ShowEquity(nRow, ToWx(FormatEquityText(entry.m_dEquity[k])), false);
        }
    }
    BuildResultTexts(nResults, adEquity, adWin, adTie, astrRanges, astrNames, abFolded);
    // A separate pass after the texts, so that the stored active and folded states stand whatever
    // writing the ranges did to the boxes.
    for (int k = 0; k < CHistoryPoolEntry::kSlots; ++k) {
        const int nRow = entry.m_nRow[k];
        if (entry.m_strRange[k].empty() || nRow < 0 || nRow >= kPlayerRows)
            continue;
        m_pRows->SetBoxes(nRow, entry.m_bActive[k] != 0, entry.m_bFolded[k] != 0);
    }
    UpdateControlStates();
    m_pResults->FocusEvaluate();
}

// Takes board, hero cards and opponents of a parsed hand. Opponents get the random range, as only
// their positions are used here. A hand the pool does not give changes nothing. Past that check
// pApp is known to be set, since the hand came through it.
void CBrantelDlg::TakeHand(int nHand)
{
    CBrantelApp* pApp = GetBrantelApp();
    const CHandHistoryParser* pHand =
        pApp && pApp->m_pHandHistoryParserPool ? pApp->m_pHandHistoryParserPool->GetAt(nHand) : nullptr;
    if (!pHand)
        return;
    // Copies: taking the hand must not depend on the pool staying as it is.
    const std::string strFlop = pHand->GetFlopText();
    const std::string strTurn = pHand->GetTurnText();
    const std::string strRiver = pHand->GetRiverText();
    const std::string strHoleCards = pHand->GetHoleCards();
    const std::string strHeroPosition = pHand->GetHeroPosition();
    const std::string strPositions = pHand->GetPreflopPositions();
    ClearAll();
    {
        // Board evaluation is blocked only within this scope, while the streets and the flop box
        // are set.
        CScopedValue<bool> noBoardEvaluation(m_pBoard->EvaluationBlocked(), true);
        m_pBoard->SetFlopTurnRiver(ToWx(strFlop), ToWx(strTurn), ToWx(strRiver));
        m_pBoard->TickFlop();
    }
    const int nHeroRow = ParsePositionName(strHeroPosition);
    // Rows of the positions a hand names that the short-handed layout hides bring the ten rows back.
    bool bUpperRows = nHeroRow >= 0 && nHeroRow < 4;
    size_t nStart = 0;
    std::vector<int> aOtherRows;
    // Splits the names at the bars; the last one ends at the end of the text. "UTG|BB" has length
    // 6: the first pass ends at 3 and continues at 4, the second ends at 6, and the start of 7
    // stops the loop. An empty text gives one pass with an empty name.
    while (nStart <= strPositions.size()) {
        size_t nBar = strPositions.find('|', nStart);
        if (nBar == std::string::npos)
            nBar = strPositions.size();
        const int nRow = ParsePositionName(TrimBlanks(strPositions.substr(nStart, nBar - nStart)));
        nStart = nBar + 1;
        // Names that give no row are passed over, and so is the hero, whose row gets the hole
        // cards instead.
        if (nRow >= 0 && nRow != nHeroRow) {
            aOtherRows.push_back(nRow);
            bUpperRows = bUpperRows || nRow < 4;
        }
    }
    // This has to happen before a range is written, because the layout change runs EmptyHiddenRow
    // on rows 0 to 3.
    if (bUpperRows && m_bShorthandedLayout) {
        pApp->Change(Setting::OnlyShorthanded, 0);
        ApplyShorthandedLayout();
    }
    if (nHeroRow >= 0) {
        ResetGroupedRange(nHeroRow);
        SetRowRangeText(nHeroRow, ToWx(strHoleCards), false);
    }
    for (int nRow : aOtherRows)
        SetRowRangeText(nRow, ToWx(pApp->m_strRandom), false);
    UpdateControlStates();
    m_pResults->FocusEvaluate();
}
