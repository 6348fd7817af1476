#include "app/EquityGraphDialog.h"
#include "app/BrantelApp.h"
#include "controls/InputWithBackground.h"
#include <wx/bmpbuttn.h>
#include "controls/ScreenshotUpload.h"
#include "common/CardText.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/SystemServices.h"
#include "common/ui/MessageBox.h"
#include "core/range/HandRangeBase.h"
#include "controls/OwnerdrawedGraph.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/PPToolTip.h"
#include "controls/ProgressUploadDialog.h"
#include "platform/base/NetworkWorker.h"
#include "platform/ui/EnTabCtrl.h"
#include "platform/ui/WxText.h"
#include "tests/gui/mainwin/MainWindowTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RefusedTableFolder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTestSupport.h"

#include <wx/filedlg.h>
#include <wx/imaglist.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/uiaction.h>
#include <wx/statusbr.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

bool SaveScreen(const std::string& strName)
{
    const char* pszFolder = std::getenv("BRANTEL_SCREENSHOT_DIR");
    if (!pszFolder)
        return false;
    const std::string strPath = std::string(pszFolder) + "/" + strName + ".png";
    const char* aArgs[] = {"import", "-window", "root", strPath.c_str(), nullptr};
    return wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
}

class EquityGraphWindowTest : public CMainFrameFixture
{
  protected:
    void TypeInto(wxWindow* pField, const wxString& strKeys)
    {
        ASSERT_TRUE(ClickIntoField(pField));
        TypeKeys(strKeys);
    }

    // Opens the window with row nRow's button and runs fnInside while it is up; then closes it.
    void WithGraphWindow(int nRow, const std::function<void(CEquityGraphDialog&)>& fnInside)
    {
        wxBitmapButton* pButton = Rows().EquityGraphButton(static_cast<size_t>(nRow));
        ASSERT_TRUE(pButton->IsEnabled()) << "row " << nRow << "'s graph button is disabled";
        bool bDone = false;
        AnswerModalAsUser([&](wxDialog& dialog) {
            auto* pGraph = dynamic_cast<CEquityGraphDialog*>(&dialog);
            EXPECT_NE(pGraph, nullptr);
            // The window opens on the tab shown last; each test starts on the current-street tab.
            if (pGraph && pGraph->GetTabs()->GetCurSel() != 0)
                ClickTab(pGraph->GetTabs(), 0);
            if (pGraph)
                fnInside(*pGraph);
            bDone = true;
            dialog.EndModal(IDCANCEL);
        });
        const CEventWatch clicked({wxEVT_BUTTON},
                                  [&](wxEvent& event) { return event.GetEventObject() == pButton; });
        ClickWindow(pButton);
        EXPECT_TRUE(WaitFor([&] { return bDone; }, 120000))
            << (clicked.GetCount() > 0 ? "the button was clicked" : "the button's click did not come");
    }

    static void Click(wxDialog& dialog, int nId)
    {
        wxWindow* pControl = dialog.FindWindow(nId);
        ASSERT_NE(pControl, nullptr) << nId;
        ClickWindow(pControl);
    }

    // Clicks the tab header of tab nTab.
    static void ClickTab(CEnTabCtrl* pTabs, int nTab)
    {
        const int nStrip = pTabs->GetTabStripHeight();
        for (int x = 2; x < pTabs->GetSize().x; x += 4) {
            if (pTabs->HitTest(wxPoint(x, nStrip / 2)) == nTab) {
                ClickWindow(pTabs, wxMOUSE_BTN_LEFT, wxPoint(x + 6, nStrip / 2));
                WaitFor([&] { return pTabs->GetCurSel() == nTab; }, kEventLimit);
                return;
            }
        }
        ADD_FAILURE() << "no header of tab " << nTab;
    }

