/*
 * Turns list selections into rows of category codes and tests the hands of a candidate range
 * against them. ConditionRows::Build fills three groups, one each for made hands, flush draws and
 * straight draws; SelectHandsByStrength then classifies each selected combination and keeps it
 * when its three codes pass. A higher code stands for a better hand, so "or better" and "or worse"
 * are plain comparisons. Rows within a group are alternatives, while the groups that take part
 * must agree. A row without codes matches nothing, which is how a choice outside the lists is
 * handled.
 */
#include "rangeeditor/model/HandStrengthSelection.h"

#include "core/categories/RangeClassification.h"
#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/HandRangeEditModel.h"

namespace {
using Codes = std::vector<int>;
using Rows = std::vector<ConditionCodeRow>;
using C = CConditionCascade;

// Both ends belong to the span; nTo below nFrom gives an empty list.
Codes Span(int nFrom, int nTo)
{
    Codes codes;
    for (int c = nFrom; c <= nTo; ++c)
        codes.push_back(c);
    return codes;
}

// The variants of a category coded t + 2 (two hole cards), t + 1 (one), t (none) that a choice of the
// hole-card list keeps: "-", both, one, at least one, at most one, none.
Codes HoleCardVariants(int t, int nChoice)
{
    // With t = 195, choice 3 gives {196, 197}. A choice outside 0-5 gives no codes.
    switch (nChoice) {
    case 0:
        return {t, t + 1, t + 2};
    case 1:
        return {t + 2};
    case 2:
        return {t + 1};
    case 3:
        return {t + 1, t + 2};
    case 4:
        return {t, t + 1};
    case 5:
        return {t};
    default:
        return {};
    }
}

Codes HoleCardVariants(const Codes& bases, int nChoice)
{
    // Bases 167 and 164 with choice 1 give {169, 166}.
    Codes codes;
    for (int t : bases)
        for (int c : HoleCardVariants(t, nChoice))
            codes.push_back(c);
    return codes;
}

// A row whose codes depend on the qualifier: exactly none, or better {nBetter}, or worse {nWorse} (-1 =
// none).
ConditionCodeRow ByQualifier(int nQualifier, int nBetter, int nWorse, int nLow = 0, int nHigh = 400)
{
    // The row starts without codes, so EXACTLY, or a limit of -1 for the qualifier in force,
    // leaves a row that matches nothing.
    ConditionCodeRow row{{}, nLow, nHigh, nQualifier};
    if (nQualifier == C::OR_BETTER && nBetter >= 0)
        row.m_codes = {nBetter};
    else if (nQualifier == C::OR_WORSE && nWorse >= 0)
        row.m_codes = {nWorse};
    return row;
}

// With several codes one fitting code is enough, so the lowest decides "or better" and the highest
// decides "or worse".
ConditionCodeRow Row(Codes codes, int nQualifier, int nLow = 0, int nHigh = 400)
{
    return {std::move(codes), nLow, nHigh, nQualifier};
}

// Picks from a list by index (1-based choices of the lists whose item 0 is "-" or "Any").
Codes Pick(const Codes& list, int nIndex)
{
    // Index 2 of {153, 152, 151} gives {152}; 0 or an index past the end gives no codes.
    if (nIndex < 1 || nIndex > int(list.size()))
        return {};
    return {list[size_t(nIndex - 1)]};
}

// The kinds own blocks of codes, from the top: straight flush 195-197, four of a kind 192-194,
// full house 188-191, flush 170-187, straight 164-169, three of a kind 154-163, two pair 142-153,
// one pair 127-141, overcards 120-125, nothing 119. The limits given to ByQualifier lie just
// outside a block, so moving a block means changing them too.
Rows MadeHandRows(const std::array<int, C::COUNT>& s)
{
    const int nKind = s[C::MADE_KIND], nDetail = s[C::MADE_DETAIL], nSub = s[C::MADE_SUBDETAIL];
    const int q1 = s[C::MADE_KIND_QUALIFIER], q2 = s[C::MADE_DETAIL_QUALIFIER],
              q3 = s[C::MADE_SUBDETAIL_QUALIFIER];
    switch (nKind) {
    case C::KIND_ANY:
        return {Row(Span(0, 399), q1)};
    case C::KIND_STRAIGHT_FLUSH:
        return {Row(HoleCardVariants(195, nDetail), q1)};
    case C::KIND_FOUR_OF_A_KIND:
        return {Row(HoleCardVariants(192, nDetail), q1)};
    case C::KIND_FULL_HOUSE: {
        // Sub-details of "-" and "No set" (hole-card choices 0-5).
        static const Codes s_any[] = {{188, 189, 190, 191}, {190, 191}, {189},
                                      {189, 190, 191},      {188, 189}, {188}};
        // Same order of choices as s_any but without 191, which detail 2 selects alone, whatever
        // nSub holds.
        static const Codes s_noSet[] = {{188, 189, 190}, {190}, {189}, {189, 190}, {188, 189}, {188}};
        if (nDetail == 2)
            return {Row({191}, q1)};
        if ((nDetail == 0 || nDetail == 1) && nSub >= 0 && nSub <= 5)
            return {Row(nDetail == 0 ? s_any[nSub] : s_noSet[nSub], q1)};
        return {};
    }
    case C::KIND_FLUSH: {
        Codes bases;
        // Rank r has base 185 - 3r: rank 0 covers 185-187 and rank 5 covers 170-172.
        for (int r = 0; r <= 5; ++r)
            if (nDetail == 0 || nDetail == r + 1)
                bases.push_back(185 - 3 * r);
        // q2 compares within the flush block only; the second row adds what lies above it (188 up)
        // or below it (169 down) when q1 asks for that.
        return {Row(HoleCardVariants(bases, nSub), q2, 170, 187), ByQualifier(q1, 188, 169)};
    }
    case C::KIND_STRAIGHT: {
        const Codes bases = nDetail == 0   ? Codes{167, 164}
                            : nDetail == 1 ? Codes{167}
                            : nDetail == 2 ? Codes{164}
                                           : Codes{};
        return {Row(HoleCardVariants(bases, nSub), q1)};
    }
    case C::KIND_THREE_OF_A_KIND: {
        if (nDetail == 0) {
            // Indexed by the hole-card choice: 159-163 count as two hole cards, 155-158 as one and
            // 154 as none.
            static const Codes s_sub[] = {Span(154, 163), Span(159, 163), Span(155, 158),
                                          Span(155, 163), Span(154, 158), {154}};
            return nSub >= 0 && nSub <= 5 ? Rows{Row(s_sub[nSub], q1)} : Rows{};
        }
        if (nDetail == 1 || nDetail == 2) {
            const int nLow = nDetail == 1 ? 155 : 159, nHigh = nDetail == 1 ? 158 : 163;
            if (nSub == 0)
                return {Row(Span(nLow, nHigh), q1)};
            // Choice 1 is the top of the block: for nDetail 1, nSub 1 gives 158 and nSub 4 gives
            // 155. The code stands in two rows because q1 may reach beyond three of a kind, while
            // q3 stays within nLow to nHigh.
            const Codes code = nSub >= 1 && nSub <= nHigh - nLow + 1 ? Codes{nHigh + 1 - nSub} : Codes{};
            return {Row(code, q1), Row(code, q3, nLow, nHigh)};
        }
        return {};
    }
    case C::KIND_TWO_PAIR: {
        Codes codes;
        if (nDetail == 0)
            codes = Span(142, 153);
        else if (nDetail == 1)
            codes = nSub == 0 ? Span(151, 153) : Pick({153, 152, 151}, nSub);
        else if (nDetail == 2)
            codes = nSub == 0 ? Span(147, 150) : Pick({150, 149, 148, 147}, nSub);
        else if (nDetail == 3)
            codes = nSub == 0 ? Span(143, 146) : Pick({146, 145, 144, 143}, nSub);
        else if (nDetail == 4)
            codes = {142};
        // q1 only adds hands outside the block, 154 up or 141 down; q3 compares inside 142-153.
        return {ByQualifier(q1, 154, 141), Row(codes, q3, 142, 153)};
    }
    case C::KIND_ONE_PAIR: {
        Rows rows{ByQualifier(q1, 142, 126)};
        // Without a chosen pair q2 has nothing to compare with, so the whole block matches
        // exactly.
        if (nDetail == 0)
            rows.push_back(Row(Span(127, 141), C::EXACTLY, 127, 141));
        else if (nDetail == 1 || nDetail == 3 || nDetail == 5)
            rows.push_back(Row({nDetail == 1 ? 141 : nDetail == 3 ? 136 : 131}, q2, 127, 141));
        else if (nDetail == 2 || nDetail == 4 || nDetail == 6) {
            const int nTop = nDetail == 2 ? 140 : nDetail == 4 ? 135 : 130; // top kicker of that pair
            if (nSub == 0)
                rows.push_back(Row(Span(nTop - 3, nTop), q2, 127, 141));
            else if (nSub >= 1 && nSub <= 4) {
                // nDetail 2 with nSub 2 gives code 139. Under q2 "or worse" it takes 127-139,
                // across the pairs; under q3 "or better" it takes 139-140, the kickers of the same
                // pair only.
                rows.push_back(Row({nTop + 1 - nSub}, q2, 127, 141));
                rows.push_back(Row({nTop + 1 - nSub}, q3, nTop - 3, nTop));
            }
        }
        return rows;
    }
    case C::KIND_OVERCARDS:
        return {Row(nDetail == 0 ? Span(120, 125) : Pick({125, 124, 123, 122}, nDetail), q1)};
    case C::KIND_NOTHING:
        return {Row({119}, q1)};
    default:
        return {};
    }
}

Rows FlushDrawRows(const std::array<int, C::COUNT>& s)
{
    const int nKind = s[C::FLUSH_KIND];
    // Without rows the group does not take part, so flush draws then put no condition on a hand.
    if (nKind != 1 && nKind != 2)
        return {};
    const bool bBackdoor = nKind == 2;
    const int nTop = bBackdoor ? 268 : 297; // t of the nut rank; rank r has t = nTop - 3r
    const int q1 = s[C::FLUSH_KIND_QUALIFIER], q2 = s[C::FLUSH_TARGET_QUALIFIER];
    const int nTarget = s[C::FLUSH_TARGET];
    Rows rows;
    rows.push_back(bBackdoor ? ByQualifier(q1, 282, -1) : ByQualifier(q1, -1, 270));
    // Targets 1-6 are ranks 0-5; a better rank starts at its lowest code, a worse one ends at its highest.
    const int r = nTarget - 1;
    // For target 3 (r = 2) and nTop = 297 the target's own codes are 291-293, so better starts at
    // 294 and worse ends at 290. The first rank has nothing better and the last nothing worse; -1
    // says so, as it does on both sides for target 0.
    const int nBetter = r >= 1 && r <= 5 ? nTop - 3 * (r - 1) : -1;
    const int nWorse = r >= 0 && r <= 4 ? nTop - 3 * (r + 1) + 2 : -1;
    rows.push_back(ByQualifier(q2, nBetter, nWorse, nTop - 15, nTop + 2));
    Codes bases;
    for (int nRank = 0; nRank <= 5; ++nRank)
        if (nTarget == 0 || nTarget == nRank + 1)
            bases.push_back(nTop - 3 * nRank);
    // The hole-card choice narrows the chosen target only; ranks let in by q2 come with all their
    // variants.
    rows.push_back(Row(HoleCardVariants(bases, s[C::FLUSH_HOLE_CARDS]), C::EXACTLY));
    return rows;
}

Rows StraightDrawRows(const std::array<int, C::COUNT>& s)
{
    const int nKind = s[C::STRAIGHT_KIND], q1 = s[C::STRAIGHT_KIND_QUALIFIER],
              q2 = s[C::STRAIGHT_DETAIL_QUALIFIER];
    const int nDetail = s[C::STRAIGHT_DETAIL];
    switch (nKind) {
    case 1: {
        // Indexed by the hole-card choice. 350 and 352 count as two hole cards, 349 and 351 as one
        // and 348 as none, so the t to t + 2 pattern does not fit and the lists are written out.
        static const Codes s_open[] = {Span(348, 352), {350, 352},      {349, 351},
                                       Span(349, 352), {348, 349, 351}, {348}};
        return {ByQualifier(q1, -1, 347),
                Row(nDetail >= 0 && nDetail <= 5 ? s_open[nDetail] : Codes{}, C::EXACTLY)};
    }
    case 2:
        return {ByQualifier(q1, 348, 344), Row(HoleCardVariants(345, nDetail), C::EXACTLY)};
    case 3: {
        Rows rows{ByQualifier(q1, 345, 344)};
        const int nHole = s[C::STRAIGHT_HOLE_CARDS];
        if (nDetail == 0)
            rows.push_back(Row(HoleCardVariants({342, 339, 336, 333}, nHole), C::EXACTLY));
        else if (nDetail >= 1 && nDetail <= 4) {
            const int k = nDetail - 1; // kind k has t = 342 - 3k
            // Kind 1 owns 339-341, so better starts at 342 and worse ends at 338.
            rows.push_back(ByQualifier(q2, k >= 1 ? 342 - 3 * (k - 1) : -1,
                                       k <= 2 ? 342 - 3 * (k + 1) + 2 : -1, 333, 344));
            rows.push_back(Row(HoleCardVariants(342 - 3 * k, nHole), C::EXACTLY));
        }
        return rows;
    }
    default:
        return {};
    }
}
} // namespace

