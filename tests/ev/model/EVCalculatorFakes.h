#pragma once

#include "ev/model/EVCalculator.h"
#include "ev/model/EVTreeBetting.h"
#include "common/AppSettings.h"
#include "ev/model/TreeFileText.h"
#include "platform/base/FileIO.h"
#include "tests/ev/model/EVTreeBuilder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Equities put in by the test: every seat's equity, win and tie by its range text (50, 50, 0 for a range
// the table lacks). Every call is recorded with its entry, node count, bar range and first board.
class CFakeEquitySource : public CEVEquitySource
{
  public:
    struct Values
    {
        double dEquity, dWin, dTie;
    };
    struct Call
    {
        std::string strEntry; // "mw", "hu" or "hu-preflop"
        int nFrom, nTo;
        std::string strBoard; // the first node's equity board
        bool operator==(const Call& o) const
        {
            return strEntry == o.strEntry && nFrom == o.nFrom && nTo == o.nTo;
        }
    };

    int CalculateEVEquities(void* pContext, EVEquityNode* const* ppNodes, int nNodes, const std::string&, int,
                            EVProgressCallback pCallback, int nFrom, int nTo) override
    {
        return Fill("mw", pContext, ppNodes, nNodes, pCallback, nFrom, nTo);
    }
    int CalculateEVHeadsUpEquity(void* pContext, EVEquityNode* const* ppNodes, int nNodes, const std::string&,
                                 int, EVProgressCallback pCallback, int nFrom, int nTo) override
    {
        return Fill("hu", pContext, ppNodes, nNodes, pCallback, nFrom, nTo);
    }
    int CalculateHeadsUpPreflopEquity(const std::string& strRange0, const std::string& strRange1,
                                      double adEquity[2], double adWin[2], double adTie[2]) override
    {
        m_aPreflop.push_back(strRange0 + " vs " + strRange1);
        const Values a = Of(strRange0);
        const Values b = Of(strRange1);
        adEquity[0] = a.dEquity;
        adWin[0] = a.dWin;
        adTie[0] = a.dTie;
        adEquity[1] = b.dEquity;
        adWin[1] = b.dWin;
        adTie[1] = b.dTie;
        return 0;
    }

    // A showdown of two ranges: the figures of the first range the table holds, the other's their
    // complement.
    int CalculateHeadsUpShowdown(const std::string& strRange0, const std::string& strRange1,
                                 const std::string&, double adWin[2], double adTie[2]) override
    {
        const bool bSecond = !m_values.count(strRange0) && m_values.count(strRange1);
        const Values v = Of(bSecond ? strRange1 : strRange0);
        const int k = bSecond ? 1 : 0;
        adWin[k] = v.dWin;
        adWin[1 - k] = std::max(0.0, 100.0 - v.dWin - v.dTie);
        adTie[0] = adTie[1] = v.dTie;
        return 0;
    }

    Values Of(const std::string& strRange) const
    {
        const auto it = m_values.find(strRange);
        return it == m_values.end() ? Values{50.0, 50.0, 0.0} : it->second;
    }

    std::map<std::string, Values> m_values;
    std::vector<Call> m_aCalls;
    std::vector<std::string> m_aPreflop;
    bool m_bReportProgress = false; // calls the callback once per list, in the middle of the range

  private:
    int Fill(const char* pszEntry, void* pContext, EVEquityNode* const* ppNodes, int nNodes,
             EVProgressCallback pCallback, int nFrom, int nTo)
    {
        m_aCalls.push_back({pszEntry, nFrom, nTo, nNodes > 0 ? ppNodes[0]->m_strEquityBoard : std::string()});
        for (int i = 0; i < nNodes; ++i) {
            for (int r = 0; EVEquityInput* pRecord = ppNodes[i]->GetEquityInput(r); ++r) {
                if (pRecord->PrepareSeats() < 2)
                    continue;
                for (int j = 0; j < pRecord->nSeatsInPlay; ++j) {
                    EVSeatResult& seat = pRecord->aSeats[pRecord->anSeatsInPlay[j]];
                    const Values v = Of(seat.strRange);
                    seat.dEquity = v.dEquity;
                    seat.dWin = v.dWin;
                    seat.dTie = v.dTie;
                }
            }
            ppNodes[i]->m_bCalculated = 1;
        }
        if (m_bReportProgress && pCallback && pCallback(pContext, ppNodes, (nFrom + nTo) / 2, 0) == 0)
            return 0;
        return 0;
    }
};

