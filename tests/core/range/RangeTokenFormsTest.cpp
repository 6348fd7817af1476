/*
 * Checks which hands a single range token selects by comparing two independent routes to the same
 * set. A table row gives a token, a form number, a hand count and a predicate over plain cards.
 * OracleHands runs the predicate over the deck, while SetText reads the token into a range that
 * SelectedHands turns back into the same canonical hand texts. Both sides thus meet as sets of
 * strings, and the predicates need no knowledge of slots or classes. The remaining tests pin near
 * misses of two wildcard and plus forms, tokens that must select nothing, and the all-hands
 * keyword, which the constructor can replace.
 */
#include "core/range/HandRangeBase.h"

#include "tests/core/range/RangeTestSupport.h"

#include <gtest/gtest.h>

namespace {
using Test = std::function<bool(TestCard, TestCard)>;

// Suits need no check: OracleHands pairs two different cards, so equal values already mean one of
// the six real pairs.
bool Pair(TestCard a, TestCard b)
{
    return a.m_nValue == b.m_nValue;
}

// Two different cards of one suit differ in value, so this also rules out pairs. Its negation lets
// pairs through, which is why the offsuit oracles below also bound the lower card or demand a gap
// of one.
bool Suited(TestCard a, TestCard b)
{
    return a.m_nSuit == b.m_nSuit;
}

// The unordered class {high, low} with suitedness: 's', 'o' or 'p' (pair).
Test Class(int nHigh, int nLow, char cKind)
{
    // The captures are copies because the returned predicate outlives this call and is stored in
    // the table.
    return [=](TestCard a, TestCard b) {
        // Only the order high, low is accepted. A hand dealt as low, high still counts because
        // OracleHands tries both orders, so Class(K, Q, 's') finds Qh Kh on the second try.
        if (a.m_nValue != nHigh || b.m_nValue != nLow)
            return false;
        if (cKind == 'p')
            return true;
        // Every kind other than 'p' and 's' is treated as offsuit.
        return cKind == 's' ? Suited(a, b) : !Suited(a, b);
    };
}

// Union of several oracles. Overlapping members do no harm, since the result ends up in a set, and
// an empty list matches nothing.
Test Any(std::vector<Test> tests)
{
    return [=](TestCard a, TestCard b) {
        for (const Test& t : tests)
            if (t(a, b))
                return true;
        return false;
    };
}

bool IsCard(TestCard c, int nValue, int nSuit)
{
    return c.m_nValue == nValue && c.m_nSuit == nSuit;
}

// Values rise with strength as in TestCard, the opposite of the range model's ranks, where the ace
// is 0. The suit constants must keep TestCard's numbering; clubs have none because no oracle names
// them.
constexpr int A = 14, K = 13, Q = 12, J = 11, T = 10;
constexpr int d = 0, h = 1, s = 2;

struct Case
{
    const char* pszToken;
    // Lowest form number that matches the token, not just one that does.
    int nForm;
    // Counted by hand in the table, so a slip in the oracle shows up even if the range makes the
    // same one.
    size_t nCount;
    Test oracle;
};
} // namespace

