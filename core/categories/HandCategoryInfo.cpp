/*
 * Links each flag position of a classified hand to its codes and display name, and answers
 * questions from that one table. A reverse table from condition code to position is built from it
 * at compile time, so HasHandCategory needs only a lookup or two. For display,
 * DescribeHandCategories resets a record, has it classified and passes it to GetHandCategoryName,
 * which picks names in fixed orders.
 */
#include "core/categories/HandCategoryInfo.h"

#include "core/categories/HandClassifier.h"

#include <array>

namespace {

// The position itself is not stored: it follows from the index in s_aFlags, so the order of the
// rows carries meaning and a row cannot be moved or inserted alone.
struct FlagEntry
{
    // The number looked up by HasHandCategory, or -1 when no condition can name the flag.
    int m_nConditionCode;
    int m_nWrittenCode;
    // Empty for flags that are not shown. The text is already HTML-escaped, so it must not be
    // escaped again.
    const char* m_pszName;
};

// Both names have the value -1 and the code treats them alike; they only tell the reader why a
// number is absent.
constexpr int kGroup = -1;
constexpr int kNone = -1;

// One entry per position 3-143 (index = position - 3).
//
// Three places where the condition code and the written code of a flag differ are kept exactly as
// they are, because the decision-tree conditions, the automatic grouping files and the empty-board
// ranges store both numbers:
//  - flag 57 ("Two pair, one hole card, 2nd pair") is written as 145 but tested as 143, together
//    with flag 59, which is never set; no condition code 145 exists;
//  - the backdoor straight-draw kinds "2-gap" (flags 137-139) are written 335/334/333 but flags 137/138
//    are tested as 338/337, and the "3-gap" kinds (flags 140-142) are written 338/337/336 but flags
//    140/141 are tested as 335/334.
constexpr FlagEntry s_aFlags[HandCategoryInfo::kSize - HandCategoryInfo::kFirstFlag] = {
    {197, 197, "Straight flush or better, two hole cards"}, // 3
    {196, 196, "Straight flush or better, one hole card"},
    {195, 195, "Straight flush or better, on board"},
    {400, kGroup, ""}, // 6
    {194, 194, "Four of a kind, two hole cards"},
    {193, 193, "Four of a kind, one hole card"},
    {192, 192, "Four of a kind, on board"},
    {401, kGroup, ""}, // 10
    {190, 190, "Full house, no set, two hole cards"},
    {189, 189, "Full house, no set, one hole card"},
    {191, 191, "Full house, using a set"},
    {188, 188, "Full house, on board"},
    {402, kGroup, ""}, // 15
    {187, 187, "Nut flush, two hole cards"},
    {186, 186, "Nut flush, one hole card"},
    {184, 184, "2nd nut flush, two hole cards"},
    {183, 183, "2nd nut flush, one hole card"},
    {181, 181, "3rd nut flush, two hole cards"}, // 20
    {180, 180, "3rd nut flush, one hole card"},
    {178, 178, "4th nut flush, two hole cards"},
    {177, 177, "4th nut flush, one hole card"},
    {175, 175, "5th nut flush, two hole cards"},
    {174, 174, "5th nut flush, one hole card"}, // 25
    {172, 172, "Weak flush, two hole cards"},
    {171, 171, "Weak flush, one hole card"},
    {170, 170, "Flush, on board"},
    {403, kGroup, ""},
    {169, 169, "Nut straight, two hole cards"}, // 30
    {168, 168, "Nut straight, one hole card"},
    {166, 166, "No nut straight, two hole cards"},
    {165, 165, "No nut straight, one hole card"},
    {164, 164, "Straight, on board"},
    {404, kGroup, ""}, // 35
    {163, 163, "Top set"},
    {162, 162, "2nd set"},
    {161, 161, "3rd set"},
    {160, 160, "4th set"},
    {159, 159, "5th set"}, // 40
    {405, kGroup, ""},
    {158, 158, "Trips, top kicker"},
    {157, 157, "Trips, 2nd kicker"},
    {156, 156, "Trips, 3rd kicker"},
    {155, 155, "Trips, weak kicker"}, // 45
    {154, 154, "Trips, on board"},
    {406, kGroup, ""},
    {407, kGroup, ""},
    {153, 153, "Two pair, over pocket pair"},
    {152, 152, "Two pair, 2nd pocket pair"}, // 50
    {151, 151, "Two pair, &lt;= 3rd pocket pair"},
    {150, 150, "Two pair, two hole cards, top pair"},
    {149, 149, "Two pair, two hole cards, 2nd pair"},
    {148, 148, "Two pair, two hole cards, 3rd pair"},
    {147, 147, "Two pair, two hole cards, weak pair"}, // 55
    {146, 146, "Two pair, one hole card, top pair"},
    {143, 145, "Two pair, one hole card, 2nd pair"},
    {144, 144, "Two pair, one hole card, 3rd pair"},
    {143, kNone, "Two pair, one hole card, weak pair"},
    {142, 142, "Two pair, on board"}, // 60
    {408, kGroup, ""},
    {141, 141, "One pair, over pocket pair"},
    {140, 140, "One pair, top pair, top kicker"},
    {139, 139, "One pair, top pair, 2nd kicker"},
    {138, 138, "One pair, top pair, 3rd kicker"}, // 65
    {137, 137, "One pair, top pair, weak kicker"},
    {409, kGroup, ""},
    {423, kGroup, ""},
    {136, 136, "One pair, 2nd pocket pair"},
    {135, 135, "One pair, 2nd pair, top kicker"}, // 70
    {134, 134, "One pair, 2nd pair, 2nd kicker"},
    {133, 133, "One pair, 2nd pair, 3rd kicker"},
    {132, 132, "One pair, 2nd pair, weak kicker"},
    {410, kGroup, ""},
    {424, kGroup, ""}, // 75
    {131, 131, "One pair, &lt;= 3rd pocket pair"},
    {130, 130, "One pair, &lt;= 3rd pair, top kicker"},
    {129, 129, "One pair, &lt;= 3rd pair, 2nd kicker"},
    {128, 128, "One pair, &lt;= 3rd pair, 3rd kicker"},
    {127, 127, "One pair, &lt;= 3rd pair, weak kicker"}, // 80
    {411, kGroup, ""},
    {126, 126, "One pair, on board"},
    {412, kGroup, ""},
    {125, 125, "Two overcards with an ace"},
    {124, 124, "Two overcards without an ace"}, // 85
    {123, 123, "One overcard with an ace"},
    {122, 122, "One overcard without an ace"},
    {413, kGroup, ""},
    {414, kGroup, ""},
    {415, kGroup, ""}, // 90
    {119, 119, "nothing"},
    {416, kGroup, ""},
    {299, 299, "Nut flush draw, two hole cards"},
    {298, 298, "Nut flush draw, one hole card"},
    {296, 296, "2nd nut flush draw, two hole cards"}, // 95
    {295, 295, "2nd nut flush draw, one hole card"},
    {293, 293, "3rd nut flush draw, two hole cards"},
    {292, 292, "3rd nut flush draw, one hole card"},
    {290, 290, "4th nut flush draw, two hole cards"},
    {289, 289, "4th nut flush draw, one hole card"}, // 100
    {287, 287, "5th nut flush draw, two hole cards"},
    {286, 286, "5th nut flush draw, one hole card"},
    {284, 284, "Weak flush draw, two hole cards"},
    {283, 283, "Weak flush draw, one hole card"},
    {417, kGroup, ""}, // 105
    {270, 270, "Backdoor nut flush draw, two hole cards"},
    {269, 269, "Backdoor nut flush draw, one hole card"},
    {267, 267, "Backdoor 2nd nut flush draw, two hole cards"},
    {266, 266, "Backdoor 2nd nut flush draw, one hole card"},
    {264, 264, "Backdoor 3rd nut flush draw, two hole cards"}, // 110
    {263, 263, "Backdoor 3rd nut flush draw, one hole card"},
    {261, 261, "Backdoor 4th nut flush draw, two hole cards"},
    {260, 260, "Backdoor 4th nut flush draw, one hole card"},
    {258, 258, "Backdoor 5th nut flush draw, two hole cards"},
    {257, 257, "Backdoor 5th nut flush draw, one hole card"}, // 115
    {255, 255, "Backdoor weak flush draw, two hole cards"},
    {254, 254, "Backdoor weak flush draw, one hole card"},
    {418, kGroup, ""},
    {350, 350, "OESD, two hole cards"},
    {349, 349, "OESD, one hole card"}, // 120
    {kNone, kNone, ""},
    {419, kGroup, ""},
    {352, 352, "DBB, two hole cards"},
    {351, 351, "DBB, one hole card"},
    {kNone, kNone, ""}, // 125
    {420, kGroup, ""},
    {347, 347, "GSSD, two hole cards"},
    {346, 346, "GSSD, one hole card"},
    {kNone, kNone, ""},
    {421, kGroup, ""}, // 130
    {344, 344, "BDSD, 0-gap, two hole cards"},
    {343, 343, "BDSD, 0-gap, one hole card"},
    {kNone, 342, ""},
    {341, 341, "BDSD, 1-gap, two hole cards"},
    {340, 340, "BDSD, 1-gap, one hole card"}, // 135
    {kNone, 339, ""},
    {338, 335, "BDSD, 2-gap, two hole cards"},
    {337, 334, "BDSD, 2-gap, one hole card"},
    {kNone, 333, ""},
    {335, 338, "BDSD, 3-gap, two hole cards"}, // 140
    {334, 337, "BDSD, 3-gap, one hole card"},
    {kNone, 336, ""},
    {422, kGroup, ""}, // 143
};

// The highest condition code in s_aFlags. It sizes the reverse table and bounds the lookup, so it
// must rise with any larger code; until then the compile-time build of the table would index past
// its arrays and be rejected.
constexpr int kMaxConditionCode = 424;

// Condition code -> flag positions (0 = none). Only 143 names two flags (57 and 59).
struct CodeFlags
{
    // Positions end at 143, so a byte is enough, and flags start at 3, which leaves 0 free to mean
    // "none".
    std::array<unsigned char, kMaxConditionCode + 1> m_nFirst{};
    std::array<unsigned char, kMaxConditionCode + 1> m_nSecond{};
};

constexpr CodeFlags BuildCodeFlags()
{
    CodeFlags table;
    // Positions are visited in rising order, so the lower one becomes the first flag of a shared
    // code: 143 gets 57, then 59. There is room for two flags per code; a third would overwrite
    // the second.
    for (int p = HandCategoryInfo::kFirstFlag; p < HandCategoryInfo::kSize; ++p) {
        const int nCode = s_aFlags[p - HandCategoryInfo::kFirstFlag].m_nConditionCode;
        if (nCode < 0)
            continue;
        if (table.m_nFirst[nCode] == 0)
            table.m_nFirst[nCode] = static_cast<unsigned char>(p);
        else
            table.m_nSecond[nCode] = static_cast<unsigned char>(p);
    }
    return table;
}

// Evaluated by the compiler, so the table is ready before any code runs and does not depend on
// initialization order.
constexpr CodeFlags s_CodeFlags = BuildCodeFlags();
// These checks stop the build when an edit to s_aFlags shifts rows or evens out the codes that
// differ on purpose. A row inserted near the top, for example, would move code 143 from 57 to 58.
static_assert(s_CodeFlags.m_nFirst[143] == 57 && s_CodeFlags.m_nSecond[143] == 59);
static_assert(s_CodeFlags.m_nFirst[145] == 0 && s_CodeFlags.m_nFirst[338] == 137);

// Made-hand flags in the order the display text picks the first set one; 13 comes before 11 and 12.
constexpr int s_aMadeHandNameOrder[] = {
    3,  4,  5,  7,  8,  9,  13, 11, 12, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30,
    31, 32, 33, 34, 36, 37, 38, 39, 40, 42, 43, 44, 45, 46, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58,
    59, 60, 62, 63, 64, 65, 66, 69, 70, 71, 72, 73, 76, 77, 78, 79, 80, 82, 84, 85, 86, 87, 91};

// Lists only positions that have a name. The group, reserved and board-only positions in between
// are left out because the display loop does not test for empty names and would add a blank line
// for them.
constexpr int s_aStraightDrawNameOrder[] = {119, 120, 123, 124, 127, 128, 131,
                                            132, 134, 135, 137, 138, 140, 141};

} // namespace

