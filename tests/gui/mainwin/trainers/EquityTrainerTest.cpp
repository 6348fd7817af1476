#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/SettingKeys.h"
#include "core/range/HandRangeBase.h"
#include "common/ui/MessageBox.h"
#include "controls/CardSelectDialog.h"
#include "controls/EditWithBackground.h"
#include "controls/OwnerDrawOneCardButton.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "controls/StaticLock.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/WxText.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerPage1.h"
#include "trainers/EquityTrainerPage2.h"
#include "trainers/EquityTrainerPage3.h"
#include "trainers/EquityTrainerSheet.h"
#include "trainers/model/TrainerDealer.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/statbox.h>

namespace {

// The main window with ranges in some rows, and the trainer opened from it with Ctrl+T.
class EquityTrainerTest : public CMainFrameFixture
{
  protected:
    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        if (CEquityTrainerSheet* pSheet = FindSheet())
            pSheet->Destroy();
        HandlePendingEvents();
        CMainFrameFixture::TearDown();
    }

    static CEquityTrainerSheet* FindSheet()
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pSheet = dynamic_cast<CEquityTrainerSheet*>(pWindow);
                pSheet && !pSheet->IsBeingDeleted())
                return pSheet;
        return nullptr;
    }

    // Ranges into main-window rows (row, text), then Ctrl+T typed into the main window.
    CEquityTrainerSheet* OpenTrainer(const std::vector<std::pair<int, const char*>>& rows)
    {
        // The main window keeps its rows between runs: only the given ones are filled.
        for (int nRow = 0; nRow < CEquityTrainerSheet::kMaxRanges; ++nRow)
            Dlg().SetRowRangeText(nRow, wxString(), false);
        for (const auto& [nRow, pszText] : rows)
            Dlg().SetRowRangeText(nRow, pszText, false);
        m_pFrame->Raise();
        Dlg().SetFocus();
        HandlePendingEvents();
        PressKey('t', wxMOD_CONTROL);
        WaitFor([] { return FindSheet() && FindSheet()->IsShownOnScreen(); });
        CEquityTrainerSheet* pSheet = FindSheet();
        if (pSheet) {
            pSheet->Move(10, 10);
            pSheet->Raise();
            HandlePendingEvents();
        }
        return pSheet;
    }

    // The streets that count, as stored before the question page opens.
    static void StoreStreets(bool bFlop, bool bTurn, bool bRiver)
    {
        CIniProfile& settings = *App().m_pIniProfile;
        ASSERT_TRUE(settings.WriteInt("EquityTrainer", "Flop", bFlop ? 1 : 0));
        ASSERT_TRUE(settings.WriteInt("EquityTrainer", "Turn", bTurn ? 1 : 0));
        ASSERT_TRUE(settings.WriteInt("EquityTrainer", "River", bRiver ? 1 : 0));
        ASSERT_TRUE(settings.WriteInt("EquityTrainer", "Use", 0));
    }

    // User-defined hero typed into page 1, then "&Start training".
    static void StartUserDefined(CEquityTrainerSheet* pSheet, const wxString& strHero)
    {
        wxWindow* pPage = pSheet->GetPage(0);
        ClickWindow(pPage->FindWindow(IDC_TRAINER_USER_DEFINED));
        auto* pHero = static_cast<wxTextCtrl*>(pPage->FindWindow(IDC_TRAINER_HERO));
        ASSERT_TRUE(pHero->IsEnabled());
        ASSERT_TRUE(ClickIntoField(pHero));
        PressKey('a', wxMOD_CONTROL);
        TypeKeys(strHero);
        ClickWindow(pSheet->FindWindow(IDC_TRAINER_NEXT));
        ASSERT_TRUE(WaitFor([&] { return pSheet->GetActivePageIndex() == 1; }));
    }

    static wxString Text(wxWindow* pPage, int nId)
    {
        return static_cast<wxTextCtrl*>(pPage->FindWindow(nId))->GetValue();
    }
    static wxString Cards(wxWindow* pPage, int nId)
    {
        return static_cast<COwnerDrawCardButton*>(pPage->FindWindow(nId))->GetCardsText();
    }
    static bool Greyed(wxWindow* pPage, int nId)
    {
        return static_cast<COwnerDrawCardButton*>(pPage->FindWindow(nId))->m_bCardGreyed[0];
    }
};

