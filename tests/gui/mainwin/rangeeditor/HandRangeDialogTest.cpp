#include "app/MainRowWindows.h"
#include "common/Clipboard.h"
#include "common/ui/MessageBox.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/DefaultDecimals.h"
#include "tests/support/PercentFieldCases.h"
#include "tests/support/WindowTestContext.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace {

TEST_F(HandRangeDialogTest, OpenedFromARowPaintsAndOKGivesTheRangeBack)
{
    CHandRangeDialog* p = OpenRow(7, "QQ+");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetTitle().EndsWith("(BU)"));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("QQ+"));
    // A second open reloads the same window.
    EXPECT_EQ(OpenRow(7, "JJ+"), p);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("JJ+"));

    // A drag from TT to 99 adds both.
    CMatrixDriver(*p).Drag({{4, 4}, {5, 5}});
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("99+"));
    // A press on a class at the current weight erases.
    CMatrixDriver(*p).Drag({{0, 0}});
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("KK-99"));
    // Ctrl right of the diagonal paints the row up to it; Shift on a pair its row and column.
    CMatrixDriver(*p).Drag({{0, 3}}, wxMOD_CONTROL);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("KK-99,AJs+"));
    CMatrixDriver(*p).Drag({{12, 12}}, wxMOD_SHIFT);
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)),
              Classes("KK-99,AJs+,22,A2s,K2s,Q2s,J2s,T2s,92s,82s,"
                      "72s,62s,52s,42s,32s,A2o,K2o,Q2o,J2o,T2o,"
                      "92o,82o,72o,62o,52o,42o,32o"));
    // Undo and Redo follow the stacks.
    wxCommandEvent none;
    Click(p->FindWindow(IDC_HR_UNDO));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("KK-99,AJs+"));
    Click(p->FindWindow(IDC_HR_REDO));
    EXPECT_EQ(p->m_model.m_range.GetGroupRange(0).CountCombos(), 30 + 12 + 6 + 12 * 4 + 12 * 12);

    Click(p->FindWindow(IDOK));
    EXPECT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(7) == nullptr; }));
    CHandRangeBase row;
    row.SetText(ToUtf8(Rows().Range(7)->GetValue()), kNoRankings);
    EXPECT_EQ(row.CountCombos(), 30 + 12 + 6 + 12 * 4 + 12 * 12);
}

TEST_F(HandRangeDialogTest, KeysClearUndoRedoAndTheTextInput)
{
    CHandRangeDialog* p = OpenRow(3, "AA,KK");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->GetTitle().EndsWith("(MP1)"));
    Click(p->FindWindow(IDC_HR_STATUS));
    p->FindWindow(IDC_HR_OPTIONS)->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == p->FindWindow(IDC_HR_OPTIONS); }, kEventLimit);
    auto combos = [&] { return p->m_model.m_range.GetGroupRange(0).CountCombos(); };
    Type("c");
    EXPECT_TRUE(WaitFor([&] { return combos() == 0; }, kEventLimit));
    Type("z");
    EXPECT_TRUE(WaitFor([&] { return combos() == 12; }, kEventLimit));
    Type("r");
    EXPECT_TRUE(WaitFor([&] { return combos() == 0; }, kEventLimit));
    Type("z");
    EXPECT_TRUE(WaitFor([&] { return combos() == 12; }, kEventLimit));
    // S opens the suit pop-up; its button closes it again.
    Type("s");
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Suits() != nullptr; }, kEventLimit));
    Click(p->FindWindow(IDC_HR_SUITS));
    EXPECT_TRUE(WaitFor([&] { return CPopupsDriver(*p).Suits() == nullptr; }, kEventLimit));

    // F3 shows the grouping page with the text input.
    auto* pTabs = dynamic_cast<wxNotebook*>(p->FindWindow(IDC_HR_TAB_HANDRANGE));
    ASSERT_NE(pTabs, nullptr);
    PressKey(WXK_F3);
    EXPECT_TRUE(WaitFor([&] { return pTabs->GetSelection() == 2; }, kEventLimit));
    ClickTab(p, IDC_HR_TAB_SELECTION, 2);
    auto* pText = dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_RANGE_TEXT));
    ASSERT_TRUE(ClickIntoField(pText));
    Type("ra");
    EXPECT_EQ(pText->GetValue(), "ra");
    pText->ChangeValue("");
    Type("qjs");
    EXPECT_EQ(pText->GetValue(), "QJs");
    EXPECT_EQ(combos(), 12); // "s" and the others were typed, not taken as commands
    // Go! adds the text with the method (Add).
    Click(p->FindWindow(IDC_HR_GO));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("KK+,QJs"));

    // A pasted CSV text is converted.
    pText->SetValue("Combo,Weight,EV\nAhKh,0.5,1.2\nQsQd,1,0.3");
    HandlePendingEvents();
    CHandRangeBase pasted;
    pasted.SetText(ToUtf8(pText->GetValue()), kNoRankings);
    EXPECT_EQ(pasted.CountCombos(), 2);
    EXPECT_EQ(pasted.m_dComboWeight[ComboSlot(1, 1, 0, 1)], 50.0);
}