bool ConditionCodeRow::Matches(int nCode) const
{
    if (nCode == -1)
        return false;
    // One fitting code is enough. The low and high limits bind only the two open-ended qualifiers;
    // EXACTLY ignores them.
    for (int e : m_codes) {
        switch (m_nQualifier) {
        case CConditionCascade::EXACTLY:
            if (nCode == e)
                return true;
            break;
        case CConditionCascade::OR_BETTER:
            if (nCode >= e && nCode >= m_nLow && nCode <= m_nHigh)
                return true;
            break;
        case CConditionCascade::OR_WORSE:
            if (nCode <= e && nCode >= m_nLow && nCode <= m_nHigh)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

ConditionRows ConditionRows::Build(const std::array<int, CConditionCascade::COUNT>& selections)
{
    // The group numbers set here are the ones Matches uses for its three codes.
    ConditionRows rows;
    rows.m_groups[0] = MadeHandRows(selections);
    rows.m_groups[1] = FlushDrawRows(selections);
    rows.m_groups[2] = StraightDrawRows(selections);
    return rows;
}

// nGroup must be 0-2; it is not checked.
bool ConditionRows::GroupMatches(int nGroup, int nCode) const
{
    for (const ConditionCodeRow& row : m_groups[size_t(nGroup)])
        if (row.Matches(nCode))
            return true;
    return false;
}

bool ConditionRows::TakesPart(int nGroup) const
{
    // Rows that ByQualifier left without codes do not count, so a group made only of such rows
    // stays out.
    for (const ConditionCodeRow& row : m_groups[size_t(nGroup)])
        if (!row.m_codes.empty())
            return true;
    return false;
}

bool ConditionRows::Matches(int nMadeHand, int nFlushDraw, int nStraightDraw) const
{
    // Made hands cannot be left out: without made-hand codes every hand fails here, whereas a draw
    // group without codes is passed over.
    if (!GroupMatches(0, nMadeHand))
        return false;
    if (TakesPart(1) && !GroupMatches(1, nFlushDraw))
        return false;
    return !TakesPart(2) || GroupMatches(2, nStraightDraw);
}

void SelectHandsByStrength(const CHandRangeBase& candidates, const ConditionRows& rows,
                           const std::string& strBoard, const std::string& strDead, CHandRangeBase& result)
{
    // The result is cleared before the candidates are read, so the two must be different objects.
    result.Clear();
    const std::string strBoardCards = [&] {
        std::string str;
        // "Kh 7c 2d" and "Kh,7c,2d" both become "Kh7c2d".
        for (char ch : strBoard)
            if (ch != ' ' && ch != ',')
                str += ch;
        return str;
    }();
    for (int nSlot = 0; nSlot < kSlotCount; ++nSlot) {
        if (!IsValidSlot(nSlot) || !candidates.m_bComboSelected[nSlot])
            continue;
        const std::string strHand = {kRangeRankLetters[SlotRank1(nSlot)], kRangeSuitLetters[SlotSuit1(nSlot)],
                                     kRangeRankLetters[SlotRank2(nSlot)],
                                     kRangeSuitLetters[SlotSuit2(nSlot)]};
        // -1 is the code that no row matches, so a category left unset cannot let a hand through.
        int nMade = -1, nFlush = -1, nStraight = -1;
        ClassifyHandText(strHand, strBoardCards, nMade, nFlush, nStraight);
        if (rows.Matches(nMade, nFlush, nStraight)) {
            result.m_bComboSelected[nSlot] = 1;
            result.m_dComboWeight[nSlot] = 100.0;
        }
    }
    // The slots were set directly, so the class flags have to be brought up to date from them.
    result.UpdateClassFlags();
    RemoveCardsFromRange(strBoard, &result);
    RemoveCardsFromRange(strDead, &result);
}
