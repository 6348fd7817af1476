#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/HandRangeDrivers.h"

#include "controls/TreeCtrlEx.h"
#include "platform/ui/RangeSlider.h"
#include "rangetools/RangeHighlighterDialog.h"
#include "rangetools/SuitsDialogWindow.h"
#include "tests/support/WindowManager.h"

namespace {

using HandRangeSuitsTest = HandRangeDialogTest;

// The combinations of a class as card texts.
std::set<std::string> Combos(CHandRangeBase& range)
{
    std::set<std::string> combos;
    for (const std::string& strCombo : [&] {
             std::vector<std::string> items;
             std::string strText = range.GetText(3, kDefaultDecimals);
             size_t nStart = 0;
             for (size_t nComma; (nComma = strText.find(',', nStart)) != std::string::npos;
                  nStart = nComma + 1)
                 items.push_back(strText.substr(nStart, nComma - nStart));
             if (nStart < strText.size())
                 items.push_back(strText.substr(nStart));
             return items;
         }())
        combos.insert(strCombo.substr(strCombo.find(':') + 1));
    return combos;
}

TEST_F(HandRangeSuitsTest, TickedPairsRestrictAClassClick)
{
    CHandRangeDialog* p = OpenRow(7, "");
    ASSERT_NE(p, nullptr);
    Click(p->FindWindow(IDC_HR_SUITS));
    CSuitsDialogWindow* pPopup = CPopupsDriver(*p).Suits();
    ASSERT_NE(pPopup, nullptr);
    EXPECT_TRUE(WaitFor([&] { return pPopup->IsShown(); }));
    EXPECT_TRUE(pPopup->AreAllSuitCombosChecked());
    EXPECT_EQ(pPopup->GetTitle(), " Suit selection");
    // Right beside the button, top aligned.
    const wxRect button = p->FindWindow(IDC_HR_SUITS)->GetScreenRect();
    EXPECT_NEAR(pPopup->GetScreenPosition().y, button.y, 40); // the window manager's frame may differ
    EXPECT_GE(pPopup->GetScreenPosition().x, button.GetRight() - 10);
    // It covers none of the dialog's buttons.
    for (int nId : {int(IDC_HR_CLEAR), int(IDC_HR_INVERT), int(IDC_HR_UNDO), int(IDC_HR_REDO),
                    int(IDC_HR_TIMER), int(IDC_HR_OPTIONS), int(IDOK), int(IDCANCEL), int(IDC_HR_APPLY)})
        EXPECT_FALSE(pPopup->GetScreenRect().Intersects(p->FindWindow(nId)->GetScreenRect())) << nId;

    // The spade group off: every pair with a spade unticked; a drag across the club row unticks it too.
    Click(pPopup->FindWindow(CSuitsDialogWindow::IDC_SUITS_SPADES));
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(pPopup->IsSuitComboChecked(2, i));
        EXPECT_FALSE(pPopup->IsSuitComboChecked(i, 2));
    }
    EXPECT_TRUE(pPopup->IsSuitComboChecked(0, 1));
    wxUIActionSimulator simulator;
    auto centre = [&](int r, int c) {
        wxWindow* pPair = pPopup->FindWindow(CSuitsDialogWindow::GetPairId(r, c));
        return pPair->GetScreenRect().GetPosition() + pPair->GetSize() / 2;
    };
    simulator.MouseMove(centre(3, 0));
    HandlePendingEvents();
    simulator.MouseDown();
    HandlePendingEvents();
    simulator.MouseMove(centre(3, 1));
    HandlePendingEvents();
    simulator.MouseMove(centre(3, 3));
    HandlePendingEvents();
    simulator.MouseUp();
    HandlePendingEvents();
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(pPopup->IsSuitComboChecked(3, c)) << c;
    Shot(p, "handrange-suits", pPopup->GetSize().y);

