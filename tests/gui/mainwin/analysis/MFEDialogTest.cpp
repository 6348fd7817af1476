/*
 * Drives the window for equities over multiple flops through the real main window: ranges are
 * typed into its rows, Ctrl+F opens the dialog, and mouse clicks evaluate, sort and export. A
 * fixture holds the open dialog and the helpers for these steps, and its tests compare the rows
 * with direct engine calls, with the written CSV file or with the text of the averages line. Open
 * has to succeed before the other helpers run, because they use the stored dialog pointer
 * unchecked. The chosen flop filter sits in the shared profile, so it is cleared after each test.
 */
#include "tests/gui/mainwin/MainWindowTestSupport.h"

#include "analysis/MFEDialog.h"
#include "analysis/model/FlopFilterPoolEntry.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "core/engine/EquityCalculation.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/analysis/FlopFilterTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/filedlg.h>
#include <wx/headerctrl.h>

namespace {

// Keeps a plain pointer to the modeless dialog and does not own it through a smart pointer: the
// window goes away through Destroy, and the pointer must be set to null when a test destroys the
// window itself.
class MFEDialogTest : public CMainFrameFixture
{
  protected:
    void SetUp() override
    {
        CMainFrameFixture::SetUp();
        m_pFrame->Move(0, 0);
        HandlePendingEvents();
    }
    void TearDown() override
    {
        // The dialog goes before the frame. Destroy on a top-level window is deferred by
        // wxWidgets, so the pending events are handled before the base class tears down the rest.
        if (m_pDialog)
            m_pDialog->Destroy();
        HandlePendingEvents();
        EXPECT_TRUE(ApplicationWindowContext().Store().WriteString("FlopFilter", "CurrentFlopFilterMFE", ""));
        CMainFrameFixture::TearDown();
    }

    // Types the ranges into the rows from nFirstRow on and opens the window with Ctrl+F.
    CMFEDialog* Open(const std::vector<const char*>& ranges, int nFirstRow = 0)
    {
        // Ranges fill consecutive rows: with nFirstRow 4 and two ranges, rows 4 and 5 are typed
        // into. An empty list types nothing and just sends the shortcut.
        int nRow = nFirstRow;
        for (const char* pszRange : ranges) {
            EXPECT_TRUE(ClickIntoField(Rows().Range(size_t(nRow++))));
            TypeKeys(pszRange);
        }
        PressKey('f', wxMOD_CONTROL);
        // A timeout is not reported here; the search below then yields null, which callers catch
        // with ASSERT_NE.
        WaitFor([&] { return FindDialog() != nullptr; }, kEventLimit);
        m_pDialog = FindDialog();
        if (m_pDialog) {
            // Puts the dialog against the right edge of the display, while the frame stands at the
            // top left. On a display 1920 wide, a dialog 800 wide gets x = 1120.
            m_pDialog->Move(wxGetDisplaySize().x - m_pDialog->GetSize().x, 0);
            m_pDialog->Raise();
            HandlePendingEvents();
        }
        return m_pDialog;
    }
    static CMFEDialog* FindDialog()
    {
        // Takes the first match in the list of top-level windows, so an earlier dialog must be
        // gone before another is opened.
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pDialog = dynamic_cast<CMFEDialog*>(pWindow))
                return pDialog;
        return nullptr;
    }
    // The flop-filter entry chosen, with the filter of trips of deuces: four flops, one of the distinct
    // table.
    void ChooseDeuceTrips()
    {
        // A failing ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(StoreDeuceTripsFilter());
        auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(m_pDialog->FindWindow(IDC_MFE_FLOP_SET));
        // The flop-filter entry is the last one in the list, whatever number of flop sets precedes
        // it.
        pSets->SetSelection(static_cast<int>(pSets->GetCount()) - 1);
        // In wxWidgets, setting a selection from code sends no event, so the one a user's choice
        // would cause is sent by hand.
        wxCommandEvent chosen(wxEVT_COMBOBOX, IDC_MFE_FLOP_SET);
        pSets->GetEventHandler()->ProcessEvent(chosen);
    }
    void Evaluate()
    {
        ClickWindow(m_pDialog->FindWindow(IDC_MFE_EVALUATE));
        // The button being enabled again is the sign that the run has ended. This helper therefore
        // suits only a window that can compute.
        EXPECT_TRUE(WaitFor([&] { return m_pDialog->FindWindow(IDC_MFE_EVALUATE)->IsEnabled(); }, 300000));
    }
    // Clicks the header of a result column through the X server.
    void ClickColumn(int nColumn)
    {
        auto* pList = dynamic_cast<COwnerdrawedListCtrl*>(m_pDialog->FindWindow(IDC_MFE_LIST));
        // Left edge of the column, as the sum of the widths before it. With widths 60, 80 and 100,
        // column 2 starts at 140 and is clicked at 140 + 50 = 190.
        int x = 0;
        for (int n = 0; n < nColumn; ++n)
            x += pList->GetColumnWidth(n);
        wxWindow* pHeader = pList->GetHeader();
        ClickWindow(pHeader, wxMOUSE_BTN_LEFT,
                    wxPoint(x + pList->GetColumnWidth(nColumn) / 2, pHeader->GetSize().y / 2));
    }
    std::vector<std::string> Flops() const
    {
        std::vector<std::string> flops;
        for (const MultipleFlopEquityRow& row : m_pDialog->GetRows())
            flops.push_back(row.strFlop);
        return flops;
    }
    CMFEDialog* m_pDialog = nullptr;
};

