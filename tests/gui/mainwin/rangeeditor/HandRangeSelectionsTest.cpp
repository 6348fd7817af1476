/*
 * Opens the hand range window of a main window row, works its selection pages with simulated
 * clicks, keys and drags, and compares the resulting range model with a second model built by the
 * test or with fixed figures. Board and opponents are entered in the main window and reach the
 * range window with a delay, so tests wait for a control or counter to change before they act.
 * Modal answers and message box replies have to be in place before the click that needs them. Long
 * runs are started from the test body and ended by a timer that presses Stop. Rows, board and
 * settings lie outside the range window, so values left there can reach later code.
 */
#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"

#include "app/EquityGraphDialog.h"
#include "app/MainRowWindows.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "controls/CommandIds.h"
#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "analysis/HeatmapDialog.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/ProgressDialog.h"
#include "rangeeditor/model/AutoGrouping.h"
#include "rangeeditor/model/PredefinedConditions.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"

#include <wx/richtext/richtextctrl.h>
#include <wx/timer.h>

#include <cmath>

namespace {

using C = CConditionCascade;

class HandRangeSelectionsTest : public HandRangeDialogTest
{
  protected:
    // Empties the rows and the board while the main window's controls are still there, and hands
    // over to the base class last. Without this, a range or flop set by one test could count as an
    // opponent or board in the next.
    void TearDown() override
    {
        // Rows 0 to 9, which covers the highest row used here, the window opened on row 9.
        for (int i = 0; i < 10; ++i)
            Rows().Range(size_t(i))->ChangeValue("");
        BoardEntry().FlopBox()->SetValue(false);
        BoardEntry().Flop()->SetValue("");
        HandRangeDialogTest::TearDown();
    }

    // The row's window on "Grouping options" with the selection page shown.
    CHandRangeDialog* OpenOnPage(int nRow, const wxString& strRange, int nPage)
    {
        // A failed open comes back as null, which callers check with ASSERT_NE before touching the
        // window. The outer tab is clicked first because the selection tabs lie on its page and
        // can be clicked once that page shows.
        CHandRangeDialog* p = OpenRow(nRow, strRange);
        if (!p)
            return nullptr;
        ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
        ClickTab(p, IDC_HR_TAB_SELECTION, nPage);
        return p;
    }

    // The cards go in before the box is ticked, so the board is switched on with its new text
    // already in place; TearDown goes the other way round and unticks first.
    void SetFlop(const char* pszFlop)
    {
        BoardEntry().Flop()->SetValue(pszFlop);
        BoardEntry().FlopBox()->SetValue(true);
    }

    // The cast is unchecked, so nId has to belong to an owner-drawn combo box. The trace adds the
    // control id to failures reported from inside ChooseListItem.
    static void Choose(CHandRangeDialog* p, int nId, int nItem)
    {
        SCOPED_TRACE(nId);
        ChooseListItem(static_cast<COwnerdrawedCombobox*>(p->FindWindow(nId)), nItem);
    }

    // Turns a cascade list index, such as C::MADE_KIND, into its control through kControlIds, so
    // the tests can speak of lists and not of ids. The index is not range checked.
    static COwnerdrawedCombobox* Combo(CHandRangeDialog* p, int nIndex)
    {
        return static_cast<COwnerdrawedCombobox*>(p->FindWindow(C::kControlIds[size_t(nIndex)]));
    }

    // Presses the progress window's Stop once it has shown for a moment; the timer firing at all shows that
    // events are handled during the run. The run itself is started from the test (PressButton): a click
    // delivered while the test waits for events would run it inside that wait, where the progress window
    // cannot empty the queue.
    struct StopLater
    {
        // Arms a one-shot timer. If no progress window exists when it fires, it tries again every
        // 100 ms; once Stop is pressed it is not armed again. With 600 ms and a window that
        // appears after 650 ms, it fires at about 600 and 700 and m_nTicks ends at 2.
        StopLater(CHandRangeDialog* p, int nMilliseconds) : m_p(p)
        {
            // The handler captures this, so the object must stay where it was built and not be
            // copied or moved. As a local of the test it lives through the run, and wxTimer stops
            // itself when destroyed.
            m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
                ++m_nTicks;
                CProgressDialogBase* pProgress = m_p->GetLongRunProgress();
                if (!pProgress || !pProgress->GetWindow()) {
                    m_timer.StartOnce(100);
                    return;
                }
                m_bSawProgress = true;
                PressButton(pProgress->GetWindow(), IDC_PROGRESS_STOP);
            });
            m_timer.StartOnce(nMilliseconds);
        }
        // Not owned; the range window has to outlive the timer, as each shot asks it for its
        // progress window.
        CHandRangeDialog* m_p;
        wxTimer m_timer;
        // Counts each firing, including those that found no progress window.
        int m_nTicks = 0;
        // Stays false if the run ended before a shot met its window, which tells a stopped run
        // from one that simply finished.
        bool m_bSawProgress = false;
    };
};

