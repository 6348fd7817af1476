/*
 * Reads named flop sets from a text file and tests candidate flops against a representative one.
 * Load fills two parallel vectors, names and flop lists, which GetName and GetFlops read by the
 * same index; slot 0 stands for all flops and its list stays empty. The matching functions share
 * no state with the class: ParseFlopCards turns a flop text into rank and suit indices, and
 * MatchesFlopStructure compares two such triples by suit pattern, rank pattern and rank distance.
 * Card order matters throughout, since the patterns name positions.
 */
#include "trainers/model/TrainerFlopSets.h"

#include "analysis/model/FlopText.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <algorithm>
#include <cstdlib>

namespace {
const char* const s_pszFileName = "EquityTrainerFlops.ini";
const char* const s_pszAllFlops = "all possible flops";
constexpr size_t kMaxLineLength = 2000;

std::string TrimFlopLine(const std::string& strLine)
{
    const size_t nFirst = strLine.find_first_not_of(" \t\r\n");
    if (nFirst == std::string::npos)
        return std::string();
    const size_t nLast = strLine.find_last_not_of(" \t\r\n");
    return strLine.substr(nFirst, nLast - nFirst + 1);
}

enum SuitPattern
{
    SUITS_EQUAL,
    SUITS_12,
    SUITS_13,
    SUITS_23,
    SUITS_DIFFERENT,
};

enum RankPattern
{
    RANKS_TRIPS,
    RANKS_PAIR_12,
    RANKS_PAIR_23,
    RANKS_UNPAIRED,
    RANKS_OTHER, // cards 1 and 3 paired: no representative flop has that shape
};

// The all-equal test has to come first, because such a flop would also satisfy the card 1 and 2
// test and be reported as SUITS_12.
SuitPattern GetSuitPattern(const RangeCard c[3])
{
    if (c[0].m_nSuit == c[1].m_nSuit && c[1].m_nSuit == c[2].m_nSuit)
        return SUITS_EQUAL;
    if (c[0].m_nSuit == c[1].m_nSuit)
        return SUITS_12;
    if (c[0].m_nSuit == c[2].m_nSuit)
        return SUITS_13;
    if (c[1].m_nSuit == c[2].m_nSuit)
        return SUITS_23;
    return SUITS_DIFFERENT;
}

RankPattern GetRankPattern(const RangeCard c[3])
{
    const bool b12 = c[0].m_nRank == c[1].m_nRank;
    const bool b23 = c[1].m_nRank == c[2].m_nRank;
    const bool b13 = c[0].m_nRank == c[2].m_nRank;
    if (b12 && b23)
        return RANKS_TRIPS;
    if (b12)
        return RANKS_PAIR_12;
    if (b23)
        return RANKS_PAIR_23;
    if (b13)
        return RANKS_OTHER;
    return RANKS_UNPAIRED;
}

// RANKS_OTHER is refused under every suit pattern. The shared case for SUITS_13 and
// SUITS_DIFFERENT differs only in trips, which pass just when all suits differ.
bool IsAcceptedPattern(SuitPattern suits, RankPattern ranks)
{
    switch (suits) {
    case SUITS_EQUAL:
        return ranks == RANKS_UNPAIRED;
    case SUITS_12:
        return ranks == RANKS_PAIR_23 || ranks == RANKS_UNPAIRED;
    case SUITS_13:
    case SUITS_DIFFERENT:
        return ranks != RANKS_OTHER && (suits == SUITS_DIFFERENT || ranks != RANKS_TRIPS);
    case SUITS_23:
        return ranks == RANKS_PAIR_12 || ranks == RANKS_UNPAIRED;
    }
    return false;
}

bool IsAce(const RangeCard& card)
{
    return card.m_nRank == 0;
}
} // namespace

CTrainerFlopSets::CTrainerFlopSets() : m_astrNames{s_pszAllFlops}, m_aFlops(1) {}