TEST_F(MFEDialogTest, HeadsUpEvaluatesExactlySortsAndExports)
{
    ASSERT_NE(Open({"AhAd", "KK, QQ"}), nullptr);
    // The hero's range first, the other with one blank after each comma.
    EXPECT_EQ(m_pDialog->GetCalculationRanges()[0], "AdAh"); // the main window writes its normal form
    EXPECT_EQ(m_pDialog->GetCalculationRanges()[1], "KK, QQ");
    EXPECT_EQ(m_pDialog->GetCalculationRanges()[2], "");
    EXPECT_GE(m_pDialog->GetFlopSets().GetFileSetCount(), 7);
    EXPECT_FALSE(m_pDialog->FindWindow(IDC_MFE_SAVE)->IsEnabled());
    ChooseDeuceTrips();
    EXPECT_TRUE(m_pDialog->FindWindow(IDC_MFE_FLOP_FILTER)->IsEnabled());
    Evaluate();
    // Compares the order too: this is the sequence before any column is sorted.
    ASSERT_EQ(Flops(), (std::vector<std::string>{"2d2h2s", "2d2h2c", "2d2s2c", "2h2s2c"}));
    auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(m_pDialog->FindWindow(IDC_MFE_FLOP_SET));
    EXPECT_EQ(pSets->GetString(static_cast<unsigned>(pSets->GetSelection())),
              "use flop filter (4 flops)"); // follows the stored filter
    // Each row is the engine's exact result on its flop.
    for (const MultipleFlopEquityRow& row : m_pDialog->GetRows()) {
        // Index 0 is the hero, as in the order of the ranges passed. Loss is what win and tie
        // leave of 100: 90 and 1 give 9.
        double adEquity[2] = {}, adWin[2] = {}, adTie[2] = {};
        ASSERT_EQ(CalculateEquity({"AdAh", "KK, QQ"}, row.strFlop, 0, adEquity, adWin, adTie, nullptr,
                                  nullptr, 2, nullptr),
                  0);
        EXPECT_DOUBLE_EQ(row.dEquity, adEquity[0]) << row.strFlop;
        EXPECT_DOUBLE_EQ(row.dLoss, 100 - adWin[0] - adTie[0]) << row.strFlop;
    }
    EXPECT_TRUE(m_pDialog->FindWindow(IDC_MFE_SAVE)->IsEnabled());
    SaveWindowShot(m_pDialog, "multiple-flop-equities");

    // Equity ascending, then descending.
    ClickColumn(2);
    // Neighbours may be equal: swapping spades and clubs turns 2d2h2s into 2d2h2c without changing
    // either player's range, so these flops have the same equity.
    for (size_t i = 1; i < m_pDialog->GetRows().size(); ++i)
        EXPECT_LE(m_pDialog->GetRows()[i - 1].dEquity, m_pDialog->GetRows()[i].dEquity);
    ClickColumn(2);
    for (size_t i = 1; i < m_pDialog->GetRows().size(); ++i)
        EXPECT_GE(m_pDialog->GetRows()[i - 1].dEquity, m_pDialog->GetRows()[i].dEquity);

    // The CSV file, its name proposed from the ranges.
    const std::string strPath = GetDataFolder() + "/mfe.csv";
    // The answer is set up before the click on Save, since the file dialog is modal.
    AnswerModalAsUser([&](wxDialog& dialog) {
        auto* pFiles = dynamic_cast<wxFileDialog*>(&dialog);
        ASSERT_NE(pFiles, nullptr);
        EXPECT_EQ(pFiles->GetFilename(), "[AdAh] vs. [KK, QQ].csv");
        EXPECT_TRUE(EnterFileDialogPath(dialog, ToWx(strPath)));
    });
    {
        CMessageBoxRecorder boxes;
        ClickWindow(m_pDialog->FindWindow(IDC_MFE_SAVE));
        EXPECT_EQ(ToUtf8(boxes.GetLastText()),
                  "Multiple flop equities successfully written to file [" + strPath + "]");
    }
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(strPath, lines));
    // One header line and four flops.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Number;Flop;Equity;Win;Tie;Loss");
    // The file follows the order now shown, here equity descending. The number stays that of the
    // row's own zero-based index plus one, so a first row with nIndex 2 is written as 3.
    const MultipleFlopEquityRow& first = m_pDialog->GetRows()[0];
    EXPECT_EQ(lines[1], std::to_string(first.nIndex + 1) + ";" + first.strFlop + ";" +
                            ToUtf8(wxString::Format("%0.2f%%", first.dEquity)) + ";" +
                            ToUtf8(wxString::Format("%0.2f%%", first.dWin)) + ";" +
                            ToUtf8(wxString::Format("%0.2f%%", first.dTie)) + ";" +
                            ToUtf8(wxString::Format("%0.2f%%", first.dLoss)));
    EXPECT_EQ(ApplicationWindowContext().Store().GetString("Global", "DirectoryMFEExport", ""),
              GetDataFolder());
}

