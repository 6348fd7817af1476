#include "analysis/FlopFilterDialog.h"
#include "analysis/FlopRankButton.h"
#include "analysis/model/FlopFilterPool.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/CheckSK.h"
#include "controls/NameInputDialog.h"
#include "platform/base/FileIO.h"
#include "platform/ui/WxText.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/analysis/model/FlopReference.h"
#include "tests/gui/analysis/RankDrag.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

namespace {

// The window shown modeless over a hidden frame, as the main window opens it, with the known cards AhKd.
class CFlopFilterDialogTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ResetSettings();
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "Brantel", wxPoint(0, 0), wxSize(200, 100));
        m_pDialog = new CFlopFilterDialog(m_pFrame, TestWindowContext());
        m_pDialog->m_strPlayerCards = "AhKd";
        m_pDialog->Show();
        m_pDialog->Raise();
        WaitFor([&] { return m_pDialog->IsShownOnScreen(); }, kEventLimit);
        HandlePendingEvents();
    }
    void TearDown() override
    {
        m_pDialog->Destroy();
        m_pFrame->Destroy();
        HandlePendingEvents();
        ResetSettings();
    }

    // No stored filter, both switches off, 50 flops listed as text.
    static void ResetSettings()
    {
        CIniProfile& profile = TestWindowContext().Store();
        profile.WriteString("FlopFilter", "CurrentFlopFilter", "");
        profile.WriteInt("Global", "FlopFilterDistinct", 0);
        profile.WriteInt("Global", "FlopFilterWheels", 0);
        CAppSettings& settings = TestWindowContext().Settings();
        settings.m_nFlopFilterDistinct = 0;
        settings.m_nFlopFilterWheels = 0;
        settings.m_nFlopFilterShowNumOfFlops = 0;
        settings.m_nFlopFilterDrawingOption = 1;
        settings.m_nFlopFilterShowPercentages = 0;
    }

    CCheckSK* Box(int nId) { return dynamic_cast<CCheckSK*>(m_pDialog->FindWindow(nId)); }
    CFlopRankButton* Rank(int nId) { return dynamic_cast<CFlopRankButton*>(m_pDialog->FindWindow(nId)); }
    // The number a box shows, in brackets.
    std::string Shown(int nId) { return ToUtf8(Box(nId)->GetValueText()); }
    static std::string Count(int n) { return "(" + std::to_string(n) + ")"; }

    // A drag across rank buttons; returns how often the flop list was built while the button was held.
    int DragAcrossRanks(int nFirstId, int nLastId)
    {
        const int nBuilds = m_pDialog->GetFlopListBuildCount();
        int nHeld = 0;
        DragAcross(*m_pDialog, nFirstId, nLastId,
                   [&] { nHeld = m_pDialog->GetFlopListBuildCount() - nBuilds; });
        return nHeld;
    }

    // Leaves only the trips of A and K: with Ah and Kd known, AdAsAc and KhKsKc.
    void ChooseTwoTrips()
    {
        ClickWindow(Box(IDC_FF_UNPAIRED));
        ClickWindow(Box(IDC_FF_PAIRED));
        DragAcrossRanks(IDC_FF_TRIPS_RANKS + 2, IDC_FF_TRIPS_RANKS + 12);
    }

    wxFrame* m_pFrame = nullptr;
    CFlopFilterDialog* m_pDialog = nullptr;
};

// Every box shows what the reference model counts with the known cards AhKd.
TEST_F(CFlopFilterDialogTest, BoxesShowTheBruteForceCounts)
{
    auto pTable = std::make_unique<FlopTable>();
    BuildFlopTable(*pTable);
    pTable->m_bKnownCard[1] = pTable->m_bKnownCard[4] = 1; // Ah, Kd
    for (int nOption = 0; nOption < kFlopFilterOptionCount; ++nOption) {
        // Nothing stored: every other group of a block lets every flop of its kind through, so a box counts
        // the flops of its own option.
        const int nExpected = CountMarkedFlops(flopref::ReferenceMask(*pTable, nOption));
        EXPECT_EQ(Shown(GetFlopFilterOptionControlId(nOption)), Count(nExpected)) << nOption;
    }
    // Three different ranks from A (3 cards left), K (3) and eleven ranks of 4 cards.
    EXPECT_EQ(Shown(IDC_FF_UNPAIRED), Count(16236));
    EXPECT_EQ(m_pDialog->GetModel().GetSelectedCount(), 19600);
}

