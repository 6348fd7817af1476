#include "ev/model/EVTreeData.h"
#include "ev/model/TreeFileText.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A heads-up tree: preflop call and raise, a flop bet with two AND lists and notes in every form.
void BuildSampleTree(CEVTreeData& tree)
{
    tree.m_bUsed[8] = tree.m_bUsed[9] = 1;
    tree.m_strSeatName[8] = "Small|Blind"; // a "|" in a seat name is escaped as well
    tree.m_strNote = "Tree note: 5 \xE2\x82\xAC, \xE6\x97\xA5\xE6\x9C\xAC, a|b\r\nsecond line";
    tree.m_nBoard[0][0] = 0;
    tree.m_nBoard[0][1] = 1;
    tree.m_dPot = 0.00000000001; // written in the exponent form
    tree.m_rcFlop = {1, 2, 3, 4};
    CEVTreeBuilder build(tree);
    CEVTreeNode* pRoot = build.Root({8, 9}, 8);
    pRoot->m_strNote = "root|note\n";
    CEVTreeNode* pBB = build.Act(pRoot, CEVTreeAction::kCall, 0.5, 9);
    pRoot->m_pActions[0]->RangeText() = "50:AA, KK";
    pRoot->m_pActions[0]->m_strNote = "\xC3\xA9t\xC3\xA9";
    build.Act(pRoot, CEVTreeAction::kFold, 0, 9)->m_bFoldEnd = 1;
    pRoot->m_pActions[1]->RangeText() = "all remaining hands";
    CEVTreeNode* pFlop = build.Act(pBB, CEVTreeAction::kCheck, 0, 9, 1);
    CEVTreeAction* pBet = pFlop->AddAction();
    pBet->m_nKind = CEVTreeAction::kBetRaise;
    pBet->m_dAmount = 1.25;
    pBet->m_TextInfo.m_strAvailable = "QQ+";
    pBet->m_Conditions.Add(
        CConditionsEVANDList::ParseSaveText("0,100.00,8,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0&2,AKs"));
    pBet->m_Conditions.Add(CConditionsEVANDList::ParseSaveText("1,50.00,10.0,60.0,0.0,100.0,0,0,2"));
    pFlop->AddAction()->m_nKind = CEVTreeAction::kCheck;
}

std::string SeatFields(bool bCashAndNote)
{
    (void)bCashAndNote;
    std::string str;
    for (int s = 0; s < 10; ++s)
        str += "|P" + std::to_string(s) + "|100|" + (s >= 8 ? "1" : "0");
    return str + "|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|0|0|0|0|0|0|0|0|0|0|0|0";
}

// A node record of versions 1-3: fields 1-16, the note from version 2, 18-35, then the slot groups.
std::string OldNodeRecord(int nVersion, int nNumber, int nParent, int nIndex, int nStreet,
                          const std::vector<std::pair<int, std::string>>& actions)
{
    std::string str = std::to_string(nNumber == 0 ? 0 : 1) + "|" + std::to_string(nIndex) + "|" +
                      std::to_string(nNumber) + "|" + std::to_string(nParent) + "|" +
                      std::to_string(nStreet) + "|9|1.5|0|0|100|0|0|0|0|0|0";
    if (nVersion >= 2)
        str += "|node note";
    str += "|0|0|0|0|0|0|0|-1|0|0|0|0|0|0|0|0|1|1";
    for (int i = 0; i < 20; ++i)
        str += i < int(actions.size()) ? "|" + std::to_string(actions[size_t(i)].first) + "|-|2" : "|4|-|0";
    for (int i = 0; i < 20; ++i)
        str += i < int(actions.size()) ? "|1|" + actions[size_t(i)].second : "|0";
    if (nVersion >= 2)
        for (int i = 0; i < 20; ++i)
            str += "|-";
    return str + "\n";
}

} // namespace