// Each token form selects exactly the hands of an oracle written over plain cards.
TEST(CHandRangeBaseTokenTest, EachFormSelectsExactlyItsHands)
{
    // Tokens written in both directions, such as TT-88 and 88-TT, share an oracle to show that
    // order does not matter. Rows with count 0 are tokens that are valid and match a form, yet
    // select no hand.
    const Case cases[] = {
        {"AhKd", 1, 1, [](TestCard a, TestCard b) { return IsCard(a, A, h) && IsCard(b, K, d); }},
        {"KdAh", 1, 1, [](TestCard a, TestCard b) { return IsCard(a, A, h) && IsCard(b, K, d); }},
        {"AhAd", 1, 1, [](TestCard a, TestCard b) { return IsCard(a, A, h) && IsCard(b, A, d); }},
        {"AA", 2, 6, Class(A, A, 'p')},
        {"aA", 2, 6, Class(A, A, 'p')},
        {"77", 2, 6, Class(7, 7, 'p')},
        {"AKs", 3, 4, Class(A, K, 's')},
        {"KAs", 3, 4, Class(A, K, 's')},
        {"AKS", 3, 4, Class(A, K, 's')},
        {"T9o", 3, 12, Class(T, 9, 'o')},
        {"AK", 4, 16, Any({Class(A, K, 's'), Class(A, K, 'o')})},
        {"TT-88", 5, 18,
         [](TestCard a, TestCard b) { return Pair(a, b) && a.m_nValue >= 8 && a.m_nValue <= T; }},
        {"88-TT", 5, 18,
         [](TestCard a, TestCard b) { return Pair(a, b) && a.m_nValue >= 8 && a.m_nValue <= T; }},
        {"TT+", 6, 30, [](TestCard a, TestCard b) { return Pair(a, b) && a.m_nValue >= T; }},
        // A5s, A4s, A3s, A2s.
        {"A2s-A5s", 7, 16,
         [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue <= 5 && Suited(a, b); }},
        {"A5s-A2s", 7, 16,
         [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue <= 5 && Suited(a, b); }},
        // KQs, QJs, JTs, T9s, 98s, 87s, 76s: seven classes.
        {"KQs-76s", 7, 28,
         [](TestCard a, TestCard b) {
             // The gap of one keeps neighbours only; the bounds cut off AKs above and 65s below,
             // leaving 7 x 4 = 28 hands.
             return a.m_nValue - b.m_nValue == 1 && a.m_nValue <= K && b.m_nValue >= 6 && Suited(a, b);
         }},
        // AKs down to A5s: the half AAs adds nothing.
        {"AAs-A5s", 7, 36,
         [](TestCard a, TestCard b) {
             // The lower card runs from K to 5, nine classes of 4 hands, which gives 36.
             return a.m_nValue == A && b.m_nValue >= 5 && b.m_nValue < A && Suited(a, b);
         }},
        {"AAs-KKs", 7, 0, [](TestCard, TestCard) { return false; }},
        {"A2s+", 8, 48,
         [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue < A && Suited(a, b); }},
        {"KTs+", 8, 12,
         [](TestCard a, TestCard b) {
             return a.m_nValue == K && b.m_nValue >= T && b.m_nValue < K && Suited(a, b);
         }},
        // AKs, KQs, QJs, JTs, T9s, 98s, 87s, 76s: eight classes.
        {"76s+", 8, 32,
         [](TestCard a, TestCard b) {
             // There is no upper bound here, unlike KQs-76s: the plus climbs with the gap fixed
             // until AKs, so 8 x 4 = 32.
             return a.m_nValue - b.m_nValue == 1 && b.m_nValue >= 6 && Suited(a, b);
         }},
        {"KQs+", 8, 8, Any({Class(A, K, 's'), Class(K, Q, 's')})},
        {"KJs+", 8, 8, Any({Class(K, Q, 's'), Class(K, J, 's')})},
        {"A2o-A5o", 9, 48,
         [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue <= 5 && !Suited(a, b); }},
        {"KQo-76o", 9, 84,
         [](TestCard a, TestCard b) {
             return a.m_nValue - b.m_nValue == 1 && a.m_nValue <= K && b.m_nValue >= 6 && !Suited(a, b);
         }},
        {"A2o+", 10, 144,
         [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue < A && !Suited(a, b); }},
        {"76o+", 10, 96,
         [](TestCard a, TestCard b) {
             // Same ladder as 76s+, but with 12 offsuit hands per class: 8 x 12 = 96.
             return a.m_nValue - b.m_nValue == 1 && b.m_nValue >= 6 && !Suited(a, b);
         }},
        // 11 suited and 11 offsuit classes: 11 x 16 = 176.
        {"Kx", 11, 176, [](TestCard a, TestCard b) { return a.m_nValue == K && b.m_nValue < K; }},
        {"K*", 11, 176, [](TestCard a, TestCard b) { return a.m_nValue == K && b.m_nValue < K; }},
        {"2x", 11, 0, [](TestCard, TestCard) { return false; }},
        // KK (6) and 12 other ranks x 16 = 198.
        {"Kr", 12, 198, [](TestCard a, TestCard) { return a.m_nValue == K; }},
        {"rK", 12, 198, [](TestCard a, TestCard) { return a.m_nValue == K; }},
        {"xK", 13, 16, Any({Class(A, K, 's'), Class(A, K, 'o')})},
        // A5 down to 65: 9 classes x 16.
        {"*5", 13, 144, [](TestCard a, TestCard b) { return b.m_nValue == 5 && a.m_nValue > 5; }},
        {"xA", 13, 0, [](TestCard, TestCard) { return false; }},
        {"or", 16, 0, [](TestCard, TestCard) { return false; }},
        {"OR", 16, 0, [](TestCard, TestCard) { return false; }},
        {"A2-A5", 17, 64, [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue <= 5; }},
        {"KQ-76", 17, 112,
         [](TestCard a,
            TestCard b) { return a.m_nValue - b.m_nValue == 1 && a.m_nValue <= K && b.m_nValue >= 6; }},
        {"A2+", 18, 192, [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nValue < A; }},
        {"KQ+", 18, 32, Any({Class(A, K, 's'), Class(A, K, 'o'), Class(K, Q, 's'), Class(K, Q, 'o')})},
        {"AA+", 18, 0, [](TestCard, TestCard) { return false; }},
        // Each K with each heart of another rank (4 x 12) and KhKd, KhKs, KhKc.
        {"K*h", 19, 51, [](TestCard a, TestCard b) { return a.m_nValue == K && b.m_nSuit == h; }},
        {"Axh", 19, 51, [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nSuit == h; }},
        {"*hA", 20, 51, [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nSuit == h; }},
        {"xhA", 20, 51, [](TestCard a, TestCard b) { return a.m_nValue == A && b.m_nSuit == h; }},
        {"Ah*", 21, 51, [](TestCard a, TestCard) { return IsCard(a, A, h); }},
        {"Ahx", 21, 51, [](TestCard a, TestCard) { return IsCard(a, A, h); }},
        {"*Ah", 22, 51, [](TestCard a, TestCard) { return IsCard(a, A, h); }},
        {"xAh", 22, 51, [](TestCard a, TestCard) { return IsCard(a, A, h); }},
        // 1326 - C(39, 2) = 1326 - 741.
        {"**h", 23, 585, [](TestCard a, TestCard) { return a.m_nSuit == h; }},
        {"xhx", 23, 585, [](TestCard a, TestCard) { return a.m_nSuit == h; }},
        {"*xs", 23, 585, [](TestCard a, TestCard) { return a.m_nSuit == s; }},
        {"*h*d", 24, 169, [](TestCard a, TestCard b) { return a.m_nSuit == h && b.m_nSuit == d; }},
        {"xsxs", 24, 78, [](TestCard a, TestCard b) { return a.m_nSuit == s && b.m_nSuit == s; }},
        {"Ah*d", 25, 13, [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nSuit == d; }},
        {"*dAh", 25, 13, [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nSuit == d; }},
        {"Ah*h", 25, 12, [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nSuit == h; }},
        {"AhK*", 26, 4, [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nValue == K; }},
        {"A*Kh", 26, 4, [](TestCard a, TestCard b) { return IsCard(a, K, h) && b.m_nValue == A; }},
        {"AhA*", 26, 3, [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nValue == A; }},
        {"AhTh+", 27, 4,
         [](TestCard a, TestCard b) { return IsCard(a, A, h) && b.m_nSuit == h && b.m_nValue >= T; }},
        // AhKd, AhQd, AhJd, AhTd.
        {"AhTd+", 27, 4,
         [](TestCard a,
            TestCard b) { return IsCard(a, A, h) && b.m_nSuit == d && b.m_nValue >= T && b.m_nValue < A; }},
        // 5h7d, 5h8d ... 5hAd.
        {"5h7d+", 27, 8,
         [](TestCard a, TestCard b) { return IsCard(a, 5, h) && b.m_nSuit == d && b.m_nValue >= 7; }},
        {"5h7h+", 27, 8,
         [](TestCard a, TestCard b) { return IsCard(a, 5, h) && b.m_nSuit == h && b.m_nValue >= 7; }},
        {"AhAd+", 27, 1, [](TestCard a, TestCard b) { return IsCard(a, A, h) && IsCard(b, A, d); }},
        {"AhAh+", 27, 0, [](TestCard, TestCard) { return false; }},
        {"AhKd-AhTd", 28, 0, [](TestCard, TestCard) { return false; }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.pszToken);
        CHandRangeBase range;
        // Holds for the rows with count 0 too: being valid does not mean selecting something.
        EXPECT_EQ(range.IsValidText(tc.pszToken, kNoRankings), 1);
        int nFirstForm = 0;
        // Stops at the first match, so an earlier form that starts to accept a later form's token
        // fails here even if the hands stay right. No match leaves 0, which no row expects.
        for (int nForm = 1; nForm <= 28 && !nFirstForm; ++nForm)
            if (CHandRangeBase::MatchTokenForm(tc.pszToken, nForm, kNoRankings))
                nFirstForm = nForm;
        EXPECT_EQ(nFirstForm, tc.nForm);
        range.SetText(tc.pszToken, kNoRankings);
        const std::set<std::string> expected = OracleHands(tc.oracle);
        EXPECT_EQ(expected.size(), tc.nCount);
        EXPECT_EQ(SelectedHands(range), expected);
        // SelectedHands collects into a set and would merge a hand flagged in two slots, so the
        // range's own count is compared as well.
        EXPECT_EQ(range.CountCombos(), int(tc.nCount));
    }
}