TEST_F(EquityTrainerTest, CtrlTTakesTheMainWindowRanges)
{
    CEquityTrainerSheet* pSheet = OpenTrainer({{2, "QQ+,AKs"}, {5, "22+"}, {7, "AA, KK"}});
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(pSheet->GetTitle(), "Brantel - Equity trainer");
    ASSERT_EQ(pSheet->m_nMainRangeCount, 3);
    EXPECT_EQ(pSheet->m_astrMainRanges[0], "QQ+, AKs");
    EXPECT_EQ(pSheet->m_astrMainRanges[2], "AA, KK");
    EXPECT_EQ(pSheet->m_anMainPositions[1], 5);
    wxWindow* pPage = pSheet->GetPage(0);
    const wxString strShown =
        static_cast<CRichEditCtrlWithBorder*>(pPage->FindWindow(IDC_TRAINER_VILLAINS))->GetValue();
    EXPECT_EQ(strShown, "{ QQ+, AKs } vs. { 22+ } vs. { AA, KK }");
    // Page 1 offers "&Start training" and "&Close" only; the quiz list starts at its first heading.
    EXPECT_FALSE(pSheet->FindWindow(IDC_TRAINER_BACK)->IsShown());
    EXPECT_EQ(pSheet->FindWindow(IDC_TRAINER_NEXT)->GetLabel(), "&Start training");
    auto* pQuizzes = static_cast<COwnerdrawedCombobox*>(pPage->FindWindow(IDC_TRAINER_QUIZ_LIST));
    EXPECT_EQ(pQuizzes->GetString(0), wxString::FromUTF8("Fixel Limit°°"));
    EXPECT_GT(pQuizzes->GetCount(), 12u);
    SaveWindowShot(pSheet, "equity_trainer_page1");

    // A heading is no quiz: the page stays and says so.
    wxString strMessage;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strMessage = request.strText;
        return IDOK;
    });
    PressButton(pSheet, IDC_TRAINER_NEXT);
    EXPECT_EQ(strMessage, "Please choose a predefined quiz.");
    EXPECT_EQ(pSheet->GetActivePageIndex(), 0);
    pQuizzes->Dismiss();

    // A second Ctrl+T brings the same window back.
    m_pFrame->Raise();
    HandlePendingEvents();
    PressKey('t', wxMOD_CONTROL);
    HandlePendingEvents();
    EXPECT_EQ(FindSheet(), pSheet);
}

// A villain holding one combination keeps it: no board card of a question may be one of its cards, or the
// question could not be answered.
TEST_F(EquityTrainerTest, QuestionsLeaveEveryVillainACombination)
{
    StoreStreets(true, true, true);
    CEquityTrainerSheet* pSheet = OpenTrainer({{0, "QhQd"}});
    ASSERT_NE(pSheet, nullptr);
    StartUserDefined(pSheet, "AcKs");
    wxWindow* pPage = pSheet->GetPage(1);
    for (int nQuestion = 0; nQuestion < 40; ++nQuestion) {
        const wxString strBoard =
            Cards(pPage, IDC_TRAINER_FLOP) + Cards(pPage, IDC_TRAINER_TURN) + Cards(pPage, IDC_TRAINER_RIVER);
        SCOPED_TRACE(strBoard);
        ASSERT_EQ(strBoard.length(), 10u);
        EXPECT_EQ(strBoard.Find("Qh"), wxNOT_FOUND);
        EXPECT_EQ(strBoard.Find("Qd"), wxNOT_FOUND);
        PressButton(pPage, IDC_TRAINER_SKIP_QUESTION);
    }
}