// MP2 holds AhKh, MP3 QQ: the flops of the mixed set that hold the ace or the king of hearts have no
// equities; they are left out without a message and the others are all computed.
TEST_F(MFEDialogTest, FlopsSharingACardWithAFixedHandAreSkipped)
{
    ASSERT_NE(Open({"AhKh", "QQ"}, 4), nullptr);
    auto* pSets = dynamic_cast<COwnerdrawedCombobox*>(m_pDialog->FindWindow(IDC_MFE_FLOP_SET));
    // Nothing is chosen here; the test relies on the set selected when the window opens.
    const int nSet = pSets->GetSelection();
    ASSERT_GE(nSet, 0);
    ASSERT_TRUE(pSets->GetString(static_cast<unsigned>(nSet)).StartsWith("Mixed flops"));
    std::vector<std::string> expected;
    // A card is an upper-case rank or digit and a lower-case suit, so the search cannot match
    // across two cards: 2dAh7c is dropped, AdKs7h stays.
    for (const std::string& strFlop : m_pDialog->GetFlopSets().GetFlops(nSet))
        if (strFlop.find("Ah") == std::string::npos && strFlop.find("Kh") == std::string::npos)
            expected.push_back(strFlop);
    // Without a conflicting flop the test would pass without checking any skipping.
    ASSERT_LT(expected.size(), m_pDialog->GetFlopSets().GetFlops(nSet).size()); // some flops conflict
    CMessageBoxRecorder boxes;
    Evaluate();
    EXPECT_TRUE(boxes.GetBoxes().empty()) << ToUtf8(boxes.GetLastText());
    EXPECT_EQ(Flops(), expected);
    for (size_t i = 0; i < m_pDialog->GetRows().size(); ++i) {
        // Indices run without gaps over the rows kept, not over the positions in the full set.
        EXPECT_EQ(m_pDialog->GetRows()[i].nIndex, static_cast<int>(i));
        EXPECT_GT(m_pDialog->GetRows()[i].dEquity, 0.0);
    }
}