// Records the progress window: where it opened, its text, the bar positions; answers the stop button at
// its nCancelAt-th question (0 = never).
class CFakeProgress : public CEVProgressSink
{
  public:
    void Open(int nX, int nY, const std::string& strText) override
    {
        ++m_nOpened;
        m_nX = nX;
        m_nY = nY;
        m_strText = strText;
    }
    void SetPos(int nPos) override { m_aPositions.push_back(nPos); }
    bool CheckCancel() override { return ++m_nQuestions == m_nCancelAt; }
    void Pump() override { ++m_nPumps; }
    void Close() override { ++m_nClosed; }

    int m_nOpened = 0;
    int m_nClosed = 0;
    int m_nX = 0;
    int m_nY = 0;
    std::string m_strText;
    std::vector<int> m_aPositions;
    int m_nQuestions = 0;
    int m_nCancelAt = 0;
    int m_nPumps = 0;
};

// Anchors at (100 x anchor + 5, 10 x anchor + 7); records the warnings and answers with m_bTick.
class CFakeWarning : public CEVWarningSink
{
  public:
    void GetAnchor(int nAnchor, int& nX, int& nY) override
    {
        nX = 100 * nAnchor + 5;
        nY = 10 * nAnchor + 7;
    }
    bool ShowWarning(const std::string& strText, int nX, int nY) override
    {
        m_aTexts.push_back(strText);
        m_nX = nX;
        m_nY = nY;
        return m_bTick;
    }

    std::vector<std::string> m_aTexts;
    int m_nX = -1;
    int m_nY = -1;
    bool m_bTick = false;
};

// A tree, the settings mirror and a calculator wired to the fakes.
class CEVCalculatorFixture
{
  public:
    CEVCalculatorFixture()
    {
        m_calculator.SetEquitySource(&m_source);
        m_calculator.SetProgressSink(&m_progress);
        m_calculator.SetWarningSink(&m_warning);
        m_calculator.SeedRandom(7);
        m_tree.m_dRake = 5.0;
        m_tree.m_dCap = 3.0;
        m_tree.m_dRakeback = 15.0;
    }
    ~CEVCalculatorFixture() { CEVTreeData::DeleteTree(m_tree.m_pRoot); }

    // A tree the program saved (tests/ev/model/data), in place of the fixture's; false when unreadable.
    bool LoadTree(const char* pszFile)
    {
        std::string bytes;
        CEVTreeData::DeleteTree(m_tree.m_pRoot);
        m_tree.m_pRoot = nullptr;
        return ReadFileBytes(std::string(BRANTEL_EV_TREES) + "/" + pszFile, bytes) &&
               m_tree.ParseTreeText(DecodeTreeFileBytes(bytes), {});
    }

    // Marks the seats as used in the game and starts the tree with a root of the first seat.
    CEVTreeNode* Root(const std::vector<int>& seats, int nStreet = 0)
    {
        auto* pRoot = new CEVTreeNode();
        for (int s : seats)
            m_tree.m_bUsed[s] = pRoot->m_bUsed[s] = 1;
        pRoot->m_nPlayer = seats.front();
        pRoot->m_nStreet = nStreet;
        CEVTreeBetting(m_tree).ComputeInvested(pRoot);
        pRoot->m_dPot = CEVTreeBetting(m_tree).GetPotAtNode(pRoot);
        m_tree.m_pRoot = pRoot;
        return pRoot;
    }
    // An action with a preflop range text, or on later streets the all-hands filter.
    CEVTreeNode* Act(CEVTreeNode* pParent, int nKind, double dAmount, int nPlayer, int nStreet = -1,
                     const std::string& strRange = "random")
    {
        CEVTreeNode* pChild = m_build.Act(pParent, nKind, dAmount, nPlayer, nStreet);
        CEVTreeAction& action = *pParent->m_pActions[pParent->GetActionCount() - 1];
        if (pParent->m_nStreet == 0)
            action.RangeText() = strRange;
        else
            action.m_Conditions = *CConditionsEVORList::CreateAllHands();
        return pChild;
    }
    void SetBoard(const char* pszCards)
    {
        for (int i = 0; i < 5; ++i)
            m_tree.m_nBoard[i][0] = m_tree.m_nBoard[i][1] = -1;
        const std::string strCards = pszCards;
        for (size_t i = 0; i + 1 < strCards.size() && i < 10; i += 2) {
            const char* pszRanks = "AKQJT98765432";
            const char* pszSuits = "dhsc";
            m_tree.m_nBoard[i / 2][0] = int(std::string(pszRanks).find(strCards[i]));
            m_tree.m_nBoard[i / 2][1] = int(std::string(pszSuits).find(strCards[i + 1]));
        }
    }

    CEVTreeData m_tree{nullptr};
    CEVTreeBuilder m_build{m_tree};
    CAppSettings m_settings;
    CFakeEquitySource m_source;
    CFakeProgress m_progress;
    CFakeWarning m_warning;
    CEVCalculator m_calculator{m_tree, m_settings, nullptr};
};
