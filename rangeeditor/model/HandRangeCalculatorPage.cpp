/*
 * Builds the calculator's results page as one HTML string, from nothing but the record passed in.
 * The warnings come first, then the heading worded from the two bounds, the range and the hand
 * count.
 */
#include "rangeeditor/model/HandRangeCalculatorPage.h"

#include "common/Formatting.h"
#include "rangeeditor/model/EditModelText.h"
#include "platform/base/NumberText.h"

namespace {

std::string Red(const std::string& strText)
{
    return "<b><font color=red>" + strText + "</font></b><br>";
}

std::string Percent(double d)
{
    return FormatFixedC(d, 2) + " %";
}

std::string Heading(double dFrom, double dTo)
{
    const std::string strStart = "Hand range in which every single hand has an equity ";
    // The bounds are compared exactly: 0 to 45.5 reads "of 45.50 % or less", while 0 to 100 meets
    // neither special case and falls through to the "between" wording.
    if (dFrom == 0.0 && dTo < 100.0)
        return strStart + "of " + Percent(dTo) + " or less:";
    if (dTo == 100.0 && dFrom > 0.0)
        return strStart + "of " + Percent(dFrom) + " or higher:";
    return strStart + "between " + Percent(dFrom) + " and  " + Percent(dTo) + ":";
}

} // namespace

std::string FormatHandRangeCalculatorPage(const HandRangeCalculatorPage& page)
{
    // Both conditions must hold, so a run that found no hands still gets its heading and count.
    if (!page.bCalculated && page.strRange.empty())
        return "<html><head></head><body></body>\n";
    // Escaping has to precede the bold tags, which it would otherwise turn into visible text.
    std::string strRange = EscapeHtml(page.strRange);
    WrapLabelsInTags(strRange, "<b>", "</b>");
    strRange = ReplaceAll(strRange, ",", ", ");
    std::string strPage = "<html><head>\n\n" + page.strStyle + "</head><body>\n";
    if (page.nMethod == 1)
        strPage +=
            Red("WARNING! The range is calculated only with winning percentages (without tie percentages)");
    if (page.bCancelled)
        strPage += Red("Operation cancelled !") + Red("Results are not complete.");
    strPage += "<br><b>" + Heading(page.dEquityFrom, page.dEquityTo) + "</b><br><br>";
    strPage += strRange;
    strPage += "<br><br><b>Hand range contains " + FormatDouble(page.dWeightedCombos, 2) + " hands.</b>";
    strPage += "\n</body>\n</html>";
    return strPage;
}