TEST_F(HandRangeSelectionsTest, CascadesRefillAndNeedABoard)
{
    // Opened before a flop is set, so that the disabled state without a board can be checked
    // first.
    CHandRangeDialog* p = OpenOnPage(5, "22+,AK", 0);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < C::COUNT; ++i)
        EXPECT_FALSE(Combo(p, i)->IsEnabled()) << i;
    EXPECT_FALSE(p->FindWindow(IDC_HR_GO)->IsEnabled());
    EXPECT_FALSE(p->FindWindow(IDC_HR_SAVE_CONDITION)->IsEnabled());

    SetFlop("Kh7c2d");
    // The flop reaches the open window through events, so the first list becoming enabled is the
    // sign that the page has taken the board.
    ASSERT_TRUE(WaitFor([&] { return Combo(p, C::MADE_KIND)->IsEnabled(); }));
    EXPECT_TRUE(p->FindWindow(IDC_HR_GO)->IsEnabled());
    EXPECT_FALSE(Combo(p, C::FLUSH_HOLE_CARDS_QUALIFIER)->IsShown());
    EXPECT_FALSE(Combo(p, C::STRAIGHT_HOLE_CARDS_QUALIFIER)->IsShown());
    // Each choice through the display, then what the next lists hold and allow.
    struct Case
    {
        // List and item to choose, both as cascade indexes; the control id is looked up when the
        // case runs.
        int nList, nItem;
        // The list whose item count and enabled state are checked after the choice. It may be the
        // chosen list itself, which then has to keep its items.
        int nNext;
        unsigned nNextItems;
        bool bNextEnabled;
        // The qualifier list whose enabled state the choice decides.
        int nQualifier;
        bool bQualifierEnabled;
    };
    // The cases run on one window and build on each other: the detail can be chosen because the
    // first case filled it with 7 items, and the subdetail because the second filled it with 5.
    // The fourth case then empties the detail list again by choosing KIND_NOTHING. Changing the
    // order changes the expected counts.
    for (const Case& c : std::vector<Case>{
             {C::MADE_KIND, C::KIND_ONE_PAIR, C::MADE_DETAIL, 7, true, C::MADE_DETAIL_QUALIFIER, false},
             {C::MADE_DETAIL, 2, C::MADE_SUBDETAIL, 5, true, C::MADE_DETAIL_QUALIFIER, true},
             {C::MADE_SUBDETAIL, 1, C::MADE_SUBDETAIL, 5, true, C::MADE_SUBDETAIL_QUALIFIER, true},
             {C::MADE_KIND, C::KIND_NOTHING, C::MADE_DETAIL, 0, false, C::MADE_KIND_QUALIFIER, false},
             {C::FLUSH_KIND, 1, C::FLUSH_TARGET, 7, true, C::FLUSH_TARGET_QUALIFIER, false},
             {C::FLUSH_KIND, 2, C::FLUSH_HOLE_CARDS, 5, true, C::FLUSH_TARGET_QUALIFIER, true},
             {C::STRAIGHT_KIND, 3, C::STRAIGHT_HOLE_CARDS, 6, true, C::STRAIGHT_DETAIL_QUALIFIER, true},
         }) {
        SCOPED_TRACE(testing::Message() << c.nList << "=" << c.nItem);
        Choose(p, C::kControlIds[size_t(c.nList)], c.nItem);
        EXPECT_EQ(Combo(p, c.nNext)->GetCount(), c.nNextItems);
        EXPECT_EQ(Combo(p, c.nNext)->IsEnabled(), c.bNextEnabled);
        EXPECT_EQ(Combo(p, c.nQualifier)->IsEnabled(), c.bQualifierEnabled);
    }
    // Reset empties the cascade of its group only.
    Click(p->FindWindow(IDC_HR_RESET_FLUSH_DRAWS));
    // The flush target list was in use by the cases above, so an empty one shows that the reset
    // took effect.
    EXPECT_EQ(Combo(p, C::FLUSH_TARGET)->GetCount(), 0u);
    EXPECT_FALSE(Combo(p, C::FLUSH_TARGET)->IsEnabled());
    // The 6 items come from the last case and KIND_NOTHING from the fourth; both must survive the
    // flush reset.
    EXPECT_EQ(Combo(p, C::STRAIGHT_HOLE_CARDS)->GetCount(), 6u);
    EXPECT_EQ(CConditionsDriver(*p).Cascade().GetSelection(C::MADE_KIND), C::KIND_NOTHING);
}

