#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/ui/MessageBox.h"
#include "ev/ChildFormViewEV.h"
#include "ev/EVRangeEditors.h"
#include "ev/MainFrameEV.h"
#include "ev/StartNewDecisionTreeDialog.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/TreeFileText.h"
#include "ev/model/UndoStackEV.h"
#include "platform/base/FileIO.h"
#include "platform/ui/ResourceCatalogue.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/SharedObjects.h"
#include "tests/gui/ev/EVFrameTestSupport.h"
#include "tests/support/GuiTestGuards.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UserInput.h"
#include "tests/support/WindowTestContext.h"

#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/slider.h>

#include <cstdlib>
#include <functional>

namespace {

void SaveMainFrameShot(const char* pszName)
{
    const char* pszFolder = std::getenv("BRANTEL_SHOT_DIR");
    if (!pszFolder)
        return;
    HandlePendingEvents();
    const wxString strPath = wxString::FromUTF8(pszFolder) + "/" + pszName;
    const wxScopedCharBuffer path = strPath.utf8_str();
    const char* aArgs[] = {"import", "-window", "root", path.data(), nullptr};
    EXPECT_EQ(wxExecute(aArgs, wxEXEC_SYNC | wxEXEC_NODISABLE), 0);
}

std::string Fixture(const char* pszName)
{
    return std::string(BRANTEL_EV_TREES) + "/" + pszName;
}

class CMainFrameEVTest : public ::testing::Test
{
  protected:
    CMainFrameEVTest()
        : m_tree(*TestWindowContext().Shared().m_pEVTreeData),
          m_undo(*TestWindowContext().Shared().m_pUndoStackEV),
          m_redo(*TestWindowContext().Shared().m_pRedoStackEV)
    {
        m_pFrame = OpenEVFrame();
        m_strFolder = CTestEnvironment::MakeScratchFolder("evframe");
    }
    ~CMainFrameEVTest() override { CloseEVFrame(m_pFrame); }

    // The view's whole drawing.
    wxImage Drawing()
    {
        const wxSize size = m_pFrame->GetView()->GetVirtualSize();
        wxBitmap bitmap(std::max(size.x, 400), std::max(size.y, 400));
        wxMemoryDC dc(bitmap);
        m_pFrame->GetView()->Draw(dc);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }
    static wxColour At(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }

    // The colour at a point of the view's drawing.
    wxColour Pixel(int x, int y)
    {
        const wxSize size = m_pFrame->GetView()->GetVirtualSize();
        wxBitmap bitmap(std::max(size.x, x + 1), std::max(size.y, y + 1));
        wxMemoryDC dc(bitmap);
        m_pFrame->GetView()->Draw(dc);
        wxColour colour;
        dc.GetPixel(x, y, &colour);
        return colour;
    }

    CEVTreeData& m_tree;
    CUndoStackEV& m_undo;
    CUndoStackEV& m_redo;
    CMainFrameEV* m_pFrame = nullptr;
    std::string m_strFolder;
};

} // namespace

