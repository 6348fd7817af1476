// The question page's questions and answers: dealing, the estimate, the result and the controls' states.
#include "trainers/EquityTrainerPage2.h"

#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "controls/EditWithBackground.h"
#include "controls/OwnerdrawedStatic.h"
#include "core/cards/EngineCards.h"
#include "core/engine/EquityCalculation.h"
#include "core/engine/RangeCombos.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerSheet.h"
#include "trainers/model/EstimateInput.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <algorithm>

namespace {
// Used only with two or more villains; against a single villain OnResult passes 0 trials.
constexpr int s_nMultiwayTrials = 1500000;
// Deals tried before a question whose villains keep no combination is given up.
constexpr int kAnswerableDeals = 1000;

std::string CardText(const RangeCard& card)
{
    return RankIndexToText(card.m_nRank) + SuitIndexToText(card.m_nSuit);
}
} // namespace

// Draws deals until one leaves each villain a combination, and shows it. The estimate and result
// fields are not touched; OnSkipQuestion and OnSetActive clear them.
bool CEquityTrainerPage2::NewQuestion()
{
    if (m_heroCombos.empty())
        return false;
    wxBusyCursor wait;
    m_pQuestionBox->SetLabel(wxString::Format(LoadResourceString(IDS_TRAINER_QUESTION), m_nQuestion + 1));
    bool abLocked[TRAINER_SLOTS];
    // Before the first deal there is no card to keep, so locks count only once m_bDealt is set.
    for (int nSlot = 0; nSlot < TRAINER_SLOTS; ++nSlot)
        abLocked[nSlot] = m_bDealt && IsLocked(nSlot);
    // Deal writes straight into m_deal and IsAnswerable reads it there, so a copy is needed to put
    // the old question back when no try succeeds.
    const TrainerDeal previous = m_deal;
    bool bDealt = false;
    for (int nTry = 0; nTry < kAnswerableDeals && !bDealt; ++nTry) {
        // A refusal by the dealer ends the search at once; only deals that fail IsAnswerable are
        // tried again.
        if (!m_dealer.Deal(
                m_heroCombos, abLocked, [this](const RangeCard flop[3]) { return PassesFlopFilter(flop); },
                m_deal))
            break;
        bDealt = IsAnswerable();
    }
    if (!bDealt) {
        m_deal = previous;
        ShowMessageBoxText(
            this,
            "No question can be dealt: no flop of the chosen structure fits hero's hands and the "
            "locked cards.\nPlease unlock cards or choose another structure.",
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_bDealt = true;
    ShowDeal();
    if (wxWindow::FindFocus() != m_pEstimate)
        m_pEstimate->SetFocus();
    return true;
}

// Hero takes entry 0 as two exact cards, and the villains follow from entry 1: with two villains,
// entries 1 and 2 are filled. OnResult relies on this when it reads hero's equity from index 0.
EquityRanges CEquityTrainerPage2::QuestionRanges() const
{
    const CEquityTrainerSheet* pSheet = GetSheet();
    EquityRanges ranges;
    ranges[0] = CardText(m_deal.m_aCards[TRAINER_HERO1]) + CardText(m_deal.m_aCards[TRAINER_HERO2]);
    for (int i = 0; i < pSheet->m_nVillainCount && i + 1 < kMaxEquityPlayers; ++i)
        ranges[static_cast<size_t>(i + 1)] = pSheet->m_astrVillainRanges[static_cast<size_t>(i)];
    return ranges;
}

// Tests each villain's range against hero's cards and the full board. If a villain holds only
// pairs of aces while hero has two aces and the board a third, one ace is left, no pair can be
// formed and the deal is rejected.
bool CEquityTrainerPage2::IsAnswerable() const
{
    // Every board card counts: the user may tick any street after the deal.
    const EquityRanges ranges = QuestionRanges();
    std::string strKnown = ranges[0];
    for (int nSlot = TRAINER_FLOP1; nSlot <= TRAINER_RIVER; ++nSlot)
        strKnown += CardText(m_deal.m_aCards[nSlot]);
    CardMask known;
    CardsTextToMask(strKnown, known);
    const int nPlayers = CountEquityPlayers(ranges);
    for (int i = 1; i < nPlayers; ++i) {
        const std::vector<RangeCombo> combos =
            ListRangeCombos(ranges[static_cast<size_t>(i)], GetEquityEngine().GetKeyword());
        // A combination survives when neither of its cards is known. For a range that lists no
        // combinations any_of is false, so the deal is rejected too.
        const bool bKept = std::any_of(combos.begin(), combos.end(), [&](const RangeCombo& combo) {
            return !(g_aCardMasks[combo.nCard1] | g_aCardMasks[combo.nCard2]).Overlaps(known);
        });
        if (!bKept)
            return false;
    }
    return true;
}

// Joins the cards of the ticked streets in dealing order; greyed cards are left out, though
// IsAnswerable counts them. With no street ticked the text is empty.
std::string CEquityTrainerPage2::GetBoardText() const
{
    std::string strBoard;
    if (m_apStreets[0]->GetValue())
        for (int nSlot = TRAINER_FLOP1; nSlot <= TRAINER_FLOP3; ++nSlot)
            strBoard += CardText(m_deal.m_aCards[nSlot]);
    if (m_apStreets[1]->GetValue())
        strBoard += CardText(m_deal.m_aCards[TRAINER_TURN]);
    if (m_apStreets[2]->GetValue())
        strBoard += CardText(m_deal.m_aCards[TRAINER_RIVER]);
    return strBoard;
}

void CEquityTrainerPage2::OnResult()
{
    // A filled equity field marks the question as answered, so pressing Return again cannot count
    // the same answer twice.
    if (!m_bDealt || m_pEstimate->GetValue().empty() || !m_pEquity->GetValue().empty())
        return;
    CEquityTrainerSheet* pSheet = GetSheet();
    const std::string strBoard = GetBoardText();
    const EquityRanges ranges = QuestionRanges();
    const int nSelection = m_pStreetList->GetSelection();
    // Position 2 and no selection at all both mean evaluation to the river.
    const int nStreet = nSelection == 0 || nSelection == 1 ? nSelection : EquityStreetRiver;
    double adEquity[kMaxEquityPlayers] = {};
    double adWin[kMaxEquityPlayers] = {};
    double adTie[kMaxEquityPlayers] = {};
    // The trial count is chosen by the number of villains: one gives 0, two or more give
    // s_nMultiwayTrials.
    const int nTrials = pSheet->m_nVillainCount > 1 ? s_nMultiwayTrials : 0;
    int nResult = 0;
    {
        wxBusyCursor wait;
        nResult = CalculateEquity(ranges, strBoard, nTrials, adEquity, adWin, adTie, this, nullptr, nStreet,
                                  nullptr);
    }
    // A failed calculation is no answer: nothing is counted or recorded. A table the program refused is
    // named, as the start named it.
    if (nResult < 0) {
        wxString strText = "The equity could not be calculated for this question.";
        if (const std::string strTable = DescribeRefusedEquityTable(ranges, strBoard, nTrials, nStreet);
            !strTable.empty())
            strText += "\n" + ToWx(strTable);
        ShowMessageBoxText(this, strText, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const double dEquity = adEquity[0];
    // The estimate is held in slider steps of half a percent: 65 steps are 32.5 %.
    const double dEstimate = m_dEstimate / 2.0;
    m_pEquity->ChangeValue(ToWx(FormatTrainerPercent(dEquity)));
    m_pEquity->UpdateColors();
    const double dAbsolute = GetAbsoluteDifference(dEstimate, dEquity);
    m_pAbsolute->SetLabel(
        ToWx(FormatBoldPercent(ToUtf8(LoadResourceString(IDS_TRAINER_ABSOLUTE)), dAbsolute)));
    m_pRelative->SetLabel(ToWx(FormatBoldPercent(ToUtf8(LoadResourceString(IDS_TRAINER_RELATIVE)),
                                                 GetRelativeDifference(dEstimate, dEquity))));
    // Only the absolute difference enters the statistics that OnKillActive later hands to the
    // sheet.
    m_statistics.Add(dAbsolute);
    // Must run before the focus moves, because it enables the next-question button and a disabled
    // button cannot take the focus.
    UpdateControls();
    m_pNextQuestion->SetFocus();
    pSheet->AddTrainingEntry(ranges[0], strBoard, dEstimate, dEquity);
}

void CEquityTrainerPage2::OnNextQuestion()
{
    // Raised before the deal, since NewQuestion writes the number into the box's title.
    ++m_nQuestion;
    OnSkipQuestion();
}

// Deals again and clears the answer without raising the question number. Emptying the equity field
// is what lets OnResult accept an answer again.
void CEquityTrainerPage2::OnSkipQuestion()
{
    NewQuestion();
    m_pSlider->SetValue(0);
    m_dEstimate = 0.0;
    SetEstimateText(wxString());
    m_pEquity->ChangeValue(wxString());
    m_pEquity->UpdateColors();
    m_pAbsolute->SetLabel(wxString());
    m_pRelative->SetLabel(wxString());
    UpdateControls();
}

void CEquityTrainerPage2::SetEstimateText(const wxString& strText)
{
    // While the flag is set OnEstimateChanged ignores text events, so text written by the program
    // does not change m_dEstimate. Callers set that value themselves.
    m_bWritingEstimate = true;
    m_pEstimate->ChangeValue(strText);
    m_pEstimate->UpdateColors();
    m_bWritingEstimate = false;
}

void CEquityTrainerPage2::OnEstimateChar(wxKeyEvent& event)
{
    const int nKey = event.GetUnicodeKey();
    if (nKey == WXK_NONE || nKey == WXK_BACK || nKey < ' ') {
        event.Skip();
        return;
    }
    // The filter returns the same character to accept it, another one to replace it, or 0 to drop
    // it. It is asked only about codes below 128, which fit a char.
    const char cTaken = nKey < 128 ? FilterEstimateChar(static_cast<char>(nKey)) : 0;
    if (cTaken == static_cast<char>(nKey))
        event.Skip();
    else if (cTaken)
        m_pEstimate->WriteText(wxString(cTaken));
}

void CEquityTrainerPage2::OnEstimateChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_bWritingEstimate)
        return;
    // ReadEstimate stores the value in m_dEstimate; when it returns true the field's text is to
    // become "100".
    if (ReadEstimate(ToUtf8(m_pEstimate->GetValue()), m_dEstimate))
        // The toolkit is still inserting the typed character: the text is replaced once it is done.
        CallAfter([this] {
            SetEstimateText("100");
            m_pEstimate->SetInsertionPointEnd();
        });
    // The slider takes whole steps, but m_dEstimate keeps its fraction: 66.6 steps put the slider
    // at 66, while OnResult still works with 33.3 %.
    m_pSlider->SetValue(static_cast<int>(m_dEstimate));
    UpdateControls();
    if (m_pEstimate->GetValue().empty())
        m_pEstimate->SetFocus();
}

void CEquityTrainerPage2::OnSlider(wxCommandEvent& event)
{
    event.Skip();
    const int nPosition = m_pSlider->GetValue();
    m_dEstimate = nPosition;
    // An empty field stays empty while the slider is at 0, so no estimate exists until it moves.
    // Once there is text, moving back to 0 is written as an estimate.
    if (!m_pEstimate->GetValue().empty() || nPosition > 0)
        SetEstimateText(ToWx(FormatSliderEstimate(nPosition)));
    UpdateControls();
}

void CEquityTrainerPage2::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    // Return answers or moves on; it never reaches the sheet's buttons.
    const wxWindow* pFocus = wxWindow::FindFocus();
    // With an empty estimate Return is swallowed without effect, so it cannot trigger another
    // button by accident.
    if (pFocus == m_pEstimate || pFocus == m_pSlider) {
        if (!m_pEstimate->GetValue().empty())
            OnResult();
    } else if (pFocus == m_pNextQuestion) {
        OnNextQuestion();
        // Clearing the answer has just disabled the next-question button, so the focus goes back
        // to the estimate for the new question.
        m_pEstimate->SetFocus();
    } else {
        event.Skip();
    }
}

// Derives the states from the two text fields: without an estimate there is nothing to compute,
// with one the result button is on, and with an equity shown only moving on is left while the
// slider is frozen. It must be called after either field or the flop filter changes.
void CEquityTrainerPage2::UpdateControls()
{
    const bool bEstimate = !m_pEstimate->GetValue().empty();
    const bool bEquity = !m_pEquity->GetValue().empty();
    m_pResult->Enable(bEstimate && !bEquity);
    for (int nId : {IDC_TRAINER_EQUITY, IDC_TRAINER_EQUITY_LABEL, IDC_TRAINER_ABSOLUTE})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bEstimate);
    m_pNextQuestion->Enable(bEquity);
    m_pSlider->Enable(!bEquity);
    const bool bUse = m_pUseStructure->GetValue();
    // The same condition as in PassesFlopFilter: set 0 does not restrict the flops, so its detail
    // controls stay disabled.
    const bool bSet = bUse && m_nFlopSet > 0;
    for (int nId : {IDC_TRAINER_QUANTITY_LABEL, IDC_TRAINER_FLOP_SET})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bUse);
    for (int nId : {IDC_TRAINER_STRUCTURE, IDC_TRAINER_STRUCTURE_LABEL, IDC_TRAINER_ACES,
                    IDC_TRAINER_DISTANCE_LABEL, IDC_TRAINER_DISTANCE, IDC_TRAINER_DISTANCE_SPIN})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bSet);
    // Focusing a field selects its text, so a field that has the focus already is left alone.
    if (m_bFirstUpdate) {
        m_bFirstUpdate = false;
        if (wxWindow::FindFocus() != m_pEstimate)
            m_pEstimate->SetFocus();
    }
}
