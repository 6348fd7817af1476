#include "tests/gui/mainwin/rangeeditor/HandRangeDialogTestSupport.h"
#include "tests/support/HandRangeDrivers.h"

#include "controls/NameInputDialog.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/PPToolTip.h"
#include "controls/TreeCtrlEx.h"
#include "platform/base/Folders.h"
#include "rangeeditor/model/HandRangeTooltips.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ImageServerForTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TextCount.h"
#include "tests/support/WindowShot.h"
#include "tests/support/WindowTestContext.h"

#include <wx/image.h>
#include <wx/popupwin.h>

#include <filesystem>

namespace {

class HandRangeTipsTest : public HandRangeDialogTest
{
  protected:
    void TearDown() override
    {
        BoardEntry().FlopBox()->SetValue(false);
        BoardEntry().Flop()->SetValue("");
        HandRangeDialogTest::TearDown();
    }

    static void Command(CHandRangeDialog* p, int nId)
    {
        wxCommandEvent command(wxEVT_MENU, nId);
        p->ProcessWindowEvent(command);
        HandlePendingEvents();
    }

    // Rests the pointer on the window (at the offset, its centre by default); the text of the tip that
    // shows, "" when none does.
    static wxString HoverTip(CHandRangeDialog* p, wxWindow* pWindow, wxPoint offset = wxDefaultPosition)
    {
        CPPToolTip* pTip = p->GetTooltip();
        pTip->HideTip();
        wxUIActionSimulator simulator;
        const wxRect rc = pWindow->GetScreenRect();
        if (offset == wxDefaultPosition)
            offset = wxPoint(rc.width / 2, rc.height / 2);
        // From outside the window, so that the kit sees the pointer enter the tool.
        simulator.MouseMove(rc.x - 3, rc.y - 3);
        HandlePendingEvents();
        // The tip asks the window for its text once the pointer has rested on this tool: shown or not, that
        // is when the tip has decided.
        const CEventWatch asked({WM_TOOLTIP_DISPLAY}, [pWindow](wxEvent& event) {
            return static_cast<CPPToolTipDisplayEvent&>(event).m_pToolWindow == pWindow;
        });
        simulator.MouseMove(rc.x + offset.x, rc.y + offset.y);
        EXPECT_TRUE(asked.Wait()) << "the tip never asked for its text";
        return pTip->IsTipShown() ? pTip->GetShownText() : wxString();
    }

    void EditGroup(CHandRangeDialog* p, int g)
    {
        ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
        Click(p->FindWindow(IDC_HR_GROUP_FIRST + g));
        ASSERT_EQ(p->m_model.GetEditedGroup(), g);
    }
};

TEST_F(HandRangeTipsTest, CellsGroupButtonsModelsAndNotesShowTheirTips)
{
    // The automatic-grouping models need a board.
    BoardEntry().Flop()->SetValue("8h7c2d");
    BoardEntry().FlopBox()->SetValue(true);
    CHandRangeDialog* p = OpenRow(7, "AA,KK,QQ,AKs,50:AhKh");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(WaitFor([&] { return p->m_strBoard == "8h7c2d"; }));
    ASSERT_FALSE(p->m_bShowHandrangeHints);
    EXPECT_EQ(HoverTip(p, CMatrixDriver(*p).Cell(0, 0)), "");
    Command(p, ID_HR_SHOW_HINTS);
    ASSERT_TRUE(p->m_bShowHandrangeHints);

    // The entire range: the plain tip of AA (cell (0, 0)).
    const wxString strPlain = HoverTip(p, CMatrixDriver(*p).Cell(0, 0));
    EXPECT_TRUE(strPlain.StartsWith("Combination is weighted by 100%<br><hr><br>")) << strPlain;
    EXPECT_TRUE(strPlain.Contains("<br>Combination contains 6 hands<br>Combination contains 100% hands"))
        << strPlain;
    // AKs (cell (0, 1)) with weights 100 and 50: the weight list, one line per hand.
    const wxString strMixed = HoverTip(p, CMatrixDriver(*p).Cell(0, 1));
    EXPECT_TRUE(strMixed.Contains("<br>Combination contains <b>multiple weights</b>.<br>")) << strMixed;
    EXPECT_EQ(CountOccurrences(ToUtf8(strMixed), "<br>Hand "), 4) << strMixed;
    EXPECT_TRUE(strMixed.Contains("(weight = 50%)<br>")) << strMixed;
    SaveWindowShot(p->GetTooltip()->GetTipWindow(), "handrange-plain-tip");

    // Groups 1 (AA) and 2 (KK) under the entire range, group 2 being edited.
    EditGroup(p, 1);
    CMatrixDriver(*p).Drag({{0, 0}});
    EditGroup(p, 2);
    CMatrixDriver(*p).Drag({{1, 1}});
    ASSERT_TRUE(p->m_model.m_bGroupMode);

    // The notes of a user's range in the tree.
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 0);
    CTreeCtrlEx* pTree = &CRangeTreeDriver(*p).Tree();
    pTree->SelectItem(pTree->FindUserdefinedRoot());
    AnswerModal([](wxDialog& dialog) {
        auto& input = static_cast<CNameInputDialog&>(dialog);
        input.GetEdit()->SetValue("Noted");
        PressButton(&input, IDOK);
    });
    Click(p->FindWindow(IDC_HR_SAVE_RANGE));
    wxTreeItemId noted;
    for (wxTreeItemId item = pTree->FindUserdefinedRoot(); item.IsOk();
         item = pTree->GetNextItemPreorder(item))
        if (pTree->GetRangeData(item) && pTree->GetRangeData(item)->m_nKind == RangeTreeItemData::kUserRange)
            noted = item;
    ASSERT_TRUE(noted.IsOk());
    pTree->GetRangeData(noted)->m_strComment = "<b>not bold</b> & co\r\nsecond line";
    pTree->EnsureVisible(noted);
    HandlePendingEvents();
    wxRect rcItem;
    ASSERT_TRUE(pTree->GetBoundingRect(noted, rcItem, true));
    EXPECT_EQ(HoverTip(p, pTree, rcItem.GetPosition() + wxPoint(6, rcItem.height / 2)),
              "&lt;b>not bold&lt;/b> & co<br>second line");
    EXPECT_EQ(HoverTip(p, pTree, wxPoint(4, pTree->GetClientSize().y - 4)), ""); // below the items

