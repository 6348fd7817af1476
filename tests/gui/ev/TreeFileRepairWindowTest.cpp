// Trees opened through the Load button that earlier versions saved in states the program repairs: every
// action of the file is there after the repair, the repair is one undo step, the file changes only when
// the tree is saved, and the figures saved with a tree come back with their margins.
#include "common/ui/MessageBox.h"
#include "ev/EVViewHelpers.h"
#include "ev/GamePropertiesDialog.h"
#include "ev/model/EVTreeEditor.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVEditedTree.h"
#include "tests/gui/ev/TreeEditingFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowShot.h"

#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string ReadBytes(const std::string& strPath)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(strPath, bytes));
    return bytes;
}

// Every node's figures as the file keeps them, one node a line in pre-order.
std::string StoredFigures(const CEVTreeNode* pNode)
{
    if (!pNode)
        return std::string();
    std::string str = std::to_string(pNode->m_bEquityCalculated) + " " + FormatDouble(pNode->m_dEquity, 6) +
                      " " + FormatDouble(pNode->m_dWin, 6) + " " + FormatDouble(pNode->m_dTie, 6) + " " +
                      std::to_string(pNode->m_bEVCalculated) + " " + FormatDouble(pNode->m_dEV, 6) + "\n";
    for (int i = 0; i < pNode->GetActionCount(); ++i)
        str += StoredFigures(pNode->m_pActions[i]->m_pChild);
    return str;
}

class CTreeFileRepairWindowTest : public CTreeEditingTest
{
  protected:
    CTreeFileRepairWindowTest() : m_strFolder(CTestEnvironment::MakeScratchFolder("evfilerepair")) {}
    ~CTreeFileRepairWindowTest() override { TestWindowContext().Settings().m_nEVAutomaticMW = 1; }

    // Loads the file as the user does: the Load button of the tool bar, the file chosen in its dialog.
    void OpenThroughLoad(const std::string& strPath)
    {
        m_pFrame->m_fnChooseFile = [strPath](bool, const std::string&) { return strPath; };
        m_pFrame->m_strFileName.clear();
        ClickWindow(m_pFrame->GetToolBarButton(1));
        const std::string strName = strPath.substr(strPath.rfind('/') + 1);
        ASSERT_TRUE(WaitFor([&] { return m_pFrame->m_strFileName == strName.substr(0, strName.rfind('.')); },
                            kEventLimit));
    }

    // The flop Kd 7h 2c: the calculation deals no flop and warns of none.
    void SetFlop()
    {
        const int anCards[3][2] = {{1, 0}, {7, 1}, {12, 3}};
        for (int i = 0; i < 3; ++i)
            std::copy(std::begin(anCards[i]), std::end(anCards[i]), m_tree.m_nBoard[i]);
    }

    // Cash game at 1 / 2, BU, SB and BB 200 each: BU limps, SB completes, BB checks; on the flop SB bets 4,
    // BB raises all in to 198, BU folds, SB calls to the showdown: eight nodes.
    std::vector<CEVTreeNode*> BuildFlopAllIn()
    {
        StartNewTree(1.0, 2.0, {200, 200, 200});
        return InsertLine({{CEVTreeAction::kCall, 0},
                           {CEVTreeAction::kCall, 0},
                           {CEVTreeAction::kCheck, 0},
                           {CEVTreeAction::kBetRaise, 4},
                           {CEVTreeAction::kBetRaise, 198},
                           {CEVTreeAction::kFold, 0},
                           {CEVTreeAction::kCall, 0}});
    }

    // The tree's text with the header changed as fnHeader says, written as a file of the scratch folder.
    std::string WriteChanged(const char* pszName, const std::function<void(CEVTreeData&)>& fnHeader)
    {
        CEVTreeData stored(nullptr);
        EXPECT_TRUE(stored.ParseTreeText(m_tree.GetTreeText(), {}));
        fnHeader(stored);
        const std::string strPath = m_strFolder + "/" + pszName;
        EXPECT_TRUE(WriteFileAtomic(strPath, EncodeTreeFileBytes(stored.GetTreeText())));
        CEVTreeData::DeleteTree(stored.m_pRoot);
        return strPath;
    }

    std::string m_strFolder;
};

} // namespace