// The record has no initial values of its own, so this must run before anything reads it.
void HandCategoryInfo::Reset()
{
    // The three codes use -1 for "absent", while flags use 0. Code that tests a position for
    // nonzero must therefore stay away from positions 0 to 2.
    m_nValue[kMadeHand] = -1;
    m_nValue[kFlushDraw] = -1;
    m_nValue[kStraightDraw] = -1;
    for (int p = kFirstFlag; p < kSize; ++p)
        m_nValue[p] = 0;
}

int HandCategoryInfo::GetFlag(int nPosition) const
{
    // Positions 0 to 2 hold codes, not flags, so they are answered with 0 like any position
    // outside the record.
    if (nPosition < kFirstFlag || nPosition >= kSize)
        return 0;
    return m_nValue[nPosition];
}

HandCategoryFlagCodes GetHandCategoryFlagCodes(int nPosition)
{
    if (nPosition < HandCategoryInfo::kFirstFlag || nPosition >= HandCategoryInfo::kSize)
        return {-1, -1};
    // The table starts at position 3, so position 57 is row 54 and returns the codes 143 and 145.
    const FlagEntry& entry = s_aFlags[nPosition - HandCategoryInfo::kFirstFlag];
    return {entry.m_nConditionCode, entry.m_nWrittenCode};
}