TEST_F(HandRangeDialogTest, WeightControlsStayInStepAndLimitTypedWeights)
{
    CHandRangeDialog* p = OpenRow(0, "");
    ASSERT_NE(p, nullptr);
    auto* pEdit = dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_WEIGHT));
    auto* pSlider = dynamic_cast<wxSlider*>(p->FindWindow(IDC_HR_WEIGHT_SLIDER));
    // Typed key by key over a weight of 40, then the field left with Tab.
    struct TypedCase
    {
        const char* pszTyped;
        double dWeight; // the weight in force afterwards
        bool bTold;     // a message box says the text is no weight
    };
    const TypedCase typedCases[] = {
        {"150", 100, false},                      // "1", "15", then 150 limited to 100
        {"1e308", 100, false},                    // "1e" is no number yet, 1e3 is limited
        {"-5", 0, false},      {"4x", 40, true},  // "4" took 4 for a moment; the refused entry puts back 40
        {"", 40, true},        {"nan", 40, true}, // "n", "na", "nan": never a number
        {"75", 75, false},
    };
    for (const TypedCase& c : typedCases) {
        SCOPED_TRACE(c.pszTyped);
        CWeightDriver(*p).Type("40");
        PressKey(WXK_TAB);
        ASSERT_EQ(p->m_model.m_dWeight, 40.0);
        CMessageBoxRecorder boxes;
        CWeightDriver(*p).Type(c.pszTyped);
        if (!*c.pszTyped)
            PressKey(WXK_DELETE);
        PressKey(WXK_TAB);
        if (c.bTold) {
            ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, kEventLimit));
            EXPECT_EQ(boxes.GetLastText(), "The weight must be a number from 0 to 100.");
        } else {
            HandlePendingEvents();
            EXPECT_TRUE(boxes.GetBoxes().empty()) << boxes.GetLastText();
        }
        EXPECT_EQ(p->m_model.m_dWeight, c.dWeight);
        EXPECT_EQ(pEdit->GetValue(), wxString::Format("%0.0f", c.dWeight));
        EXPECT_EQ(pSlider->GetValue(), 100 - int(c.dWeight));
    }
    // Set at once: a number is a weight limited to 0..100, the field showing the limit; any other text leaves
    // the weight in force and shows the field in red.
    struct Case
    {
        const char* pszTyped;
        double dWeight;
        int nSlider;
        const char* pszShown;
        bool bRefused;
    };
    const Case cases[] = {
        {"35", 35, 65, "35", false},     {"150", 100, 0, "100", false}, {"-5", 0, 100, "0", false},
        {"1e308", 100, 0, "100", false}, {"nan", 100, 0, "nan", true},  {"ab", 100, 0, "ab", true},
        {"", 100, 0, "", true},          {" 0 ", 0, 100, " 0 ", false}, {"35", 35, 65, "35", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTyped);
        pEdit->SetValue(c.pszTyped);
        HandlePendingEvents();
        EXPECT_EQ(p->m_model.m_dWeight, c.dWeight);
        EXPECT_EQ(pSlider->GetValue(), c.nSlider);
        EXPECT_EQ(pEdit->GetValue(), c.pszShown);
        EXPECT_EQ(pEdit->GetForegroundColour() == *wxRED, c.bRefused);
        // Every refused text has the same tip.
        EXPECT_EQ(pEdit->GetToolTipText(), c.bRefused ? "The weight must be a number from 0 to 100." : "");
    }
    // Painting takes the weight.
    CMatrixDriver(*p).Drag({{0, 0}});
    EXPECT_EQ(p->m_model.m_range.GetGroupRange(0).GetClassAverageWeight(0, 0), 35.0);
    CWeightDriver(*p).Type("60");
    EXPECT_EQ(pEdit->GetValue(), "60");
    EXPECT_EQ(pSlider->GetValue(), 40);
    Shot(p, "handrange-weighted");
    // The options menu over the weighted range, pictured by an outside helper that then closes it.
    if (const char* pszDir = std::getenv("BRANTEL_SHOT_DIR")) {
        wxExecute(wxString::Format("sh -c \"sleep 1; import -window root %s/handrange-options-menu.png; "
                                   "xdotool key Escape\"",
                                   pszDir),
                  wxEXEC_ASYNC);
        Click(p->FindWindow(IDC_HR_OPTIONS));
        HandlePendingEvents();
    }
    // A larger window keeps a square matrix of whole cells.
    {
        const CEventWatch resized({wxEVT_SIZE}, [p](wxEvent& event) { return event.GetEventObject() == p; });
        p->SetSize(p->GetSize() + wxSize(200, 260));
        EXPECT_TRUE(resized.Wait()) << "the window never took its new size";
    }
    const wxSize cell = CMatrixDriver(*p).Cell(0, 0)->GetSize();
    EXPECT_EQ(cell.x, cell.y);
    EXPECT_EQ(CMatrixDriver(*p).Cell(12, 12)->GetPosition().x, 12 * (cell.x + 1));
    EXPECT_GT(cell.x, 29);
    Shot(p, "handrange-large");
}

