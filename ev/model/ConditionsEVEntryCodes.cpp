// What a hand-strength condition means: the classification codes it accepts.
#include "ev/model/ConditionsEVEntry.h"

#include "ev/model/ConditionCodes.h"
#include "ev/model/EmptyBoardRanges.h"
#include "core/range/HandRangeBase.h"
#include "common/AppSettings.h"

#include <algorithm>
#include <random>

// The codes act as thresholds or as a plain set, depending on m_nCompare. With 1 a code passes
// from the smallest listed code upward, with 2 up to the largest, both inside m_nLow .. m_nHigh;
// otherwise the code must be listed and the bounds play no part. {182, 183, 184} with compare 1
// and bounds 170 .. 187 accepts 182 .. 187.
bool EVCodeRecord::Matches(int c) const
{
    switch (m_nCompare) {
    case 1:
        return c >= m_nLow && c <= m_nHigh &&
               std::any_of(m_anCodes.begin(), m_anCodes.end(), [c](int v) { return c >= v; });
    case 2:
        return c >= m_nLow && c <= m_nHigh &&
               std::any_of(m_anCodes.begin(), m_anCodes.end(), [c](int v) { return c <= v; });
    default:
        return std::find(m_anCodes.begin(), m_anCodes.end(), c) != m_anCodes.end();
    }
}

// A record without codes is dropped, because it would match nothing, whereas an empty group places
// no restriction. Builders rely on this when an option yields no codes. Records past kMaxRecords
// are dropped too. nKind is used as an index unchecked and must be 0, 1 or 2.
void EVCodeRecords::Add(int nKind, EVCodeRecord record)
{
    if (!record.m_anCodes.empty() && int(m_aGroups[nKind].size()) < kMaxRecords)
        m_aGroups[nKind].push_back(std::move(record));
}

// Records of one kind are alternatives, while the three kinds must all hold. A kind without
// records is skipped, so a condition on the flush draw alone accepts any made hand and any
// straight draw.
bool EVCodeRecords::Matches(int nMadeHand, int nFlushDraw, int nStraightDraw) const
{
    const int anCodes[3] = {nMadeHand, nFlushDraw, nStraightDraw};
    for (int k = 0; k < 3; ++k) {
        if (m_aGroups[k].empty())
            continue;
        if (std::none_of(m_aGroups[k].begin(), m_aGroups[k].end(),
                         [&](const EVCodeRecord& r) { return r.Matches(anCodes[k]); }))
            return false;
    }
    return true;
}

