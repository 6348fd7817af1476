/*
 * Drives a real heat map dialog and checks what it hands out: tooltips, the picture of its matrix
 * as file, clipboard image and upload, and the name built for that picture. Most tests open the
 * dialog, wait until its run has stopped and then compare its output with the picture the dialog
 * renders itself. Message boxes go through a hook, so a test can read their text or answer them. A
 * test that needs other answers installs its own hook, and the teardown clears whichever is set
 * last.
 */
#include "analysis/HeatmapDialog.h"
#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedColoredButton.h"
#include "controls/OwnerdrawedListCtrl.h"
#include "controls/PPToolTip.h"
#include "tests/gui/mainwin/analysis/HeatmapTestSupport.h"
#include "tests/support/ImageServerForTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/popupwin.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace {

// Collects the text of the message boxes in m_messages, so that a test can check both what was
// said and that nothing was said.
class HeatmapPicturesTest : public CHeatmapFixture
{
  protected:
    void SetUp() override
    {
        CHeatmapFixture::SetUp();
        // The hook holds this fixture's pointer, so it must not outlive the test. Every request is
        // recorded and answered with 1.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            m_messages.push_back(request.strText);
            return 1;
        });
    }

    void TearDown() override
    {
        // Also drops a hook that a test has put in place of the recording one; it goes before the
        // base class takes down its part.
        SetMessageBoxHook(nullptr);
        CHeatmapFixture::TearDown();
    }

    // Opens the dialog and returns it once its run has stopped. A run that takes too long fails
    // the test, but the dialog is still returned. The events still queued at the stop are handled
    // first, so the caller sees the window up to date.
    std::unique_ptr<CHeatmapDialog> OpenFinished(const std::vector<std::string>& ranges,
                                                 const std::string& strBoard)
    {
        auto pDialog = Open(ranges, strBoard);
        EXPECT_TRUE(WaitFor([&] { return pDialog->IsStopped(); }, 20000));
        HandlePendingEvents();
        return pDialog;
    }

    // Rests the pointer on the window; the text of the tip that shows, "" when none does.
    static wxString HoverTip(CHeatmapDialog& dialog, wxWindow* pWindow, wxPoint offset = wxDefaultPosition)
    {
        wxUIActionSimulator simulator;
        const wxRect rc = pWindow->GetScreenRect();
        // The offset counts from the window's top left corner; left at its default it means the
        // centre.
        if (offset == wxDefaultPosition)
            offset = wxPoint(rc.width / 2, rc.height / 2);
        // Two moves, with the events handled in between, make sure that the pointer really moves
        // over the window even if it already rested on the target.
        simulator.MouseMove(rc.x + 2, rc.y + 2);
        HandlePendingEvents();
        simulator.MouseMove(rc.x + offset.x, rc.y + offset.y);
        CPPToolTip* pTip = dialog.GetTooltip();
        // The result is ignored because no tip is a valid outcome; that case waits for the whole
        // limit.
        WaitFor([&] { return pTip->IsTipShown(); }, kEventLimit);
        return pTip->IsTipShown() ? pTip->GetShownText() : wxString();
    }

    std::vector<wxString> m_messages;
};

} // namespace