TEST(CHandRangeBaseTokenTest, SomeHandsAreLeftOutOnPurpose)
{
    // K*h does not hold KhAd; AhTd+ only runs in diamonds.
    CHandRangeBase range;
    range.SetText("K*h", kNoRankings);
    // The heart must be on the card beside the king; here it is on the king itself and the ace is
    // a diamond.
    EXPECT_EQ(FlagOf(range, "KhAd"), 0);
    EXPECT_EQ(FlagOf(range, "KhAh"), 1);
    // With two kings either one may play the wildcard, so one heart is enough.
    EXPECT_EQ(FlagOf(range, "KdKh"), 1);
    range.SetText("AhTd+", kNoRankings);
    EXPECT_EQ(FlagOf(range, "AhKd"), 1);
    // K*h had selected this hand, so the 0 also shows that the second SetText dropped the earlier
    // selection.
    EXPECT_EQ(FlagOf(range, "AhKh"), 0);
    EXPECT_EQ(FlagOf(range, "AhTd"), 1);
    // The run goes up from the ten, so the nine lies below its start.
    EXPECT_EQ(FlagOf(range, "Ah9d"), 0);
}

TEST(CHandRangeBaseTokenTest, InvalidTokensSelectNothing)
{
    const char* const tokens[] = {
        "KQs-T8s", // neither the high card nor the gap shared
        "KQ-T8",   "AA-KQ",
        "X5",   // upper-case X is no wildcard
        "A A",  // blank inside
        "AhAh", // the same card twice
        "AKx",     "Ahh",      "ZZ", "A", "AKs+-", "AhKd(1.5)", "**hh", "AKq",
        "15",  // a percentage needs its sign
        "15%", // and rankings, which are not loaded here
        "5-15%",   "AhKd-AhT",
    };
    for (const char* pszToken : tokens) {
        SCOPED_TRACE(pszToken);
        CHandRangeBase range;
        EXPECT_EQ(range.IsValidText(pszToken, kNoRankings), 0);
        // Converted to std::string so that the characters are compared, not the pointers.
        if (std::string(pszToken) == "AhKd(1.5)")
            continue; // a value suffix is read, though not valid
        range.SetText(pszToken, kNoRankings);
        EXPECT_EQ(range.CountCombos(), 0);
    }
}