TEST_F(HandRangeSelectionsTest, NamedConditionIsSavedRecalledAfterReopeningAndDeleted)
{
    SetFlop("Kh7c2d");
    CHandRangeDialog* p = OpenOnPage(5, "22+,AK", 0);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Combo(p, C::MADE_KIND)->IsEnabled(); }));
    Choose(p, C::kControlIds[C::MADE_KIND], C::KIND_TWO_PAIR);
    Choose(p, C::kControlIds[C::MADE_KIND_QUALIFIER], C::OR_BETTER);
    // Taken before saving, this text is the reference twice: for what the settings store holds and
    // for what the lists give back after reopening.
    const std::string strState = CConditionsDriver(*p).Cascade().GetConditionState();
    wxString strPrompt;
    // Registered before the click, because the click opens a modal dialog and would otherwise wait
    // for an answer nobody gives. The prompt is copied out, as the dialog is gone when it is
    // compared.
    AnswerModal([&](wxDialog& dialog) {
        auto& input = static_cast<CNameInputDialog&>(dialog);
        strPrompt = input.FindWindow(IDC_NAME_PROMPT)->GetLabel();
        input.GetEdit()->SetValue("Two pair plus");
        PressButton(&input, IDOK);
    });
    Click(p->FindWindow(IDC_HR_SAVE_CONDITION));
    EXPECT_EQ(strPrompt, "Save selected conditions as ...");
    EXPECT_EQ(
        ApplicationWindowContext().Store().GetString(GetPredefinedConditionsSection(), "Two pair plus", ""),
        strState);

    // After closing and opening again the name is offered and restores the lists.
    p->Destroy();
    // wxWidgets delays the deletion of a top-level window, so the row has to report no window
    // before it is opened again. The old pointer must not be used from here on and is replaced by
    // the next line.
    ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(5) == nullptr; }));
    p = OpenOnPage(5, "22+,AK", 0);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Combo(p, C::MADE_KIND)->IsEnabled(); }));
    // Looked up in different letter case on purpose: the search has to ignore case.
    const int nEntry = CConditionsDriver(*p).PredefinedConditions().Find("two pair PLUS");
    // Find gives a negative number for a missing name, and position 0 is not accepted for a saved
    // condition either.
    ASSERT_GT(nEntry, 0);
    auto* pNames = static_cast<COwnerdrawedCombobox*>(p->FindWindow(IDC_HR_PREDEFINED_CONDITIONS));
    // Makes the open list tall enough for all its entries, so the wanted one is in view wherever
    // it stands.
    pNames->SetVisibleItems(int(pNames->GetCount()));
    Choose(p, IDC_HR_PREDEFINED_CONDITIONS, nEntry);
    EXPECT_EQ(CConditionsDriver(*p).Cascade().GetConditionState(), strState);
    EXPECT_EQ(Combo(p, C::MADE_KIND)->GetSelection(), C::KIND_TWO_PAIR);

    // Delete asks; Yes removes the name from the list and from the settings.
    CMessageBoxRecorder boxes;
    // The reply is queued first, since the question comes up while the click is being handled.
    boxes.QueueAnswer(IDYES);
    Click(p->FindWindow(IDC_HR_DELETE_CONDITION));
    EXPECT_EQ(boxes.GetLastText(),
              "Do you really want to delete the following condition?\n\n\"Two pair plus\"");
    EXPECT_LT(CConditionsDriver(*p).PredefinedConditions().Find("Two pair plus"), 0);
    // The fallback "gone" comes back when the key no longer exists. An empty fallback could not
    // tell a removed entry from one left behind with an empty value.
    EXPECT_EQ(ApplicationWindowContext().Store().GetString(GetPredefinedConditionsSection(), "Two pair plus",
                                                           "gone"),
              "gone");
}

TEST_F(HandRangeSelectionsTest, GoSelectsByHandStrengthIntoTheEditedGroup)
{
    // With a king as the highest board card, top pair means a paired king: AK and KQs qualify,
    // while AA is an overpair, KK, 77 and 22 make sets, and the other pairs stay below the king.
    SetFlop("Kh7c2d");
    CHandRangeDialog* p = OpenOnPage(5, "22+,AK,KQs", 0);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return Combo(p, C::MADE_KIND)->IsEnabled(); }));
    Choose(p, C::kControlIds[C::MADE_KIND], C::KIND_ONE_PAIR);
    Choose(p, C::kControlIds[C::MADE_DETAIL], 2); // top pair
    // SetSelection on a wxChoice sends no event, so Go! has to take the method from the control
    // when it is pressed.
    static_cast<wxChoice*>(p->FindWindow(IDC_HR_METHOD))->SetSelection(CHandRangeEditModel::METHOD_OVERWRITE);
    // The buttons count from IDC_HR_GROUP_FIRST, so + 1 is group 1. The edited group is asserted
    // before Go!, because the result is written there.
    Click(p->FindWindow(IDC_HR_GROUP_FIRST + 1));
    ASSERT_EQ(p->m_model.GetEditedGroup(), 1);
    Click(p->FindWindow(IDC_HR_GO));

    // The model's own selection on a copy of the range.
    CHandRangeEditModel expected(ApplicationWindowContext().Settings());
    // The second model gets the same range, group, conditions, board and method, so a difference
    // can only come from how the window passes them on.
    expected.SetEntireRangeText("22+,AK,KQs");
    ASSERT_TRUE(expected.SelectGroup(1));
    C cascade;
    cascade.Select(C::MADE_KIND, C::KIND_ONE_PAIR);
    cascade.Select(C::MADE_DETAIL, 2);
    expected.SelectByHandStrength(cascade, "Kh7c2d", "", CHandRangeEditModel::METHOD_OVERWRITE, 0);
    // Comparing with the model alone would miss an error both share, so the next check names the
    // expected classes outright.
    EXPECT_EQ(p->m_model.m_range.GetGroupText(1), expected.m_range.GetGroupText(1));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(1)), Classes("AK,KQs"));
    // The selection has to be undoable.
    EXPECT_FALSE(p->m_model.m_undoStack.IsEmpty());
}

TEST_F(HandRangeSelectionsTest, AutomaticGroupingAsksBeforeReplacingSubgroups)
{
    SetFlop("Kh7c2d");
    CHandRangeDialog* p = OpenOnPage(5, "22+,A2s+,KTs+,ATo+", 3);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p->FindWindow(IDC_HR_MADE_MODEL)->IsShown(); }));
    // Puts a subgroup straight into the model, past the window's controls, so UpdateControls has
    // to follow to bring the window in line.
    p->m_model.m_range.SetGroup(1, "AA", CRangeWithGroups::kNoColor, 0);
    p->UpdateControls();
    CMessageBoxRecorder boxes;
    // The No round comes first: group 1 must still hold AA afterwards, which also leaves a
    // subgroup for the Yes round to ask about.
    boxes.QueueAnswer(IDNO);
    Click(p->FindWindow(IDC_HR_GO));
    EXPECT_TRUE(boxes.GetLastText().StartsWith("The currrent range contains 1 subgroup. \n"));
    EXPECT_EQ(p->m_model.m_range.GetGroupText(1), "AA");

    boxes.QueueAnswer(IDYES);
    Click(p->FindWindow(IDC_HR_GO));
    CHandRangeEditModel expected(ApplicationWindowContext().Settings());
    expected.SetEntireRangeText("22+,A2s+,KTs+,ATo+");
    const CSharedObjects& shared = ApplicationWindowContext().Shared();
    // The expected groups come from the same grouping function and the shared tables, called on a
    // fresh model without the AA subgroup. If the old subgroup lived on in the window's model, the
    // groups would differ.
    AutoGroupRange(expected, shared.m_pAutomaticGrouping.get(), 0, shared.m_pAutomaticGroupingDraws.get(),
                   shared.m_pAutomaticGroupingDraws->m_nSectionCount, "Kh7c2d", false);
    // Starts at 1 because group 0 is the entire range, not a subgroup.
    for (int g = 1; g < 17; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(p->m_model.m_range.GetGroupText(g), expected.m_range.GetGroupText(g));
        EXPECT_EQ(p->m_model.m_range.GetGroupName(g), expected.m_range.GetGroupName(g));
    }
    EXPECT_EQ(p->m_model.GetEditedGroup(), 1);
}