TEST_F(HeatmapPicturesTest, CellAndRowTipsShowTheClassAndNoneDuringARun)
{
    auto pDialog = OpenFinished({"88,AKs,50:AhKh", "random"}, "8h2c3d");
    CHeatmapDialog& dialog = *pDialog;
    // 88 is cell (6, 6): the board's eight of hearts leaves three hands.
    const wxString strTip = HoverTip(dialog, dialog.GetCell(6, 6));
    EXPECT_TRUE(strTip.Contains("Combination has an equity of")) << strTip;
    // Three eights are left beside the board's, which make 3 pairs of the usual 6, hence 50%.
    EXPECT_TRUE(strTip.Contains("<br>Combination contains 3 hands<br>Combination contains 50% hands"))
        << strTip;
    SaveWindowShot(dialog.GetTooltip()->GetTipWindow(), "heatmap-cell-tip");
    // AKs (cell (1, 0)) with mixed weights: the weights list.
    EXPECT_TRUE(HoverTip(dialog, dialog.GetCell(1, 0)).Contains("multiple weights"));
    // The first table row (88, 3 hands) names its class.
    wxWindow* pRows = static_cast<COwnerdrawedListCtrl*>(dialog.FindWindow(IDC_HM_LIST))->GetRowsWindow();
    EXPECT_TRUE(HoverTip(dialog, pRows, wxPoint(40, 10)).Contains("Combination contains"));
    // Relies on the few rows of this range ending above the last five pixels of the list.
    EXPECT_TRUE(HoverTip(dialog, pRows, wxPoint(40, pRows->GetSize().y - 5)).empty()); // below the rows
}

TEST_F(HeatmapPicturesTest, NoTipWhileARunGoesOn)
{
    // A long run (every hand against every hand on a flop, one worker); the test's timer looks in while
    // the run pumps the window's events.
    auto pDialog = Open({"random", "random"}, "8h2c3d");
    CHeatmapDialog& dialog = *pDialog;
    dialog.GetCalculation().SetThreadCount(1);
    wxEventLoop loop;
    bool bChecked = false;
    // Limits the wait: if the run ends before the check was made, the loop is left after 1000
    // ticks of 20 ms, about 20 seconds, and the test fails on bChecked.
    int nTicks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++nTicks;
        // Waiting for a computed value makes sure that the tip is empty because of the run and not
        // for want of data. The flag is set before OnStartStop, so a tick that arrives meanwhile
        // cannot toggle the run a second time.
        if (!bChecked && dialog.IsCalculating() && dialog.GetModel().CountValues() > 0) {
            bChecked = true;
            EXPECT_TRUE(dialog.BuildTooltipText(IDC_HM_FIRST_CELL).empty());
            dialog.OnStartStop();
        } else if ((bChecked || nTicks > 1000) && !dialog.IsCalculating()) {
            // Left only when the calculation has really ended, on a later tick than the one that
            // stopped it.
            loop.Exit();
        }
    });
    timer.Start(20);
    loop.Run();
    timer.Stop();
    EXPECT_TRUE(bChecked);
    EXPECT_FALSE(dialog.BuildTooltipText(IDC_HM_FIRST_CELL).empty()); // AA, stopped: a tip again
}

TEST_F(HeatmapPicturesTest, SavedPicturesLoadBackWithTheMatrixPixels)
{
    auto pDialog = OpenFinished({"AA,KK,72o", "random"}, "Ah9d7c");
    CHeatmapDialog& dialog = *pDialog;
    const wxImage expected = dialog.RenderMatrixPicture().ConvertToImage();
    ASSERT_TRUE(expected.IsOk());
    // Probes: the middle of KK's cell (a coloured bar), of an empty cell and of the scale.
    const wxPoint origin = dialog.GetCell(0, 0)->GetPosition() - wxPoint(2, 2);
    // Window positions become picture positions by subtracting the origin, which lies 2 pixels up
    // and left of the first cell. A point 6 pixels into that cell would be (8, 8) in the picture.
    const std::vector<wxPoint> probes = {
        dialog.GetCell(1, 1)->GetRect().GetTopLeft() - origin + wxPoint(6, 6),
        dialog.GetCell(5, 9)->GetRect().GetTopLeft() - origin + wxPoint(6, 6),
        dialog.FindWindow(IDC_HM_SCALE)->GetRect().GetTopLeft() - origin + wxPoint(8, 40)};
    // Without two different colours, a picture of one plain colour could pass the comparisons
    // below.
    EXPECT_NE(PicturePixel(expected, probes[0]), PicturePixel(expected, probes[1]));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "heatmap-pictures";
    std::filesystem::create_directories(folder);
    ExpectSavedPicturesMatch([&](const std::string& strPath) { return dialog.SaveMatrixImage(strPath); },
                             expected, probes, folder);
    // Successful saves are silent; the count of one message below builds on this.
    EXPECT_TRUE(m_messages.empty());

    // An extension that names no format writes nothing and says so.
    const std::string strUnknown = (folder / "matrix.tiff").string();
    EXPECT_FALSE(dialog.SaveMatrixImage(strUnknown));
    EXPECT_FALSE(std::filesystem::exists(strUnknown));
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_TRUE(m_messages[0].StartsWith("Error while saving chart [")) << m_messages[0];
    std::filesystem::remove_all(folder);

    // The clipboard holds the matrix picture.
    dialog.OnCopyScreenshot();
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), expected.GetSize());
    EXPECT_EQ(PicturePixel(copied, probes[0]), PicturePixel(expected, probes[0]));
    // The refused save's message is still the first entry, so the last one is read.
    EXPECT_EQ(m_messages.back(), "A screenshot from the matrix was taken to the clipboard");
}