TEST(TreeFileTest, WrittenTreeReadsBackToTheSameText)
{
    CEVTreeData tree(nullptr);
    BuildSampleTree(tree);
    const std::string strText = tree.GetTreeText();
    ASSERT_EQ(strText.substr(0, 21), "BrantelEV: Version 4|");
    EXPECT_NE(strText.find("|1.000000E-11|"), std::string::npos);
    EXPECT_EQ(strText.find("||"), std::string::npos); // no empty field

    CEVTreeData reread(nullptr);
    ASSERT_TRUE(reread.ParseTreeText(strText, nullptr));
    EXPECT_EQ(reread.GetTreeText(), strText);
    EXPECT_EQ(reread.m_strNote, tree.m_strNote);
    EXPECT_EQ(reread.m_strSeatName[8], "Small|Blind");
    EXPECT_EQ(reread.m_dPot, 0.00000000001);
    EXPECT_EQ(reread.m_rcFlop, (EVRect{1, 2, 3, 4}));
    ASSERT_NE(reread.m_pRoot, nullptr);
    EXPECT_EQ(reread.m_pRoot->m_strNote, "root|note\n");
    EXPECT_EQ(reread.m_pRoot->m_pActions[0]->RangeText(), "50:AA, KK");
    const CEVTreeNode* pFlop = reread.m_pRoot->m_pActions[0]->m_pChild->m_pActions[0]->m_pChild;
    ASSERT_NE(pFlop, nullptr);
    EXPECT_EQ(pFlop->m_nDepth, 2);
    EXPECT_EQ(pFlop->m_pActions[0]->m_Conditions.GetCount(), 2);
    EXPECT_EQ(pFlop->m_pActions[0]->m_TextInfo.m_strLine[1],
              pFlop->m_pActions[0]->m_Conditions.GetAt(1)->GetDisplayText(true, 1, {}));
    EXPECT_EQ(pFlop->m_pActions[1]->m_Conditions.GetCount(), 0);
    CEVTreeData::DeleteTree(tree.m_pRoot);
    CEVTreeData::DeleteTree(reread.m_pRoot);
}

TEST(TreeFileTest, FileBytesKeepTheOneByteFormAndEscapeTheRest)
{
    // One-byte characters: Latin-1 letters and the euro sign of Windows-1252.
    const std::string strOneByte = "Caf\xC3\xA9 5 \xE2\x82\xAC|x\n";
    EXPECT_EQ(EncodeTreeFileBytes(strOneByte), "Caf\xE9 5 \x80|x\n");
    EXPECT_EQ(DecodeTreeFileBytes("Caf\xE9 5 \x80|x\n"), strOneByte);
    // Every byte but 7F reads and writes back unchanged.
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != 0x7F)
            bytes += char(b);
    EXPECT_EQ(EncodeTreeFileBytes(DecodeTreeFileBytes(bytes)), bytes);
    // Other characters: 7F, hexadecimal, ";".
    const std::string strWide = "\xEF\xBE\xB0 \xE6\x97\xA5 \x7F";
    EXPECT_EQ(EncodeTreeFileBytes(strWide), "\x7F"
                                            "FFB0; \x7F"
                                            "65E5; \x7F"
                                            "7F;");
    EXPECT_EQ(DecodeTreeFileBytes(EncodeTreeFileBytes(strWide)), strWide);
    EXPECT_EQ(DecodeTreeFileBytes("\x7Fzz;"), "\x7Fzz;"); // no sequence: the byte itself
    // A written tree survives the byte form.
    CEVTreeData tree(nullptr);
    BuildSampleTree(tree);
    const std::string strText = tree.GetTreeText();
    EXPECT_EQ(DecodeTreeFileBytes(EncodeTreeFileBytes(strText)), strText);
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

TEST(TreeFileTest, OlderVersionsLoad)
{
    struct Case
    {
        int nVersion;
        std::string strHeader;
    };
    const Case aCases[] = {
        {1, "x|2|0|100|0.5|1|5|3|15|0" + SeatFields(false)},
        {2, "BrantelEV: Version 2|2|0|100|0.5|1|5|3|15|0" + SeatFields(false) + "|-"},
        {3, "BrantelEV: Version 3|2|0|0|100|0.5|1|5|3|15|0" + SeatFields(true) + "|tree note"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nVersion);
        const std::string strText =
            c.strHeader + "\r\n" + OldNodeRecord(c.nVersion, 0, -1, -1, 0, {{1, "AA"}, {0, "-"}}) +
            OldNodeRecord(c.nVersion, 1, 0, 0, 1, {{2, "2,KK"}}) +
            // A record without its slot groups: a node without actions, not twenty folds.
            "1|1|2|0|1|8|1|0|0|100|0|0|0|0|0|0\n";
        CEVTreeData tree(nullptr);
        tree.m_strNote = "old note";
        ASSERT_TRUE(tree.ParseTreeText(strText, nullptr));
        EXPECT_EQ(tree.m_bCashGame, c.nVersion >= 3 ? 0 : 1);
        EXPECT_EQ(tree.m_strNote, c.nVersion == 3 ? "tree note" : "");
        EXPECT_EQ(tree.m_strSeatName[3], "P3");
        ASSERT_NE(tree.m_pRoot, nullptr);
        EXPECT_EQ(tree.m_pRoot->GetActionCount(), 2);
        EXPECT_EQ(tree.m_pRoot->m_pActions[0]->RangeText(), "AA");
        EXPECT_EQ(tree.m_pRoot->m_pActions[1]->RangeText(), "");
        EXPECT_EQ(tree.m_pRoot->m_strNote, c.nVersion >= 2 ? "node note" : "");
        const CEVTreeNode* pChild = tree.m_pRoot->m_pActions[0]->m_pChild;
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->m_pActions[0]->m_Conditions.GetSaveText(), "2,KK");
        const CEVTreeNode* pBare = tree.m_pRoot->m_pActions[1]->m_pChild;
        ASSERT_NE(pBare, nullptr);
        EXPECT_EQ(pBare->GetActionCount(), 0);
        CEVTreeData::DeleteTree(tree.m_pRoot);
    }
}