TEST_F(HandRangeSelectionsTest, EquitySelectionStopsAndKeepsTheHandsEvaluated)
{
    SetFlop("Kh7c2d");
    // One opponent range; the edited range is "random", which leaves enough hands for a run that
    // can be interrupted.
    Rows().Range(3)->ChangeValue("QQ+,AK");
    CHandRangeDialog* p = OpenOnPage(5, "random", 1);
    ASSERT_NE(p, nullptr);
    // Both conditions are needed: the opponent has been counted, and the page allows Go!.
    ASSERT_TRUE(
        WaitFor([&] { return p->m_nOtherRangesCount == 1 && p->FindWindow(IDC_HR_GO)->IsEnabled(); }));
    auto* pOthers = static_cast<wxRichTextCtrl*>(p->FindWindow(IDC_HR_OTHER_RANGES));
    EXPECT_TRUE(pOthers->GetValue().StartsWith("QQ+, AK on board")) << pOthers->GetValue();
    // Its menu copies the description as plain text.
    SetClipboardText("");
    {
        // The watcher is kept in this block so that it is in place when the right click opens the
        // menu and gone before the next clicks.
        const auto menu = CEquityPageDriver(*p).WatchMenu(
            [](const std::vector<MenuEntry>& aEntries) { CMenuWatch::ChooseWithKeys(aEntries, "Copy"); });
        EXPECT_TRUE(WaitForMenuAnswer([&] { ClickWindow(pOthers, wxMOUSE_BTN_RIGHT); }, true))
            << "the menu never closed";
    }
    EXPECT_EQ(GetClipboardText(), "QQ+, AK on board Kh7c2d");
    Click(p->FindWindow(IDC_HR_GROUP_FIRST + 1));
    static_cast<wxChoice*>(p->FindWindow(IDC_HR_METHOD))->SetSelection(CHandRangeEditModel::METHOD_OVERWRITE);
    // A span of 0 to 100 turns no hand away, so the size of the group afterwards tells how many
    // hands were evaluated before Stop.
    CEquityPageDriver(*p).TypeSpan(IDC_HR_EQUITY_FROM, "0");
    CEquityPageDriver(*p).TypeSpan(IDC_HR_EQUITY_TO, "100");
    ASSERT_EQ(CEquityPageDriver(*p).Spans()[0], 0.0);
    ASSERT_EQ(CEquityPageDriver(*p).Spans()[1], 100.0);
    // Armed before the run, as PressButton below does the work in place. The run has to last
    // longer than 600 ms for the timer to meet the progress window.
    StopLater stop(p, 600);
    PressButton(p, IDC_HR_GO);
    ASSERT_TRUE(WaitFor([&] { return !p->IsLongRunActive(); }, 20000));
    EXPECT_TRUE(stop.m_bSawProgress);
    EXPECT_GE(stop.m_nTicks, 1);
    // Every hand evaluated before Stop lies in the span: the group holds them, far fewer than all 1,176.
    const int nCombos = p->m_model.m_range.GetGroupRange(1).CountCombos();
    // Three board cards leave 49, and 49 * 48 / 2 = 1,176 hands. More than 0 shows that a stopped
    // run keeps its result, fewer than 1,176 that it really was cut short.
    EXPECT_GT(nCombos, 0);
    EXPECT_LT(nCombos, 1176);
    EXPECT_TRUE(p->FindWindow(IDC_HR_GO)->IsEnabled());
}