namespace {

// Seeding and drawing share this one generator. It starts from seed 1 at the first call, so a run
// that never seeds it repeats the same sequence.
std::minstd_rand& ConditionRandom()
{
    static std::minstd_rand s_random(1);
    return s_random;
}

// Hole cards used by a hole-card option: 0 any, 1 both, 2 one, 3 at least one, 4 at most one, 5 none.
std::vector<int> HoleCards(int nOption)
{
    switch (nOption) {
    case 0:
        return {0, 1, 2};
    case 1:
        return {2};
    case 2:
        return {1};
    case 3:
        return {1, 2};
    case 4:
        return {0, 1};
    case 5:
        return {0};
    default:
        return {};
    }
}

int Comparison(int nValue)
{
    return nValue == 1 || nValue == 2 ? nValue : 0;
}

// The bounds only matter for compare 1 and 2. The defaults reach past the highest code, 399, so a
// record without its own bounds extends into the stronger or weaker categories.
EVCodeRecord Record(std::vector<int> anCodes, int nCompare, int nLow = 0, int nHigh = 400)
{
    return EVCodeRecord{std::move(anCodes), Comparison(nCompare), nLow, nHigh};
}

std::vector<int> Span(int nFrom, int nTo)
{
    std::vector<int> an;
    for (int c = nFrom; c <= nTo; ++c)
        an.push_back(c);
    return an;
}

// base + h for every hole-card count h of the option.
std::vector<int> PlusHoleCards(int nBase, int nOption)
{
    // Base 195 with option 3, at least one, gives 196 and 197.
    std::vector<int> an;
    for (int h : HoleCards(nOption))
        an.push_back(nBase + h);
    return an;
}

// The made-hand records of one category: what the evaluation table lists per category.
using MadeHandBuilder = void (*)(const CConditionsEVEntry& e, int nOuter, EVCodeRecords& records);

// Indexed by m_nMadeHand; a null row adds no record and so leaves the made hand unrestricted. The
// code blocks adjoin in order of strength, for example flush 170 .. 187 below full house 188 ..
// 191, so moving one block also means changing the thresholds its neighbours use.
const MadeHandBuilder s_apfnMadeHand[13] = {
    nullptr,
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 1 straight flush
        r.Add(0, Record(PlusHoleCards(195, e.m_nMadeHandOption1), nOuter));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 2 four of a kind
        r.Add(0, Record(PlusHoleCards(192, e.m_nMadeHandOption1), nOuter));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 3 full house
        std::vector<int> an;
        if (e.m_nMadeHandOption1 == 2) {
            an = {191};
        } else if (e.m_nMadeHandOption1 == 0 || e.m_nMadeHandOption1 == 1) {
            an = PlusHoleCards(188, e.m_nMadeHandOption2);
            const std::vector<int> holes = HoleCards(e.m_nMadeHandOption2);
            // 191 stands apart from the block 188 .. 190 but counts as using both hole cards, so
            // it joins only when the hole-card option allows two. Options 0 and 1 give {190, 191},
            // options 0 and 2 only {189}.
            if (e.m_nMadeHandOption1 == 0 && std::find(holes.begin(), holes.end(), 2) != holes.end())
                an.push_back(191);
        }
        r.Add(0, Record(an, nOuter));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 4 flush
        std::vector<int> an;
        const int a = e.m_nMadeHandOption1;
        // Each rank owns three codes, one per hole-card count, with rank 1 on top: rank 1 is 185
        // .. 187, rank 2 is 182 .. 184 and rank 6 is 170 .. 172.
        for (int nRank = 1; nRank <= 6; ++nRank)
            if (a == 0 || a == nRank)
                for (int c : PlusHoleCards(170 + 3 * (6 - nRank), e.m_nMadeHandOption2))
                    an.push_back(c);
        r.Add(0, Record(an, e.m_nMadeHandOption1Compare, 170, 187));
        // The rank comparison above stays inside the flush block, so the category comparison needs
        // its own record that starts just outside it: everything from 188 up, or everything from
        // 169 down.
        if (nOuter == 1)
            r.Add(0, Record({188}, 1));
        else if (nOuter == 2)
            r.Add(0, Record({169}, 2));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 5 straight
        std::vector<int> an;
        const int a = e.m_nMadeHandOption1;
        for (int n = 0; n <= 1; ++n)
            if (a == 0 || (a == 1 && n == 1) || (a == 2 && n == 0))
                for (int c : PlusHoleCards(164 + 3 * n, e.m_nMadeHandOption2))
                    an.push_back(c);
        r.Add(0, Record(an, nOuter));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 6 three of a kind
        const int a = e.m_nMadeHandOption1, b = e.m_nMadeHandOption2;
        if (a == 0) {
            std::vector<int> an;
            for (int h : HoleCards(b)) {
                const std::vector<int> part = h == 2   ? Span(159, 163)
                                              : h == 1 ? Span(155, 158)
                                                       : std::vector<int>{154};
                an.insert(an.end(), part.begin(), part.end());
            }
            r.Add(0, Record(an, nOuter));
        } else if (a == 1) {
            if (b == 0) {
                r.Add(0, Record(Span(155, 158), nOuter));
            } else if (b >= 1 && b <= 4) {
                // Two alternatives on the same code: the first compares across all categories, the
                // second only among the kickers 155 .. 158. With b = 2 the code is 157; an outer 1
                // accepts 157 and up, an inner 2 accepts 155 .. 157.
                r.Add(0, Record({159 - b}, nOuter));
                r.Add(0, Record({159 - b}, e.m_nMadeHandOption2Compare, 155, 158));
            }
        } else if (a == 2) {
            if (b == 0) {
                r.Add(0, Record(Span(159, 163), nOuter));
            } else if (b >= 1 && b <= 5) {
                r.Add(0, Record({164 - b}, nOuter));
                r.Add(0, Record({164 - b}, e.m_nMadeHandOption2Compare, 159, 163));
            }
        }
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 7 two pair
        const int a = e.m_nMadeHandOption1, b = e.m_nMadeHandOption2;
        std::vector<int> an;
        if (a == 0)
            an = Span(142, 153);
        else if (a == 1)
            an = b == 0 ? Span(151, 153) : b >= 1 && b <= 3 ? std::vector<int>{154 - b} : std::vector<int>{};
        else if (a == 2)
            an = b == 0 ? Span(147, 150) : b >= 1 && b <= 4 ? std::vector<int>{151 - b} : std::vector<int>{};
        else if (a == 3)
            an = b == 0 ? Span(143, 146) : b >= 1 && b <= 4 ? std::vector<int>{147 - b} : std::vector<int>{};
        else if (a == 4)
            an = {142};
        // The bounds span all two pair codes, so this comparison crosses the kinds. Kind 2 with b
        // = 1 is code 150, and compare 1 then accepts 150 .. 153, which includes the codes of kind
        // 1.
        r.Add(0, Record(an, e.m_nMadeHandOption2Compare, 142, 153));
        if (nOuter == 1)
            r.Add(0, Record({154}, 1));
        else if (nOuter == 2)
            r.Add(0, Record({141}, 2));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 8 one pair
        const int a = e.m_nMadeHandOption1, b = e.m_nMadeHandOption2;
        const int ac = e.m_nMadeHandOption1Compare, bc = e.m_nMadeHandOption2Compare;
        if (a == 0) {
            r.Add(0, Record(Span(127, 141), 0));
        } else if (a == 1 || a == 3 || a == 5) {
            r.Add(0, Record({a == 1 ? 141 : a == 3 ? 136 : 131}, ac, 127, 141));
        } else if (a == 2 || a == 4 || a == 6) {
            // t is the top of a block of four kicker codes. Comparison ac ranges over all pairs
            // and bc only over this block. With a = 4 and b = 2 the code is 134: ac = 1 accepts
            // 134 .. 141, bc = 2 accepts 132 .. 134.
            const int t = a == 2 ? 140 : a == 4 ? 135 : 130;
            if (b == 0) {
                r.Add(0, Record(Span(t - 3, t), ac, 127, 141));
                r.Add(0, Record({t}, bc, t - 3, t));
            } else if (b >= 1 && b <= 4) {
                r.Add(0, Record({t + 1 - b}, ac, 127, 141));
                r.Add(0, Record({t + 1 - b}, bc, t - 3, t));
            }
        }
        if (nOuter == 1)
            r.Add(0, Record({142}, 1));
        else if (nOuter == 2)
            r.Add(0, Record({126}, 2));
    },
    [](const CConditionsEVEntry& e, int nOuter, EVCodeRecords& r) { // 9 overcards
        const int a = e.m_nMadeHandOption1;
        if (a == 0)
            r.Add(0, Record(Span(121, 126), nOuter));
        else if (a >= 1 && a <= 6)
            r.Add(0, Record({126 - a}, nOuter));
    },
    [](const CConditionsEVEntry&, int nOuter, EVCodeRecords& r) { r.Add(0, Record({119}, nOuter)); }, // 10
    nullptr,
    [](const CConditionsEVEntry&, int nOuter, EVCodeRecords& r) {
        // Lists all 400 codes, the size by which GetEmptyBoardRange recognizes an unrestricted
        // record.
        r.Add(0, Record(Span(0, 399), nOuter));
    }, // 12
};

} // namespace