TEST_F(CMainFrameEVTest, NewTreeDialogNeedsTwoSeatsAndStartsTheRoot)
{
    m_tree.m_nTableSize = 4; // 6-handed
    for (int s = 0; s < kEVSeats; ++s)
        m_tree.m_bUsed[s] = s >= 4;
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetLabel(), "Start new decision tree");
        // Under tool-bar button 0.
        const wxRect rc = m_pFrame->GetToolBarButtonRect(0);
        EXPECT_EQ(dialog.GetScreenPosition(), wxPoint(rc.GetLeft(), rc.GetBottom() + 1));
        auto* pPlayers = dynamic_cast<wxCheckListBox*>(dialog.FindWindow(IDC_EV_PLAYERS));
        ASSERT_NE(pPlayers, nullptr);
        ASSERT_EQ(pPlayers->GetCount(), 6u);
        EXPECT_EQ(pPlayers->GetString(0), GetSeatName(6, 5));
        EXPECT_EQ(pPlayers->GetString(5), "BB");
        wxWindow* pStart = dialog.FindWindow(IDOK);
        EXPECT_TRUE(pStart->IsEnabled());
        SaveMainFrameShot("ev-new-tree-dialog.png");
        // Heads-up: two seats ticked, then one of them cleared: no tree can start.
        auto* pSize = dynamic_cast<wxChoice*>(dialog.FindWindow(IDC_EV_TABLE_SIZE));
        pSize->SetSelection(0);
        wxCommandEvent choice(wxEVT_CHOICE, IDC_EV_TABLE_SIZE);
        choice.SetInt(0);
        pSize->GetEventHandler()->ProcessEvent(choice);
        EXPECT_EQ(m_tree.m_nTableSize, 0);
        ASSERT_EQ(pPlayers->GetCount(), 2u);
        EXPECT_TRUE(pStart->IsEnabled());
        pPlayers->Check(0, false);
        wxCommandEvent check(wxEVT_CHECKLISTBOX, IDC_EV_PLAYERS);
        check.SetInt(0);
        pPlayers->GetEventHandler()->ProcessEvent(check);
        EXPECT_EQ(m_tree.m_bUsed[8], 0);
        EXPECT_FALSE(pStart->IsEnabled());
        pPlayers->Check(0, true);
        pPlayers->GetEventHandler()->ProcessEvent(check);
        EXPECT_TRUE(pStart->IsEnabled());
        ClickWindow(pStart);
    });
    m_pFrame->NewTree();
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    // Heads-up: the small blind acts first, has the small blind in and the big blind's difference to call.
    EXPECT_EQ(m_tree.m_pRoot->m_nPlayer, 8);
    EXPECT_DOUBLE_EQ(m_tree.m_pRoot->m_dPot, m_tree.m_dPot + m_tree.m_dSB + m_tree.m_dBB);
    EXPECT_DOUBLE_EQ(m_tree.m_pRoot->m_dToCall, m_tree.m_dBB - m_tree.m_dSB);
    EXPECT_EQ(m_pFrame->GetTitle(), "Untitled - Brantel EV-Calculation");
    // The root's player box is drawn: its middle holds the box colour, not the white background.
    const wxRect box = m_pFrame->GetView()->ToView(m_tree.m_pRoot->m_rcPlayer);
    const wxColour inside = Pixel(box.GetLeft() + 3, box.GetBottom() - 3);
    EXPECT_NE(inside, *wxWHITE);
    EXPECT_GT(int(inside.Blue()), int(inside.Red())); // the bluish player colour
}