TEST_F(EquityTrainerTest, UserDefinedTrainingAnswersRecordsAndTakesAQuestion)
{
    StoreStreets(false, false, false);
    CEquityTrainerSheet* pSheet = OpenTrainer({{0, "QhQd"}});
    ASSERT_NE(pSheet, nullptr);
    StartUserDefined(pSheet, "AcKs");
    EXPECT_EQ(pSheet->m_strHeroRange, "AcKs");
    EXPECT_EQ(pSheet->m_nHeroPosition, 9); // the highest position the villain does not hold
    EXPECT_EQ(pSheet->FindWindow(IDC_TRAINER_NEXT)->GetLabel(), "&Final results");
    auto* pPage = static_cast<CEquityTrainerPage2*>(pSheet->GetPage(1));
    EXPECT_EQ(static_cast<wxStaticBox*>(pPage->FindWindow(IDC_TRAINER_QUESTION))->GetLabel(),
              "Question no. 1");
    // One combination: always dealt. No street counts, so every board card is greyed.
    EXPECT_EQ(Cards(pPage, IDC_TRAINER_HERO_CARDS_SHOWN), "AcKs");
    EXPECT_EQ(Cards(pPage, IDC_TRAINER_FLOP).length(), 6u);
    for (int nId : {IDC_TRAINER_FLOP, IDC_TRAINER_TURN, IDC_TRAINER_RIVER})
        EXPECT_TRUE(Greyed(pPage, nId));

    // Typing: a comma becomes a point, letters are swallowed; the slider follows in half percents.
    auto* pEstimate = static_cast<wxTextCtrl*>(pPage->FindWindow(IDC_TRAINER_ESTIMATE));
    auto* pSlider = static_cast<wxSlider*>(pPage->FindWindow(IDC_TRAINER_SLIDER));
    ASSERT_TRUE(ClickIntoField(pEstimate));
    TypeKeys("150");
    EXPECT_EQ(pEstimate->GetValue(), "100");
    EXPECT_EQ(pSlider->GetValue(), 200);
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("4x2,5");
    EXPECT_EQ(pEstimate->GetValue(), "42.5");
    EXPECT_EQ(pSlider->GetValue(), 85);
    EXPECT_TRUE(pPage->FindWindow(IDC_TRAINER_RESULT)->IsEnabled());
    EXPECT_FALSE(pPage->FindWindow(IDC_TRAINER_NEXT_QUESTION)->IsEnabled());

    // Return answers: AcKs against QhQd before the flop is 42.8352 % (exact enumeration, one villain);
    // 0.3352 points off, 0.78 % of the larger value.
    PressKey(WXK_RETURN);
    EXPECT_EQ(Text(pPage, IDC_TRAINER_EQUITY), "42.8 %");
    EXPECT_EQ(pPage->FindWindow(IDC_TRAINER_ABSOLUTE)->GetLabel(), "Absolute difference is \x1B"
                                                                   "E0.3 %\x1B"
                                                                   "F");
    EXPECT_EQ(pPage->FindWindow(IDC_TRAINER_RELATIVE)->GetLabel(), "Relative difference is \x1B"
                                                                   "E0.8 %\x1B"
                                                                   "F");
    EXPECT_FALSE(pPage->FindWindow(IDC_TRAINER_RESULT)->IsEnabled());
    EXPECT_FALSE(pSlider->IsEnabled());
    EXPECT_TRUE(pPage->FindWindow(IDC_TRAINER_NEXT_QUESTION)->IsEnabled());
    ASSERT_EQ(pSheet->GetEntryCount(), 1);
    SaveWindowShot(pSheet, "equity_trainer_page2");

    // The flop counts from now on; its first card is locked and stays over the next questions.
    ClickWindow(pPage->FindWindow(IDC_TRAINER_USE_FLOP));
    EXPECT_FALSE(Greyed(pPage, IDC_TRAINER_FLOP));
    EXPECT_TRUE(Greyed(pPage, IDC_TRAINER_TURN));
    ClickWindow(pPage->FindWindow(IDC_TRAINER_LOCK_FLOP1));
    EXPECT_TRUE(static_cast<CStaticLock*>(pPage->FindWindow(IDC_TRAINER_LOCK_FLOP1))->IsLocked());
    const wxString strFlopCard = Cards(pPage, IDC_TRAINER_FLOP).Left(2);
    PressButton(pPage, IDC_TRAINER_NEXT_QUESTION);
    EXPECT_EQ(static_cast<wxStaticBox*>(pPage->FindWindow(IDC_TRAINER_QUESTION))->GetLabel(),
              "Question no. 2");
    for (int i = 0; i < 5; ++i) {
        PressButton(pPage, IDC_TRAINER_SKIP_QUESTION);
        EXPECT_EQ(Cards(pPage, IDC_TRAINER_FLOP).Left(2), strFlopCard);
    }
    const wxString strFlop = Cards(pPage, IDC_TRAINER_FLOP);
    ASSERT_TRUE(ClickIntoField(pEstimate));
    TypeKeys("50");
    ASSERT_TRUE(WaitFor([&] { return pEstimate->GetValue() == "50"; }));
    PressKey(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return pSheet->GetEntryCount() == 2; }));
    ASSERT_EQ(pSheet->GetEntryCount(), 2);
    EXPECT_EQ(pSheet->GetEntry(1).m_strBoard, ToUtf8(strFlop));

    // "&Final results": both answers with the summary.
    PressButton(pSheet, IDC_TRAINER_NEXT);
    ASSERT_EQ(pSheet->GetActivePageIndex(), 2);
    wxWindow* pResults = pSheet->GetPage(2);
    auto* pList = static_cast<COwnerdrawedListCtrl*>(pResults->FindWindow(IDC_TRAINER_RESULTS));
    ASSERT_EQ(pList->GetItemCount(), 2);
    EXPECT_EQ(pList->GetItemText(0, 1), "AcKs");
    EXPECT_EQ(pList->GetItemText(0, 4), "42.8 %");
    EXPECT_EQ(pList->GetItemText(1, 2), strFlop);
    const wxString strSummary = pResults->FindWindow(IDC_TRAINER_SUMMARY)->GetLabel();
    EXPECT_TRUE(strSummary.StartsWith("Biggest difference was: \x1B"
                                      "E"));
    EXPECT_NE(strSummary.Find("Smallest difference was: \x1B"
                              "E0.3 %"),
              wxNOT_FOUND);
    EXPECT_TRUE(pSheet->FindWindow(IDC_TRAINER_FINISH)->IsShown());
    EXPECT_FALSE(pSheet->FindWindow(IDC_TRAINER_NEXT)->IsShown());
    SaveWindowShot(pSheet, "equity_trainer_page3");

    // Clicking "#" sorts descending first: the flop question comes first; taking it loads it.
    static_cast<CEquityTrainerPage3*>(pResults)->OnColumnClick(0);
    EXPECT_EQ(pList->GetItemText(0, 2), strFlop);
    ASSERT_TRUE(pList->IsItemSelected(0));
    PressButton(pResults, IDC_TRAINER_TAKE);
    HandlePendingEvents();
    EXPECT_EQ(Dlg().GetRowRangeText(9, true), "AcKs");
    // The villain's range as the trainer took it from the row: the row's text as it stood, in the main
    // window's card order only once a focus has left the field (the row was filled without one).
    EXPECT_EQ(Dlg().GetRowRangeText(0, true), ToWx(pSheet->m_astrVillainRanges[0]));
    EXPECT_TRUE(Dlg().GetRowRangeText(0, true) == "QhQd" || Dlg().GetRowRangeText(0, true) == "QdQh")
        << Dlg().GetRowRangeText(0, true);
    EXPECT_EQ(Dlg().GetBoardText().Left(6), strFlop);

    // "&Start new training" returns to the quiz choice.
    PressButton(pSheet, IDC_TRAINER_FINISH);
    EXPECT_EQ(pSheet->GetActivePageIndex(), 0);
}