    // Fills rows 0 and 1 and the flop.
    void EnterTwoRangesOnAFlop()
    {
        Dlg().ClearAll();
        TypeInto(Rows().Range(0), "AA,KK,AKs");
        TypeInto(Rows().Range(1), "QQ+,AQs+,87s");
        TypeInto(BoardEntry().Flop(), "Qs8h2d");
    }
};

TEST_F(EquityGraphWindowTest, CurrentStreetCurvesListsAndHover)
{
    EnterTwoRangesOnAFlop();
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Equity graph (" + wxString::FromUTF8(GetPositionName(0)) + ")");
        ASSERT_EQ(dialog.GetTabs()->GetCurSel(), 0);
        EXPECT_TRUE(dialog.FindWindow(IDC_EG_CALCULATE)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(IDC_EG_SAVE)->IsEnabled()); // nothing computed yet
        Click(dialog, IDC_EG_CALCULATE);
        COwnerdrawedGraph* pGraph = dialog.GetGraph();
        ASSERT_TRUE(WaitFor([&] { return !pGraph->m_aCombos1.empty(); }, 60000));
        // AA, KK and AKs without the board's cards: 6 + 6 + 4 = 16; QQ+ (QQ loses the Qs: 3), AKs, AQs
        // (no Qs: 3) and 87s (no 8h: 3) = 3 + 6 + 6 + 4 + 3 + 3 = 25.
        EXPECT_EQ(pGraph->m_aCombos1.size(), 16u);
        EXPECT_EQ(pGraph->m_aCombos2.size(), 25u);
        EXPECT_EQ(dialog.GetHeroList()->GetItemCount(), 16);
        EXPECT_EQ(dialog.GetVillainList()->GetItemCount(), 25);
        EXPECT_EQ(dialog.FindWindow(IDC_EG_HERO_HEADING)->GetLabel(), "Hero range: 16 combos");
        EXPECT_TRUE(dialog.FindWindow(IDC_EG_SAVE)->IsEnabled());
        // The lists show the curves' order.
        EXPECT_EQ(dialog.GetHeroList()->GetItemText(0, 1),
                  wxString::FromUTF8(pGraph->m_aCombos1[0].strLabel));

        // Pointing at a hero row moves the cursor line to the middle of its step.
        COwnerdrawedListCtrl* pList = dialog.GetHeroList();
        const wxRect rcRow = pList->GetItemRect(3);
        wxWindow* pRows = pList->GetRowsWindow();
        wxUIActionSimulator simulator;
        const wxPoint ptRow = pRows->ClientToScreen(wxPoint(rcRow.x + 20, rcRow.y + rcRow.height / 2));
        simulator.MouseMove(ptRow);
        const wxRect plot = pGraph->GetPlotRect();
        const int nExpected = static_cast<int>(pGraph->GetPercentOfCombo(3) * plot.width / 100.0) + plot.x;
        EXPECT_TRUE(WaitFor([&] { return pGraph->m_nCursorX == nExpected; }, kEventLimit))
            << pGraph->m_nCursorX;
        EXPECT_EQ(pGraph->m_nHoverCombo1, 3);
        EXPECT_TRUE(pList->IsItemSelected(3));
        SaveScreen("equity-graph-current");
    });
}

TEST_F(EquityGraphWindowTest, NextStreetDrawsSeveralMethodsTogether)
{
    EnterTwoRangesOnAFlop();
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        ClickTab(dialog.GetTabs(), 1);
        ASSERT_EQ(dialog.GetTabs()->GetCurSel(), 1);
        EXPECT_FALSE(dialog.FindWindow(IDC_EG_HERO_LIST)->IsEnabled());
        COwnerdrawedGraph* pGraph = dialog.GetGraph();
        EXPECT_FALSE(pGraph->m_bComboMode);
        EXPECT_EQ(pGraph->m_nGraphType, 2); // turns
        struct Step
        {
            int nRadio;
            bool* pbShown;
        } const steps[] = {{IDC_EG_RANGE_VS_RANGE, &pGraph->m_bShowRangeVsRange},
                           {IDC_EG_HAND_VS_HAND, &pGraph->m_bShowHandVsHand}};
        for (const Step& step : steps) {
            Click(dialog, step.nRadio);
            EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(step.nRadio))->GetValue());
            Click(dialog, IDC_EG_CALCULATE);
            EXPECT_TRUE(WaitFor([&] { return *step.pbShown; }, 60000));
        }
        // Both histograms are drawn, each rising to its total.
        EXPECT_TRUE(pGraph->m_bShowRangeVsRange);
        EXPECT_EQ(pGraph->m_aRangeVsRange[100], pGraph->m_nRangeVsRangeTotal);
        EXPECT_EQ(pGraph->m_aHandVsHand[100], 10000);
        EXPECT_TRUE(dialog.FindWindow(IDC_EG_SAVE)->IsEnabled());
        SaveScreen("equity-graph-next");
    });
}