// The distinct flops ignore the known cards: 1,430 unpaired, 312 paired, 13 trips. The switch reaches the
// application with OK only.
TEST_F(CFlopFilterDialogTest, DistinctSwitchCountsClassesAndReachesTheApplicationOnOk)
{
    ClickWindow(Box(IDC_FF_DISTINCT));
    EXPECT_EQ(Shown(IDC_FF_UNPAIRED), Count(1430));
    EXPECT_EQ(Shown(IDC_FF_PAIRED), Count(312));
    EXPECT_EQ(Shown(IDC_FF_TRIPS), Count(13));
    EXPECT_EQ(m_pDialog->GetModel().GetSelectedCount(), 1755);
    auto* pInfo = dynamic_cast<wxRichTextCtrl*>(m_pDialog->FindWindow(IDC_FF_INFO));
    ASSERT_NE(pInfo, nullptr);
    EXPECT_TRUE(pInfo->GetValue().Contains("no dead cards are taken into account."));
    EXPECT_EQ(TestWindowContext().Settings().m_nFlopFilterDistinct, 0);
    ClickWindow(m_pDialog->FindWindow(IDOK));
    EXPECT_EQ(TestWindowContext().Settings().m_nFlopFilterDistinct, 1);
    EXPECT_EQ(TestWindowContext().Store().GetInt("Global", "FlopFilterDistinct", 0), 1);
    EXPECT_EQ(m_pDialog->m_result.m_nResultCount, 1755);
}

TEST_F(CFlopFilterDialogTest, ClicksAndDragsRecountAndRebuildTheListOnce)
{
    // The paired kind off: its count stays, the totals lose it, its refresh button is off.
    ClickWindow(Box(IDC_FF_PAIRED));
    EXPECT_EQ(Box(IDC_FF_PAIRED)->GetCheck(), 0);
    EXPECT_FALSE(m_pDialog->FindWindow(8)->IsEnabled());
    // 19,600 flops avoid Ah and Kd. Paired: A and K have 3 pairs each with 47 other cards (282), the
    // eleven other ranks 6 pairs each with 46 other cards (3,036): 3,318.
    EXPECT_EQ(Shown(IDC_FF_PAIRED), Count(3318));
    EXPECT_EQ(m_pDialog->GetModel().GetSelectedCount(), 19600 - 3318);
    // A drag over the top row's A to 5 paints them all off; the list is built once, on release.
    const int nBuilds = m_pDialog->GetFlopListBuildCount();
    EXPECT_EQ(DragAcrossRanks(IDC_FF_UNPAIRED_RANKS, IDC_FF_UNPAIRED_RANKS + 9), 0);
    EXPECT_EQ(m_pDialog->GetFlopListBuildCount(), nBuilds + 1);
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(Rank(IDC_FF_UNPAIRED_RANKS + r)->m_bSelected, r > 9) << r;
    // Only 4-3-2 is left as an unpaired flop: 4 x 4 x 4.
    EXPECT_EQ(Shown(IDC_FF_UNPAIRED), Count(64));
    // The middle row may hold only ranks below the top card: 3 and 2.
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(Rank(IDC_FF_UNPAIRED_RANKS + 13 + r)->m_bLookEnabled, r > 10) << r;
    ASSERT_TRUE(m_pDialog->FindWindow(7)->IsEnabled());
    ClickWindow(m_pDialog->FindWindow(7));
    EXPECT_EQ(Shown(IDC_FF_UNPAIRED), Count(16236));
    EXPECT_FALSE(m_pDialog->FindWindow(7)->IsEnabled());
    // The label left of the first grid row: the five boxes of no gap between middle and bottom card.
    ClickWindow(m_pDialog->FindWindow(IDC_FF_GAP_ROW_LABELS));
    for (int g1 = 0; g1 < 5; ++g1)
        EXPECT_EQ(Box(GetFlopFilterOptionControlId(GetGapOption(g1, 0)))->GetCheck(), 0) << g1;
    EXPECT_EQ(Box(GetFlopFilterOptionControlId(GetGapOption(0, 1)))->GetCheck(), 1);
    EXPECT_TRUE(m_pDialog->FindWindow(6)->IsEnabled());
}