// A file whose header lists a CO with 6000 at a table of four whom no node lets act, over the BU's, SB's
// and BB's line of eight nodes: the CO leaves the header (putting him in would make him open and delete the
// line), every action stays, Undo gives the header back, and the file is written only by Save.
TEST_F(CTreeFileRepairWindowTest, ATreeThatNeedsASeatKeepsItsLine)
{
    const std::vector<CEVTreeNode*> apLine = BuildFlopAllIn();
    ASSERT_EQ(apLine.size(), 8u);
    ASSERT_TRUE(apLine.back()->m_bShowdown);
    SetFlop();
    const std::string strLine = NodeFiguresText(m_tree.m_pRoot);
    const std::string strPath = WriteChanged("co-6000.bev", [](CEVTreeData& t) {
        t.m_nTableSize = 2;
        t.m_bUsed[6] = 1;
        t.m_dStack[6] = 6000;
    });
    const std::string bytes = ReadBytes(strPath);
    m_pView->m_bModified = false;
    CMessageBoxRecorder recorder;
    OpenThroughLoad(strPath);
    ASSERT_EQ(recorder.GetBoxes().size(), 1u);
    const wxString strBox = recorder.GetBoxes()[0].strText;
    EXPECT_NE(strBox.Find("CO (stack 6000): taken out of the game"), wxNOT_FOUND) << strBox;
    EXPECT_EQ(strBox.Find("deleted"), wxNOT_FOUND) << strBox;
    SaveWindowShot(m_pFrame, "ev-opened-seat-left-out");
    // Every action of the file, the CO out of the hand.
    EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strLine);
    EXPECT_EQ(m_tree.m_bUsed[6], 0);
    EXPECT_EQ(m_tree.GetPlayerCount(), 3);
    EXPECT_TRUE(m_pView->m_bModified);
    EXPECT_EQ(ReadBytes(strPath), bytes);

    // Undo: the header as the file has it, the same line; Redo: repaired again.
    ASSERT_TRUE(WaitFor([&] { return m_pFrame->GetToolBarButton(5)->IsEnabled(); }, kEventLimit));
    TypeIntoDiagram('z');
    ASSERT_TRUE(WaitFor([&] { return m_tree.m_bUsed[6] == 1; }, kEventLimit));
    EXPECT_EQ(m_tree.m_dStack[6], 6000.0);
    EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strLine);
    SaveWindowShot(m_pFrame, "ev-opened-seat-undone");
    TypeIntoDiagram('y');
    ASSERT_TRUE(WaitFor([&] { return m_tree.m_bUsed[6] == 0; }, kEventLimit));
    EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strLine);
    EXPECT_EQ(ReadBytes(strPath), bytes);

    // No to the save question leaves the file; Save writes the repaired tree, which opens as it was saved.
    recorder.Clear();
    recorder.QueueAnswer(IDNO);
    OpenThroughLoad(strPath);
    ASSERT_GE(recorder.GetBoxes().size(), 1u);
    EXPECT_TRUE(recorder.GetBoxes()[0].strText.Contains("Save changes"));
    EXPECT_EQ(ReadBytes(strPath), bytes);
    EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strLine);
    ASSERT_TRUE(m_pFrame->SaveTree(false));
    EXPECT_NE(ReadBytes(strPath), bytes);
    recorder.Clear();
    OpenThroughLoad(strPath);
    EXPECT_TRUE(recorder.GetBoxes().empty());
    EXPECT_EQ(NodeFiguresText(m_tree.m_pRoot), strLine);
    EXPECT_EQ(m_tree.m_bUsed[6], 0);
    EXPECT_FALSE(m_pView->m_bModified);
}