// What the screen shows of an option: its indicator (the left end of a box or button), or the whole
// slider, with the pointer moved away so no hover look is mixed in.
static wxImage OptionPicture(wxWindow* pOption, bool bIndicatorOnly)
{
    wxUIActionSimulator().MouseMove(0, 0);
    HandlePendingEvents();
    wxRect rect = pOption->GetScreenRect();
    if (bIndicatorOnly)
        rect.width = std::min(rect.width, rect.height + 4);
    return CaptureScreen(rect);
}

// Whether a pixel stands out from the background (the colour of the picture's top-left corner).
static bool StandsOut(const wxImage& image, int x, int y)
{
    const COLORREF crBack = PixelOf(image, 0, 0);
    const COLORREF cr = PixelOf(image, x, y);
    return std::abs(GetRValue(cr) - GetRValue(crBack)) > 40 ||
           std::abs(GetGValue(cr) - GetGValue(crBack)) > 40 ||
           std::abs(GetBValue(cr) - GetBValue(crBack)) > 40;
}

// The share (0-1) of the indicator's inside, 3 pixels within its outline, that stands out from the
// background: a ticked box or a chosen button is filled, an empty outline is not.
static double FilledShare(const wxImage& image)
{
    int nLeft = image.GetWidth(), nTop = image.GetHeight(), nRight = -1, nBottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (StandsOut(image, x, y)) {
                nLeft = std::min(nLeft, x);
                nTop = std::min(nTop, y);
                nRight = std::max(nRight, x);
                nBottom = std::max(nBottom, y);
            }
    int nInside = 0, nFilled = 0;
    for (int y = nTop + 3; y <= nBottom - 3; ++y)
        for (int x = nLeft + 3; x <= nRight - 3; ++x) {
            ++nInside;
            nFilled += StandsOut(image, x, y) ? 1 : 0;
        }
    return nInside > 0 ? double(nFilled) / nInside : 0.0;
}

// The pixels of a slider that stand out more than 5 rows above or below its trough (the row with the most
// standing-out pixels): the thumb's, as a bare trough has none.
static int ThumbPixels(const wxImage& image)
{
    int nTrough = 0, nMost = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        int nCount = 0;
        for (int x = 0; x < image.GetWidth(); ++x)
            nCount += StandsOut(image, x, y) ? 1 : 0;
        if (nCount > nMost) {
            nMost = nCount;
            nTrough = y;
        }
    }
    int nThumb = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(y - nTrough) > 5 && StandsOut(image, x, y))
                ++nThumb;
    return nThumb;
}

