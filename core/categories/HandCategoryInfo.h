#pragma once

#include <string>

// The categories of two hole cards on a board of three to five cards, as the hand classifier
// (ClassifyHand) fills them.
//
// Cards everywhere in this folder are range-model cards: rank 0 = A, 1 = K ... 12 = 2; suit 0 = d,
// 1 = h, 2 = s, 3 = c; (-1, -1) for a board card that is not given. A smaller rank index is a higher
// card.
//
// The record is 144 ints: position 0 the made-hand code (119-197), 1 the flush-draw code (254-299),
// 2 the straight-draw code (333-352), each -1 when absent; positions 3 to 143 are flags (0 or 1), the
// flag at position p is "flag p". Each flag has a condition code (what HasHandCategory and the
// category conditions test) and, unless it is a group flag, the code the classifier writes into
// positions 0 to 2. Group flags (condition codes 400-424) are derived from the other flags.
struct HandCategoryInfo
{
    static constexpr int kSize = 144;
    static constexpr int kMadeHand = 0;
    static constexpr int kFlushDraw = 1;
    static constexpr int kStraightDraw = 2;
    static constexpr int kFirstFlag = 3;

    int m_nValue[kSize];

    // Codes -1, every flag 0.
    void Reset();

    int GetMadeHandCode() const { return m_nValue[kMadeHand]; }
    int GetFlushDrawCode() const { return m_nValue[kFlushDraw]; }
    int GetStraightDrawCode() const { return m_nValue[kStraightDraw]; }
    // Flag at position p (3-143); 0 for any other position.
    int GetFlag(int nPosition) const;
};

static_assert(sizeof(HandCategoryInfo) == 144 * sizeof(int));

// Numbers of one flag position. A group flag has no written code (-1); flags 121, 125, 129 (reserved)
// and the board-only backdoor straight kinds (133, 136, 139, 142) have no condition code (-1).
struct HandCategoryFlagCodes
{
    int m_nConditionCode;
    int m_nWrittenCode;
};

// Codes of flag position p (3-143); {-1, -1} for any other position.
HandCategoryFlagCodes GetHandCategoryFlagCodes(int nPosition);

// Display name of flag position p, "" when the flag has none. Names are HTML-ready ("&lt;=").
const char* GetHandCategoryFlagName(int nPosition);

// 1 when the flag(s) named by the condition code are set in info (143 tests flag 57 or flag 59),
// else 0; a code that names no flag (145, 342, 9999, negatives ...) gives 0.
int HasHandCategory(int nCode, const HandCategoryInfo& info);

// Display text of a classified hand: the made-hand name, then the flush-draw name, then the
// straight-draw name, joined with "\r\n"; "" for a reset record.
std::string GetHandCategoryName(HandCategoryInfo info);

// Appends strText to strTarget, with "\r\n" ahead of it when strTarget is not empty.
void AppendLine(const std::string& strText, std::string& strTarget);

// Classifies the hole cards on the board (ClassifyHand) and returns GetHandCategoryName of the result;
// "" when a card is missing, repeated or out of range.
std::string DescribeHandCategories(int r1, int s1, int r2, int s2, int b1r, int b1s, int b2r, int b2s,
                                   int b3r, int b3s, int b4r, int b4s, int b5r, int b5s);