const char* GetHandCategoryFlagName(int nPosition)
{
    if (nPosition < HandCategoryInfo::kFirstFlag || nPosition >= HandCategoryInfo::kSize)
        return "";
    // The pointer refers to a string literal, so it stays valid for the whole run and the caller
    // must not free it.
    return s_aFlags[nPosition - HandCategoryInfo::kFirstFlag].m_pszName;
}

int HasHandCategory(int nCode, const HandCategoryInfo& info)
{
    // Must come before the lookup, since the code is used directly as an array index and
    // conditions may hold any number.
    if (nCode < 0 || nCode > kMaxConditionCode)
        return 0;
    const int nFirst = s_CodeFlags.m_nFirst[nCode];
    // Without this return, a code that names no flag, such as 145, would read position 0. That
    // holds the made-hand code, which is nonzero even when absent (-1), so the test would report a
    // match.
    if (nFirst == 0)
        return 0;
    if (info.m_nValue[nFirst] != 0)
        return 1;
    const int nSecond = s_CodeFlags.m_nSecond[nCode];
    // The zero test comes first for the same reason. Code 143 reaches flag 59 here when flag 57 is
    // clear; a code with a single flag ends with 0.
    return nSecond != 0 && info.m_nValue[nSecond] != 0 ? 1 : 0;
}