// Ticked check boxes, the chosen method and the quality slider's thumb are drawn, as the screen shows
// them: a ticked box and a chosen button are filled, an unticked one is an empty outline, the slider has
// its thumb.
TEST_F(EquityGraphWindowTest, TickedBoxesChosenMethodAndSliderThumbAreDrawn)
{
    EnterTwoRangesOnAFlop();
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        dialog.Raise();
        for (const int nId : {IDC_EG_CARDS_AS_TEXT, IDC_EG_LISTS_BY_GRAPH, IDC_EG_GRAPH_BY_LISTS}) {
            SCOPED_TRACE(nId);
            auto* pBox = dynamic_cast<wxCheckBox*>(dialog.FindWindow(nId));
            ASSERT_NE(pBox, nullptr);
            for (int nClick = 0; nClick < 2; ++nClick) {
                const wxImage picture = OptionPicture(pBox, true);
                ASSERT_TRUE(picture.IsOk());
                if (pBox->GetValue())
                    EXPECT_GT(FilledShare(picture), 0.3) << "a ticked box drawn empty";
                else
                    EXPECT_LT(FilledShare(picture), 0.1) << "an unticked box drawn filled";
                const bool bWas = pBox->GetValue();
                ClickWindow(pBox, wxMOUSE_BTN_LEFT, wxPoint(pBox->GetSize().y / 2, pBox->GetSize().y / 2));
                ASSERT_TRUE(WaitFor([&] { return pBox->GetValue() != bWas; }, kEventLimit));
            }
        }
        SaveScreen("equity-graph-options-current");

        ClickTab(dialog.GetTabs(), 1);
        ASSERT_EQ(dialog.GetTabs()->GetCurSel(), 1);
        // Range vs. range, the method the quality slider works for.
        Click(dialog, IDC_EG_RANGE_VS_RANGE);
        auto* pChosen = dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_EG_RANGE_VS_RANGE));
        auto* pOther = dynamic_cast<wxRadioButton*>(dialog.FindWindow(IDC_EG_HAND_VS_HAND));
        ASSERT_TRUE(pChosen && pOther);
        ASSERT_TRUE(pChosen->GetValue());
        EXPECT_GT(FilledShare(OptionPicture(pChosen, true)), 0.3) << "the chosen method drawn empty";
        EXPECT_LT(FilledShare(OptionPicture(pOther, true)), 0.1);
        auto* pQuality = dynamic_cast<wxSlider*>(dialog.FindWindow(IDC_EG_QUALITY));
        ASSERT_NE(pQuality, nullptr);
        ASSERT_TRUE(pQuality->IsEnabled());
        EXPECT_GT(ThumbPixels(OptionPicture(pQuality, false)), 20) << "the slider shows no thumb";
        SaveScreen("equity-graph-options-next");
    });
}

TEST_F(EquityGraphWindowTest, CalculateNeedsExactlyTwoRangesOnTheCurrentStreet)
{
    struct Case
    {
        std::vector<const char*> rows;
    } const cases[] = {{{"AA"}}, {{"AA", "KK", "QQ"}}};
    for (const Case& c : cases) {
        Dlg().ClearAll();
        for (size_t r = 0; r < c.rows.size(); ++r)
            TypeInto(Rows().Range(r), c.rows[r]);
        // A single range cannot open the window from its row: the row's button waits for a second range.
        if (c.rows.size() < 2) {
            EXPECT_FALSE(Rows().EquityGraphButton(0)->IsEnabled());
            continue;
        }
        WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
            EXPECT_FALSE(dialog.FindWindow(IDC_EG_CALCULATE)->IsEnabled()) << c.rows.size();
            ClickTab(dialog.GetTabs(), 1);
            EXPECT_TRUE(dialog.FindWindow(IDC_EG_CALCULATE)->IsEnabled()); // any number next street
            ClickTab(dialog.GetTabs(), 0);
        });
    }
}