TEST_F(HandRangeDialogTest, WeightArrowsStopAtNoughtAndAHundred)
{
    CHandRangeDialog* p = OpenRow(0, "");
    ASSERT_NE(p, nullptr);
    auto* pEdit = dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_WEIGHT));
    wxWindow* pSpin = p->FindWindow(IDC_HR_SPIN_WEIGHT);
    ASSERT_NE(pSpin, nullptr);
    // The toolkit stacks the arrows, up above down, or sets them side by side, down at the left.
    const auto click = [&](bool bUp) {
        const wxSize size = pSpin->GetSize();
        const wxPoint pt = size.y > size.x ? wxPoint(size.x / 2, bUp ? size.y / 8 : size.y * 7 / 8)
                                           : wxPoint(bUp ? size.x * 3 / 4 : size.x / 4, size.y / 2);
        ClickWindow(pSpin, wxMOUSE_BTN_LEFT, pt);
    };
    struct Case
    {
        const char* pszStart;
        bool bUp;
        double dWeight;
    };
    const Case cases[] = {{"100", true, 100}, {"99", true, 100}, {"0", false, 0},
                          {"1", false, 0},    {"50", true, 51},  {"50", false, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pszStart << (c.bUp ? " up" : " down"));
        CWeightDriver(*p).Type(c.pszStart);
        PressKey(WXK_TAB);
        click(c.bUp);
        ASSERT_TRUE(WaitFor([&] { return p->m_model.m_dWeight == c.dWeight; }, kEventLimit))
            << p->m_model.m_dWeight;
        EXPECT_EQ(pEdit->GetValue(), wxString::Format("%0.0f", c.dWeight));
    }
}

// The PFR and VPIP fields keep a typed end limited to 0-100 once left, as the preflop range dialog does.
TEST_F(HandRangeDialogTest, LeftPercentFieldsShowTheirEndsLimited)
{
    CHandRangeDialog* p = OpenRow(0, "");
    ASSERT_NE(p, nullptr);
    CheckLeftPercentFields(dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_PFR)),
                           dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_VPIP)));
}

TEST_F(HandRangeDialogTest, CancelledNestedWeightsQuestionSendsNothingAndApplyKeepsTheDialog)
{
    CHandRangeDialog* p = OpenRow(1, "AA,KK");
    ASSERT_NE(p, nullptr);
    p->m_model.m_range.UpdateGroupRange("50:AA,KK", 0xFF, 1, 0, 0, kDefaultDecimals);
    p->m_model.m_range.UpdateGroupRange("50:AA", 0xFF00, 2, 1, 0, kDefaultDecimals);
    int nAsked = 0;
    int nAnswer = IDCANCEL;
    SetMessageBoxHook([&](const MessageBoxRequest&) {
        ++nAsked;
        return nAnswer;
    });
    Rows().Range(1)->ChangeValue("AA,KK");
    Click(p->FindWindow(IDC_HR_APPLY));
    EXPECT_EQ(nAsked, 1);
    EXPECT_EQ(Rows().Range(1)->GetValue(), "AA,KK");
    Click(p->FindWindow(IDOK));
    EXPECT_EQ(Dlg().RowWindows().GetHandRangeDialog(1), p); // still open
    nAnswer = IDNO;
    Click(p->FindWindow(IDC_HR_APPLY));
    EXPECT_EQ(Dlg().RowWindows().GetHandRangeDialog(1), p);
    EXPECT_NE(Dlg().GetGroupedRange(1), "");
}

