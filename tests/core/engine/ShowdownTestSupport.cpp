/*
 * Turns card texts into showdown input and builds two lookup tables on first use, which later
 * callers share.
 */
#include "tests/core/engine/ShowdownTestSupport.h"

#include "core/lut/LutTables.h"

int ShowdownCard(const std::string& strText)
{
    const int nRank = static_cast<int>(std::string("23456789TJQKA").find(strText[0])) + 1;
    const int nSuit = static_cast<int>(std::string("cdhs").find(strText[1]));
    // "2c" gives 1 + 4 x 0 + 0 = 1, "As" gives 1 + 4 x 12 + 3 = 52.
    return 1 + 4 * (nRank - 1) + nSuit;
}

int PrepareHands(ShowdownContext& context, const std::vector<std::string>& hands)
{
    ResetShowdown(&context);
    for (size_t k = 0; k < hands.size(); ++k)
        SetShowdownHand(&context, static_cast<int>(k) + 1, ShowdownCard(hands[k].substr(0, 2)),
                        ShowdownCard(hands[k].substr(2, 2)));
    return PrepareShowdown(&context);
}

namespace {

struct TestTables
{
    // Both blocks are allocated before the constructor body fills them.
    uint32_t* pRanks = AllocLutRanks();
    uint32_t* pSuitsEvals = AllocLutSuitsEvals();
    TestTables()
    {
        BuildLutRanks(pRanks);
        BuildLutSuitsEvals(pSuitsEvals);
    }
};

TestTables& GetTestTables()
{
    static TestTables s_tables;
    return s_tables;
}

} // namespace

const uint32_t* TestLutRanks()
{
    return GetTestTables().pRanks;
}

uint32_t* TestLutSuitsEvals()
{
    // Writable and shared: what one caller stores here, later callers see.
    return GetTestTables().pSuitsEvals;
}