// Three villains whose ranges fill three lines: the villain boxes of the choice page and of the question
// page show every line whole, without scrolling.
// A hero range of a percentage token, started from the keyboard while the field still holds the token (no
// focus change has rewritten it into classes), is read with the program's ranking: its hands are dealt, and
// not none.
TEST_F(EquityTrainerTest, PercentageHeroStartedFromTheKeyboardDealsTheHandsOfTheRanking)
{
    StoreStreets(false, false, false);
    CEquityTrainerSheet* pSheet = OpenTrainer({{0, "QhQd"}});
    ASSERT_NE(pSheet, nullptr);
    wxWindow* pPage1 = pSheet->GetPage(0);
    ClickWindow(pPage1->FindWindow(IDC_TRAINER_USER_DEFINED));
    auto* pHero = static_cast<wxTextCtrl*>(pPage1->FindWindow(IDC_TRAINER_HERO));
    ASSERT_TRUE(ClickIntoField(pHero));
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("10%");
    ASSERT_EQ(pHero->GetValue(), "10%");
    ASSERT_TRUE(pHero->HasFocus());
    PressKey('s', wxMOD_ALT); // "&Start training", the focus staying in the field
    ASSERT_TRUE(WaitFor([&] { return pSheet->GetActivePageIndex() == 1; }));

    CHandRangeBase expected(App().m_strRandom);
    expected.SetText("10%", App().GetRankingChoice());
    ASSERT_GT(expected.CountCombos(), 0);
    auto* pPage2 = static_cast<CEquityTrainerPage2*>(pSheet->GetPage(1));
    const std::vector<TrainerHeroCombo>& combos = pPage2->GetHeroCombos();
    EXPECT_EQ(int(combos.size()), expected.CountCombos());
    for (const TrainerHeroCombo& combo : combos)
        EXPECT_TRUE(expected.GetComboFlag(combo.m_card1.m_nRank, combo.m_card1.m_nSuit, combo.m_card2.m_nRank,
                                          combo.m_card2.m_nSuit));
    // The hand dealt is one of them.
    const std::string strDealt = ToUtf8(Cards(pPage2, IDC_TRAINER_HERO_CARDS_SHOWN));
    ASSERT_EQ(strDealt.size(), 4u);
    int r1 = -1, s1 = -1, r2 = -1, s2 = -1;
    ParseCardText(strDealt.substr(0, 2), r1, s1);
    ParseCardText(strDealt.substr(2, 2), r2, s2);
    EXPECT_TRUE(expected.GetComboFlag(r1, s1, r2, s2)) << strDealt;
}