// AcKs against QhQd before the flop is read from the river's precomputed table: with a table the program
// refused, Calculate names it in one message and the window shows no curve, row or heading count.
TEST_F(EquityGraphWindowTest, ARefusedTableIsNamedOnceAndNoCurveIsDrawn)
{
    Dlg().ClearAll();
    TypeInto(Rows().Range(0), "AcKs");
    TypeInto(Rows().Range(1), "QhQd");
    CMessageBoxRecorder boxes;
    const CRefusedRiverTableFolder folder(App().m_strRandom);
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        boxes.Clear(); // the start's own message about the table
        Click(dialog, IDC_EG_CALCULATE);
        ASSERT_TRUE(WaitFor([&] { return !boxes.GetBoxes().empty(); }, 60000));
        HandlePendingEvents();
        EXPECT_EQ(boxes.GetBoxes().size(), 1u);
        EXPECT_EQ(ToUtf8(boxes.GetLastText()),
                  "No results found. Simulation is either impossible or cannot be completed.\n" +
                      folder.GetRefusalText());
        EXPECT_TRUE(dialog.GetGraph()->m_aCombos1.empty());
        EXPECT_TRUE(dialog.GetGraph()->m_aCombos2.empty());
        EXPECT_FALSE(dialog.GetGraph()->m_bDataReady);
        EXPECT_EQ(dialog.GetHeroList()->GetItemCount(), 0);
        EXPECT_EQ(dialog.GetVillainList()->GetItemCount(), 0);
        EXPECT_EQ(dialog.FindWindow(IDC_EG_HERO_HEADING)->GetLabel(), "Hero range: -");
        EXPECT_FALSE(dialog.FindWindow(IDC_EG_SAVE)->IsEnabled());
        SaveScreen("equity-graph-refused-table");
    });
}

// A row holding a percentage token as it stands (set, not typed, so no focus change has rewritten it into
// classes) gives the window the token: before the flop its combinations are those of the program's
// ranking, in the curve, the list and the heading, and not none.
TEST_F(EquityGraphWindowTest, PreflopPercentageRangeGivesTheCombinationsOfTheRanking)
{
    Dlg().ClearAll();
    TypeInto(Rows().Range(1), "AA");
    Dlg().SetRowRangeText(0, "10%", false);
    HandlePendingEvents();
    ASSERT_EQ(Rows().Range(0)->GetValue(), "10%");
    CHandRangeBase hero(App().m_strRandom);
    hero.SetText("10%", App().GetRankingChoice());
    const int nHero = hero.CountCombos();
    ASSERT_GT(nHero, 0);
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        Click(dialog, IDC_EG_CALCULATE);
        COwnerdrawedGraph* pGraph = dialog.GetGraph();
        ASSERT_TRUE(WaitFor([&] { return !pGraph->m_aCombos1.empty(); }, 60000));
        // AA's six combinations each face some hand of the range.
        EXPECT_EQ(int(pGraph->m_aCombos1.size()), nHero);
        EXPECT_EQ(pGraph->m_aCombos2.size(), 6u);
        EXPECT_EQ(dialog.GetHeroList()->GetItemCount(), nHero);
        EXPECT_EQ(dialog.FindWindow(IDC_EG_HERO_HEADING)->GetLabel(),
                  wxString::Format("Hero range: %d combos", nHero));
    });
}