// A tree not yet started (no root) is written as its header alone and reads back whole, with its game.
TEST(TreeFileTest, ATreeWithoutRootReadsBackWhole)
{
    CEVTreeData tree(nullptr);
    tree.m_dBB = 3;
    tree.m_strNote = "not started";
    const std::string strText = tree.GetTreeText();
    EXPECT_EQ(std::count(strText.begin(), strText.end(), '\n'), 1);
    BuildSampleTree(tree);
    CEVTreeData reread(nullptr);
    reread.m_pRoot = tree.m_pRoot; // a tree shown before is replaced by the empty one
    tree.m_pRoot = nullptr;
    ASSERT_TRUE(reread.ParseTreeText(strText, nullptr));
    EXPECT_TRUE(reread.WasReadWhole());
    EXPECT_EQ(reread.m_pRoot, nullptr);
    EXPECT_EQ(reread.m_dBB, 3);
    EXPECT_EQ(reread.m_strNote, "not started");
    EXPECT_EQ(reread.GetTreeText(), strText);
    // Cut inside the header it is not whole.
    CEVTreeData cut(nullptr);
    ASSERT_TRUE(cut.ParseTreeText(strText.substr(0, strText.size() - 4), nullptr));
    EXPECT_FALSE(cut.WasReadWhole());
}

TEST(TreeFileTest, NewerVersionsAndEmptyTextsChangeNothing)
{
    CEVTreeData tree(nullptr);
    BuildSampleTree(tree);
    tree.m_strDownloadURL = "https://example.invalid/download";
    const std::string strBefore = tree.GetTreeText();
    std::vector<std::string> messages;
    auto sink = [&messages](const std::string& str) { messages.push_back(str); };
    EXPECT_FALSE(tree.ParseTreeText("BrantelEV: Version 5|0|0|1|100\n0|-1|0|-1|0|9\n", sink));
    EXPECT_FALSE(tree.ParseTreeText("", sink));
    EXPECT_FALSE(tree.ParseTreeText("\r\n\r\n", sink));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "The file has the version 5. This version of the Brantel can handle versions up to 4.\n\n"
              "Please download the newest version of the Brantel from "
              "<a href=https://example.invalid/download>here</a>.");
    EXPECT_EQ(tree.GetTreeText(), strBefore);
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

TEST(TreeFileTest, OutsideValuesStayInTheirRanges)
{
    CEVTreeData tree(nullptr);
    std::string strText = "BrantelEV: Version 4|99|-5|1|999|0.5|1|5|3|15|0" + SeatFields(true) + "|-\n";
    // Street 9 and player 40 are clamped; 25 actions are cut to 20; line counts beyond the fields stop.
    strText += "0|-1|0|-1|9|40|1|0|0|100|0|0|0|0|0|0|-|0|0|0|0|0|0|0|-1|0|0|0|0|0|0|0|0|1|1|25";
    for (int i = 0; i < 25; ++i)
        strText += "|0|-|0|1|2,AA|-";
    strText += "\n";
    strText += "1|19|1|0|1|9|0\n";                       // child of slot 19
    strText += "1|19|2|0|1|9|0\n";                       // slot 19 already has a child: dropped
    strText += "1|20|3|0|1|9|0\n";                       // no slot 20: dropped
    strText += "1|0|4|77|1|9|0\n";                       // unknown parent: dropped
    strText += "1|0|5|0|1|9|0|1|2|3|1000000000|0|-|7\n"; // huge counts run out of fields
    ASSERT_TRUE(tree.ParseTreeText(strText, nullptr));
    EXPECT_EQ(tree.m_nTableSize, 8);
    EXPECT_EQ(tree.m_nStartTree, 0);
    EXPECT_EQ(tree.m_nZoom, 250);
    ASSERT_NE(tree.m_pRoot, nullptr);
    EXPECT_EQ(tree.m_pRoot->m_nStreet, 4);
    EXPECT_EQ(tree.m_pRoot->m_nPlayer, 9);
    EXPECT_EQ(tree.m_pRoot->GetActionCount(), 20);
    ASSERT_NE(tree.m_pRoot->m_pActions[19]->m_pChild, nullptr);
    EXPECT_EQ(tree.m_pRoot->m_pActions[19]->m_pChild->m_nNumber, 1);
    EXPECT_NE(tree.m_pRoot->m_pActions[0]->m_pChild, nullptr); // the last line links to slot 0
    CEVTreeData::DeleteTree(tree.m_pRoot);
}