TEST_F(CMainFrameEVTest, LoadedTreeDrawsRunsZoomsSavesAndReloads)
{
    // The warning about the unknown flop has its own test; ticked away here (and back afterwards), so this
    // test does not depend on the tests run before it.
    struct WarningTicked
    {
        const int nBefore = TestWindowContext().Store().GetInt("EV", "EVMessageboxChecked4", 0);
        WarningTicked() { TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", 1); }
        ~WarningTicked() { TestWindowContext().Store().WriteInt("EV", "EVMessageboxChecked4", nBefore); }
    } ticked;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("three-way-unknown-flop.bev")));
    EXPECT_EQ(m_pFrame->GetTitle(), "three-way-unknown-flop - Brantel EV-Calculation");
    ASSERT_NE(m_tree.m_pRoot, nullptr);
    CChildFormViewEV& view = *m_pFrame->GetView();
    // The flop column: grey behind a flop node's box, white left of the diagram.
    const CEVTreeNode* pFlop =
        m_tree.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_EQ(pFlop->m_nStreet, 1);
    const wxRect rcFlop = view.ToView(pFlop->m_rcPlayer);
    const wxColour column = Pixel(rcFlop.GetLeft() + 2, rcFlop.GetBottom() + 60);
    EXPECT_EQ(column.Red(), column.Blue());
    EXPECT_LT(int(column.Red()), 250);
    EXPECT_EQ(Pixel(2, 300), *wxWHITE);
    // Run: equities and EVs on the nodes.
    wxCommandEvent run(wxEVT_MENU, ID_EV_RUN);
    m_pFrame->GetEventHandler()->ProcessEvent(run);
    EXPECT_TRUE(m_tree.m_pRoot->m_bEVCalculated);
    EXPECT_GT(pFlop->m_dEquity, 0.0);
    SaveMainFrameShot("ev-frame-loaded-tree.png");

    // Zoom: the slider and the wheel stay within 50-250.
    for (int nZoom : {40, 50, 120, 250, 260}) {
        view.SetZoom(nZoom);
        EXPECT_EQ(m_tree.m_nZoom, std::clamp(nZoom, 50, 250));
    }
    view.SetZoom(100);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    view.GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(m_tree.m_nZoom, 105);
    EXPECT_EQ(m_pFrame->GetZoomSlider()->GetValue(), 105);

    // Save as, reload, same text (without automatic calculation, whose Monte Carlo values differ from
    // run to run, loading leaves no results).
    TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("three-way-unknown-flop.bev")));
    const std::string strPath = m_strFolder + "/copy.bev";
    m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
    const std::string strText = m_tree.GetTreeText();
    ASSERT_TRUE(m_pFrame->SaveTree(true));
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(strPath, bytes));
    EXPECT_EQ(DecodeTreeFileBytes(bytes), strText);
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
    EXPECT_EQ(m_tree.GetTreeText(), strText);
    EXPECT_EQ(m_pFrame->m_strFileName, "copy");

    // Save as over the existing file asks first; No writes nothing and keeps the tree modified.
    m_pFrame->GetView()->m_bModified = true;
    m_tree.m_strNote = "changed";
    {
        CMessageBoxRecorder recorder;
        recorder.QueueAnswer(IDNO);
        EXPECT_FALSE(m_pFrame->SaveTree(true));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().Contains("already exist, overwrite?"));
    }
    EXPECT_TRUE(m_pFrame->GetView()->m_bModified);
    ASSERT_TRUE(ReadFileBytes(strPath, bytes));
    EXPECT_EQ(DecodeTreeFileBytes(bytes), strText);

    // A folder that cannot be written (a file stands where the folder should be): the failure is
    // reported, the tree stays modified, the file saved before stays whole.
    ASSERT_TRUE(WriteFileAtomic(m_strFolder + "/blocker", "x"));
    m_pFrame->m_strPath = m_strFolder + "/blocker/copy.bev";
    {
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(m_pFrame->SaveTree(false));
        EXPECT_EQ(recorder.GetBoxes().size(), 1u);
    }
    EXPECT_TRUE(m_pFrame->GetView()->m_bModified);
    EXPECT_EQ(m_pFrame->m_strFileName, "copy");
    ASSERT_TRUE(ReadFileBytes(strPath, bytes));
    EXPECT_EQ(DecodeTreeFileBytes(bytes), strText);
    TestWindowContext().Settings().m_nEVAutomaticMW = 1;
    m_pFrame->GetView()->m_bModified = false;
}

TEST_F(CMainFrameEVTest, EndNodesShowTheirPicturesArrowsTheirShadesAndTournamentsTheirBlock)
{
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    CChildFormViewEV& view = *m_pFrame->GetView();
    const CEVTreeNode* pEnd = nullptr;
    std::function<void(const CEVTreeNode*)> find = [&](const CEVTreeNode* pNode) {
        for (int i = 0; pNode && i < pNode->GetActionCount(); ++i) {
            const CEVTreeNode* pChild = pNode->m_pActions[i]->m_pChild;
            if (pChild && !pEnd && (pChild->m_bFoldEnd || pChild->m_bShowdown))
                pEnd = pChild;
            find(pChild);
        }
    };
    find(m_tree.m_pRoot);
    ASSERT_NE(pEnd, nullptr);
    wxImage drawing = Drawing();
    // The end node's picture where its box would be: the picture's own pixels, no box.
    const wxRect rcBox = view.ToView(pEnd->m_rcPlayer);
    const wxImage picture = LoadResourceImage(pEnd->m_bFoldEnd ? 4357 : 4359);
    int nSame = 0, nShown = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if (picture.GetRed(x, 25 + y) < 128) {
                ++nShown;
                const int yDrawn = (rcBox.GetTop() + rcBox.GetBottom() + 1) / 2 - 12 + y;
                const wxColour drawn = At(drawing, rcBox.GetLeft() + x, yDrawn);
                nSame +=
                    drawn == wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
            }
    EXPECT_GT(nShown, 100);
    EXPECT_EQ(nSame, nShown);
    // The root's first arrow ends in the blue head, its middle row in the blue middle shade.
    const wxRect rcChild = view.ToView(m_tree.m_pRoot->m_pActions[0]->m_pChild->m_rcPlayer);
    const int yArrow = rcChild.GetTop() + rcChild.GetHeight() / 2;
    EXPECT_EQ(At(drawing, rcChild.GetLeft() - 12, yArrow), wxColour(194, 209, 237));
    EXPECT_EQ(At(drawing, rcChild.GetLeft() - 12, yArrow - 2), wxColour(56, 93, 138));

    // Tournament mode: the block at the left, at the bottom of the first screen or, where the tree reaches
    // down there, below it.
    m_tree.m_bCashGame = 0;
    view.UpdateDiagram();
    const wxRect rcBlock = view.GetTournamentBlockRect();
    ASSERT_FALSE(rcBlock.IsEmpty());
    EXPECT_EQ(rcBlock.x, 4);
    EXPECT_GE(rcBlock.GetBottom() + 1, view.GetClientSize().y - 4);
    auto countRed = [&] {
        int n = 0;
        for (int y = rcBlock.GetTop(); y <= rcBlock.GetBottom(); ++y)
            for (int x = rcBlock.GetLeft(); x <= rcBlock.GetRight(); ++x)
                n += At(drawing, x, y) == wxColour(222, 0, 0) ? 1 : 0;
        return n;
    };
    // Action labels are of the same red: none of them lies where the block goes.
    m_tree.m_bCashGame = 1;
    drawing = Drawing();
    const int nCashRed = countRed();
    EXPECT_EQ(nCashRed, 0);
    m_tree.m_bCashGame = 0;
    drawing = Drawing();
    EXPECT_GT(countRed(), nCashRed + 50);
    view.Refresh();
    SaveMainFrameShot("ev-frame-pictures.png");
    m_tree.m_bCashGame = 1;
}