TEST_F(EquityGraphWindowTest, PlotTipGivesThePlaceUntilCurvesAreDrawnAndTabsHavePictures)
{
    EnterTwoRangesOnAFlop();
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        EXPECT_TRUE(dialog.GetIcon().IsOk());
        CEnTabCtrl* pTabs = dialog.GetTabs();
        ASSERT_NE(pTabs->GetImageList(), nullptr);
        EXPECT_EQ(pTabs->GetImageList()->GetImageCount(), 2);
        EXPECT_EQ(pTabs->GetPageImage(0), 0);
        EXPECT_EQ(pTabs->GetPageImage(1), 1);

        // Before a calculation the tip follows the pointer over the plot with its place in percent, while
        // the window is the active one.
        dialog.Raise();
        ASSERT_TRUE(WaitFor([&] { return dialog.IsActive(); }));
        COwnerdrawedGraph* pGraph = dialog.GetGraph();
        const wxRect plot = pGraph->GetPlotRect();
        wxUIActionSimulator simulator;
        struct Place
        {
            int nX, nY; // pixels into the plot
        };
        for (const Place& place :
             {Place{plot.width / 2, plot.height / 4}, Place{plot.width / 5, plot.height / 2}}) {
            // x % = pixels * 100 / width, y % = 100 - pixels * 100 / height.
            const wxString strExpected = wxString::Format("%0.1f/%0.1f", place.nX * 100.0 / plot.width,
                                                          100.0 - place.nY * 100.0 / plot.height);
            simulator.MouseMove(pGraph->ClientToScreen(wxPoint(plot.x + place.nX, plot.y + place.nY)));
            EXPECT_TRUE(WaitFor(
                [&] {
                    return dialog.GetToolTip().IsTipShown() &&
                           dialog.GetToolTip().GetShownText() == strExpected;
                },
                kEventLimit))
                << dialog.GetToolTip().GetShownText() << " " << strExpected;
        }
        HandlePendingEvents();
        SaveScreen("equity-graph-plot-tip");

        // With the curves drawn the marks show the hands; no tip.
        Click(dialog, IDC_EG_CALCULATE);
        ASSERT_TRUE(WaitFor([&] { return !pGraph->m_aCombos1.empty(); }, 60000));
        simulator.MouseMove(
            pGraph->ClientToScreen(wxPoint(plot.x + plot.width / 2, plot.y + plot.height / 2)));
        HandlePendingEvents();
        simulator.MouseMove(
            pGraph->ClientToScreen(wxPoint(plot.x + plot.width / 2 + 3, plot.y + plot.height / 2)));
        EXPECT_TRUE(WaitFor([&] { return pGraph->m_nHoverCombo1 >= 0 && !dialog.GetToolTip().IsTipDue(); },
                            kEventLimit));
        HandlePendingEvents();
        EXPECT_FALSE(dialog.GetToolTip().IsTipShown());
    });
}

TEST_F(EquityGraphWindowTest, ScreenshotsAreWrittenInTheirFormats)
{
    EnterTwoRangesOnAFlop();
    const std::string strFolder = CTestEnvironment::MakeScratchFolder("graph-shots");
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        Click(dialog, IDC_EG_CALCULATE);
        ASSERT_TRUE(WaitFor([&] { return dialog.FindWindow(IDC_EG_SAVE)->IsEnabled(); }, 60000));
        const wxWindow* pInfo = dialog.FindWindow(IDC_EG_INFO);
        const wxWindow* pGraph = dialog.FindWindow(IDC_EG_GRAPH);
        const wxSize sizeArea(pGraph->GetScreenRect().GetRight() + 1 - pInfo->GetScreenPosition().x,
                              pGraph->GetScreenRect().GetBottom() + 1 - pInfo->GetScreenPosition().y);
        for (const char* pszName : {"shot.png", "shot.JPG", "shot.gif", "shot.jpeg"}) {
            SCOPED_TRACE(pszName);
            const std::string strPath = strFolder + "/" + pszName;
            AnswerModalAsUser([&](wxDialog& files) {
                auto* pFiles = dynamic_cast<wxFileDialog*>(&files);
                ASSERT_NE(pFiles, nullptr);
                EXPECT_EQ(pFiles->GetFilename(), wxString::FromUTF8(dialog.BuildImageName() + ".png"));
                // The name field has the focus: the whole path replaces the offered name.
                EXPECT_TRUE(EnterFileDialogPath(files, wxString::FromUTF8(strPath)));
            });
            Click(dialog, IDC_EG_SAVE);
            ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(strPath); }, kEventLimit));
            wxImage image;
            ASSERT_TRUE(image.LoadFile(wxString::FromUTF8(strPath)));
            EXPECT_EQ(image.GetSize(), sizeArea);
        }
        EXPECT_EQ(GetWindowContext().Store().GetString("Global", "EquityGraphDirectory", ""), strFolder);

        // An extension of no image format writes nothing and says so.
        CMessageBoxRecorder boxes;
        EXPECT_FALSE(dialog.SaveScreenshot(strFolder + "/shot.tiff"));
        EXPECT_TRUE(boxes.GetLastText().StartsWith("Error while saving chart ["));
        EXPECT_FALSE(std::filesystem::exists(strFolder + "/shot.tiff"));
    });
}