TEST_F(HandRangeDialogTest, BoardChangesReachEveryOpenDialogAlsoAfterAnotherClosedWithOK)
{
    App().m_nCardRemovalEffect = 1;
    CHandRangeDialog* p1 = OpenRow(1, "KK");
    CHandRangeDialog* p0 = OpenRow(0, "AA");
    ASSERT_TRUE(p0 && p1);
    wxCommandEvent ok(wxEVT_BUTTON, IDOK);
    p0->FindWindow(IDOK)->GetEventHandler()->ProcessEvent(ok);
    ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(0) == nullptr; }));
    BoardEntry().Flop()->SetValue("KhKdKc");
    BoardEntry().FlopBox()->SetValue(true);
    EXPECT_TRUE(WaitFor([&] { return p1->m_strBoard == "KhKdKc"; }));
    // KK has no combination left: its cell is drawn disabled, the other cells not.
    std::array<bool, kClassCount> blocked = p1->m_model.MarkBlockedCells(true);
    EXPECT_TRUE(blocked[size_t(ClassIndex(1, 1))]);
    EXPECT_EQ(std::count(blocked.begin(), blocked.end(), true), 1);
    EXPECT_EQ(p1->m_model.m_range.GetGroupSecondRange(0).CountCombos(), 0);
    App().m_nCardRemovalEffect = 0;
}