TEST(CHandRangeBaseTokenTest, KeywordAndAllHands)
{
    struct Case
    {
        const char* pszText;
        int nCount;
        // Read whether or not AhKd is selected: the "Random" row selects nothing and still expects
        // the untouched 100.
        double dWeight; // of AhKd
    };
    // 1326 is 52 x 51 / 2, all two-card hands. In "AA,random" the keyword is one token of a list
    // and still selects everything.
    const Case cases[] = {
        {"random", 1326, 100},    {"**", 1326, 100},  {"40:**", 1326, 40},
        {"AA,random", 1326, 100}, {"Random", 0, 100}, // the keyword is case-sensitive
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.pszText);
        CHandRangeBase range;
        range.SetText(tc.pszText, kNoRankings);
        EXPECT_EQ(range.CountCombos(), tc.nCount);
        EXPECT_EQ(WeightOf(range, "AhKd"), tc.dWeight);
    }
    // The constructor argument takes the place of the default keyword rather than adding a second
    // one.
    CHandRangeBase custom("alle");
    custom.SetText("alle", kNoRankings);
    EXPECT_EQ(custom.CountCombos(), 1326);
    // "random" is now an ordinary unreadable token. The count falls from 1326 to 0 because SetText
    // clears the old selection even when no token can be read.
    custom.SetText("random", kNoRankings);
    EXPECT_EQ(custom.CountCombos(), 0);
    EXPECT_EQ(custom.IsValidText("random", kNoRankings), 0);
}