void AppendLine(const std::string& strText, std::string& strTarget)
{
    // The break goes between lines only, so the text neither starts nor ends with one.
    if (!strTarget.empty())
        strTarget += "\r\n";
    strTarget += strText;
}

std::string GetHandCategoryName(HandCategoryInfo info)
{
    std::string strResult;
    // The first set flag in the list wins, so one made-hand name is shown at most. Group flags are
    // not in the list, and a record with only those set gets no name here.
    for (int p : s_aMadeHandNameOrder) {
        if (info.m_nValue[p] != 0) {
            strResult = GetHandCategoryFlagName(p);
            break;
        }
    }
    // Flush draws come before the backdoor ones in this span, so when both are set the direct draw
    // is shown. Position 105 lies between them as a group flag with an empty name, which the name
    // test skips.
    for (int p = 93; p <= 117; ++p) {
        const char* pszName = GetHandCategoryFlagName(p);
        if (info.m_nValue[p] != 0 && *pszName != '\0') {
            AppendLine(pszName, strResult);
            break;
        }
    }
    // There is no break here, unlike above: every set straight draw gets its own line. Flags 119
    // and 131 together give "OESD, two hole cards" and, below it, "BDSD, 0-gap, two hole cards".
    for (int p : s_aStraightDrawNameOrder) {
        if (info.m_nValue[p] != 0)
            AppendLine(GetHandCategoryFlagName(p), strResult);
    }
    return strResult;
}

std::string DescribeHandCategories(int r1, int s1, int r2, int s2, int b1r, int b1s, int b2r, int b2s,
                                   int b3r, int b3s, int b4r, int b4s, int b5r, int b5s)
{
    HandCategoryInfo info;
    // Gives every position a defined value before classification. A record still in this state
    // afterwards has no flag set, and its name is the empty text.
    info.Reset();
    ClassifyHand(r1, s1, r2, s2, b1r, b1s, b2r, b2s, b3r, b3s, b4r, b4s, b5r, b5s, info);
    return GetHandCategoryName(info);
}