    // AKo now takes only the pairs left: the ace (first card, the column) not a spade, the king (second
    // card, the row) a diamond or a heart, suits differing.
    p->Raise();
    HandlePendingEvents();
    CMatrixDriver(*p).Drag({{1, 0}});
    EXPECT_EQ(Combos(p->m_model.m_range.GetGroupRange(0)),
              (std::set<std::string>{"AcKd", "AcKh", "AdKh", "AhKd"}));

    // "&Suits" again closes it; all classes paint whole again.
    Click(p->FindWindow(IDC_HR_SUITS));
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Suits() == nullptr; }));
    CMatrixDriver(*p).Drag({{0, 0}});
    EXPECT_EQ(p->m_model.m_range.GetGroupRange(0).CountCombos(), 4 + 6);
}

// (Minimising needs a window manager, which the test display lacks.)
TEST_F(HandRangeSuitsTest, PopupFollowsTheDialogAndClosesByItsCloseBox)
{
    CHandRangeDialog* p = OpenRow(7, "");
    ASSERT_NE(p, nullptr);
    Click(p->FindWindow(IDC_HR_SUITS));
    CSuitsDialogWindow* pPopup = CPopupsDriver(*p).Suits();
    ASSERT_NE(pPopup, nullptr);
    const wxPoint before = pPopup->GetScreenPosition();
    p->Move(p->GetPosition() - wxPoint(60, 0));
    EXPECT_TRUE(WaitFor([&] { return pPopup->GetScreenPosition().x <= before.x - 50; }, kEventLimit));
    // The close box of the pop-up closes it.
    pPopup->Close();
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Suits() == nullptr; }));
}

} // namespace

namespace {

TEST_F(HandRangeSuitsTest, PercentSliderUnderTheMatrixSelectsTheRankingBand)
{
    CHandRangeDialog* p = OpenRow(7, "");
    ASSERT_NE(p, nullptr);
    auto* pSlider = static_cast<CRangeSlider*>(p->FindWindow(IDC_HR_PERCENT_SLIDER));
    ASSERT_NE(pSlider, nullptr);
    // Under the matrix, as wide as the dialog's content.
    EXPECT_GT(pSlider->GetScreenRect().y, CMatrixDriver(*p).Cell(12, 0)->GetScreenRect().GetBottom());
    ASSERT_TRUE(pSlider->IsEnabled());
    // Dragging the right thumb to the middle selects the top half of the ranking.
    DragSliderThumb(pSlider, false, pSlider->GetClientSize().x / 2);
    double dFrom = 0, dTo = 0;
    pSlider->GetRange(dFrom, dTo);
    EXPECT_NEAR(dTo, 50.0, 5.0);
    EXPECT_DOUBLE_EQ(p->m_model.m_dPercentTo, dTo);
    // The band holds about that share of the 1,326 hands and the edit shows its end.
    EXPECT_NEAR(p->m_model.m_range.GetGroupRange(0).CountCombos() * 100.0 / 1326, dTo, 3.0);
    EXPECT_EQ(static_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_VPIP))->GetValue(),
              wxString::Format("%0.1f %%", dTo));
    EXPECT_TRUE(p->FindWindow(IDC_HR_UNDO)->IsEnabled());
    // A range that is no band of the ranking disables it.
    CMatrixDriver(*p).Drag({{12, 0}});
    EXPECT_FALSE(pSlider->IsEnabled());
}