TEST_F(HandRangeSelectionsTest, EquityPageTakesTheTickedRowsAndFollowsTheBoxesAndTheView)
{
    // Nine ranges for rows 0 to 8; the window is opened on row 9, so its own row is not among the
    // opponents.
    const char* const apszRanges[] = {"KK+", "AKs,AKo", "55-22", "QQ", "JJ", "TT", "99", "88", "77"};
    // Set as typed: each row's box is ticked and shown.
    for (size_t r = 0; r < 9; ++r)
        Rows().Range(r)->SetValue(apszRanges[r]);
    CHandRangeDialog* p = OpenOnPage(9, "random", 1);
    ASSERT_NE(p, nullptr);
    auto* pOthers = static_cast<wxRichTextCtrl*>(p->FindWindow(IDC_HR_OTHER_RANGES));
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 9; })) << pOthers->GetValue();
    // The boxes of seven rows cleared by the user: the page and its figures keep the two ticked rows.
    for (size_t r = 2; r < 9; ++r)
        Click(Rows().ActiveBox(r));
    // Asserted, since a click that missed its box would make the count below wait in vain.
    for (size_t r = 2; r < 9; ++r)
        ASSERT_FALSE(Rows().ActiveBox(r)->GetValue()) << r;
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 2; })) << pOthers->GetValue();
    struct Case
    {
        const char* pszRange;
        bool bListed;
    };
    // Compares by text found in the page, so the spelling must be the page's own: "AKs,AKo" as
    // entered is looked for as "AKs, AKo".
    const auto expectListed = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases)
            EXPECT_EQ(pOthers->GetValue().Contains(c.pszRange), c.bListed)
                << c.pszRange << ": " << pOthers->GetValue();
    };
    expectListed({{"KK+", true}, {"AKs, AKo", true}, {"55-22", false}, {"JJ", false}, {"77", false}});
    // A box ticked again brings its row back at once.
    Click(Rows().ActiveBox(4));
    // Rows 0, 1 and now 4, which holds JJ, make three.
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 3; })) << pOthers->GetValue();
    expectListed({{"KK+", true}, {"JJ", true}, {"55-22", false}});
    // The six-row view drops the first four rows.
    wxCommandEvent shorthanded(wxEVT_MENU, ID_SHORTHANDED);
    m_pFrame->ProcessWindowEvent(shorthanded);
    // Of the ticked rows 0, 1 and 4, the first two are among those dropped, so JJ alone remains.
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 1; })) << pOthers->GetValue();
    expectListed({{"JJ", true}, {"KK+", false}, {"AKs", false}});
    // The same command again switches the view back, so the ten-row view is there for whatever
    // runs next.
    m_pFrame->ProcessWindowEvent(shorthanded);
    HandlePendingEvents();
}

TEST_F(HandRangeSelectionsTest, EvaluateGivesExactEquitiesAgainstOneAndPassesAgainstTwo)
{
    // One hand against one hand without a board: the equity can be read straight after the click,
    // with no wait and no Stop.
    Rows().Range(3)->ChangeValue("QhQd");
    CHandRangeDialog* p = OpenOnPage(5, "AcKs", 1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p->FindWindow(IDC_HR_EVALUATE)->IsEnabled(); }));
    Click(p->FindWindow(IDC_HR_EVALUATE));
    // The tight tolerance fits an exact result; the statistics text is checked for the same figure
    // to one decimal.
    EXPECT_NEAR(p->m_model.m_range.GetGroupPercent1(0), 42.8352, 0.01);
    auto* pStatistics = static_cast<wxRichTextCtrl*>(p->FindWindow(IDC_HR_STATISTICS));
    EXPECT_TRUE(pStatistics->GetValue().Contains("42.8")) << pStatistics->GetValue();

    Rows().Range(7)->ChangeValue("JJ");
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 2; }));
    // A second opponent turns the evaluation into a long run, so this time the timer has to end
    // it.
    StopLater stop(p, 800);
    PressButton(p, IDC_HR_EVALUATE);
    ASSERT_TRUE(WaitFor([&] { return !p->IsLongRunActive(); }, 20000));
    EXPECT_TRUE(stop.m_bSawProgress);
    const double dEquity = p->m_model.m_range.GetGroupPercent1(0);
    // The figure depends on how far the run came before Stop, hence the wide bounds.
    EXPECT_GT(dEquity, 10.0); // AcKs against two pairs
    EXPECT_LT(dEquity, 50.0);
}

TEST_F(HandRangeSelectionsTest, WeightsFromTwoEarlierRowsRunUntilCancelled)
{
    // Both rows stand before row 5, whose window is opened, so they count as earlier rows.
    Rows().Range(1)->ChangeValue("AA,KK");
    Rows().Range(3)->ChangeValue("AK,QQ");
    CHandRangeDialog* p = OpenOnPage(5, "AA,KK,QQ,AKs,JJ", 1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p->m_nOtherRangesCount == 2; }));
    StopLater stop(p, 600);
    wxCommandEvent command(wxEVT_MENU, ID_HR_WEIGHTS_FROM_PREVIOUS);
    // ProcessEvent returns once the handler is done, so the run must already be over on the next
    // line and no wait is needed.
    p->GetEventHandler()->ProcessEvent(command);
    ASSERT_FALSE(p->IsLongRunActive());
    EXPECT_TRUE(stop.m_bSawProgress);
    // JJ meets no card of the earlier rows and keeps 100; AA and AKs are often blocked (their shares are
    // checked against enumeration in the model's tests).
    CHandRangeBase& entire = p->m_model.m_range.GetGroupRange(0);
    // Ranks count down from the ace: 0 is A, 1 is K and 3 is J.
    EXPECT_DOUBLE_EQ(entire.GetClassAverageWeight(3, 3), 100.0);
    // Blocking in numbers: AA,KK is 12 combinations, and with one ace and one king gone 3 + 3 = 6
    // are left. The loose bounds ask for a weight that is lowered but not zero.
    for (const auto& [r1, r2] : {std::pair{0, 0}, std::pair{1, 0}}) {
        EXPECT_GT(entire.GetClassAverageWeight(unsigned(r1), unsigned(r2)), 0.0);
        EXPECT_LT(entire.GetClassAverageWeight(unsigned(r1), unsigned(r2)), 90.0);
    }
    EXPECT_FALSE(p->m_model.m_undoStack.IsEmpty());
}

