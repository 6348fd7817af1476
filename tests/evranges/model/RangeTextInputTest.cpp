/*
 * Feeds RewriteChangedRangeText a current text, the previous one and the clipboard, and expects
 * either a rewritten text or nullopt for leaving the input as it is. Expected rewrites pass
 * through NormalRange instead of being compared as plain literals.
 */
#include "evranges/model/RangeTextInput.h"

#include "core/range/HandRangeBase.h"
#include "tests/evranges/model/NormalRange.h"

#include <gtest/gtest.h>

TEST(RangeTextInputTest, OnlyLargeChangesAreRewrittenThroughTheirNotation)
{
    struct Case
    {
        const char* pszName;
        std::string strNow;
        std::string strPrevious;
        // "QQ:0.5,J" begins the clipboard's "QQ:0.5,JJ:1", so the result has JJ at 100. "KK" does
        // not continue its text and adds nothing.
        std::string strClipboard;
        bool bCsv;
        // Fractions become percentages: "QQ:0.5" is expected as 50:QQ.
        std::optional<std::string> expected;
    } aCases[] = {
        {"five characters typed", "AA,KK", "", "", false, std::nullopt},
        {"five characters deleted", "AA", "AA,KK,Q", "", false, std::nullopt},
        {"frequency list pasted", "QQ:0.5,JJ:1", "", "", false, NormalRange("50:QQ,100:JJ")},
        {"bracket weights pasted", "[40]AA,KK[/40]", "", "", false, NormalRange("40:AA,KK")},
        {"the clipboard continues the text", "QQ:0.5,J", "", "QQ:0.5,JJ:1", false,
         NormalRange("50:QQ,100:JJ")},
        {"the clipboard does not continue it", "QQ:0.5,JJ", "", "KK", false, NormalRange("50:QQ,100:JJ")},
        // A text that stays as it is is not written back (that would only move the caret).
        {"a long deletion", "AA", "AA,KK,QQ,JJ", "", false, std::nullopt},
        {"CSV only where asked for", "AhKd,0.5,1.2\nQsQh,1,0", "", "", true, NormalRange("50:AhKd,100:QsQh")},
        {"an own weighted text stays", "50:AA,100:KK", "", "", false, std::nullopt},
        // Select all and type: the first letter replaces the text and takes nothing from the clipboard.
        {"a selection replaced by a letter", "A", "AK,KQ,AK,KQ", "AK,KQ", false, std::nullopt},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        const auto result =
            RewriteChangedRangeText(c.strNow, c.strPrevious, c.strClipboard, c.bCsv, FormatOptions{}, {});
        // Stops the test on a mismatch, since the comparison below would otherwise dereference an
        // empty expected value.
        ASSERT_EQ(result.has_value(), c.expected.has_value());
        if (result) {
            EXPECT_EQ(*result, *c.expected);
        }
    }
}