void SeedConditionRandom(unsigned int nSeed)
{
    ConditionRandom().seed(nSeed == 0 ? 1 : nSeed);
}

bool DrawConditionRandom()
{
    // The generator yields 1 .. 2147483646, of which exactly a third are multiples of 3, so one
    // draw in three is true. Each call advances the shared sequence.
    return ConditionRandom()() % 3 == 0;
}

EVCodeRecords CConditionsEVEntry::BuildCodeRecords() const
{
    EVCodeRecords records;
    if (m_nMadeHand >= 0 && m_nMadeHand < 13 && s_apfnMadeHand[m_nMadeHand])
        s_apfnMadeHand[m_nMadeHand](*this, Comparison(m_nMadeHandCompare), records);

    if (m_nFlushDraw == 1 || m_nFlushDraw == 2) {
        const int b = m_nFlushDraw == 1 ? 282 : 253;
        const int L = m_nFlushDrawNuts;
        // Level 1 is the best and lies highest: with b = 282 it starts at 297, level 6 at 282.
        // Three hole-card codes per level fill b .. b + 17.
        auto low = [b](int nLevel) { return b + 3 * (6 - nLevel); };
        if (L == 0) {
            std::vector<int> an;
            for (int l = 1; l <= 6; ++l)
                for (int c : PlusHoleCards(low(l), m_nFlushDrawHoleCards))
                    an.push_back(c);
            records.Add(1, Record(an, 0));
        } else if (L >= 1 && L <= 6) {
            records.Add(1, Record(PlusHoleCards(low(L), m_nFlushDrawHoleCards), 0));
            // Better or worse levels are accepted with any number of hole cards; the option only
            // limits the named level. Level 3 of draw 1 covers 291 .. 293, compare 1 adds 294 ..
            // 299 and compare 2 adds 282 .. 290. Level 1 has nothing above it, so it adds no
            // record for compare 1.
            if (m_nFlushDrawNutsCompare == 1 && L > 1)
                records.Add(1, Record({low(L) + 3}, 1, b, b + 17));
            else if (m_nFlushDrawNutsCompare == 2)
                records.Add(1, Record({low(L) - 1}, 2, b, b + 17));
        }
        // 270 is the top code of draw 2 and 282 the lowest of draw 1, so each record starts at the
        // edge of the other draw's block.
        if (m_nFlushDraw == 1 && m_nFlushDrawCompare == 2)
            records.Add(1, Record({270}, 2));
        else if (m_nFlushDraw == 2 && m_nFlushDrawCompare == 1)
            records.Add(1, Record({282}, 1));
    }

    switch (m_nStraightDraw) {
    case 1: {
        std::vector<int> an;
        for (int h : HoleCards(m_nStraightDrawOption)) {
            // One and two hole cards each have two codes here, so PlusHoleCards can't build this
            // list.
            if (h == 0)
                an.push_back(348);
            else if (h == 1)
                an.insert(an.end(), {349, 351});
            else
                an.insert(an.end(), {350, 352});
        }
        records.Add(2, Record(an, 0));
        if (m_nStraightDrawCompare == 2)
            records.Add(2, Record({347}, 2));
        break;
    }
    case 2:
        records.Add(2, Record(PlusHoleCards(345, m_nStraightDrawOption), 0));
        if (m_nStraightDrawCompare == 1)
            records.Add(2, Record({348}, 1));
        else if (m_nStraightDrawCompare == 2)
            records.Add(2, Record({344}, 2));
        break;
    case 3: {
        const int Q = m_nStraightDrawOption;
        auto low = [](int q) { return 333 + 3 * (4 - q); };
        if (Q == 0) {
            std::vector<int> an;
            for (int q = 1; q <= 4; ++q)
                for (int c : PlusHoleCards(low(q), m_nStraightDrawHoleCards))
                    an.push_back(c);
            records.Add(2, Record(an, 0));
        } else if (Q >= 1 && Q <= 4) {
            // As with the flush draws, the hole-card option limits only the named row. Q = 2
            // covers 339 .. 341, compare 1 adds 342 .. 344 and compare 2 adds 333 .. 338.
            records.Add(2, Record(PlusHoleCards(low(Q), m_nStraightDrawHoleCards), 0));
            if (m_nStraightDrawOptionCompare == 1)
                records.Add(2, Record({low(Q) + 3}, 1, 333, 344));
            else if (m_nStraightDrawOptionCompare == 2)
                records.Add(2, Record({low(Q) - 1}, 2, 333, 344));
        }
        if (m_nStraightDrawCompare == 1)
            records.Add(2, Record({345}, 1));
        else if (m_nStraightDrawCompare == 2)
            records.Add(2, Record({332}, 2));
        break;
    }
    default:
        break;
    }
    return records;
}