TEST_F(CMainFrameEVTest, BadFilesAreReportedAndChangeNothing)
{
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    const std::string strText = m_tree.GetTreeText();
    const std::string strGarbage = m_strFolder + "/garbage.bev";
    ASSERT_TRUE(WriteFileAtomic(strGarbage, std::string("\x7F\x00\xFFnot a tree\n", 15)));
    CMessageBoxRecorder recorder;
    EXPECT_FALSE(m_pFrame->OpenTreeFile(m_strFolder + "/missing.bev"));
    EXPECT_FALSE(m_pFrame->OpenTreeFile(strGarbage));
    EXPECT_EQ(recorder.GetBoxes().size(), 2u);
    EXPECT_EQ(m_tree.GetTreeText(), strText);
    EXPECT_EQ(m_pFrame->m_strFileName, "heads-up-known-flop");
}

TEST_F(CMainFrameEVTest, PlacementIsKeptForTheNextWindow)
{
    const wxRect rcScreen = TestWindowContext().Services().GetVirtualScreen();
    const wxRect rc(rcScreen.x + 60, rcScreen.y + 50, 900, 640);
    m_pFrame->SetSize(rc);
    HandlePendingEvents();
    CloseEVFrame(m_pFrame);
    EXPECT_EQ(TestWindowContext().Shared().m_pIniProfile->GetInt("EV", "Width", 0), 900);
    m_pFrame = new CMainFrameEV(nullptr, TestWindowContext(), m_tree, m_undo, m_redo);
    m_pFrame->Show();
    HandlePendingEvents();
    EXPECT_EQ(m_pFrame->GetScreenRect(), rc);
}

TEST_F(CMainFrameEVTest, UndoAndRedoSwapRootsAndClosingAModifiedTreeAsksOnce)
{
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    CEVTreeNode* pLoaded = m_tree.m_pRoot;
    m_undo.PushSnapshot(m_tree);
    m_pFrame->Undo();
    EXPECT_NE(m_tree.m_pRoot, pLoaded);
    EXPECT_EQ(m_redo.GetSize(), 1);
    m_pFrame->Redo();
    EXPECT_EQ(m_tree.m_pRoot, pLoaded);
    EXPECT_EQ(m_undo.GetSize(), 1);

    m_pFrame->GetView()->m_bModified = true;
    CMessageBoxRecorder recorder;
    recorder.QueueAnswer(IDCANCEL);
    recorder.QueueAnswer(IDNO);
    m_pFrame->Close();
    HandlePendingEvents();
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    EXPECT_EQ(recorder.GetLastText(), "Save changes to heads-up-known-flop?");
    EXPECT_TRUE(m_pFrame->IsShown());
    m_pFrame->Close();
    HandlePendingEvents();
    EXPECT_EQ(recorder.GetBoxes().size(), 2u);
    m_pFrame = nullptr; // closed and destroyed
    EXPECT_EQ(m_tree.m_pRoot, nullptr);
}

