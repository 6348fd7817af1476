/*
 * Checks how CRangeTreeItems takes apart a range text, which is either a plain range or a row of
 * records with six fields each. Parse fills the object, and the getters then read single fields by
 * part index. Parsing again reuses the same object and does not clear old parts, so the count and
 * the parts flag must be read along with the fields. The free functions that read a number or a
 * colour from a field are checked on their own at the end.
 */
#include "controls/model/RangeTreeItems.h"
#include "tests/controls/model/GroupRecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr COLORREF Rgb(int r, int g, int b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}

} // namespace

TEST(CRangeTreeItemsTest, PlainTextIsPartZeroInSilverWithoutCount)
{
    auto pItems = std::make_unique<CRangeTreeItems>();
    pItems->Parse("AA,KK");
    // A count of 0 does not mean that there is nothing to read: the plain text is in part 0, and
    // m_bHasParts tells this form from records.
    EXPECT_EQ(pItems->m_nCount, 0);
    EXPECT_EQ(pItems->m_bHasParts, 0);
    EXPECT_EQ(pItems->GetRange(0), "AA,KK");
    EXPECT_EQ(pItems->GetColor(0), 0xC0C0C0u);
}

TEST(CRangeTreeItemsTest, RecordFormsGiveTheirFields)
{
    struct Part
    {
        std::string strRange;
        int nId;
        int nParent;
        COLORREF crColor;
        std::string strName;
        int nValue;
    };
    struct Case
    {
        const char* pszName;
        std::string strText;
        std::vector<Part> parts;
    };
    // The colour field has three characters each for red, green and blue, padded with blanks or
    // zeros: "  0  0255" is 0, 0, 255 and "000128064" is 0, 128, 64. Fields that do not begin with
    // a number, such as "x1" or "-2", read as 0 and do not make the record invalid.
    const Case cases[] = {
        {"one record, blank-padded colour",
         RecordText("QQ+", "1", "0", "  0  0255", "Value", "0"),
         {{"QQ+", 1, 0, Rgb(0, 0, 255), "Value", 0}}},
        // An empty name is read as empty; the depth after it stays the depth.
        {"empty name",
         RecordText("QQ+", "1", "0", "  0  0255", "", "5"),
         {{"QQ+", 1, 0, Rgb(0, 0, 255), "", 5}}},
        // The record after one without a name is read whole.
        {"empty name keeps the following record in place",
         RecordText("AA,KK", "0", "0", "255  0  0", "", "0") +
             RecordText("QQ", "1", "0", "  0255  0", "Second", "1"),
         {{"AA,KK", 0, 0, Rgb(255, 0, 0), "", 0}, {"QQ", 1, 0, Rgb(0, 255, 0), "Second", 1}}},
        // 300 & 0xFF = 44.
        {"colour above 255 keeps its low byte",
         RecordText("AA", "3", "0", "300  0  0", "Red", "1"),
         {{"AA", 3, 0, Rgb(44, 0, 0), "Red", 1}}},
        {"zero-padded colour",
         RecordText("KK", "2", "1", "000128064", "Mixed", "2"),
         {{"KK", 2, 1, Rgb(0, 128, 64), "Mixed", 2}}},
        {"last record without a final separator",
         "QQ+" + kDegree + "1" + kDegree + "0" + kDegree + "  0  0255" + kDegree + "Value" + kDegree + "7",
         {{"QQ+", 1, 0, Rgb(0, 0, 255), "Value", 7}}},
        {"unreadable numbers read as 0",
         RecordText("AA", "x1", "-2", "abcdefghi", "N", "?"),
         {{"AA", 0, 0, 0, "N", 0}}},
        {"line breaks before a field are skipped",
         RecordText("AA", "\r\n4", "0", "  1  2  3", "\nName", "1"),
         {{"AA", 4, 0, Rgb(1, 2, 3), "Name", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        auto pItems = std::make_unique<CRangeTreeItems>();
        pItems->Parse(c.strText);
        EXPECT_EQ(pItems->m_bHasParts, 1);
        // Stops this test on a wrong count, as the loop below would otherwise compare parts that
        // were never parsed.
        ASSERT_EQ(pItems->m_nCount, int(c.parts.size()));
        for (size_t i = 0; i < c.parts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pItems->GetRange(int(i)), c.parts[i].strRange);
            EXPECT_EQ(pItems->GetField2(int(i)), c.parts[i].nId);
            EXPECT_EQ(pItems->GetField3(int(i)), c.parts[i].nParent);
            EXPECT_EQ(pItems->GetColor(int(i)), c.parts[i].crColor);
            EXPECT_EQ(pItems->GetName(int(i)), c.parts[i].strName);
            EXPECT_EQ(pItems->GetField6(int(i)), c.parts[i].nValue);
        }
    }
}

TEST(CRangeTreeItemsTest, ParseKeepsPartsBeyondTheNewCount)
{
    auto pItems = std::make_unique<CRangeTreeItems>();
    pItems->Parse(RecordText("AA,KK", "0", "0", "  0  0  0", "All", "0") +
                  RecordText("KK", "1", "0", "255  0  0", "K", "1"));
    ASSERT_EQ(pItems->m_nCount, 2);
    // Parsing a plain text on the used object resets the count but leaves part 1 as it was, so
    // GetRange(1) still answers "KK". Whoever walks the parts must go by m_nCount, not by whether
    // a range is empty.
    pItems->Parse("QQ");
    EXPECT_EQ(pItems->m_nCount, 0);
    EXPECT_EQ(pItems->GetRange(0), "QQ");
    EXPECT_EQ(pItems->GetColor(0), 0xC0C0C0u);
    EXPECT_EQ(pItems->GetName(0), "All"); // a plain text changes only range and colour of part 0
    EXPECT_EQ(pItems->GetRange(1), "KK");
}

TEST(CRangeTreeItemsTest, MoreRecordsThanRoomKeepTheFirstOnes)
{
    std::string strText;
    // Each record carries its own number in the name, so the checks below can tell which ones were
    // kept.
    for (int i = 0; i < 6000; ++i)
        strText += RecordText("AA", std::to_string(i), "0", "  0  0  0", "G" + std::to_string(i), "1");
    auto pItems = std::make_unique<CRangeTreeItems>();
    pItems->Parse(strText);
    // The surplus records are dropped without disturbing the earlier ones. Index 5000 is still
    // filled, while 5001 already answers like an index out of range.
    EXPECT_EQ(pItems->m_nCount, CRangeTreeItems::kCapacity);
    EXPECT_EQ(pItems->GetName(5000), "G5000");
    // Indices outside the arrays answer neutrally.
    EXPECT_EQ(pItems->GetRange(5001), "");
    EXPECT_EQ(pItems->GetName(-1), "");
    EXPECT_EQ(pItems->GetField2(99999), 0);
    EXPECT_EQ(pItems->GetColor(-5), 0u);
}

TEST(CRangeTreeItemsTest, RecordNumbersReadLeadingDigits)
{
    struct Case
    {
        const char* pszField;
        int nValue;
    };
    // Blanks and tabs before the digits are skipped, but a minus sign is not a digit, so "-3"
    // gives 0. A number too large for an int stops at 2147483647 and does not wrap round.
    const Case cases[] = {{"42", 42},  {"  7x", 7}, {"", 0}, {"-3", 0}, {"99999999999", 2147483647},
                          {"\t12", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszField);
        EXPECT_EQ(ReadRecordNumber(c.pszField), c.nValue);
    }
    EXPECT_EQ(ReadRecordColor("255  0128"), Rgb(255, 0, 128)); // the worked example
    // A short field is read as far as it goes: "12" fills only red, and the absent green and blue
    // count as 0.
    EXPECT_EQ(ReadRecordColor("12"), Rgb(12, 0, 0));
}