// Both pop-ups hide while the dialog is minimised and come back when it is restored, as a window manager
// minimises and restores it.
TEST_F(HandRangeSuitsTest, PopupsHideWhileTheDialogIsMinimised)
{
    // Each step waits for the window manager's answer; the limits only end a run where it never comes.
    const CWindowManager manager;
    ASSERT_TRUE(manager.IsRunning()) << "openbox and xdotool are needed";
    CHandRangeDialog* p = OpenRow(7, "KK,AKs");
    ASSERT_NE(p, nullptr);
    const CPopupsDriver popups(*p);
    const auto shown = [](wxWindow* pPopup) { return pPopup && pPopup->IsShownOnScreen(); };
    unsigned long nDialog = 0;
    ASSERT_TRUE(WaitFor([&] { return (nDialog = CWindowManager::FindWindow(p)) != 0; }, kEventLimit));
    // Its buttons are clicked once the manager holds the window in its frame (framing moves it).
    ASSERT_TRUE(WaitFor([&] { return CWindowManager::IsFramed(p); }, kEventLimit));
    Click(p->FindWindow(IDC_HR_TIMER));
    ASSERT_TRUE(WaitFor([&] { return shown(popups.Highlighter()); }, kEventLimit));
    Click(p->FindWindow(IDC_HR_SUITS));
    ASSERT_TRUE(WaitFor([&] { return shown(popups.Suits()); }, kEventLimit));
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        ASSERT_TRUE(CWindowManager::Minimise(nDialog));
        EXPECT_TRUE(WaitFor([&] { return p->IsIconized(); }, kEventLimit));
        EXPECT_TRUE(WaitFor([&] { return !popups.Suits()->IsShown() && !popups.Highlighter()->IsShown(); },
                            kEventLimit));
        ASSERT_TRUE(CWindowManager::Activate(nDialog));
        EXPECT_TRUE(WaitFor([&] { return !p->IsIconized(); }, kEventLimit));
        EXPECT_TRUE(
            WaitFor([&] { return shown(popups.Suits()) && shown(popups.Highlighter()); }, kEventLimit));
    }
    Shot(p, "handrange-restored", 260);
}

} // namespace

namespace {

TEST_F(HandRangeSuitsTest, HighlighterShowsWeightedSamplesUntilStopAndClose)
{
    CHandRangeDialog* p = OpenRow(7, "KK,AKs");
    ASSERT_NE(p, nullptr);
    Click(p->FindWindow(IDC_HR_TIMER));
    CRangeHighlighterDialog* pHighlighter = CPopupsDriver(*p).Highlighter();
    ASSERT_NE(pHighlighter, nullptr);
    EXPECT_TRUE(WaitFor([&] { return pHighlighter->IsShown(); }));
    EXPECT_EQ(pHighlighter->GetTitle(), "Range highlighter");
    const wxRect button = p->FindWindow(IDC_HR_TIMER)->GetScreenRect();
    EXPECT_GE(pHighlighter->GetScreenPosition().y, button.GetBottom() - 40); // a frame may shift it
    EXPECT_EQ(pHighlighter->GetScreenRect().x + pHighlighter->GetSize().x / 2, button.x + button.width / 2);
    // Paced at the fastest pace: samples arrive on their own; cells outside the range are hidden and
    // KK at weight 100 always shows.
    EXPECT_TRUE(WaitFor([&] { return CMatrixDriver(*p).Cell(12, 0)->IsHidden(); }, kEventLimit));
    EXPECT_FALSE(CMatrixDriver(*p).Cell(1, 1)->IsHidden());

    // One-click mode: the button sends one sample per click; the pace controls are off.
    Click(pHighlighter->FindWindow(CRangeHighlighterDialog::IDC_HL_ONE_CLICK));
    EXPECT_FALSE(pHighlighter->FindWindow(CRangeHighlighterDialog::IDC_HL_SLIDER)->IsEnabled());
    EXPECT_TRUE(pHighlighter->FindWindow(CRangeHighlighterDialog::IDC_HL_NEXT)->IsEnabled());
    Shot(p, "handrange-highlighter", pHighlighter->GetSize().y + 10);
    Click(pHighlighter->FindWindow(CRangeHighlighterDialog::IDC_HL_NEXT));
    EXPECT_TRUE(CMatrixDriver(*p).Cell(12, 0)->IsHidden());

    // "Stop && Close": the normal matrix again, the mode kept for the next time.
    Click(pHighlighter->FindWindow(CRangeHighlighterDialog::IDC_HL_STOP));
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Highlighter() == nullptr; }));
    EXPECT_FALSE(CMatrixDriver(*p).Cell(12, 0)->IsHidden());
    EXPECT_EQ(App().m_pIniProfile->GetInt("RangeHighlighter", "UseOneClilckButton", 0), 1);
    App().m_pIniProfile->WriteInt("RangeHighlighter", "UseOneClilckButton", 0);
}

} // namespace