// Figures saved with a tree open as they were saved, each with its margin where it was dealt at random,
// when opening computes nothing (automatic calculation off): a three-way tree, a heads-up one computed
// exactly, and the three-way tree saved by an earlier version with two more folds of the BU and his stack
// changed, which opening repairs; saved again and opened, it shows the same figures once more.
TEST_F(CTreeFileRepairWindowTest, FiguresAndTheirMarginsComeBackFromTheFile)
{
    struct Case
    {
        const char* pszName;
        std::vector<double> adStacks;
        bool bDamaged;
        bool bDealt; // three seats: figures dealt at random carry a margin
    };
    const Case aCases[] = {
        {"three-way, dealt at random", {200, 200, 200}, false, true},
        {"heads-up, computed exactly", {200, 200}, false, false},
        {"three-way with two more folds and the BU's stack 150", {200, 200, 200}, true, true},
    };
    // The equity and EV the diagram shows for each node.
    const auto shownFigures = [&] {
        std::string str;
        evview::ForEachNode(m_tree.m_pRoot, [&](const CEVTreeNode& node) {
            for (const std::string& strFigure : m_pView->GetFigureTexts(node))
                if (strFigure.rfind("EQ:", 0) == 0 || strFigure.rfind("EV:", 0) == 0)
                    str += strFigure + " | ";
            str += "\n";
        });
        return str;
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        TestWindowContext().Settings().m_nEVAutomaticMW = 1;
        if (c.adStacks.size() == 3) {
            ASSERT_EQ(BuildFlopAllIn().size(), 8u);
        } else {
            StartNewTree(1.0, 2.0, c.adStacks);
            CEVTreeEditor editor(m_tree, m_undo, m_redo);
            // SB limps, BB checks, the BB's flop decision.
            CEVTreeNode* pBB = editor.InsertAction(*m_pRoot, CEVTreeAction::kCall);
            ASSERT_NE(pBB, nullptr);
            ASSERT_NE(editor.InsertAction(*pBB, CEVTreeAction::kCheck), nullptr);
        }
        SetFlop();
        {
            CMessageBoxRecorder recorder;
            m_pView->Calculate(true);
        }
        TestWindowContext().Settings().m_nEVAutomaticMW = 0;
        std::string strShown = shownFigures();
        std::string strStored = StoredFigures(m_tree.m_pRoot);
        EXPECT_EQ(strShown.find("EQ: - | EV: -"), std::string::npos) << strShown;
        EXPECT_EQ(strShown.find(" \xC2\xB1 ") != std::string::npos, c.bDealt) << strShown;
        std::string strPath = m_strFolder + "/figures.bev";
        if (c.bDamaged) {
            strPath = WriteChanged("folds.bev", [](CEVTreeData& t) {
                t.m_dStack[7] = 150;
                AppendFoldsOfNoHands(*t.m_pRoot, 2, 8);
            });
            CMessageBoxRecorder recorder;
            m_pView->m_bModified = false;
            OpenThroughLoad(strPath);
            ASSERT_EQ(recorder.GetBoxes().size(), 1u);
            EXPECT_TRUE(recorder.GetLastText().Contains("BU preflop: 2 folds made one"))
                << recorder.GetLastText();
            EXPECT_EQ(m_tree.m_dStack[7], 150.0);
            // The figures of the file on the repaired tree, its nodes computed for the BU's stack of 150
            // (which covers everything he puts in), and the decision after the fold kept, which took no
            // hand, without figures.
            const std::string strRepaired = shownFigures();
            EXPECT_EQ(strRepaired.substr(0, strShown.size()), strShown);
            EXPECT_EQ(strRepaired.substr(strShown.size()), "EQ: - | EV: - | \n");
            EXPECT_EQ(m_tree.m_pRoot->m_dStack, 150.0);
            EXPECT_EQ(StoredFigures(m_tree.m_pRoot), strStored + "0 0 0 0 0 0\n");
            strShown = strRepaired;
            strStored = StoredFigures(m_tree.m_pRoot);
            SaveWindowShot(m_pFrame, "ev-opened-folds-repaired-figures");
            strPath = m_strFolder + "/repaired.bev";
        }
        m_pFrame->m_fnChooseFile = [&](bool, const std::string&) { return strPath; };
        {
            CMessageBoxRecorder recorder;
            recorder.QueueAnswer(IDYES); // over the file of the row before
            ASSERT_TRUE(m_pFrame->SaveTree(true));
        }
        CMessageBoxRecorder recorder;
        OpenThroughLoad(strPath);
        EXPECT_TRUE(recorder.GetBoxes().empty()) << recorder.GetLastText();
        EXPECT_EQ(shownFigures(), strShown);
        EXPECT_EQ(StoredFigures(m_tree.m_pRoot), strStored);
        EXPECT_FALSE(m_pView->m_bModified);
        SaveWindowShot(m_pFrame, "ev-opened-figures-with-margins");
    }
}

// Blinds of 0.01 / 0.02 read whole in Game properties, and OK without a change leaves every figure of the
// game as it was.
TEST_F(CTreeFileRepairWindowTest, GamePropertiesShowSmallBlindsWhole)
{
    StartNewTree(0.01, 0.02, {2, 2, 2});
    m_tree.m_dRake = 5;
    m_tree.m_dCap = 0.25;
    m_tree.m_dRakeback = 15;
    const EVGameFigures before = m_tree.GetGameFigures();
    struct Shown
    {
        int nId;
        const char* pszText;
    };
    const Shown aShown[] = {{IDC_GP_SMALL_BLIND, "0.01"}, {IDC_GP_BIG_BLIND, "0.02"}, {IDC_GP_RAKE, "5"},
                            {IDC_GP_CAP, "0.25"},         {IDC_GP_RAKEBACK, "15"},    {IDC_GP_POT, "0"}};
    AnswerModalAsUser([&](wxDialog& dialog) {
        for (const Shown& shown : aShown) {
            auto* pEdit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(shown.nId));
            ASSERT_NE(pEdit, nullptr);
            EXPECT_EQ(pEdit->GetValue(), shown.pszText) << shown.nId;
        }
        SaveWindowShot(&dialog, "ev-game-properties-small-blinds");
        ClickWindow(dialog.FindWindow(IDOK));
    });
    ClickWindow(m_pFrame->GetToolBarButton(7));
    EXPECT_TRUE(m_tree.GetGameFigures() == before);
}

