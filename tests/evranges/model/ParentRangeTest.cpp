#include "evranges/model/ParentRange.h"

#include "core/range/HandRangeBase.h"

#include <gtest/gtest.h>

namespace {

// The range model's own form of a text.
std::string Normal(const std::string& strText)
{
    CHandRangeBase range;
    range.SetText(strText);
    return range.GetText(0);
}

} // namespace

TEST(ParentRangeTest, ClipKeepsTheCommonHandsAtTheSmallerWeightAndTheNote)
{
    struct Case
    {
        const char* pszText;
        const char* pszParent;
        std::string strExpected;
    } aCases[] = {
        {"AA,KK,QQ", "KK,QQ,JJ", Normal("KK,QQ")},
        {"50:AA", "AA", Normal("50:AA")},
        {"AA", "30:AA", Normal("30:AA")},
        {"AKs", "AhKh,AdKd,AKo", Normal("AhKh,AdKd")},
        {"AA,KK\xC2\xB0 note", "KK", Normal("KK") + "\xC2\xB0 note"},
        {"AA,KK", "random", Normal("AA,KK")},
        {"", "AA", ""},
        {"AA", "", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(ClipToParentRange(c.pszText, c.pszParent), c.strExpected);
    }
}

TEST(ParentRangeTest, ClassesOutsideTheParent)
{
    const auto abOutside = GetClassesOutsideParent("AA,AhKh");
    int nInside = 0;
    for (bool bOutside : abOutside)
        nInside += bOutside ? 0 : 1;
    EXPECT_EQ(nInside, 2);
    EXPECT_FALSE(abOutside[size_t(ClassIndex(0, 0))]); // AA
    EXPECT_FALSE(abOutside[size_t(ClassIndex(1, 0))]); // AKs: the higher rank second
    EXPECT_TRUE(abOutside[size_t(ClassIndex(0, 1))]);  // AKo
    for (bool bOutside : GetClassesOutsideParent("random"))
        EXPECT_FALSE(bOutside);
}
