#pragma once

#include "core/categories/HandCategoryCondition.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/ConditionTree.h"

#include <string>
#include <vector>

// The computing core of the hand-strength distribution window, without the window: one player's range on a
// flop (turn and river optional) classified against a tree of hand-strength conditions. Each item gets the
// weighted number of the range's combinations that meet its condition and their share of the range;
// folder items ("X") sum their children; checked cumulating items add up in the cumulated column; the
// combinations hit by the checked items are marked in the working range, which is the modified range
// handed back to the main window.
//
// Combinations holding a board or used card are never counted. The tree is the window's mirror: the
// window writes the check marks into the items (m_bChecked) before ApplyResults and draws the figures
// the computation writes back.
class CHandStrengthDistribution
{
  public:
    // strKeyword: the all-hands keyword of range texts; nDecimalsPercentages: most decimals of the shares;
    // nDecimals: most decimals of the weights in range texts.
    explicit CHandStrengthDistribution(std::string strKeyword = "random", int nDecimalsPercentages = 1,
                                       int nDecimals = 0);

    // Inputs. Card texts: two characters a card, blanks ignored.
    std::string m_strRange;     // the analysed range (range text)
    std::string m_strFlop;      // three cards
    std::string m_strTurn;      // one card or empty
    std::string m_strRiver;     // one card or empty
    std::string m_strUsedCards; // dead and other players' cards

    CConditionTree m_tree;

    // 0 flop, 1 turn, 2 river (a river without a turn counts as the river).
    int GetStreet() const;

    // Removes the board and used cards from the range; returns the weighted number of the 1326 hands that
    // remain possible (1176 on a flop, 1081 on a flop with two used cards).
    double RemoveKnownCards(CHandRangeBase& range) const;

    // Fixes the original range (known cards removed) and its weighted count; once, when the window opens.
    void Initialise();
    double GetOriginalCount() const { return m_dOriginalCount; }
    // "Original hand range contains a/b hands (p%)." with the mark-up of the window's line.
    const std::string& GetOriginalRangeLine() const { return m_strOriginalLine; }

    // Classifies the range against the tree and applies the results. Does nothing (previous results stay)
    // when the flop does not read as three cards. The weights of the range as it was opened apply.
    void Recalculate();
    // Copies the classification into the items, sums the folders, cumulates and rebuilds the marks from
    // the checked items (a check-box change needs only this).
    void ApplyResults();

    // The modified range: the marked combinations of the working range.
    double GetWorkingCount();
    double GetModifiedCount();
    // The text (", " between tokens) and its line "Modified hand range contains a/b hands (p%/q%).".
    std::string GetModifiedRangeText();
    std::string GetModifiedRangeLine();
    // The text handed to the main window ("," between tokens).
    std::string GetHandBackText();

    // Matrix edits of the modified range (reported only for combinations selected in the working range):
    // a click flips the combination's mark; with bShift the new mark goes to the whole suit group of the
    // clicked class (the six pairs, the four suited or the twelve offsuit combinations).
    void ClickCombination(int r1, int s1, int r2, int s2, bool bShift);
    // Every selected combination's mark flipped.
    void InvertMarks();
    // Sets the mark when the combination is selected in the working range.
    void SetMarkIfInRange(int r1, int s1, int r2, int s2, bool bMark);

    const CHandRangeBase& GetOriginalRange() const { return m_rangeOriginal; }
    const CHandRangeBase& GetWorkingRange() const { return m_rangeWorking; }
    CHandRangeBase& GetWorkingRange() { return m_rangeWorking; }
    const std::vector<HandCategoryFilter>& GetFilters() const { return m_filters; }

  private:
    void SumFolderItems();
    void RebuildWorkingRange();

    std::string m_strKeyword;
    int m_nDecimalsPercentages;
    int m_nDecimals;
    CHandRangeBase m_rangeOriginal;
    CHandRangeBase m_rangeWorking;
    std::vector<HandCategoryFilter> m_filters;
    double m_dOriginalCount = 0.0;
    std::string m_strOriginalLine;
};