// Uploads to an FTP server on 127.0.0.1 with the test's own account.
class EquityGraphUploadTest : public EquityGraphWindowTest
{
  protected:
    void SetUp() override
    {
        EquityGraphWindowTest::SetUp();
        m_strHome = CTestEnvironment::MakeScratchFolder("ftp-home");
        m_pServer = std::make_unique<loopback::CFtpServer>(m_strHome, "grapher", "pw-of-the-test");
        ASSERT_TRUE(m_pServer->IsReady()) << "pyftpdlib did not start";
        SetServer(m_pServer->GetPort(), "pw-of-the-test");
        CIniProfile& profile = GetWindowContext().Store();
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerFolder", "shots"));
        m_strSavedSite = App().m_strWebSiteURL;
        App().m_strWebSiteURL = "https://web.test";
    }
    void TearDown() override
    {
        for (const char* pszKey : {"ImageServerHost", "ImageServerPort", "ImageServerUser",
                                   "ImageServerPassword", "ImageServerFolder"})
            (void)GetWindowContext().Store().WriteString("Global", pszKey, "");
        App().m_strWebSiteURL = m_strSavedSite;
        m_pServer.reset();
        EquityGraphWindowTest::TearDown();
    }
    static void SetServer(int nPort, const char* pszPassword)
    {
        CIniProfile& profile = GetWindowContext().Store();
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerHost", "127.0.0.1"));
        ASSERT_TRUE(profile.WriteInt("Global", "ImageServerPort", nPort));
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerUser", "grapher"));
        ASSERT_TRUE(profile.WriteString("Global", "ImageServerPassword", pszPassword));
    }
    // Calculates, uploads (answering Yes) and waits until the log can be closed; the log's text.
    static wxString Upload(CEquityGraphDialog& dialog)
    {
        if (!dialog.FindWindow(IDC_EG_UPLOAD)->IsEnabled()) {
            Click(dialog, IDC_EG_CALCULATE);
            WaitFor([&] { return dialog.FindWindow(IDC_EG_UPLOAD)->IsEnabled(); }, 60000);
        }
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        Click(dialog, IDC_EG_UPLOAD);
        CScreenshotUpload* pUpload = dialog.GetUpload();
        EXPECT_TRUE(WaitFor(
            [&] {
                return pUpload->GetLogWindow() && !pUpload->IsTransferring() &&
                       pUpload->GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP)->IsEnabled();
            },
            60000));
        EXPECT_EQ(boxes.GetBoxes().size(), 1u); // the question only
        HandlePendingEvents();
        return pUpload->GetLogWindow() ? pUpload->GetLogWindow()->GetPanel()->GetLabel() : wxString();
    }

    std::string m_strHome;
    std::string m_strSavedSite;
    std::unique_ptr<loopback::CFtpServer> m_pServer;
};

TEST_F(EquityGraphUploadTest, TheImageArrivesAndTheLinkIsOnTheClipboard)
{
    EnterTwoRangesOnAFlop();
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        const std::string strName = dialog.BuildImageName() + ".png";
        const wxString strLog = Upload(dialog);
        EXPECT_TRUE(std::filesystem::exists(m_strHome + "/shots/" + strName));
        EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/" + strName)); // the temporary file went
        const std::string strLink = "https://web.test/uploads/shots/" + strName;
        const wxString strExpected =
            wxString::FromUTF8("Creating temporary image file ... \033EOK\033F\r\n"
                               "Connectiong to the image server ... \033EOK\033F\r\n"
                               "Uploading image ... \033EOK\033F\r\n"
                               "Removing temporary image file ... \033EOK\033F\r\n"
                               " \r\n \r\nImage successfully uploaded to\r\n\033C2" +
                               strLink +
                               "\033c\r\n"
                               "\033EThis permalink is copied to the clipboard.\033F");
        EXPECT_EQ(strLog, strExpected);
        std::string strCopied = strLink;
        for (size_t n = strCopied.find(' '); n != std::string::npos; n = strCopied.find(' '))
            strCopied.replace(n, 1, "%20");
        EXPECT_EQ(GetClipboardText(), strCopied);
        SaveScreen("equity-graph-upload");
        ClickWindow(dialog.GetUpload()->GetLogWindow()->GetWindow()->FindWindow(IDC_PROGRESS_STOP));
        EXPECT_TRUE(WaitFor([&] { return dialog.GetUpload()->GetLogWindow() == nullptr; }, kEventLimit));
    });
}

