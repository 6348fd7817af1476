/*
 * Checks the HTML page that presents a finished hand range calculation. The formatter turns one
 * plain struct into the complete text, so each test fills a few fields and looks for fixed
 * passages, blanks and line breaks included. Until bCalculated is set, the page is an empty shell.
 */
#include "rangeeditor/model/HandRangeCalculatorPage.h"

#include <gtest/gtest.h>

namespace {

bool Holds(const std::string& strPage, const std::string& strPart)
{
    return strPage.find(strPart) != std::string::npos;
}

TEST(HandRangeCalculatorPageTest, EmptyBeforeTheFirstCalculation)
{
    EXPECT_EQ(FormatHandRangeCalculatorPage({}), "<html><head></head><body></body>\n");
}

TEST(HandRangeCalculatorPageTest, HeadingFollowsTheBounds)
{
    struct Case
    {
        double dFrom, dTo;
        std::string strHeading;
    };
    // A bound at its limit is dropped from the heading: a start at 0 gives "or less", an end at
    // 100 gives "or higher". With both at their limits the "between" form is used. The two blanks
    // after "and" belong to the expected text.
    const Case aCases[] = {
        {0.0, 45.5, "equity of 45.50 % or less:"},
        {0.0, 100.0, "equity between 0.00 % and  100.00 %:"},
        {33.25, 100.0, "equity of 33.25 % or higher:"},
        {20.0, 60.0, "equity between 20.00 % and  60.00 %:"},
    };
    for (const Case& c : aCases) {
        HandRangeCalculatorPage page;
        page.bCalculated = true;
        page.dEquityFrom = c.dFrom;
        page.dEquityTo = c.dTo;
        const std::string strPage = FormatHandRangeCalculatorPage(page);
        EXPECT_TRUE(Holds(strPage, "<br><b>Hand range in which every single hand has an " + c.strHeading +
                                       "</b><br><br>"))
            << strPage;
        EXPECT_TRUE(Holds(strPage, "<b>Hand range contains 0 hands.</b>")) << strPage;
    }
}

TEST(HandRangeCalculatorPageTest, RangeWarningsAndCancellation)
{
    HandRangeCalculatorPage page;
    page.bCalculated = true;
    page.strStyle = "<style>td{}</style>";
    // The token <x> must come out escaped, so that range text cannot act as a tag.
    page.strRange = "50:AKs,AA,<x>";
    page.dWeightedCombos = 8.5;
    std::string strPage = FormatHandRangeCalculatorPage(page);
    // Position 0 is required, since the page has to begin with the head that carries the style.
    EXPECT_EQ(strPage.find("<html><head>\n\n<style>td{}</style></head><body>\n"), 0u);
    EXPECT_TRUE(Holds(strPage, "<b>50: </b>AKs, AA, &lt;x&gt;<br><br><b>Hand range contains 8.5 hands.</b>"))
        << strPage;
    EXPECT_FALSE(Holds(strPage, "WARNING!"));
    EXPECT_FALSE(Holds(strPage, "cancelled"));
    EXPECT_TRUE(Holds(strPage, "\n</body>\n</html>"));

    page.nMethod = 1;
    page.bCancelled = true;
    strPage = FormatHandRangeCalculatorPage(page);
    EXPECT_TRUE(Holds(strPage,
                      "<b><font color=red>WARNING! The range is calculated only with winning percentages "
                      "(without tie percentages)</font></b><br>"
                      "<b><font color=red>Operation cancelled !</font></b><br>"
                      "<b><font color=red>Results are not complete.</font></b><br>"));
}

} // namespace