TEST_F(HandRangeDialogTest, ModalUseReturnsTheText)
{
    CHandRangeDialog dialog(m_pFrame, ApplicationWindowContext());
    dialog.m_nPlayer = 16;
    dialog.m_strRange = "AKs";
    AnswerModal([&](wxDialog&) {
        EXPECT_TRUE(WaitFor([&] { return dialog.IsShownOnScreen(); }, kEventLimit));
        EXPECT_TRUE(dialog.GetTitle().EndsWith("(Player)"));
        EXPECT_FALSE(dialog.FindWindow(IDC_HR_APPLY)->IsEnabled());
        dialog.m_model.LoadRangeText("AKs,QQ");
        PressButton(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    CHandRangeBase range;
    range.SetText(dialog.m_strRange, kNoRankings);
    EXPECT_EQ(Classes(range), Classes("AKs,QQ"));
}

TEST_F(HandRangeDialogTest, PlacementAndSettingsSurviveAReopen)
{
    CHandRangeDialog* p = OpenRow(2, "AA");
    ASSERT_NE(p, nullptr);
    const wxPoint pt(p->GetPosition().x - 7, 33);
    p->Move(pt);
    auto* pMethod = dynamic_cast<wxChoice*>(p->FindWindow(IDC_HR_METHOD));
    pMethod->SetSelection(2);
    HandlePendingEvents();
    Click(p->FindWindow(IDCANCEL));
    ASSERT_TRUE(WaitFor([&] { return Dlg().RowWindows().GetHandRangeDialog(2) == nullptr; }));
    // Reopened without moving it away.
    Rows().Range(2)->ChangeValue("KK");
    wxCommandEvent open(wxEVT_BUTTON, IDC_RANGE_SELECT + 2);
    Dlg().GetEventHandler()->ProcessEvent(open);
    p = Dlg().RowWindows().GetHandRangeDialog(2);
    ASSERT_NE(p, nullptr);
    HandlePendingEvents();
    EXPECT_EQ(p->GetPosition(), pt);
    EXPECT_EQ(dynamic_cast<wxChoice*>(p->FindWindow(IDC_HR_METHOD))->GetSelection(), 2);
}

TEST_F(HandRangeDialogTest, CardRemovalSwitchedElsewhereReachesOpenDialogs)
{
    App().m_nCardRemovalEffect = 0;
    CHandRangeDialog* p = OpenRow(1, "KK");
    ASSERT_NE(p, nullptr);
    BoardEntry().Flop()->SetValue("KhKdKc");
    BoardEntry().FlopBox()->SetValue(true);
    ASSERT_TRUE(WaitFor([&] { return p->m_strBoard == "KhKdKc"; }));
    EXPECT_EQ(p->m_model.m_range.GetGroupSecondRange(0).CountCombos(), 6); // display off: nothing removed
    wxCommandEvent toggle(wxEVT_MENU, ID_CARD_REMOVAL);
    m_pFrame->ProcessWindowEvent(toggle);
    EXPECT_TRUE(WaitFor([&] { return p->m_model.m_range.GetGroupSecondRange(0).CountCombos() == 0; }));
    App().m_nCardRemovalEffect = 0;
}

// The switch in one range window reaches the other open one and the main window's status bar, and back.
TEST_F(HandRangeDialogTest, CardRemovalSwitchedInOneRangeWindowReachesTheOthersAndTheStatusBar)
{
    App().m_nCardRemovalEffect = 0;
    CHandRangeDialog* pKings = OpenRow(1, "KK");
    CHandRangeDialog* pAces = OpenRow(2, "AA");
    ASSERT_TRUE(pKings && pAces);
    BoardEntry().Flop()->SetValue("KhKdKc");
    BoardEntry().FlopBox()->SetValue(true);
    ASSERT_TRUE(WaitFor([&] { return pKings->m_strBoard == "KhKdKc"; }));
    const auto kingsLeft = [&] { return pKings->m_model.m_range.GetGroupSecondRange(0).CountCombos(); };
    const auto statusText = [&] { return m_pFrame->GetStatusBar()->GetStatusText(1); };
    ASSERT_EQ(kingsLeft(), 6);
    ASSERT_EQ(statusText(), "Display card removal is OFF");

    wxCommandEvent toggle(wxEVT_MENU, ID_HR_CARD_REMOVAL);
    pAces->ProcessWindowEvent(toggle);
    EXPECT_EQ(App().m_nCardRemovalEffect, 1);
    EXPECT_EQ(kingsLeft(), 0); // every KK holds one of the three kings on the board
    EXPECT_EQ(statusText(), "Display card removal is ON");

    pKings->ProcessWindowEvent(toggle);
    EXPECT_EQ(App().m_nCardRemovalEffect, 0);
    EXPECT_EQ(kingsLeft(), 6);
    EXPECT_EQ(statusText(), "Display card removal is OFF");
}

// "Text input": clipboard text that is not UTF-8 gets the main window's message instead of pasting
// nothing, and a text that selects no hand (junk, control characters) says so on "Go!" and leaves the
// range as it was.
TEST_F(HandRangeDialogTest, TextInputSaysWhatItCannotRead)
{
    CHandRangeDialog* p = OpenRow(4, "AA,KK");
    ASSERT_NE(p, nullptr);
    // The grouping page holds the selection pages, the text input among them.
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
    ClickTab(p, IDC_HR_TAB_SELECTION, 2);
    auto* pText = dynamic_cast<wxTextCtrl*>(p->FindWindow(IDC_HR_RANGE_TEXT));
    ASSERT_NE(pText, nullptr);
    {
        ASSERT_TRUE(PutClipboardTextBytes("QQ+\xC3"));
        CMessageBoxRecorder recorder;
        ASSERT_TRUE(ClickIntoField(pText));
        PressKey('v', wxMOD_CONTROL);
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        EXPECT_EQ(recorder.GetLastText(), kUnreadableClipboardText);
        EXPECT_EQ(pText->GetValue(), "");
    }
    int nRefusedOnGo = 0;
    for (const char* pszJunk : {"\x01\x02\x03", ",,,", "@@@", "\x7F"}) {
        SCOPED_TRACE(ToWx(pszJunk));
        pText->SetValue(wxString::FromUTF8(pszJunk));
        HandlePendingEvents();
        if (!p->FindWindow(IDC_HR_GO)->IsEnabled())
            continue; // not taken as a range at all
        CMessageBoxRecorder recorder;
        Click(p->FindWindow(IDC_HR_GO));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_EQ(recorder.GetLastText(), CHandRangeDialog::kNoHandsInText);
        EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA,KK"));
        ++nRefusedOnGo;
    }
    EXPECT_GT(nRefusedOnGo, 0); // texts that pass the token check yet name no hand exist
}

} // namespace