// Heat map of the weighted entire range against row 3: the weights question first (No opens nothing),
// then the map on the unweighted range; the bounds set in it come back into the four span edits.
TEST_F(HandRangeSelectionsTest, HeatmapButtonAsksAboutWeightsAndTakesBackTheFourBounds)
{
    // The stored bounds are set first, so that the map does not start from values saved by an
    // earlier use.
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapFrom", "35.00 %");
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapTo", "100.00 %");
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapFrom2", "0.00 %");
    ApplicationWindowContext().Store().WriteString("Global", "HeatmapTo2", "100.00 %");
    Rows().Range(3)->ChangeValue("QQ+");
    CHandRangeDialog* p = OpenOnPage(5, "60:AA,KK,AKs", 1);
    ASSERT_NE(p, nullptr);
    wxWindow* pButton = p->FindWindow(IDC_HR_HEATMAP);
    ASSERT_TRUE(WaitFor([&] { return pButton->IsEnabled(); }));
    const std::string strWeighted = p->m_model.m_range.GetGroupText(0);
    // Without a weight in the text the question checked below would have no reason to appear.
    ASSERT_NE(strWeighted.find(':'), std::string::npos);

    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDNO);
    Click(pButton);
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(boxes.GetLastText().StartsWith("This range contains weighted parts.")) << boxes.GetLastText();

    struct Case
    {
        // True leaves the map by its take button, false by Cancel.
        bool bTake;
        const char* pszTyped; // into the map's "Equity from"
        // The texts expected afterwards, in the order of anIds: equity from, equity to, best from,
        // best to.
        wxString astrEdits[4];
    };
    const int anIds[4] = {IDC_HR_EQUITY_FROM, IDC_HR_EQUITY_TO, IDC_HR_BEST_FROM, IDC_HR_BEST_TO};
    auto editText = [&](int k) { return static_cast<wxTextCtrl*>(p->FindWindow(anIds[k]))->GetValue(); };
    // Read before the map is opened for the first time. The Cancel case has to run first, because
    // taking the bounds over changes these edits.
    const wxString astrBefore[4] = {editText(0), editText(1), editText(2), editText(3)};
    // Cancel leaves the edits as they were.
    for (const Case& c : {Case{false, "50", {astrBefore[0], astrBefore[1], astrBefore[2], astrBefore[3]}},
                          Case{true, "42.5", {"42.5 %", "100.0 %", "10.0 %", "60.0 %"}}}) {
        SCOPED_TRACE(c.bTake);
        boxes.QueueAnswer(IDYES);
        // Copied out of the map inside the handler, since the dialog no longer exists when the
        // ranges are compared.
        std::array<std::string, 10> ranges;
        // An ASSERT inside the handler leaves just the handler, not the test. The flag then stays
        // false and the wait after the click fails, so the test does not go on with missing data.
        bool bAnswered = false;
        AnswerModalAsUser([&](wxDialog& window) {
            auto* pMap = dynamic_cast<CHeatmapDialog*>(&window);
            ASSERT_NE(pMap, nullptr) << window.GetTitle();
            ranges = pMap->m_astrRanges;
            EXPECT_TRUE(pMap->m_bTakeToRangeDialog);
            // The map's own calculation has to be finished before its controls are used.
            ASSERT_TRUE(WaitFor([&] { return pMap->IsStopped(); }, kEventLimit));
            auto* pSlider = static_cast<CRangeSlider*>(pMap->FindWindow(IDC_HM_SLIDER_BEST));
            pSlider->SetRange(10.0, 60.0);
            // Sent by hand to tell the map about the bounds just set on the slider, as a drag by
            // the user would.
            CMessageEvent changed(g_nMsgRangeChanged, CRangeSlider::RS_BOTHCHANGED, 0);
            pMap->ProcessWindowEvent(changed);
            // Without a window manager a new window gets the keyboard only when raised.
            pMap->Raise();
            WaitFor([&] { return pMap->IsActive(); });
            ASSERT_TRUE(ClickIntoField(pMap->FindWindow(IDC_HM_EQUITY_FROM)));
            // With the old text selected, the typed number replaces it and is not added to it.
            static_cast<wxTextCtrl*>(pMap->FindWindow(IDC_HM_EQUITY_FROM))->SelectAll();
            TypeKeys(c.pszTyped);
            SaveWindowShot(&window, "heatmap-from-range");
            bAnswered = true;
            ClickWindow(pMap->FindWindow(c.bTake ? int(IDC_HM_TAKE) : int(wxID_CANCEL)));
        });
        Click(pButton);
        // Waits for the map to close too, because the bounds are taken over when it ends.
        ASSERT_TRUE(WaitFor([&] { return bAnswered && !FindModalDialog(); }, kEventLimit));
        // The map got the parent range without weights, then the other row.
        EXPECT_EQ(ranges[0], "KK+,AKs");
        EXPECT_EQ(ranges[1], "QQ+");
        // Only one other row holds a range, so the third place must be empty.
        EXPECT_EQ(ranges[2], "");
        double adExpected[4];
        // atof stops at the first character that is no number, so "42.5 %" gives 42.5.
        for (int k = 0; k < 4; ++k)
            adExpected[k] = std::atof(c.astrEdits[k].utf8_str());
        const auto& adValue = CEquityPageDriver(*p).Spans();
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(editText(k), c.astrEdits[k]) << k;
            EXPECT_DOUBLE_EQ(adValue[k], adExpected[k]) << k;
        }
        double dFrom = 0, dTo = 0;
        // The slider has to follow the edits: after the take case it stands at 10 and 60.
        static_cast<CRangeSlider*>(p->FindWindow(IDC_HR_BEST_SLIDER))->GetRange(dFrom, dTo);
        EXPECT_DOUBLE_EQ(dFrom, adExpected[2]);
        EXPECT_DOUBLE_EQ(dTo, adExpected[3]);
    }
    // The group itself keeps its weights.
    EXPECT_EQ(p->m_model.m_range.GetGroupText(0), strWeighted);
}