TEST_F(CFlopFilterDialogTest, OptionsMenuFormatsAndShowOnlyChangeTheList)
{
    // The first flops without Ah and Kd are AdAsAc and AdAsKh.
    struct Case
    {
        const char* pszEntry;
        const char* pszFragment;
    };
    const Case cases[] = {
        {"Show flops by images", "bitmap_card_Ad"},
        {"Show flops by colorized text (short)", ">A</font>"},
        {"Show flops by colorized text (long)", ">Ad</font>"},
        {"Show flops by colorized text with suit symbol", "A&#9830</font>"},
        {"Show flops by text", "AdAsAc, AdAsKh, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszEntry);
        CMenuWatch watch(m_pDialog, [&](const std::vector<MenuEntry>& entries) {
            CMenuWatch::ChooseWithKeys(entries, c.pszEntry);
        });
        ClickWindow(m_pDialog->FindWindow(IDC_FF_OPTIONS));
        EXPECT_TRUE(
            WaitFor([&] { return m_pDialog->GetFlopListPage().Contains(c.pszFragment); }, kEventLimit));
    }
    // Ctrl+Tab shows the counts as percentages of the 19,600 flops left: 3,318 paired are 16.93 %.
    ASSERT_EQ(Shown(IDC_FF_PAIRED), Count(3318));
    PressKey(WXK_TAB, wxMOD_CONTROL);
    EXPECT_EQ(Shown(IDC_FF_PAIRED), "(16.93%)");
    EXPECT_EQ(TestWindowContext().Settings().m_nFlopFilterShowPercentages, 1);
    PressKey(WXK_TAB, wxMOD_CONTROL);
    EXPECT_EQ(Shown(IDC_FF_PAIRED), Count(3318));

    auto* pShowOnly = dynamic_cast<wxChoice*>(m_pDialog->FindWindow(IDC_FF_SHOW_ONLY));
    const auto flopsOnPage = [&] { return static_cast<int>(m_pDialog->GetFlopListPage().Freq(',')) + 1; };
    EXPECT_EQ(flopsOnPage(), 50);
    const auto choose = [&](int nEntry) {
        pShowOnly->SetSelection(nEntry);
        wxCommandEvent event(wxEVT_CHOICE, IDC_FF_SHOW_ONLY);
        event.SetEventObject(pShowOnly);
        event.SetInt(nEntry);
        m_pDialog->GetEventHandler()->ProcessEvent(event);
    };
    choose(2);
    EXPECT_EQ(flopsOnPage(), 200);
    // "all" lists behind a progress window while the dialog keeps answering; Cancel keeps the flops
    // listed so far.
    bool bSawProgress = false;
    std::function<void()> stopWhenShown = [&] {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (pWindow->IsShown() && pWindow->GetLabel() == "creating flops ...") {
                bSawProgress = true;
                wxCommandEvent stop(wxEVT_BUTTON, IDCANCEL);
                pWindow->GetEventHandler()->ProcessEvent(stop);
                return;
            }
        wxTheApp->CallAfter(stopWhenShown);
    };
    wxTheApp->CallAfter(stopWhenShown);
    choose(5);
    EXPECT_TRUE(bSawProgress);
    EXPECT_GT(flopsOnPage(), 0);
    EXPECT_LT(flopsOnPage(), 19600);
    EXPECT_EQ(TestWindowContext().Settings().m_nFlopFilterShowNumOfFlops, 5);
}

// Shown as pictures, a flop's three cards stand on one line of the list: every line holds whole flops.
TEST_F(CFlopFilterDialogTest, ListedFlopPicturesKeepTheirThreeCardsOnOneLine)
{
    CMenuWatch watch(m_pDialog, [&](const std::vector<MenuEntry>& entries) {
        CMenuWatch::ChooseWithKeys(entries, "Show flops by images");
    });
    ClickWindow(m_pDialog->FindWindow(IDC_FF_OPTIONS));
    ASSERT_TRUE(
        WaitFor([&] { return m_pDialog->GetFlopListPage().Contains("bitmap_card_Ad"); }, kEventLimit));
    auto* pList = dynamic_cast<wxHtmlWindow*>(m_pDialog->FindWindow(IDC_FF_FLOP_LIST));
    ASSERT_NE(pList, nullptr);
    HandlePendingEvents();
    // The pictures are the drawn cells that are no words; counted per line, top to bottom.
    std::map<int, int> picturesPerLine;
    std::function<void(const wxHtmlCell*)> count = [&](const wxHtmlCell* pCell) {
        for (; pCell; pCell = pCell->GetNext())
            if (!pCell->IsTerminalCell())
                count(pCell->GetFirstChild());
            else if (!dynamic_cast<const wxHtmlWordCell*>(pCell) && pCell->GetWidth() > 8)
                ++picturesPerLine[pCell->GetAbsPos().y];
    };
    count(pList->GetInternalRepresentation());
    ASSERT_GT(picturesPerLine.size(), 2u);
    int nPictures = 0;
    for (const auto& [nY, nCount] : picturesPerLine) {
        EXPECT_EQ(nCount % 3, 0) << nCount << " cards on the line at " << nY;
        nPictures += nCount;
    }
    EXPECT_EQ(nPictures, 3 * 50);
}

TEST_F(CFlopFilterDialogTest, SaveAndDeleteAskAndTheFiltersSurviveARestart)
{
    CFlopFilterPool* pPool = TestWindowContext().Shared().m_pFlopFilterPool.get();
    ASSERT_NE(pPool, nullptr);
    const int nBefore = pPool->GetCount();
    ClickWindow(Box(IDC_FF_TRIPS));
    const std::string strDefinition = m_pDialog->GetModel().GetDefinitionText();
    // Save proposes "copy of " and the shown predefined filter's name; the user types another.
    const auto saveAs = [&](const wxString& strName, wxString& strProposed) {
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto& names = dynamic_cast<CNameInputDialog&>(dialog);
            strProposed = names.GetEdit()->GetValue();
            ClickIntoField(names.GetEdit());
            PressKey('a', wxMOD_CONTROL);
            TypeKeys(strName);
            PressKey(WXK_RETURN);
            WaitFor([&] { return !dialog.IsModal(); }, kEventLimit);
        });
        ClickWindow(m_pDialog->FindWindow(IDC_FF_SAVE));
    };
    wxString strProposed;
    saveAs("No trips", strProposed);
    EXPECT_EQ(ToUtf8(strProposed), "copy of " + pPool->GetName(0));
    ASSERT_EQ(pPool->GetCount(), nBefore + 1);
    EXPECT_EQ(pPool->GetAt(nBefore)->GetDefinitionText(), strDefinition);
    EXPECT_FALSE(m_pDialog->FindWindow(IDC_FF_SAVE)->IsEnabled());
    EXPECT_TRUE(m_pDialog->FindWindow(IDC_FF_DELETE)->IsEnabled());
    // A restart reads the user file the pool writes.
    ASSERT_TRUE(pPool->WriteUserFile());
    {
        CFlopFilterPool restarted(1);
        const int nIndex = restarted.FindByName("No trips");
        ASSERT_GE(nIndex, 0);
        EXPECT_TRUE(restarted.GetAt(nIndex)->m_bUserDefined);
        EXPECT_EQ(restarted.GetAt(nIndex)->GetDefinitionText(), strDefinition);
    }
    // Saving the user's filter again proposes its own name; No to the overwrite question keeps it.
    ClickWindow(Box(IDC_FF_TRIPS));
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDNO);
        saveAs("No trips", strProposed);
        EXPECT_EQ(strProposed, "No trips");
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(ToUtf8(boxes.GetLastText()), "The flop filter [No trips] exists, overwrite?");
    }
    EXPECT_EQ(pPool->GetAt(nBefore)->GetDefinitionText(), strDefinition);
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        ClickWindow(m_pDialog->FindWindow(IDC_FF_DELETE));
        ASSERT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(ToUtf8(boxes.GetLastText()),
                  "Do you really want to delete the selected user-defined flop filter \"No trips\"?");
    }
    EXPECT_EQ(pPool->GetCount(), nBefore);
    ASSERT_TRUE(pPool->WriteUserFile());
    EXPECT_LT(CFlopFilterPool(1).FindByName("No trips"), 0);
}

