/*
 * Exercises MakeSafeFileName, which replaces refused characters with '-', trims blanks and dots at
 * the ends and returns its second argument when nothing is left.
 */
#include "controls/model/SafeFileName.h"

#include <gtest/gtest.h>

TEST(SafeFileNameTest, RefusedCharactersSeparatorsAndDotRunsAreReplaced)
{
    struct Case
    {
        std::string strText;
        std::string strExpected;
    };
    // In "../../etc/passwd" the leading dots go, the inner ".." shrinks to "." and each slash
    // becomes '-'. In the last case the Ø fills bytes 120 and 121, so a cut after 120 would split
    // it; it is dropped whole.
    const Case aCases[] = {
        {"[AA,KK] vs. [random] Board=AhKd7c", "[AA,KK] vs. [random] Board=AhKd7c"},
        {"../../etc/passwd", "-.-etc-passwd"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j"},
        {"50% of #1 & co", "50- of -1 & co"},
        {std::string("tab\there\nnew") + '\x7f', "tab-here-new-"},
        {"  ..name..  ", "name"},
        {"...", "Heatmap"},
        {"[22+,A2s+...] Board=", "[22+,A2s+\xE2\x80\xA6] Board="}, // a cut range keeps its ellipsis
        {"name...", "name\xE2\x80\xA6"},
        {"a..b", "a.b"},
        {"", "Heatmap"},
        {"\xC3\x98"
         "50.AKs",
         "\xC3\x98"
         "50.AKs"},
        {std::string(119, 'x') + "\xC3\x98" + "tail", std::string(119, 'x')}, // not cut inside the Ø
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.strText);
        EXPECT_EQ(MakeSafeFileName(c.strText, "Heatmap"), c.strExpected);
    }
}