TEST_F(CMainFrameEVTest, NodeNoteIsDrawnAndSaved)
{
    TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    CEVTreeNode* pNode = m_tree.m_pRoot->m_pActions[0]->m_pChild;
    const wxRect marker = m_pFrame->GetView()->GetNoteMarker(*pNode);
    const wxColour yellow(0xFF, 0xE0, 0x40); // the note marker
    EXPECT_NE(Pixel(marker.GetLeft() + marker.GetWidth() / 2, marker.GetTop() + marker.GetHeight() / 2),
              yellow);
    pNode->m_strNote = "3-bet light\nhere";
    const wxColour drawn =
        Pixel(marker.GetLeft() + marker.GetWidth() / 2, marker.GetTop() + marker.GetHeight() / 2);
    EXPECT_EQ(drawn, yellow);
    const std::string strPath = m_strFolder + "/noted.bev";
    m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
    ASSERT_TRUE(m_pFrame->SaveTree(true));
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
    EXPECT_EQ(m_tree.m_pRoot->m_pActions[0]->m_pChild->m_strNote, "3-bet light\nhere");
    TestWindowContext().Settings().m_nEVAutomaticMW = 1;
}

TEST_F(CMainFrameEVTest, AClickOnARangeLineOpensTheActionsEditor)
{
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    CChildFormViewEV* pView = m_pFrame->GetView();
    CEVTreeNode* pRoot = m_tree.m_pRoot;
    const std::string strOld = pRoot->m_pActions[0]->RangeText();
    // The click goes to the middle of the line's first characters, where the text stands.
    auto clickLine = [&](const CEVTreeNode& node, int nAction) {
        const wxRect rc = pView->GetRangeLineRect(node, nAction);
        ASSERT_FALSE(rc.IsEmpty());
        const wxPoint pt = pView->DiagramToScreen(wxPoint(rc.x + 10, rc.y + rc.height / 2));
        wxUIActionSimulator simulator;
        simulator.MouseMove(pt);
        HandlePendingEvents();
        simulator.MouseClick();
        HandlePendingEvents();
    };

    // Without an installed editor the click opens nothing (the program installs its dialogs at start-up).
    const auto installedPreflop = SetEVPreflopRangeEditor({});
    const auto installedPostflop = SetEVPostflopRangeEditor({});
    clickLine(*pRoot, 0);
    EXPECT_TRUE(m_undo.IsEmpty());

    std::vector<EVPreflopRangeRequest> aPreflop;
    std::vector<int> anPostflopLine;
    SetEVPreflopRangeEditor([&](EVPreflopRangeRequest& request) {
        aPreflop.push_back(request);
        request.strRange = "AA, KK";
        return true;
    });
    SetEVPostflopRangeEditor([&](EVPostflopRangeRequest& request) {
        anPostflopLine.push_back(request.nSelectedCondition);
        EXPECT_EQ(request.conditions.GetCount(), 1);
        return false; // Cancel
    });
    CMessageBoxRecorder recorder;
    // The editor stands at the line's corner as it was (the share after the new range may shorten it).
    const wxRect rc = pView->GetRangeLineRect(*pRoot, 0);
    clickLine(*pRoot, 0);
    ASSERT_EQ(aPreflop.size(), 1u);
    EXPECT_EQ(aPreflop[0].strRange, strOld);
    EXPECT_EQ(aPreflop[0].nPlayer, 8);
    EXPECT_EQ(aPreflop[0].strParentRange, "random"); // the small blind's first decision
    EXPECT_EQ(aPreflop[0].ptPos, pView->DiagramToScreen(wxPoint(rc.GetRight() + 1, rc.GetBottom() + 1)));
    EXPECT_EQ(pRoot->m_pActions[0]->RangeText(), "AA,KK");
    EXPECT_EQ(m_undo.GetSize(), 1);
    EXPECT_TRUE(pView->m_bModified);

    // A flop action's condition line: the editor gets a copy, Cancel changes nothing.
    std::function<const CEVTreeNode*(const CEVTreeNode*)> findFlop = [&](const CEVTreeNode* pNode) {
        if (!pNode || (pNode->m_nStreet == 1 && pNode->GetActionCount() > 0))
            return pNode;
        for (int i = 0; i < pNode->GetActionCount(); ++i)
            if (const CEVTreeNode* pFound = findFlop(pNode->m_pActions[i]->m_pChild))
                return pFound;
        return static_cast<const CEVTreeNode*>(nullptr);
    };
    const CEVTreeNode* pFlop = findFlop(pRoot);
    ASSERT_NE(pFlop, nullptr);
    const std::string strConditions = pFlop->m_pActions[0]->m_Conditions.GetSaveText();
    clickLine(*pFlop, 0);
    ASSERT_EQ(anPostflopLine.size(), 1u);
    EXPECT_EQ(anPostflopLine[0], 0);
    EXPECT_EQ(pFlop->m_pActions[0]->m_Conditions.GetSaveText(), strConditions);
    EXPECT_EQ(m_undo.GetSize(), 1);

    SetEVPreflopRangeEditor(installedPreflop);
    SetEVPostflopRangeEditor(installedPostflop);
    pView->m_bModified = false;
}