TEST_F(EquityTrainerTest, VillainBoxesShowThreeLinesWhole)
{
    StoreStreets(false, false, false);
    CEquityTrainerSheet* pSheet =
        OpenTrainer({{0, "22+, A2s+, K2s+, Q2s+, J2s+, T2s+, 92s+, 82s+, 72s+, 62s+, 52s+, 42s+"},
                     {1, "A2o+, K2o+, Q2o+, J2o+, T2o+, 92o+, 82o+, 72o+, 62o+, 52o+"},
                     {2, "QQ+, AKs, AKo, 76s, 65s, 54s, T9s, 98s, 87s, JTs, QJs, KQs"}});
    ASSERT_NE(pSheet, nullptr);
    const auto checkWhole = [](wxWindow* pPage, const char* pszPage) {
        auto* pVillains = static_cast<CRichEditCtrlWithBorder*>(pPage->FindWindow(IDC_TRAINER_VILLAINS));
        ASSERT_NE(pVillains, nullptr);
        pVillains->LayoutContent();
        // The top and bottom of every laid-out line, top to bottom.
        std::vector<std::pair<int, int>> lines;
        for (wxRichTextObject* pObject : pVillains->GetBuffer().GetChildren())
            if (auto* pParagraph = dynamic_cast<wxRichTextParagraph*>(pObject))
                for (const wxRichTextLine* pLine : pParagraph->GetLines())
                    lines.emplace_back(pLine->GetAbsolutePosition().y,
                                       pLine->GetAbsolutePosition().y + pLine->GetSize().y);
        ASSERT_GE(lines.size(), 3u) << pszPage << ": the ranges fill three lines";
        // Below the third line the box keeps the margin it has above the first.
        EXPECT_LE(lines[2].second + lines[0].first, pVillains->GetClientSize().y)
            << pszPage << ": the third line ends at " << lines[2].second << " in a box of "
            << pVillains->GetClientSize().y << " pixels";
    };
    checkWhole(pSheet->GetPage(0), "choice page");
    StartUserDefined(pSheet, "AcKs");
    HandlePendingEvents();
    checkWhole(pSheet->GetPage(1), "question page");
    SaveWindowShot(pSheet, "equity_trainer_villains");
}

TEST_F(EquityTrainerTest, UserDefinedTrainingNeedsMainWindowRanges)
{
    CEquityTrainerSheet* pSheet = OpenTrainer({});
    ASSERT_NE(pSheet, nullptr);
    wxString strMessage;
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        strMessage = request.strText;
        return IDOK;
    });
    wxWindow* pPage = pSheet->GetPage(0);
    ClickWindow(pPage->FindWindow(IDC_TRAINER_USER_DEFINED));
    ClickWindow(pPage->FindWindow(IDC_TRAINER_HERO_CLEAR));
    PressButton(pSheet, IDC_TRAINER_NEXT);
    EXPECT_EQ(strMessage, "Please define a hand range for Hero.");
    ClickWindow(pPage->FindWindow(IDC_TRAINER_HERO_RANDOM));
    EXPECT_EQ(Text(pPage, IDC_TRAINER_HERO), "random");
    PressButton(pSheet, IDC_TRAINER_NEXT);
    EXPECT_TRUE(strMessage.StartsWith("If you like to use a user-defined range for hero,"));
    EXPECT_EQ(pSheet->GetActivePageIndex(), 0);
}