// Without a range in any row of the main window, with Hero's alone, or with a range that selects no hand,
// the window has nothing to compute: the averages line says which range is missing or wrong in place of
// figures, Evaluate stays off and a click on it adds no row.
TEST_F(MFEDialogTest, AMissingRangeIsNamedAndNothingIsComputed)
{
    struct Case
    {
        std::vector<const char*> ranges;
        const char* pszLine;
    };
    const Case aCases[] = {
        {{}, "No ranges are given in the main window. Please define a hand range for Hero."},
        {{"AhAd"},
         "Only Hero's range is given in the main window. Please define a hand range for an opponent."},
        {{"AhAd", "JJKK"},
         "The opponent's range \"JJKK\" holds no hand. Please correct it in the main window."},
        {{"JJKK", "AA"}, "Hero's range \"JJKK\" holds no hand. Please correct it in the main window."},
    };
    for (const Case& c : aCases) {
        const size_t nCase = static_cast<size_t>(&c - aCases);
        SCOPED_TRACE("case " + std::to_string(nCase));
        // The main window stays open across the cases, so ranges of the previous case have to be
        // emptied first.
        for (size_t nRow = 0; nRow < 10; ++nRow)
            if (Rows().Range(nRow))
                Rows().Range(nRow)->SetValue("");
        ASSERT_NE(Open(c.ranges), nullptr);
        // With a flop set chosen, the ranges are the only reason left for Evaluate to be off.
        ChooseDeuceTrips();
        wxWindow* pEvaluate = m_pDialog->FindWindow(IDC_MFE_EVALUATE);
        EXPECT_EQ(ToUtf8(m_pDialog->FindWindow(IDC_MFE_AVERAGES)->GetLabel()), c.pszLine);
        EXPECT_FALSE(pEvaluate->IsEnabled());
        CMessageBoxRecorder boxes;
        // Clicked directly, because the Evaluate helper would wait for a button that stays
        // disabled.
        ClickWindow(pEvaluate);
        HandlePendingEvents();
        EXPECT_TRUE(m_pDialog->GetRows().empty());
        EXPECT_EQ(dynamic_cast<COwnerdrawedListCtrl*>(m_pDialog->FindWindow(IDC_MFE_LIST))->GetItemCount(),
                  0);
        EXPECT_EQ(ToUtf8(m_pDialog->FindWindow(IDC_MFE_AVERAGES)->GetLabel()), c.pszLine);
        EXPECT_FALSE(m_pDialog->FindWindow(IDC_MFE_SAVE)->IsEnabled());
        EXPECT_TRUE(boxes.GetBoxes().empty()) << ToUtf8(boxes.GetLastText());
        SaveWindowShot(m_pDialog, ("multiple-flop-equities-missing-range-" + std::to_string(nCase)).c_str());
        m_pDialog->Destroy();
        // Cleared at once so that TearDown does not destroy the window a second time if the wait
        // below fails. The wait keeps the next Open from finding the old dialog.
        m_pDialog = nullptr;
        ASSERT_TRUE(WaitFor([] { return FindDialog() == nullptr; }, kEventLimit));
        HandlePendingEvents();
    }
}

TEST_F(MFEDialogTest, ThreePlayersRunMonteCarlo)
{
    ASSERT_NE(Open({"AhAd", "KK", "QQ"}), nullptr);
    // Application-wide setting, made before the filter is chosen; it reduces the four flops of
    // trips of deuces to one.
    App().m_nFlopFilterDistinct = 1; // one flop: 2d2h2s
    ChooseDeuceTrips();
    Evaluate();
    // Reset ahead of the next ASSERT, which could end the test and leave the setting on for later
    // ones.
    App().m_nFlopFilterDistinct = 0;
    ASSERT_EQ(Flops(), (std::vector<std::string>{"2d2h2s"}));
    double adEquity[3] = {}, adWin[3] = {}, adTie[3] = {};
    ASSERT_EQ(CalculateEquity({"AhAd", "KK", "QQ"}, "2d2h2s", 0, adEquity, adWin, adTie, nullptr, nullptr, 2,
                              nullptr),
              0);
    // 15,000,000 sampled deals: within 0.1 % of the exact equity.
    EXPECT_NEAR(m_pDialog->GetRows()[0].dEquity, adEquity[0], 0.1);
}

} // namespace
