// Rank patterns of the hand classifier (straights, four-runs, gutshots, double belly busters), answered
// from one table over all 8192 sets of ranks so that a test costs one load.

#include "core/categories/HandClassifierDetail.h"

#include <array>

namespace handclassifier {

namespace {

constexpr RankSet Ranks(std::initializer_list<int> ranks)
{
    RankSet set = 0;
    for (int r : ranks)
        set |= Bit(r);
    return set;
}

// K-Q-J-T (first rank 1) down to 5-4-3-2 (first rank 9).
constexpr std::array<RankSet, 9> BuildFourRuns()
{
    std::array<RankSet, 9> runs{};
    for (int i = 1; i <= 9; ++i)
        runs[i - 1] = static_cast<RankSet>(0xF << i);
    return runs;
}

// Four of five consecutive ranks with an inner one missing, tops K down to 6, and the eight ace patterns.
constexpr std::array<RankSet, 32> BuildGutshots()
{
    std::array<RankSet, 32> patterns{};
    int n = 0;
    for (int i = 1; i <= 8; ++i) {
        for (int nMissing = i + 1; nMissing <= i + 3; ++nMissing)
            patterns[n++] = static_cast<RankSet>((0x1F << i) & ~Bit(nMissing));
    }
    // A-K-Q-J, A-K-Q-T, A-K-J-T, A-Q-J-T, A-2-3-4, A-2-3-5, A-2-4-5, A-3-4-5
    patterns[n++] = Ranks({0, 1, 2, 3});
    patterns[n++] = Ranks({0, 1, 2, 4});
    patterns[n++] = Ranks({0, 1, 3, 4});
    patterns[n++] = Ranks({0, 2, 3, 4});
    patterns[n++] = Ranks({0, 12, 11, 10});
    patterns[n++] = Ranks({0, 12, 11, 9});
    patterns[n++] = Ranks({0, 12, 10, 9});
    patterns[n++] = Ranks({0, 11, 10, 9});
    return patterns;
}

// x, x+2, x+3, x+4, x+6 for x = 0 (A-Q-J-T-8) ... 6 (8-6-5-4-2), and A-7-5-4-3.
constexpr std::array<RankSet, 8> BuildDbbFives()
{
    std::array<RankSet, 8> patterns{};
    for (int x = 0; x <= 6; ++x)
        patterns[x] = Ranks({x, x + 2, x + 3, x + 4, x + 6});
    patterns[7] = Ranks({0, 7, 9, 10, 11});
    return patterns;
}

// A-8-7-5-4-2, and i-3, i-2, i, i+1, i+3, i+4 for i = 3 (A-K-J-T-8-7) ... 8 (9-8-6-5-3-2).
constexpr std::array<RankSet, 7> BuildDbbSixes()
{
    std::array<RankSet, 7> patterns{};
    patterns[0] = Ranks({0, 6, 7, 9, 10, 12});
    for (int i = 3; i <= 8; ++i)
        patterns[i - 2] = Ranks({i - 3, i - 2, i, i + 1, i + 3, i + 4});
    return patterns;
}

constexpr auto s_aFourRuns = BuildFourRuns();
constexpr auto s_aGutshots = BuildGutshots();
constexpr auto s_aDbbFives = BuildDbbFives();
constexpr auto s_aDbbSixes = BuildDbbSixes();

static_assert(s_aFourRuns[0] == Ranks({1, 2, 3, 4}) && s_aFourRuns[8] == Ranks({9, 10, 11, 12}));
static_assert(s_aDbbFives[6] == Ranks({6, 8, 9, 10, 12}));
static_assert(s_aDbbSixes[6] == Ranks({5, 6, 8, 9, 11, 12}));

enum : uint8_t
{
    kHasFourRun = 1,
    kHasGutshot = 2,
    kHasDbbFive = 4,
    kIsDbbFive = 8,
    kIsDbbSix = 16,
};

constexpr int kRankSets = 1 << 13;

struct PatternTable
{
    std::array<uint8_t, kRankSets> m_nFlags{};
    std::array<uint16_t, kRankSets> m_nStraightTops{}; // bit t: the straight named by t is in the set
};

template <typename Patterns> constexpr bool ContainsAny(unsigned set, const Patterns& patterns)
{
    for (RankSet pattern : patterns) {
        if ((set & pattern) == pattern)
            return true;
    }
    return false;
}

template <typename Patterns> constexpr bool EqualsAny(unsigned set, const Patterns& patterns)
{
    for (RankSet pattern : patterns) {
        if (set == pattern)
            return true;
    }
    return false;
}

constexpr PatternTable BuildPatternTable()
{
    PatternTable table;
    for (unsigned set = 0; set < kRankSets; ++set) {
        uint8_t nFlags = 0;
        if (ContainsAny(set, s_aFourRuns))
            nFlags |= kHasFourRun;
        if (ContainsAny(set, s_aGutshots))
            nFlags |= kHasGutshot;
        if (ContainsAny(set, s_aDbbFives))
            nFlags |= kHasDbbFive;
        if (EqualsAny(set, s_aDbbFives))
            nFlags |= kIsDbbFive;
        if (EqualsAny(set, s_aDbbSixes))
            nFlags |= kIsDbbSix;
        table.m_nFlags[set] = nFlags;
        uint16_t nTops = 0;
        for (int t = 0; t <= 9; ++t) {
            if ((set & StraightRanks(t)) == StraightRanks(t))
                nTops |= static_cast<uint16_t>(1u << t);
        }
        table.m_nStraightTops[set] = nTops;
    }
    return table;
}

// Built once on first use: as a constant expression the 8192 sets take more evaluation steps than
// clang allows by default.
const PatternTable& Table()
{
    static const PatternTable s_table = BuildPatternTable();
    return s_table;
}

} // namespace

int HighestStraight(RankSet set)
{
    const unsigned nTops = Table().m_nStraightTops[set];
    return nTops == 0 ? -1 : std::countr_zero(nTops);
}

unsigned StraightTops(RankSet set)
{
    return Table().m_nStraightTops[set];
}

bool HasFourRun(RankSet set)
{
    return (Table().m_nFlags[set] & kHasFourRun) != 0;
}

bool HasGutshotPattern(RankSet set)
{
    return (Table().m_nFlags[set] & kHasGutshot) != 0;
}

bool IsDbbFive(RankSet set)
{
    return (Table().m_nFlags[set] & kIsDbbFive) != 0;
}

bool HasDbbFive(RankSet set)
{
    return (Table().m_nFlags[set] & kHasDbbFive) != 0;
}

bool IsDbbSix(RankSet set)
{
    return (Table().m_nFlags[set] & kIsDbbSix) != 0;
}

bool IsFourRun(RankSet set)
{
    return Count(set) == 4 && HasFourRun(set);
}

bool IsGutshot(RankSet set)
{
    return Count(set) == 4 && HasGutshotPattern(set);
}

} // namespace handclassifier