// The trainer closed with "&Close" keeps the hero typed into page 1, written as its pages go, for its next
// opening.
TEST_F(EquityTrainerTest, ClosedTrainerKeepsItsHeroForTheNextOpening)
{
    CEquityTrainerSheet* pSheet = OpenTrainer({{0, "QhQd"}});
    ASSERT_NE(pSheet, nullptr);
    wxWindow* pPage = pSheet->GetPage(0);
    ClickWindow(pPage->FindWindow(IDC_TRAINER_USER_DEFINED));
    ASSERT_TRUE(ClickIntoField(pPage->FindWindow(IDC_TRAINER_HERO)));
    PressKey('a', wxMOD_CONTROL);
    TypeKeys("AhKh");
    ASSERT_EQ(Text(pPage, IDC_TRAINER_HERO), "AhKh");
    ClickWindow(pSheet->FindWindow(wxID_CANCEL));
    ASSERT_TRUE(WaitFor([] { return FindSheet() == nullptr; }));
    HandlePendingEvents();
    EXPECT_EQ(App().m_pIniProfile->Read(Setting::EquityTrainerLastHero), "AhKh");

    pSheet = OpenTrainer({{0, "QhQd"}});
    ASSERT_NE(pSheet, nullptr);
    EXPECT_EQ(Text(pSheet->GetPage(0), IDC_TRAINER_HERO), "AhKh");
}

TEST_F(EquityTrainerTest, HeroFromCardsOrFromAPartOfARangeTree)
{
    CEquityTrainerSheet* pSheet = OpenTrainer({{0, "QQ+"}});
    ASSERT_NE(pSheet, nullptr);
    auto* pPage = static_cast<CEquityTrainerPage1*>(pSheet->GetPage(0));
    ClickWindow(pPage->FindWindow(IDC_TRAINER_USER_DEFINED));

    // Hero's cards: the picker opens on the field's hand and its choice replaces it.
    ClickWindow(pPage->FindWindow(IDC_TRAINER_HERO_CLEAR));
    TypeKeys("AsKs");
    int anPreset[4] = {};
    AnswerModalAs<CCardSelectDialog>([&](CCardSelectDialog& dialog) {
        anPreset[0] = dialog.m_nSelRanks[0];
        anPreset[1] = dialog.m_nSelSuits[0];
        anPreset[2] = dialog.m_nSelRanks[1];
        anPreset[3] = dialog.m_nSelSuits[1];
        // Off with the preset As Ks, on with Ah Kd.
        for (auto [nRank, nSuit] : {std::pair{0, 2}, std::pair{1, 2}, std::pair{0, 1}, std::pair{1, 0}}) {
            wxCommandEvent click(wxEVT_BUTTON, IDC_CARD_SELECT_FIRST + nSuit * 13 + nRank);
            dialog.GetCardButton(nRank, nSuit)->ProcessWindowEvent(click);
        }
        wxCommandEvent ok(wxEVT_BUTTON, IDOK);
        dialog.FindWindow(IDOK)->ProcessWindowEvent(ok);
    });
    ClickWindow(pPage->FindWindow(IDC_TRAINER_HERO_CARDS));
    EXPECT_EQ(anPreset[0], 0); // As
    EXPECT_EQ(anPreset[1], 2);
    EXPECT_EQ(anPreset[2], 1); // Ks
    EXPECT_EQ(anPreset[3], 2);
    EXPECT_EQ(Text(pPage, IDC_TRAINER_HERO), "AhKd");

    // A range-tree text from the range editor: its parts are listed and "$2" picks the part with id 2.
    SendPrivateMessage(pPage, WM_SET_RANGE_TEXT, 15, 0,
                       wxString::FromUTF8("AA,KK,QQ°0°0°192192192°All°0°AA°1°0°255000000°Aces°1°"
                                          "KK,QQ°2°0°000255000°Kings and queens°1°$2"));
    auto* pParts = static_cast<COwnerdrawedCombobox*>(pPage->FindWindow(IDC_TRAINER_SUBRANGES));
    ASSERT_EQ(pParts->GetCount(), 3u);
    EXPECT_TRUE(pParts->IsEnabled());
    EXPECT_EQ(pParts->GetSelection(), 2);
    EXPECT_EQ(Text(pPage, IDC_TRAINER_HERO), "KK,QQ");
    // Another player's text is not hero's.
    SendPrivateMessage(pPage, WM_SET_RANGE_TEXT, 3, 0, "22+");
    EXPECT_EQ(Text(pPage, IDC_TRAINER_HERO), "KK,QQ");
    // "Random" empties the parts.
    ClickWindow(pPage->FindWindow(IDC_TRAINER_HERO_RANDOM));
    EXPECT_EQ(pParts->GetCount(), 0u);
    EXPECT_FALSE(pParts->IsEnabled());
}

} // namespace