    // The model combos on the automatic-grouping page; the draws model starts on "no draw".
    ClickTab(p, IDC_HR_TAB_HANDRANGE, 2);
    ClickTab(p, IDC_HR_TAB_SELECTION, 3);
    const CSharedObjects& shared = ApplicationWindowContext().Shared();
    ASSERT_NE(shared.m_pAutomaticGrouping.get(), nullptr);
    const wxString strMade = ToWx(BuildAutomaticGroupingHtml(*shared.m_pAutomaticGrouping, 0));
    ASSERT_FALSE(strMade.empty());

    struct Case
    {
        const char* pszWhat;
        wxWindow* pWindow;
        wxString strStart; // the tip starts so ("" for no tip)
        wxString strPart;  // and holds this
    };
    const Case aCases[] = {
        // KK lies in group 2: the parent (the entire range), then group 2's line.
        {"KK", CMatrixDriver(*p).Cell(1, 1), "Parent group:<br>",
         "<br>Current group:<br><font face=Arial color="},
        {"QQ in no group", CMatrixDriver(*p).Cell(2, 2), "No groups used in current combo.<br><hr><br>", ""},
        {"entire range button", p->FindWindow(IDC_HR_GROUP_FIRST),
         "<font color=darkblue><b>Range: </b></font>", "<b>Group: </b></font>Entire range<br>"},
        {"group 2 button", p->FindWindow(IDC_HR_GROUP_FIRST + 2),
         "<font color=darkblue><b>Range: </b></font>KK<br>", "<b>Group: </b></font>Group 2<br>"},
        {"empty group 5 button", p->FindWindow(IDC_HR_GROUP_FIRST + 5),
         "<font color=darkblue><b>Range: </b></font>&lt;empty&gt;<br>", ""},
        {"made hands model", p->FindWindow(IDC_HR_MADE_MODEL), strMade, ""},
        {"draws model on no draw", p->FindWindow(IDC_HR_DRAWS_MODEL), "", ""},
    };
    for (const Case& test : aCases) {
        SCOPED_TRACE(test.pszWhat);
        ASSERT_NE(test.pWindow, nullptr);
        const wxString strTip = HoverTip(p, test.pWindow);
        if (test.strStart.empty()) {
            EXPECT_EQ(strTip, "");
            continue;
        }
        EXPECT_TRUE(strTip.StartsWith(test.strStart)) << strTip;
        EXPECT_TRUE(strTip.Contains(test.strPart)) << strTip;
    }

    // The group tip of KK as the user sees it.
    const wxString strKK = HoverTip(p, CMatrixDriver(*p).Cell(1, 1));
    EXPECT_TRUE(strKK.Contains("<b>Group 2</b> (weight = 100%, 6 hands)<br>")) << strKK;
    SaveWindowShot(p->GetTooltip()->GetTipWindow(), "handrange-group-tip");

    // Hints off: no tip anywhere.
    Command(p, ID_HR_SHOW_HINTS);
    EXPECT_EQ(HoverTip(p, CMatrixDriver(*p).Cell(1, 1)), "");
    EXPECT_EQ(HoverTip(p, p->FindWindow(IDC_HR_GROUP_FIRST)), "");
}