TEST_F(EquityGraphUploadTest, RefusedPortAndWrongPasswordFail)
{
    EnterTwoRangesOnAFlop();
    struct Case
    {
        bool bRefuse;
        const char* pszPassword;
    } const cases[] = {{true, "pw-of-the-test"}, {false, "not-the-password"}};
    for (const Case& c : cases) {
        SetServer(c.bRefuse ? loopback::RefusingPort() : m_pServer->GetPort(), c.pszPassword);
        SetClipboardText("before");
        m_pFrame->SetStatusText("", 0);
        WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
            const std::string strName = dialog.BuildImageName() + ".png";
            const wxString strLog = Upload(dialog);
            EXPECT_TRUE(strLog.StartsWith("Creating temporary image file ... \033EOK\033F\r\n"
                                          "Connectiong to the image server ... \033Efailed!\033F\r\n"))
                << strLog;
            EXPECT_EQ(strLog.Find("uploaded to"), wxNOT_FOUND);
            EXPECT_FALSE(m_pFrame->GetStatusBar()->GetStatusText(0).empty());
            EXPECT_EQ(m_pFrame->GetStatusBar()->GetStatusText(0).Find(c.pszPassword), wxNOT_FOUND);
            EXPECT_EQ(GetClipboardText(), "before");
            EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/" + strName));
            EXPECT_TRUE(dialog.GetUpload()->GetLastLink().empty());
        });
    }
    EXPECT_FALSE(std::filesystem::exists(m_strHome + "/shots"));
}

TEST_F(EquityGraphUploadTest, ClosingTheWindowDuringAnUploadToASilentServerEndsIt)
{
    EnterTwoRangesOnAFlop();
    loopback::CSilentServer silent; // takes the connection, never greets
    SetServer(silent.GetPort(), "pw-of-the-test");
    std::string strTempPath;
    wxWeakRef<wxWindow> pLog;
    WithGraphWindow(0, [&](CEquityGraphDialog& dialog) {
        Click(dialog, IDC_EG_CALCULATE);
        ASSERT_TRUE(WaitFor([&] { return dialog.FindWindow(IDC_EG_UPLOAD)->IsEnabled(); }, 60000));
        strTempPath = GetDataFolder() + "/" + dialog.BuildImageName() + ".png";
        CMessageBoxRecorder boxes;
        boxes.QueueAnswer(IDYES);
        Click(dialog, IDC_EG_UPLOAD);
        CScreenshotUpload* pUpload = dialog.GetUpload();
        ASSERT_TRUE(
            WaitFor([&] { return pUpload->IsTransferring() && pUpload->GetLogWindow(); }, kEventLimit));
        pLog = pUpload->GetLogWindow()->GetWindow();
        // The window answers while the server is silent; its close then ends the upload.
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_TRUE(std::filesystem::exists(strTempPath));
    });
    // Nothing of the upload is left: no transfer, no log window, no picture in the data folder.
    EXPECT_TRUE(WaitFor([] { return CNetworkWorker::Get().GetPendingCount() == 0; }, kEventLimit));
    EXPECT_TRUE(WaitFor([&] { return !pLog && !std::filesystem::exists(strTempPath); }, kEventLimit));
}

} // namespace
