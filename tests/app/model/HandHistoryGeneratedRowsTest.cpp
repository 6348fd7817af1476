// The hand list's row of hands no one wrote (tests/sharedobjects/model/HandHistoryGenerator.h) against the
// truth of each hand.
#include "app/model/HandHistoryListTexts.h"
#include "sharedobjects/model/HandHistoryParser.h"
#include "tests/sharedobjects/model/HandHistoryGenerator.h"

#include <gtest/gtest.h>

namespace {

// The list's field names, in the row's order.
const char* const s_apszFields[] = {"hand",       "date",    "blinds",      "cards",      "seats",
                                    "hero",       "preflop", "flop",        "flop codes", "turn",
                                    "turn codes", "river",   "river codes", "winner"};

} // namespace

TEST(CHandHistoryGeneratedRowsTest, RowsShowEachWrittenHandAsPlayed)
{
    int nChecked = 0;
    for (HandForm form : {HandForm::Stars, HandForm::Poker888})
        for (int nSeed = 1; nSeed <= 150; ++nSeed) {
            CHandHistoryGenerator generator(uint32_t(nSeed) * 7919u + (form == HandForm::Stars ? 0u : 1u));
            const GeneratedHand hand = generator.Generate(form);
            std::string strText;
            for (const std::string& strLine : hand.aLines)
                strText += strLine + "\n";
            CHandHistoryParser parser;
            parser.Parse(strText);
            std::vector<std::string> astrRow = MakeHandHistoryRowTexts(parser);
            const std::vector<std::string> astrTruth = TruthRowTexts(hand);
            ASSERT_EQ(astrRow.size(), astrTruth.size());
            // 888poker's date follows the "***" after a blank.
            astrRow[1].erase(0, astrRow[1].find_first_not_of(' '));
            for (size_t i = 0; i < astrRow.size(); ++i)
                EXPECT_EQ(astrRow[i], astrTruth[i]) << s_apszFields[i] << " of seed " << nSeed << ":\n"
                                                    << strText;
            ++nChecked;
        }
    EXPECT_EQ(nChecked, 300);
}