bool CTrainerFlopSets::Load(const std::string& strPath)
{
    // Resetting before the read means a failed load leaves only set 0, not the sets of an earlier
    // call.
    m_astrNames.assign(1, s_pszAllFlops);
    m_aFlops.assign(1, {});
    m_nSkippedLines = 0;
    std::vector<std::string> lines;
    if (!ReadTextLines(strPath.empty() ? GetProgramFilePath(s_pszFileName) : strPath, lines))
        return false;
    bool bInSkippedSet = false;
    for (const std::string& strRaw : lines) {
        // The length is measured before trimming, and a line dropped here is not added to
        // m_nSkippedLines.
        if (strRaw.size() > kMaxLineLength)
            continue;
        const std::string strLine = TrimFlopLine(strRaw);
        if (!strLine.empty() && strLine[0] == '[') {
            // The count includes set 0: with eight named sets it is 9, so a ninth is accepted;
            // with nine it is 10 and the next set line is skipped. The flag stays up so that the
            // flops below that line are counted as skipped and not appended to the ninth set.
            bInSkippedSet = GetSetCount() > kMaxNamedSets;
            if (bInSkippedSet) {
                ++m_nSkippedLines;
                continue;
            }
            m_astrNames.push_back(strLine.size() >= 2 ? strLine.substr(1, strLine.size() - 2)
                                                      : std::string());
            m_aFlops.emplace_back();
            continue;
        }
        std::string strFlop = SortFlopText(strLine);
        // A count of 1 means no set line has been accepted yet, so back() would be set 0, whose
        // list must stay empty.
        if (strFlop.size() != 6 || GetSetCount() == 1)
            continue;
        if (bInSkippedSet || m_aFlops.back().size() >= static_cast<size_t>(kMaxFlops)) {
            ++m_nSkippedLines;
            continue;
        }
        m_aFlops.back().push_back(std::move(strFlop));
    }
    for (size_t i = 1; i < m_aFlops.size(); ++i)
        std::stable_sort(
            m_aFlops[i].begin(), m_aFlops[i].end(),
            [](const std::string& a, const std::string& b) { return CompareFlopTexts(a, b) < 0; });
    return true;
}

std::string CTrainerFlopSets::GetName(int nSet) const
{
    return nSet >= 0 && nSet < GetSetCount() ? m_astrNames[static_cast<size_t>(nSet)] : std::string();
}

const std::vector<std::string>& CTrainerFlopSets::GetFlops(int nSet) const
{
    // Static storage keeps the returned reference valid for an index out of range. A reference to
    // a real set holds only until the next Load, which rebuilds the lists.
    static const std::vector<std::string> s_empty;
    return nSet >= 0 && nSet < GetSetCount() ? m_aFlops[static_cast<size_t>(nSet)] : s_empty;
}

bool MatchesFlopStructure(const RangeCard candidate[3], const RangeCard representative[3], int nDistance,
                          bool bAces)
{
    const SuitPattern suits = GetSuitPattern(candidate);
    const RankPattern ranks = GetRankPattern(candidate);
    if (suits != GetSuitPattern(representative) || ranks != GetRankPattern(representative) ||
        !IsAcceptedPattern(suits, ranks))
        return false;
    // Distance is taken on rank indices with no wrap-around: the ace is 0, so it lies 2 away from
    // index 2 and passes with nDistance 2.
    auto near = [&](int i) {
        return std::abs(candidate[i].m_nRank - representative[i].m_nRank) <= nDistance;
    };
    if (!near(1) || !near(2))
        return false;
    // No near(0) is needed here, as both first cards must have rank index 0.
    if (bAces && IsAce(representative[0]))
        return IsAce(candidate[0]);
    // Suit pattern 2 = 3 with unpaired flops bans an ace in front whatever the option.
    const bool bBanAce = bAces || (suits == SUITS_23 && ranks == RANKS_UNPAIRED);
    return near(0) && !(bBanAce && IsAce(candidate[0]));
}

bool ParseFlopCards(const std::string& strFlop, RangeCard cards[3])
{
    if (strFlop.size() < 6)
        return false;
    // Parsing goes into a local array so that a bad third card cannot leave the caller's cards
    // half overwritten. Characters after the sixth are ignored.
    RangeCard parsed[3];
    for (size_t i = 0; i < 3; ++i) {
        parsed[i].m_nRank = ParseRankChar(strFlop[2 * i]);
        parsed[i].m_nSuit = ParseSuitChar(strFlop[2 * i + 1]);
        if (parsed[i].m_nRank < 0 || parsed[i].m_nSuit < 0)
            return false;
    }
    std::copy(parsed, parsed + 3, cards);
    return true;
}