// No run is needed: the name comes from the ranges and the board set here. A colon becomes a dot,
// a slash or bar a dash and a double dot a single one, so "../../x" turns into ".-.-x" and cannot
// lead out of a folder.
TEST_F(HeatmapPicturesTest, ImageNameIsASafeFileName)
{
    CHeatmapDialog dialog(m_pFrame, ApplicationWindowContext());
    dialog.m_astrRanges = {"50:AA", "../../x", "KQ|s"};
    dialog.m_strBoard = "AhKd7c";
    EXPECT_EQ(dialog.GetImageName(), "[50.AA] vs. [.-.-x] vs. [KQ-s] Board=AhKd7c");
}

TEST_F(HeatmapPicturesTest, UploadPutsThePictureIntoTheInstallationsFolder)
{
    CImageServerForTest server;
    ASSERT_TRUE(server.IsReady()) << "pyftpdlib did not start";
    auto pDialog = OpenFinished({"AA,KK", "random"}, "AhKd7c");
    // Replaces the recording hook, so m_messages stays empty from here on; every question is
    // answered with yes.
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    wxCommandEvent command(wxEVT_MENU, ID_HM_UPLOAD_SCREENSHOT);
    pDialog->ProcessWindowEvent(command);
    const wxString strLog = CImageServerForTest::WaitForLog(pDialog->GetUpload());
    EXPECT_NE(strLog.Find("Uploading image ... \033EOK\033F"), wxNOT_FOUND) << strLog;
    const std::string strName = "[AA,KK] vs. [random] Board=AhKd7c.png";
    EXPECT_TRUE(wxImage(wxString::FromUTF8(server.GetUploadedPath(strName))).IsOk()) << strLog;
    // The link has %20 for the spaces, while the file on the server keeps plain ones; brackets and
    // comma stay as they are in both.
    EXPECT_EQ(GetClipboardText(), std::string(CImageServerForTest::kWebSite) + "/uploads/" +
                                      App().m_strInstallationId +
                                      "/[AA,KK]%20vs.%20[random]%20Board=AhKd7c.png");
    EXPECT_TRUE(CImageServerForTest::CloseLog(pDialog->GetUpload()));
}