bool CConditionsEVEntry::MatchesCodes(int nMadeHand, int nFlushDraw, int nStraightDraw) const
{
    // The records are rebuilt on every call, so a changed field takes effect at once.
    return BuildCodeRecords().Matches(nMadeHand, nFlushDraw, nStraightDraw);
}

std::string CConditionsEVEntry::GetEmptyBoardRange(int nStreet, const CEmptyBoardRanges& ranges,
                                                   const std::string& strKeyword, int nDecimals) const
{
    if (nStreet < 0 || nStreet > 2)
        return std::string();
    const EVCodeRecords records = BuildCodeRecords();
    CHandRangeBase range(strKeyword);
    for (int nKind = 0; nKind < 3; ++nKind) {
        for (const EVCodeRecord& record : records.m_aGroups[nKind]) {
            // A record listing every code stands for all hands, so the keyword itself is returned
            // and ranges already added are discarded.
            if (record.m_anCodes.size() >= 400)
                return strKeyword;
            for (int v : record.m_anCodes) {
                if (record.m_nCompare == 0) {
                    range.AddText(ranges.GetRange(nKind, v, nStreet), kNoRankings);
                } else if (v >= 0) {
                    // A threshold is spelled out code by code: compare 1 walks from v to 399,
                    // compare 2 from 0 to v.
                    const int nFrom = record.m_nCompare == 1 ? v : 0;
                    const int nTo = record.m_nCompare == 1 ? 399 : v;
                    for (int c = nFrom; c <= nTo; ++c)
                        range.AddText(ranges.GetRange(nKind, c, nStreet), kNoRankings);
                }
            }
        }
    }
    return range.GetText(0, nDecimals);
}
