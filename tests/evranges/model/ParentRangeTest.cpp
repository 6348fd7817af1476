/*
 * Tests clipping a range text to its parent range, and the per-class flags for what a parent
 * leaves out.
 */
#include "evranges/model/ParentRange.h"

#include "core/range/HandRangeBase.h"
#include "tests/evranges/model/NormalRange.h"
#include "tests/support/DefaultDecimals.h"

#include <gtest/gtest.h>

TEST(ParentRangeTest, ClipKeepsTheCommonHandsAtTheSmallerWeightAndTheNote)
{
    // Weights take the minimum: 100 against 30 gives 30. Clipping works per combination, so AKs
    // against AhKh,AdKd,AKo keeps two of its four. Either text empty gives an empty result.
    struct Case
    {
        const char* pszText;
        const char* pszParent;
        // Spelled by NormalRange because the clipped text comes back in the range model's compact
        // form.
        std::string strExpected;
    } aCases[] = {
        {"AA,KK,QQ", "KK,QQ,JJ", NormalRange("KK,QQ")},
        {"50:AA", "AA", NormalRange("50:AA")},
        {"AA", "30:AA", NormalRange("30:AA")},
        {"AKs", "AhKh,AdKd,AKo", NormalRange("AhKh,AdKd")},
        {"AA,KK\xC2\xB0 note", "KK", NormalRange("KK") + "\xC2\xB0 note"},
        {"AA,KK", "random", NormalRange("AA,KK")},
        {"", "AA", ""},
        {"AA", "", ""},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszText);
        EXPECT_EQ(ClipToParentRange(c.pszText, c.pszParent, kDefaultDecimals), c.strExpected);
    }
}

TEST(ParentRangeTest, ClassesOutsideTheParent)
{
    const auto abOutside = GetClassesOutsideParent("AA,AhKh");
    int nInside = 0;
    for (bool bOutside : abOutside)
        nInside += bOutside ? 0 : 1;
    // One combination brings its whole class inside: AhKh alone counts for AKs, which with AA
    // makes two.
    EXPECT_EQ(nInside, 2);
    EXPECT_FALSE(abOutside[size_t(ClassIndex(0, 0))]); // AA
    EXPECT_FALSE(abOutside[size_t(ClassIndex(1, 0))]); // AKs: the higher rank second
    EXPECT_TRUE(abOutside[size_t(ClassIndex(0, 1))]);  // AKo
    for (bool bOutside : GetClassesOutsideParent("random"))
        EXPECT_FALSE(bOutside);
}