// The weights removed, a percentage token goes to the heat map as the classes the window's ranking gives
// it, not as nothing.
TEST_F(HandRangeSelectionsTest, HeatmapWithoutWeightsKeepsThePercentageHandsOfTheRanking)
{
    Rows().Range(3)->ChangeValue("QQ+");
    CHandRangeDialog* p = OpenOnPage(5, "50:1%,AKs", 1);
    ASSERT_NE(p, nullptr);
    wxWindow* pButton = p->FindWindow(IDC_HR_HEATMAP);
    ASSERT_TRUE(WaitFor([&] { return pButton->IsEnabled(); }));
    // Resolves the same text without its weight under the window's ranking; this gives the hands
    // the map should receive.
    CHandRangeBase expected(App().m_strRandom);
    expected.SetText("1%,AKs", App().GetRankingChoice());
    // AKs is 4 combinations. A count no higher would mean that the 1% added nothing, and the
    // comparison below would prove little.
    ASSERT_GT(expected.CountCombos(), 4); // more than AKs alone

    CMessageBoxRecorder boxes;
    boxes.QueueAnswer(IDYES);
    std::string strHero;
    std::vector<int> classesWithValue;
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& window) {
        auto* pMap = dynamic_cast<CHeatmapDialog*>(&window);
        ASSERT_NE(pMap, nullptr) << window.GetTitle();
        strHero = pMap->m_astrRanges[0];
        ASSERT_TRUE(WaitFor([&] { return pMap->IsStopped(); }, kEventLimit));
        // Class numbers run along the rows of the 13-wide matrix: c = 14 is row 1, column 1. A
        // negative equity marks a cell without a value, so what is collected are the classes the
        // map calculated.
        for (int c = 0; c < kClassCount; ++c)
            if (pMap->GetCell(c / 13, c % 13)->GetEquity(-1, -1) >= 0.0)
                classesWithValue.push_back(c);
        bAnswered = true;
        ClickWindow(pMap->FindWindow(wxID_CANCEL));
    });
    Click(pButton);
    ASSERT_TRUE(WaitFor([&] { return bAnswered && !FindModalDialog(); }, kEventLimit));
    ASSERT_EQ(boxes.GetBoxes().size(), 1u);
    EXPECT_TRUE(boxes.GetLastText().StartsWith("This range contains weighted parts.")) << boxes.GetLastText();
    EXPECT_EQ(strHero, expected.GetText(0, 2));
    std::vector<int> expectedClasses;
    for (int c = 0; c < kClassCount; ++c)
        if (expected.m_bClassSelected[c])
            expectedClasses.push_back(c);
    // Checks the cells as well as the text, so a token passed on correctly but not evaluated would
    // also fail.
    EXPECT_EQ(classesWithValue, expectedClasses);
}

TEST_F(HandRangeSelectionsTest, PagesLookWhole)
{
    SetFlop("Kh7c2d");
    Rows().Range(3)->ChangeValue("QQ+,AK");
    CHandRangeDialog* p = OpenOnPage(5, "22+,A2s+,KTs+,ATo+", 0);
    ASSERT_NE(p, nullptr);
    // The board has to be in the window before the pictures are taken, or the pages would be shown
    // in their state without a board.
    ASSERT_TRUE(WaitFor([&] { return p->m_strBoard == "Kh7c2d"; }));
    for (int nPage = 0; nPage < 4; ++nPage) {
        ClickTab(p, IDC_HR_TAB_SELECTION, nPage);
        // One picture per page, numbered 0 to 3; their content is not compared here.
        SaveWindowShot(p, wxString::Format("handrange-selection-%d", nPage).c_str());
    }
}

} // namespace

namespace {

TEST_F(HandRangeSelectionsTest, OptionsMenuOpensTheDrawingAndThemeDialogs)
{
    CHandRangeDialog* p = OpenRow(5, "AA");
    ASSERT_NE(p, nullptr);
    struct Case
    {
        int nCommand;
        const char* pszTitle;
    };
    for (const Case& c : {Case{ID_HR_DRAWING_OPTIONS, "Matrix drawing options"},
                          Case{ID_HR_COLOR_THEMES, "Card matrix and sliders color themes"},
                          Case{ID_HR_GROUPING_THEMES, "Grouping color themes"}}) {
        // Declared anew for each case, so a dialog that fails to open leaves an empty title and
        // not the one before.
        wxString strTitle;
        AnswerModal([&](wxDialog& dialog) {
            strTitle = dialog.GetTitle();
            // Ends with Cancel, so the dialogs are looked at without accepting anything in them.
            dialog.EndModal(wxID_CANCEL);
        });
        wxCommandEvent command(wxEVT_MENU, c.nCommand);
        p->GetEventHandler()->ProcessEvent(command);
        EXPECT_EQ(strTitle, c.pszTitle);
    }
}

// The "Equity graph" button: the graph opens on the edited range, the other rows' ranges and the main
// window's board.
TEST_F(HandRangeSelectionsTest, EquityGraphButtonOpensTheGraphOnTheRangeTheOtherRowsAndTheBoard)
{
    Rows().Range(2)->ChangeValue("QQ");
    // The row's box is ticked explicitly, as ChangeValue sets the text without a text event.
    Rows().ActiveBox(2)->SetValue(true);
    SetFlop("Qs8h2d");
    CHandRangeDialog* p = OpenOnPage(5, "KK+", 1);
    ASSERT_NE(p, nullptr);

    struct Seen
    {
        // Collected while the dialog is open and compared after it has closed. The defaults are
        // the failing values, so a handler that never ran cannot pass.
        bool bGraph = false;
        wxString strTitle, strInfo;
        bool bCalculate = false;
    } seen;
    bool bAnswered = false;
    AnswerModalAsUser([&](wxDialog& dialog) {
        seen.bGraph = dynamic_cast<CEquityGraphDialog*>(&dialog) != nullptr;
        seen.strTitle = dialog.GetTitle();
        // If the control is missing or of another type, strInfo stays empty and the check of its
        // beginning fails.
        if (auto* pInfo = dynamic_cast<wxRichTextCtrl*>(dialog.FindWindow(IDC_EG_INFO)))
            seen.strInfo = pInfo->GetValue();
        // Two ranges on a flop: the current-street graph can run.
        seen.bCalculate = dialog.FindWindow(IDC_EG_CALCULATE)->IsEnabled();
        bAnswered = true;
        dialog.EndModal(IDCANCEL);
    });
    Click(p->FindWindow(IDC_HR_EQUITY_GRAPH));
    ASSERT_TRUE(WaitFor([&] { return bAnswered; }, kEventLimit));
    EXPECT_TRUE(seen.bGraph);
    EXPECT_EQ(seen.strTitle, "Equity graph (" + wxString::FromUTF8(GetPositionName(5)) + ")");
    EXPECT_TRUE(seen.strInfo.StartsWith("KK+ vs. { QQ } on board")) << seen.strInfo;
    EXPECT_TRUE(seen.bCalculate);
}

} // namespace