TEST_F(CFlopFilterDialogTest, ExportWritesTheListedFlopsAndOkStoresTheFilter)
{
    ChooseTwoTrips();
    EXPECT_EQ(m_pDialog->GetModel().GetSelectedCount(), 2);
    const std::string strPath = JoinPath(GetDataFolder(), "flops.csv");
    const auto exportTo = [&] {
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto* pFiles = dynamic_cast<wxFileDialog*>(&dialog);
            ASSERT_NE(pFiles, nullptr);
            EXPECT_EQ(pFiles->GetFilename(), "flopfilter.csv");
            // The name field has the focus: the whole path replaces the offered name.
            EXPECT_TRUE(EnterFileDialogPath(dialog, ToWx(strPath)));
        });
        ClickWindow(m_pDialog->FindWindow(IDC_FF_EXPORT));
    };
    {
        CMessageBoxRecorder boxes;
        exportTo();
        EXPECT_EQ(ToUtf8(boxes.GetLastText()), "Flops successfully written to file [" + strPath + "]");
    }
    std::string strBytes;
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, "AdAsAc, KhKsKc");
    EXPECT_EQ(TestWindowContext().Store().GetString("FlopFilter", "FlopFilterDirectory", ""),
              GetDataFolder());
    // A second export asks before it writes over the file; No leaves it.
    ASSERT_TRUE(WriteFileAtomic(strPath, "old"));
    {
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDNO);
        exportTo();
        EXPECT_EQ(ToUtf8(boxes.GetLastText()), "This CSV file [" + strPath + "] already exist, overwrite?");
    }
    ASSERT_TRUE(ReadFileBytes(strPath, strBytes));
    EXPECT_EQ(strBytes, "old");

    ClickWindow(m_pDialog->FindWindow(IDOK));
    EXPECT_EQ(TestWindowContext().Store().GetString("FlopFilter", "CurrentFlopFilter", ""),
              m_pDialog->GetModel().GetDefinitionText());
    const FlopFilterResult& result = m_pDialog->m_result;
    ASSERT_EQ(result.m_nResultCount, 2);
    // AdAsAc, KhKsKc: rank 0 suits 0, 2, 3; rank 1 suits 1, 2, 3.
    const int anExpected[6][2] = {{0, 1}, {0, 1}, {0, 1}, {2, 2}, {0, 1}, {3, 3}};
    for (int i = 0; i < 6; ++i)
        for (int n = 0; n < 2; ++n)
            EXPECT_EQ(result.m_nResultCards[size_t(i)][size_t(n)], anExpected[i][n]) << i << " " << n;
    EXPECT_EQ(result.m_nResultCards[0][2], -1);
}

// A two-tone, connected filter listed as pictures, saved when BRANTEL_SHOT_DIR names a folder.
TEST_F(CFlopFilterDialogTest, Screenshot)
{
    if (!std::getenv("BRANTEL_SHOT_DIR"))
        GTEST_SKIP() << "BRANTEL_SHOT_DIR not set";
    CFlopFilterPool* pPool = TestWindowContext().Shared().m_pFlopFilterPool.get();
    CFlopFilterPoolEntry filter;
    filter.ReadDefinitionText(
        pPool->GetAt(pPool->FindByName("Wet flops (suited and connected)"))->GetDefinitionText());
    m_pDialog->GetModel().ChooseFilter(filter);
    wxCommandEvent images(wxEVT_MENU, ID_FF_SHOW_IMAGES);
    m_pDialog->GetEventHandler()->ProcessEvent(images);
    ClickWindow(Box(IDC_FF_UNPAIRED));
    ClickWindow(Box(IDC_FF_UNPAIRED));
    SaveWindowShot(m_pDialog, "flop-filter");
}

} // namespace
