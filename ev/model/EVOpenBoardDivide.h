#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CEVTreeNode;
struct HandCategoryInfo;

// How the actions of a postflop node divide one hand of its player on one board: the actions in order,
// each AND list taking the whole hand or its percentage of it, the remaining-hands action what the others
// left. Built once per node and read by any number of threads.
class COpenBoardDivide
{
  public:
    COpenBoardDivide(const CEVTreeNode& node, bool bAllSubconditions, const std::string& strKeyword);
    ~COpenBoardDivide();
    COpenBoardDivide(const COpenBoardDivide&) = delete;
    COpenBoardDivide& operator=(const COpenBoardDivide&) = delete;

    // Whether what the actions take of a hand depends on the board: a hand-strength condition other than
    // all hands.
    bool DependsOnBoard() const { return m_bDependsOnBoard; }
    int GetListCount() const { return m_nLists; }
    int GetActionCount() const { return m_nActions; }
    // Lists then actions.
    size_t GetSlotCount() const { return size_t(m_nLists + m_nActions); }
    // The hand-strength tests decided once for each key (before the threads read them); other keys are
    // tested as they come.
    void PrepareKeys(const std::vector<std::uint32_t>& anKeys);
    // What each list (entries 0 .. lists - 1, the node's order) and each action (entries lists + i) takes of
    // the hand of weight w (percent) whose codes on the board are nKey.
    void Divide(int r1, int s1, int r2, int s2, std::uint32_t nKey, double w, double* adTake) const;

    // The made-hand, flush-draw and straight-draw codes of the hand (cards rank x 4 + suit) on the first
    // nCards cards of the board, in one key.
    static std::uint32_t ClassifyKey(int c1, int c2, const int* anBoard, int nCards);
    // The same key of a hand already classified.
    static std::uint32_t KeyOf(const HandCategoryInfo& info);

  private:
    struct Tests;
    std::unique_ptr<Tests> m_pTests;
    int m_nLists = 0;
    int m_nActions = 0;
    bool m_bDependsOnBoard = false;
};
