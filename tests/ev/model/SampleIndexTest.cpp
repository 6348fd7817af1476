/*
 * Checks how sample index text becomes a list of names with descriptions, and how a name becomes
 * the address of its tree. ParseSampleIndex keeps the order of the lines, and GetSampleTreeUrl
 * takes one name and either fills in an address or refuses it.
 */
#include "ev/model/SampleIndex.h"

#include <gtest/gtest.h>

TEST(SampleIndexTest, LinesWithANameBeforeTheEqualsSignAreSamples)
{
    const auto aSamples =
        ParseSampleIndex("Push or fold=Board: none|SB pushes\r\n=no name\r\nno equals sign\nLast=x=y");
    // The second line has nothing before its "=" and the third has no "=", so two of the four
    // lines remain. ASSERT stops here because the checks below index both.
    ASSERT_EQ(aSamples.size(), 2u);
    EXPECT_EQ(aSamples[0].m_strName, "Push or fold");
    EXPECT_EQ(aSamples[0].m_strDescription, "Board: none\r\nSB pushes"); // "|" breaks the line
    EXPECT_EQ(aSamples[1].m_strName, "Last");                            // a last line without line end
    EXPECT_EQ(aSamples[1].m_strDescription, "x=y");                      // the first "=" divides
}

TEST(SampleIndexTest, AtMostFiftySamplesAreTaken)
{
    std::string strText;
    for (int i = 0; i < 60; ++i)
        strText += "s" + std::to_string(i) + "=d\r\n";
    const auto aSamples = ParseSampleIndex(strText);
    ASSERT_EQ(aSamples.size(), kMaxSamples);
    // Of s0 to s59 the first fifty stay, so the cut falls after s49.
    EXPECT_EQ(aSamples.back().m_strName, "s49");
}

TEST(SampleIndexTest, ErrorPagesAreRecognised)
{
    EXPECT_TRUE(IsSampleErrorPage("<h1>404 Not Found</h1>"));
    EXPECT_TRUE(IsSampleErrorPage("Service Not Available"));
    EXPECT_FALSE(IsSampleErrorPage("a=b"));
}

TEST(SampleIndexTest, TreeAddressesEncodeTheNameAndRefuseEscapes)
{
    struct Case
    {
        const char* pszName;
        bool bAccepted;
        const char* pszUrl;
    };
    const Case aCases[] = {
        {"Push or fold", true, "http://h:1/SamplesEV/Push%20or%20fold.bev"},
        {"a&b?c#d", true, "http://h:1/SamplesEV/a%26b%3Fc%23d.bev"},
        {"../secret", false, ""},
        {"..", false, ""},
        {"sub/tree", false, ""},
        {"sub\\tree", false, ""},
        {"line\nbreak", false, ""},
        {"", false, ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        std::string strUrl;
        EXPECT_EQ(GetSampleTreeUrl("http://h:1", c.pszName, strUrl), c.bAccepted);
        // A refused name must leave strUrl empty, as it was before the call.
        EXPECT_EQ(strUrl, c.pszUrl);
    }
    EXPECT_EQ(GetSampleIndexUrl("http://h:1"), "http://h:1/SamplesEV/index.ini");
}