namespace {

// The Options menu offers the three picture commands, and each works when chosen there through the X
// server: the clipboard, a file by the name typed (a name ending in no picture format is refused with
// the offered endings before anything is written), the upload to the loopback server.
TEST_F(HeatmapPicturesTest, OptionsMenuCopiesSavesAndUploadsTheMatrixPicture)
{
    CImageServerForTest server;
    ASSERT_TRUE(server.IsReady()) << "pyftpdlib did not start";
    auto pDialog = OpenFinished({"AA,KK,72o", "random"}, "Ah9d7c");
    CHeatmapDialog& dialog = *pDialog;
    // Simulated clicks and keys reach whatever window is on top.
    dialog.Raise();
    HandlePendingEvents();
    const wxImage expected = dialog.RenderMatrixPicture().ConvertToImage();
    // The same point as 6 pixels into KK's cell plus the picture's margin of 2.
    const wxPoint probe =
        dialog.GetCell(1, 1)->GetRect().GetTopLeft() - dialog.GetCell(0, 0)->GetPosition() + wxPoint(8, 8);
    // Opens the Options menu with a click, picks the entry by its label and returns whether it was
    // enabled. The watch has to exist before the click that opens the menu.
    auto choose = [&](const wxString& strLabel) {
        CMenuWatch menu(&dialog, [strLabel](const std::vector<MenuEntry>& aEntries) {
            CMenuWatch::ChooseWithKeys(aEntries, strLabel);
        });
        ClickWindow(dialog.FindWindow(IDC_HM_OPTIONS));
        HandlePendingEvents();
        return menu.IsEnabled(strLabel);
    };

    // Replaces what the clipboard held, so the image read below must come from this command.
    SetClipboardText("");
    ASSERT_TRUE(choose("Copy screenshot from matrix to clipboard"));
    ASSERT_TRUE(WaitFor([&] { return !m_messages.empty(); }, kEventLimit));
    EXPECT_EQ(m_messages.back(), "A screenshot from the matrix was taken to the clipboard");
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), expected.GetSize());
    EXPECT_EQ(PicturePixel(copied, probe), PicturePixel(expected, probe));

    const std::filesystem::path folder = CTestEnvironment::MakeScratchFolder("heatmap-menu");
    struct Case
    {
        const char* pszName;
        bool bWritten;
    };
    // The ending counts in any case, as the upper case .PNG shows.
    for (const Case& c : {Case{"m1.PNG", true}, Case{"m3.jpeg", true}, Case{"m2.tif", false}}) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = (folder / c.pszName).string();
        // Both branches below judge by whether a message came, so those of the previous case must
        // go.
        m_messages.clear();
        // Set up before the menu command, because the file dialog is modal and holds up the code
        // that opened it.
        AnswerModalAsUser([&](wxDialog& files) {
            ASSERT_NE(dynamic_cast<wxFileDialog*>(&files), nullptr);
            EXPECT_TRUE(EnterFileDialogPath(files, wxString::FromUTF8(strPath)));
        });
        ASSERT_TRUE(choose("Save screenshot from matrix to file"));
        if (c.bWritten) {
            ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(strPath); }, kEventLimit));
            const wxImage image(wxString::FromUTF8(strPath));
            ASSERT_TRUE(image.IsOk());
            // Only the size is compared, which also holds for JPEG, whose compression may change
            // pixels.
            EXPECT_EQ(image.GetSize(), expected.GetSize());
            EXPECT_TRUE(m_messages.empty());
        } else {
            ASSERT_TRUE(WaitFor([&] { return !m_messages.empty(); }, kEventLimit));
            EXPECT_TRUE(m_messages.back().Contains("m2.tif")) << m_messages.back();
            EXPECT_TRUE(m_messages.back().Contains(".png, .jpg, .jpeg, .bmp or .gif")) << m_messages.back();
            EXPECT_FALSE(std::filesystem::exists(strPath));
        }
    }

    SetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    ASSERT_TRUE(choose("Upload screenshot from matrix and create permalink"));
    const wxString strLog = CImageServerForTest::WaitForLog(dialog.GetUpload());
    EXPECT_NE(strLog.Find("Uploading image ... \033EOK\033F"), wxNOT_FOUND) << strLog;
    // The uploaded file is looked up by the name the dialog builds and must load as an image, not
    // just exist.
    EXPECT_TRUE(wxImage(wxString::FromUTF8(server.GetUploadedPath(dialog.GetImageName() + ".png"))).IsOk())
        << strLog;
    EXPECT_TRUE(CImageServerForTest::CloseLog(dialog.GetUpload()));
}

} // namespace