namespace {

// Every node below an action names that action's node as its parent; the number of nodes reached.
int CheckParentLinks(const CEVTreeNode* pNode)
{
    int nNodes = 1;
    for (const CEVTreeAction* pAction : pNode->m_pActions) {
        if (!pAction || !pAction->m_pChild)
            continue;
        EXPECT_EQ(pAction->m_pChild->m_pParent, pNode);
        nNodes += CheckParentLinks(pAction->m_pChild);
    }
    return nNodes;
}

} // namespace

// Whatever a damaged text holds, the reader gives a tree whose parent links hold, and the text written from
// that tree reads back to the same tree: what the program writes after opening a damaged file, it opens
// again.
TEST(TreeFileTest, SeededMutationsNeverBreakTheReader)
{
    CEVTreeData source(nullptr);
    BuildSampleTree(source);
    const std::string strText = source.GetTreeText();
    CEVTreeData::DeleteTree(source.m_pRoot);
    std::mt19937 rng(52);
    const char* const apszInserts[] = {"|", "||", "-1",    "999999999", "4", "\n",
                                       "x", "-",  "1e308", "20",        "50"};
    int nReadWhole = 0;
    int nWithTree = 0;
    for (int nRound = 0; nRound < 400; ++nRound) {
        std::string strMutated = strText;
        const int nEdits = 1 + int(rng() % 6);
        for (int e = 0; e < nEdits && !strMutated.empty(); ++e) {
            const size_t nPos = rng() % strMutated.size();
            switch (rng() % 3) {
            case 0:
                strMutated.resize(nPos);
                break;
            case 1:
                strMutated.insert(nPos, apszInserts[rng() % std::size(apszInserts)]);
                break;
            default:
                strMutated.erase(nPos, 1 + rng() % 8);
                break;
            }
        }
        SCOPED_TRACE(strMutated);
        CEVTreeData tree(nullptr);
        const bool bRead = tree.ParseTreeText(strMutated, nullptr);
        nReadWhole += bRead && tree.WasReadWhole() ? 1 : 0;
        int nNodes = 0;
        if (tree.m_pRoot) {
            ++nWithTree;
            EXPECT_EQ(tree.m_pRoot->m_pParent, nullptr);
            nNodes = CheckParentLinks(tree.m_pRoot);
        }
        tree.Relayout();
        const std::string strWritten = tree.GetTreeText();
        CEVTreeData::DeleteTree(tree.m_pRoot);

        CEVTreeData reread(nullptr);
        reread.ParseTreeText(strWritten, nullptr);
        EXPECT_TRUE(reread.WasReadWhole());
        EXPECT_EQ(reread.m_pRoot ? CheckParentLinks(reread.m_pRoot) : 0, nNodes);
        reread.Relayout();
        EXPECT_EQ(reread.GetTreeText(), strWritten);
        CEVTreeData::DeleteTree(reread.m_pRoot);
    }
    // The mutations reach both kinds of text: some still read whole, most keep a tree.
    EXPECT_GT(nReadWhole, 0);
    EXPECT_GT(nWithTree, 200);
}