namespace {

// The span sliders of the equity page: a drag writes its bounds into the edits at once, and Go! selects
// by what the slider shows.
TEST_F(HandRangeSelectionsTest, DraggedSpanSlidersFillTheirEditsAndGoUsesThem)
{
    SetFlop("2c3d8h");
    Rows().Range(3)->ChangeValue("QhQd");
    CHandRangeDialog* p = OpenOnPage(5, "AA,KK,JJ,AKs,AQs", 1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p->m_strBoard == "2c3d8h" && p->FindWindow(IDC_HR_GO)->IsEnabled(); }));
    auto editText = [&](int nId) { return static_cast<wxTextCtrl*>(p->FindWindow(nId))->GetValue(); };
    struct Case
    {
        // The slider and the two edits that show its bounds.
        int nSlider, nFrom, nTo;
        bool bLeft;
        double dToShare; // where the thumb is dropped, as a share of the slider's width
    };
    // The "Only best" span goes to 30 % and back to the left end, so that it keeps every hand for Go!.
    for (const Case& c : {Case{IDC_HR_EQUITY_SLIDER, IDC_HR_EQUITY_FROM, IDC_HR_EQUITY_TO, true, 0.67},
                          Case{IDC_HR_BEST_SLIDER, IDC_HR_BEST_FROM, IDC_HR_BEST_TO, true, 0.3},
                          Case{IDC_HR_BEST_SLIDER, IDC_HR_BEST_FROM, IDC_HR_BEST_TO, true, -0.1}}) {
        SCOPED_TRACE(c.dToShare);
        auto* pSlider = static_cast<CRangeSlider*>(p->FindWindow(c.nSlider));
        const wxString strBefore = editText(c.nFrom);
        // The share becomes a pixel position: 0.67 of a 300 pixel slider is 201. A share of -0.1
        // lies left of the slider, so the thumb ends at its left end.
        DragSliderThumb(pSlider, c.bLeft, int(pSlider->GetClientSize().x * c.dToShare));
        double dFrom = 0, dTo = 0;
        pSlider->GetRange(dFrom, dTo);
        EXPECT_NE(editText(c.nFrom), strBefore);
        // The edits show the bound rounded down to half a percent: 66.8 * 2 = 133.6, floor 133,
        // half of it 66.5, shown as "66.50 %".
        EXPECT_EQ(editText(c.nFrom), wxString::Format("%0.2f %%", std::floor(dFrom * 2) / 2));
        EXPECT_EQ(editText(c.nTo), wxString::Format("%0.2f %%", std::floor(dTo * 2) / 2));
    }
    EXPECT_EQ(editText(IDC_HR_BEST_FROM), "0.00 %");
    double dFrom = 0, dTo = 0;
    static_cast<CRangeSlider*>(p->FindWindow(IDC_HR_EQUITY_SLIDER))->GetRange(dFrom, dTo);
    // Against QhQd on 2c3d8h the overpairs win about 91 %, the rest at most 30 %: a span from 55-80 % to
    // 100 % keeps exactly AA and KK.
    ASSERT_GT(dFrom, 55.0);
    ASSERT_LT(dFrom, 80.0);
    // The page's own value is the rounded one from the edit, not the slider's raw position.
    EXPECT_DOUBLE_EQ(CEquityPageDriver(*p).Spans()[0], std::floor(dFrom * 2) / 2);
    Click(p->FindWindow(IDC_HR_GROUP_FIRST + 1));
    static_cast<wxChoice*>(p->FindWindow(IDC_HR_METHOD))->SetSelection(CHandRangeEditModel::METHOD_OVERWRITE);
    Click(p->FindWindow(IDC_HR_GO));
    ASSERT_TRUE(WaitFor([&] { return !p->IsLongRunActive(); }, 20000));
    // JJ, AKs and AQs trail the queens on this board and fall below the span.
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(1)), Classes("AA,KK"));
}

} // namespace