namespace {

// With the start dialog cancelled no tree is started; saved like that, the file opens again without a word
// and shows the same empty tree with the same game.
TEST_F(CMainFrameEVTest, TheTreeOfACancelledStartIsSavedAndOpensAgain)
{
    m_pFrame->GetView()->ResetTree();
    AnswerModalAsUser([&](wxDialog& dialog) {
        EXPECT_EQ(dialog.GetLabel(), "Start new decision tree");
        ClickWindow(dialog.FindWindow(IDCANCEL));
    });
    m_pFrame->NewTree();
    ASSERT_EQ(m_tree.m_pRoot, nullptr);
    m_tree.m_dBB = 4;
    const std::string strSaved = m_tree.GetTreeText();
    const std::string strPath = m_strFolder + "/emptytree.bev";
    m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
    CMessageBoxRecorder recorder;
    ASSERT_TRUE(m_pFrame->SaveTree(true));
    m_tree.m_dBB = 2;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(strPath));
    EXPECT_TRUE(recorder.GetBoxes().empty()) << recorder.GetLastText();
    EXPECT_EQ(m_tree.m_pRoot, nullptr);
    EXPECT_EQ(m_tree.m_dBB, 4);
    EXPECT_EQ(m_tree.GetTreeText(), strSaved);
    EXPECT_TRUE(m_pFrame->GetTitle().Contains("emptytree")) << m_pFrame->GetTitle();
}

// A tree file cut off or damaged is not opened: the user is told what could not be read, and the window
// keeps the tree it shows, so that a later save cannot replace the whole file with part of it.
TEST_F(CMainFrameEVTest, DamagedTreeFilesAreRefusedAndTheShownTreeStays)
{
    TestWindowContext().Settings().m_nEVAutomaticMW = 0;
    ASSERT_TRUE(m_pFrame->OpenTreeFile(Fixture("heads-up-known-flop.bev")));
    const std::string strShown = m_tree.GetTreeText();
    std::string strWhole;
    ASSERT_TRUE(ReadFileBytes(Fixture("three-way-unknown-flop.bev"), strWhole));
    struct Case
    {
        const char* pszName;
        std::string strBytes;
        const char* pszReason;
    };
    const Case cases[] = {
        {"half.bev", strWhole.substr(0, strWhole.size() / 2), "could not be read completely"},
        {"one-byte-short.bev", strWhole.substr(0, strWhole.size() - 2), "could not be read completely"},
        {"random.bev", std::string("\x13\x8f\x00\x41|\x07\xff", 7), "holds no Brantel EV decision tree"},
        {"empty.bev", "", "holds no Brantel EV decision tree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = m_strFolder + "/" + c.pszName;
        ASSERT_TRUE(WriteFileAtomic(strPath, c.strBytes));
        CMessageBoxRecorder recorder;
        EXPECT_FALSE(m_pFrame->OpenTreeFile(strPath));
        ASSERT_EQ(recorder.GetBoxes().size(), 1u);
        EXPECT_TRUE(recorder.GetLastText().Contains(c.pszReason)) << recorder.GetLastText();
        EXPECT_TRUE(recorder.GetLastText().Contains(c.pszName)) << recorder.GetLastText();
        EXPECT_EQ(m_tree.GetTreeText(), strShown);
        std::string strAfter;
        ASSERT_TRUE(ReadFileBytes(strPath, strAfter));
        EXPECT_EQ(strAfter, c.strBytes); // the file is left as it is
    }
}

} // namespace