namespace {

// A tree text cut anywhere inside a line, or with a record naming no free action, is read (the reader
// never fails on it) but not whole, so the window can refuse to show it as the file; the whole text and
// the stored sample files are whole.
TEST(TreeFileTest, CutOrDamagedTextsAreNotReadWhole)
{
    CEVTreeData tree(nullptr);
    BuildSampleTree(tree);
    const std::string strText = tree.GetTreeText();
    CEVTreeData::DeleteTree(tree.m_pRoot);
    const auto readWhole = [](const std::string& strTree) {
        CEVTreeData reread(nullptr);
        const bool bRead = reread.ParseTreeText(strTree, nullptr);
        CEVTreeData::DeleteTree(reread.m_pRoot);
        return bRead && reread.WasReadWhole();
    };
    EXPECT_TRUE(readWhole(strText));
    EXPECT_TRUE(readWhole(strText.substr(0, strText.size() - 1) + "\r\n")); // CR LF line ends read the same
    for (size_t nCut = 1; nCut < strText.size(); ++nCut) {
        if (strText[nCut - 1] == '\n')
            continue; // a cut between lines leaves whole records (an action without a child is a tree too)
        SCOPED_TRACE(nCut);
        EXPECT_FALSE(readWhole(strText.substr(0, nCut)));
    }
    // The flop node's record names an action of a node that is not there.
    std::string strOrphan = strText;
    const size_t nLastLine = strOrphan.rfind('\n', strOrphan.size() - 2) + 1;
    const size_t nParentField =
        strOrphan.find('|', strOrphan.find('|', strOrphan.find('|', nLastLine) + 1) + 1) + 1;
    strOrphan.replace(nParentField, strOrphan.find('|', nParentField) - nParentField, "77");
    EXPECT_FALSE(readWhole(strOrphan));
}

} // namespace

// The margins of figures dealt at random are saved with them after the node's actions, where readers of
// the record before stop reading: read back they are the same; an exact figure (no margin) and a figure
// not computed write none, so such records stay as before; a file without margins reads with none.
TEST(TreeFileTest, MarginsOfDealtFiguresAreSavedWithThem)
{
    CEVTreeData tree(nullptr);
    BuildSampleTree(tree);
    const std::string strExact = tree.GetTreeText();
    CEVTreeNode& root = *tree.m_pRoot;
    CEVTreeNode& bb = *root.m_pActions[0]->m_pChild;
    struct Case
    {
        const char* pszName;
        CEVTreeNode* pNode;
        int bEquity, bEV;
        double dEquityError, dEVError;
        bool bWritten;
    };
    const Case aCases[] = {
        {"equity and EV dealt", &root, 1, 1, 0.0123, 0.00045, true},
        {"EV dealt, equity exact", &bb, 1, 1, 0.0, 1.5, true},
        {"tiny margin in the exponent form", &root, 1, 1, 0.00000000002, 0.0, true},
        {"exact figures", &root, 1, 1, 0.0, 0.0, false},
        {"figures not computed", &root, 0, 0, 0.5, 0.5, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CEVTreeNode& node = *c.pNode;
        node.m_bEquityCalculated = c.bEquity;
        node.m_bEVCalculated = c.bEV;
        node.m_dEquity = 48.5;
        node.m_dEV = -0.25;
        node.m_Seats[node.m_nPlayer].dEquityError = c.dEquityError;
        node.m_dEVError = c.dEVError;
        const std::string strText = tree.GetTreeText();
        EXPECT_EQ(strText.find("|margins|") != std::string::npos, c.bWritten) << strText;
        EXPECT_EQ(strText.find("||"), std::string::npos);
        CEVTreeData reread(nullptr);
        ASSERT_TRUE(reread.ParseTreeText(strText, nullptr));
        EXPECT_TRUE(reread.WasReadWhole());
        EXPECT_EQ(reread.GetTreeText(), strText);
        const CEVTreeNode* pRead =
            c.pNode == &root ? reread.m_pRoot : reread.m_pRoot->m_pActions[0]->m_pChild;
        EXPECT_EQ(pRead->m_Seats[pRead->m_nPlayer].dEquityError, c.bEquity ? c.dEquityError : 0.0);
        EXPECT_EQ(pRead->m_dEVError, c.bEV ? c.dEVError : 0.0);
        EXPECT_EQ(pRead->m_dEquity, 48.5);
        EXPECT_EQ(pRead->m_dEV, -0.25);
        // The same file saved before margins were kept.
        std::string strWithout = strText;
        for (size_t n = strWithout.find("|margins|"); n != std::string::npos;
             n = strWithout.find("|margins|"))
            strWithout.erase(n, strWithout.find('\n', n) - n);
        CEVTreeData older(nullptr);
        ASSERT_TRUE(older.ParseTreeText(strWithout, nullptr));
        EXPECT_EQ(older.m_pRoot->m_dEVError, 0.0);
        node.m_Seats[node.m_nPlayer].dEquityError = node.m_dEVError = 0.0;
        node.m_bEquityCalculated = node.m_bEVCalculated = 0;
        node.m_dEquity = node.m_dEV = 0.0;
        CEVTreeData::DeleteTree(reread.m_pRoot);
        CEVTreeData::DeleteTree(older.m_pRoot);
    }
    EXPECT_EQ(tree.GetTreeText(), strExact);
    CEVTreeData::DeleteTree(tree.m_pRoot);
}