TEST_F(HandRangeTipsTest, MatrixPicturesGoToFilesAndTheClipboard)
{
    CHandRangeDialog* p = OpenRow(7, "AA,KK,72o");
    ASSERT_NE(p, nullptr);
    CMessageBoxRecorder boxes;
    // A cell under the mouse is shaded; the picture shows it plain.
    wxUIActionSimulator simulator;
    simulator.MouseMove(CMatrixDriver(*p).CellCentre(5, 9));
    HandlePendingEvents();
    const wxImage expected = CMatrixDriver(*p).Picture().ConvertToImage();
    ASSERT_TRUE(expected.IsOk());
    // The picture starts 2 pixels left of and 5 above the matrix header.
    const wxPoint origin = p->FindWindow(IDC_HR_MATRIX_HEADER)->GetPosition() - wxPoint(2, 5);
    const auto probe = [&](int r, int c) {
        return p->ScreenToClient(CMatrixDriver(*p).Cell(r, c)->GetScreenPosition()) - origin + wxPoint(5, 5);
    };
    // AA (in the range), 96s (not), and 95s under the mouse, which looks like 96s.
    const std::vector<wxPoint> probes = {probe(0, 0), probe(5, 8), probe(5, 9)};
    EXPECT_NE(PicturePixel(expected, probes[0]), PicturePixel(expected, probes[1]));
    EXPECT_EQ(PicturePixel(expected, probes[2]), PicturePixel(expected, probes[1]));

    const std::filesystem::path folder = CTestEnvironment::MakeScratchFolder("matrix-pictures");
    ExpectSavedPicturesMatch([&](const std::string& strPath) { return p->SaveMatrixImage(strPath); },
                             expected, probes, folder);
    EXPECT_TRUE(boxes.GetBoxes().empty());

    // An extension that names no format writes nothing and says so.
    const std::string strUnknown = (folder / "matrix.tiff").string();
    EXPECT_FALSE(p->SaveMatrixImage(strUnknown));
    EXPECT_FALSE(std::filesystem::exists(strUnknown));
    EXPECT_EQ(boxes.GetLastText(), "Error while saving chart [" + strUnknown + "]");
    std::filesystem::remove_all(folder);

    // The copy command puts the picture on the clipboard.
    Command(p, ID_HR_SCREENSHOT_COPY);
    EXPECT_EQ(boxes.GetLastText(), "A screenshot from the matrix was taken to the clipboard");
    const wxImage copied = ClipboardImage();
    ASSERT_TRUE(copied.IsOk());
    EXPECT_EQ(copied.GetSize(), expected.GetSize());
    for (const wxPoint& point : probes)
        EXPECT_EQ(PicturePixel(copied, point), PicturePixel(expected, point));
    const char* pszDir = std::getenv("BRANTEL_SHOT_DIR");
    if (pszDir)
        expected.SaveFile(wxString(pszDir) + "/handrange-matrix-picture.png", wxBITMAP_TYPE_PNG);

    // The image name: the range's name as a safe file name, else the window's own.
    EXPECT_EQ(p->GetImageName(), "Handrange selection matrix");
    p->SetRangeName("Opens/3-bet: CO");
    EXPECT_EQ(p->GetImageName(), "Opens-3-bet- CO");
}

// The matrix picture uploaded to the loopback image server: it lands in the installation's folder.
TEST_F(HandRangeTipsTest, UploadPutsThePictureIntoTheInstallationsFolder)
{
    CImageServerForTest server;
    ASSERT_TRUE(server.IsReady()) << "pyftpdlib did not start";
    CHandRangeDialog* p = OpenRow(7, "AA,KK");
    ASSERT_NE(p, nullptr);
    SetMessageBoxHook([](const MessageBoxRequest&) { return IDYES; });
    Command(p, ID_HR_SCREENSHOT_UPLOAD);
    ASSERT_NE(p->GetUpload(), nullptr);
    const wxString strLog = CImageServerForTest::WaitForLog(*p->GetUpload());
    EXPECT_NE(strLog.Find("Uploading image ... \033EOK\033F"), wxNOT_FOUND) << strLog;
    const std::string strName = "Handrange selection matrix.png";
    EXPECT_TRUE(wxImage(wxString::FromUTF8(server.GetUploadedPath(strName))).IsOk()) << strLog;
    EXPECT_FALSE(std::filesystem::exists(GetDataFolder() + "/" + strName));
    EXPECT_EQ(GetClipboardText(), std::string(CImageServerForTest::kWebSite) + "/uploads/" +
                                      App().m_strInstallationId + "/Handrange%20selection%20matrix.png");
    // While the log stands the dialog takes no click: a click on a pair's cell beside the log, handled
    // before the log's Close that comes after it, paints nothing. The log's Close gives the dialog back.
    const wxRect rcLog = p->GetUpload()->GetLogWindow()->GetWindow()->GetScreenRect();
    const CMatrixDriver matrix(*p);
    int nPair = 0;
    while (nPair < 12 && rcLog.Contains(matrix.CellCentre(nPair, nPair)))
        ++nPair;
    ASSERT_FALSE(rcLog.Contains(matrix.CellCentre(nPair, nPair))) << "the log covers the matrix";
    wxUIActionSimulator simulator;
    simulator.MouseMove(matrix.CellCentre(nPair, nPair));
    simulator.MouseClick();
    EXPECT_TRUE(CImageServerForTest::CloseLog(*p->GetUpload()));
    EXPECT_EQ(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA,KK"));
    matrix.Drag({{nPair, nPair}});
    EXPECT_NE(Classes(p->m_model.m_range.GetGroupRange(0)), Classes("AA,KK"));
}

} // namespace