namespace {

// The same cursor object (a window keeps a shared copy of the cursor it is given).
bool SameCursor(const wxCursor& a, const wxCursor& b)
{
    return a.GetRefData() == b.GetRefData();
}

TEST_F(HandRangeSuitsTest, CtrlOverPairSuitedAndOffsuitCellsShowsThreeCursors)
{
    CHandRangeDialog* p = OpenRow(7, "");
    ASSERT_NE(p, nullptr);
    wxUIActionSimulator simulator;
    simulator.KeyDown(WXK_CONTROL);
    HandlePendingEvents();
    struct Case
    {
        int r, c, nKind;
    };
    for (const Case& k : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{5, 5, 0}}) {
        simulator.MouseMove(CMatrixDriver(*p).CellCentre(k.r, k.c) + wxPoint(1, 1));
        HandlePendingEvents();
        simulator.MouseMove(CMatrixDriver(*p).CellCentre(k.r, k.c));
        HandlePendingEvents();
        EXPECT_TRUE(SameCursor(CMatrixDriver(*p).Cell(k.r, k.c)->GetCursor(),
                               CHandRangeMatrix::GetCtrlCursor(k.nKind)))
            << k.r << k.c;
    }
    simulator.KeyUp(WXK_CONTROL);
    HandlePendingEvents();
    simulator.MouseMove(CMatrixDriver(*p).CellCentre(0, 1) + wxPoint(2, 2));
    HandlePendingEvents();
    EXPECT_FALSE(CMatrixDriver(*p).Cell(0, 1)->GetCursor().IsOk());
    // The three cursors differ.
    EXPECT_FALSE(SameCursor(CHandRangeMatrix::GetCtrlCursor(0), CHandRangeMatrix::GetCtrlCursor(1)));
    EXPECT_FALSE(SameCursor(CHandRangeMatrix::GetCtrlCursor(1), CHandRangeMatrix::GetCtrlCursor(2)));
}

} // namespace

namespace {

TEST_F(HandRangeSuitsTest, CtrlAndShiftOverTheRangeTreeShowAddAndRemoveCursors)
{
    CHandRangeDialog* p = OpenRow(7, "");
    ASSERT_NE(p, nullptr);
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 0);
    wxWindow* pTree = &CRangeTreeDriver(*p).Tree();
    const wxPoint ptTree = pTree->GetScreenRect().GetPosition() + wxPoint(40, 30);
    // The window under the pointer: the tree or its drawing child.
    auto cursorThere = [&] {
        wxWindow* pUnder = wxFindWindowAtPoint(ptTree);
        return pUnder ? pUnder->GetCursor() : wxNullCursor;
    };
    struct Case
    {
        std::vector<int> keys;
        int nKind; // -1: the default cursor
    };
    for (const Case& k :
         {Case{{WXK_CONTROL}, 3}, Case{{WXK_SHIFT}, 3}, Case{{WXK_CONTROL, WXK_SHIFT}, 4}, Case{{}, -1}}) {
        wxUIActionSimulator simulator;
        for (int nKey : k.keys)
            simulator.KeyDown(nKey);
        HandlePendingEvents();
        simulator.MouseMove(ptTree + wxPoint(1, 1));
        HandlePendingEvents();
        simulator.MouseMove(ptTree);
        HandlePendingEvents();
        if (k.nKind < 0)
            EXPECT_FALSE(cursorThere().IsOk());
        else
            EXPECT_TRUE(SameCursor(cursorThere(), CHandRangeMatrix::GetCtrlCursor(k.nKind))) << k.keys.size();
        for (int nKey : k.keys)
            simulator.KeyUp(nKey);
        HandlePendingEvents();
    }
    EXPECT_FALSE(SameCursor(CHandRangeMatrix::GetCtrlCursor(3), CHandRangeMatrix::GetCtrlCursor(4)));
}

} // namespace