namespace {

// The text with field nField (from 0) of line nLine (from 0) replaced.
std::string ReplaceField(std::string strText, int nLine, int nField, const std::string& strValue)
{
    size_t nPos = 0;
    for (int i = 0; i < nLine; ++i)
        nPos = strText.find('\n', nPos) + 1;
    for (int i = 0; i < nField; ++i)
        nPos = strText.find('|', nPos) + 1;
    const size_t nEnd = strText.find_first_of("|\n", nPos);
    return strText.replace(nPos, nEnd - nPos, strValue);
}

// The root's record with the margins field given (in place of any it has).
std::string WithRootMargins(std::string strText, const std::string& strMargins)
{
    const size_t nStart = strText.find('\n') + 1;
    const size_t nEnd = strText.find('\n', nStart);
    const size_t nMargins = strText.find("|margins|", nStart);
    const size_t nCut = nMargins < nEnd ? nMargins : nEnd;
    return strText.replace(nCut, nEnd - nCut, "|margins|" + strMargins);
}

} // namespace

// Files with values no tree holds, opened through Load: a board card twice or one that is no card, a
// margin beyond its figure and a seat's one hand holding a board card are repaired and named in the message
// about the opened tree; a node's player that is no seat or a game figure that is no number refuses the
// file and the tree on screen stays.
TEST_F(CTreeFileRepairWindowTest, ValuesNoTreeHoldsAreNamedOrTheFileIsRefused)
{
    StartNewTree(0.5, 1.0, {100, 100});
    ASSERT_EQ(InsertLine({{CEVTreeAction::kCall, 0}}).size(), 2u);
    SetFlop(); // Kd 7h 2c: header fields 41-46 hold the flop's ranks and suits
    m_tree.m_pRoot->m_bEVCalculated = 1;
    const std::string strText = m_tree.GetTreeText();
    struct Case
    {
        const char* pszName;
        std::string strFile;
        const char* pszTold;
        bool bOpened;
        const char* pszBoard; // the flop on screen afterwards
    };
    const Case aCases[] = {
        {"flop-twice", ReplaceField(ReplaceField(strText, 0, 43, "1"), 0, 44, "0"),
         "Board: Kd is given twice (flop card 1 and flop card 2); the flop, turn and river are not given now",
         true, ""},
        {"rank-60", ReplaceField(strText, 0, 45, "60"),
         "Board: the flop card 3 (rank 60, suit 3) is no card; the flop, turn and river are not given now",
         true, ""},
        {"ev-margin", WithRootMargins(strText, "0|1e300"),
         "the margin of the EV (\"1e300\") is larger than a margin of the EV can be (200)", true, "Kd7h2c"},
        {"player-99", ReplaceField(strText, 2, 5, "99"), "line 3: player 99 is no seat (0 to 9)", false,
         "Kd7h2c"},
        {"dead-money-nan", ReplaceField(strText, 0, 10, "nan"),
         "line 1: the pot before the first action (\"nan\") is not a number", false, "Kd7h2c"},
        // The SB's call of the one hand Kd7s (field 40 of the root's line: its range) on a flop holding Kd.
        {"hand-on-the-flop", ReplaceField(strText, 1, 40, "Kd7s"),
         "holds a card the board gives (Kd); the flop, turn and river are not given now", true, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = m_strFolder + "/" + c.pszName + ".bev";
        ASSERT_TRUE(WriteFileAtomic(strPath, EncodeTreeFileBytes(c.strFile)));
        const std::string strShown = m_tree.GetTreeText();
        const std::string strName = m_pFrame->m_strFileName;
        m_pView->m_bModified = false;
        CMessageBoxRecorder recorder;
        m_pFrame->m_fnChooseFile = [strPath](bool, const std::string&) { return strPath; };
        ClickWindow(m_pFrame->GetToolBarButton(1));
        ASSERT_TRUE(WaitFor([&] { return !recorder.GetBoxes().empty(); }, kEventLimit));
        HandlePendingEvents();
        const wxString strBox = recorder.GetBoxes()[0].strText;
        EXPECT_TRUE(strBox.Contains(wxString::FromUTF8(c.pszTold))) << strBox;
        if (c.bOpened) {
            EXPECT_TRUE(strBox.StartsWith("The tree of the file was repaired:")) << strBox;
            EXPECT_EQ(m_pFrame->m_strFileName, c.pszName);
            EXPECT_TRUE(m_pView->m_bModified);
        } else {
            EXPECT_TRUE(strBox.Contains("was not opened")) << strBox;
            EXPECT_EQ(m_pFrame->m_strFileName, strName);
            EXPECT_EQ(m_tree.GetTreeText(), strShown);
        }
        EXPECT_EQ(m_tree.GetBoardText(0), c.pszBoard);
    }
}
