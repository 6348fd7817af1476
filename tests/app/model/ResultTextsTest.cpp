#include "app/model/ResultTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string s_strNbsp = "\xC2\xA0";

// Card pictures as a readable marker: [web|local:cards:gaps].
std::string Pictures(const std::string& strCards, bool bGaps, bool bFromWeb)
{
    return std::string("[") + (bFromWeb ? "web" : "local") + ":" + strCards + (bGaps ? ":gaps" : "") + "]";
}

// Three players on the board AhKd7c 2s (flop and turn ticked), enumerated to the river.
class ResultTextsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        m_input.nCount = 3;
        m_input.pEquity = m_adEquity;
        m_input.pWin = m_adWin;
        m_input.pTie = m_adTie;
        m_input.pRanges = m_astrRanges;
        m_input.pNames = m_astrNames;
        m_input.strFlop = "AhKd7c";
        m_input.bFlop = true;
        m_input.strTurn = "2s";
        m_input.bTurn = true;
        m_input.strRiver = "Qh"; // not ticked
        m_input.strWebSiteURL = "https://www.brantel.example";
        m_input.strHtmlStyle = "<style></style>";
    }
    ResultTexts Build() const { return BuildResultTexts(m_input, ResultTextLabels(), Pictures); }

    double m_adEquity[3] = {43.21, 41.5, 15.29};
    double m_adWin[3] = {40.1, 39.0, 14.0};
    double m_adTie[3] = {3.11, 2.5, 1.29};
    std::string m_astrRanges[3] = {"AA,KK", "50:QQ,JJ", "AhQh"};
    std::string m_astrNames[3] = {"UTG", "CO", "BB"};
    ResultTextInput m_input;
};

TEST_F(ResultTextsTest, PlainTextLines)
{
    EXPECT_EQ(Build().strExport[kClipboardText], "https://www.brantel.example\r\n"
                                                 "Board: AhKd7c2s\r\n"
                                                 "\tEquity\tWin\tTie\r\n"
                                                 "UTG\t43.21%\t40.10%\t3.11%\t{ AA, KK }\r\n"
                                                 "CO\t41.50%\t39.00%\t2.50%\t{ <b>50: </b>QQ, JJ }\r\n"
                                                 "BB\t15.29%\t14.00%\t1.29%\t{ AhQh }\r\n");
}

TEST_F(ResultTextsTest, BBCodeColumnsAreAligned)
{
    // Header fields are six wide and right-aligned; names five wide and left-aligned; numbers six wide.
    EXPECT_EQ(Build().strExport[kClipboardBBCode],
              "[b]Board: [/b]AhKd7c2s\r\n"
              "[b]       Equity     Win     Tie[/b]\n"
              "[b]UTG  [/b]  43.21%  40.10%   3.11% { AA, KK }\r\n"
              "[b]CO   [/b]  41.50%  39.00%   2.50% { <b>50: </b>QQ, JJ }\r\n"
              "[b]BB   [/b]  15.29%  14.00%   1.29% { AhQh }\r\n");
}

TEST_F(ResultTextsTest, ForumFormats)
{
    const ResultTexts texts = Build();
    const std::string& strVelmora = texts.strExport[kClipboardVelmora];
    EXPECT_EQ(strVelmora.rfind("[FONT=courier new][SIZE=12]\r\n[b]Board: [/b]A:heart:K:diamond:7:club:" +
                                   s_strNbsp + "2:spade:\r\n",
                               0),
              0u);
    EXPECT_NE(strVelmora.find("[b]UTG" + s_strNbsp + s_strNbsp + "[/b]" + s_strNbsp + s_strNbsp + "43.21%"),
              std::string::npos);
    EXPECT_TRUE(strVelmora.ends_with("[/SIZE][/FONT]\n"));

    const std::string& strTwoPlusTwo = texts.strExport[kClipboardTwoPlusTwo];
    EXPECT_EQ(strTwoPlusTwo, "https://www.brantel.example\r\n"
                             "[b]Board: [/b]A:heart:K:diamond:7:club: 2:spade:\r\n"
                             "[b][color=red]Equity[/color] Win Tie[/b]\n"
                             "[b]UTG[/b] [color=red]43.21%[/color] 40.10% 3.11% { AA, KK }\r\n"
                             "[b]CO[/b] [color=red]41.50%[/color] 39.00% 2.50% { [b]50: [/b]QQ, JJ }\r\n"
                             "[b]BB[/b] [color=red]15.29%[/color] 14.00% 1.29% { AhQh }\r\n");
}

TEST_F(ResultTextsTest, BoardSpacingByLength)
{
    struct Case
    {
        const char* pszFlop;
        const char* pszTurn;
        const char* pszRiver;
        std::string strExpected;
    };
    const Case cases[] = {
        {"2c3c4c", "", "", "2:club:3:club:4:club:\r\n"},
        {"2c3c4c", "5c", "", "2:club:3:club:4:club:" + s_strNbsp + "5:club:\r\n"},
        {"2c3c4c", "5c", "6c", "2:club:3:club:4:club:" + s_strNbsp + "5:club:" + s_strNbsp + "6:club:\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFlop + std::string(c.pszTurn) + c.pszRiver);
        m_input.strFlop = c.pszFlop;
        m_input.strTurn = c.pszTurn;
        m_input.strRiver = c.pszRiver;
        m_input.bRiver = true;
        EXPECT_NE(Build().strExport[kClipboardVelmora].find("[b]Board: [/b]" + c.strExpected),
                  std::string::npos);
    }
}

TEST_F(ResultTextsTest, StreetNoticeComesBeforeTheBoard)
{
    m_input.nStreet = 0;
    const ResultTexts texts = Build();
    EXPECT_EQ(texts.strExport[kClipboardText].rfind("https://www.brantel.example\r\n"
                                                    "Attention! Equities calculated only to flop.\n"
                                                    "Board: ",
                                                    0),
              0u);
    EXPECT_EQ(texts.strExport[kClipboardBBCode].rfind(
                  "[b][color=red]Attention![/color][/b] Equities calculated only to flop.\n[b]Board: ", 0),
              0u);
    EXPECT_NE(texts.strResultHtml.find("Equities calculated only to flop.<br><br>\n<table BORDER=0 "
                                       "WIDTH=100% CELLSPACING=0 CELLPADDING=1>"),
              std::string::npos);
}

TEST_F(ResultTextsTest, HtmlPageRows)
{
    m_input.strDead = "2c ";
    m_input.bDead = true;
    int folded[3] = {0, 0, 1};
    m_input.pFolded = folded;
    m_astrRanges[0] = "AA,<i>";
    const ResultTexts texts = Build();
    const std::string& h0 = texts.strResultHtml;
    // The panel's page: the players' lines first, the board and the dead cards after them.
    EXPECT_EQ(h0.rfind("<html><head>\n\n<style></style></head>\n\n<body>\n\n<table BORDER=0 WIDTH=100% "
                       "CELLSPACING=0 CELLPADDING=1>\n"
                       "\t<tr>\t\t<td class=w></td>\t\t<td class=w align=center><b>Equity</b></td>",
                       0),
              0u);
    EXPECT_TRUE(h0.ends_with("\t<tr>\n\t\t<td></td>\n\t\t<td "
                             "colspan=3>\n\t\t\t<b>Board:</b><br>[local:AhKd7c2s:gaps]\t\t</td>\n"
                             "\t\t<td>\n\t\t\t<b>Dead Cards:</b><br>[local:2c]\t\t</td>\n\t</tr>\n"
                             "</table>\n</body>\n</html>"))
        << h0;
    // The copied page keeps the board on top.
    EXPECT_LT(texts.strExport[kClipboardHtml].find("<b>Board:</b>"),
              texts.strExport[kClipboardHtml].find("<b>Equity</b>"));
    EXPECT_NE(
        h0.find(
            "\t<tr>\n\t\t<td><b>UTG</b></td>\n\t\t<td align=right><font color=red style=b>&nbsp;43.21%</font>"
            "</td>\n\t\t<td align=right>&nbsp;40.10%</td>\n\t\t<td align=right>&nbsp;3.11%</td>\n"
            "\t\t<td WIDTH=100%>&nbsp;AA, &lt;i&gt;</td>\n\t</tr>\n"),
        std::string::npos);
    EXPECT_NE(h0.find("<td class=w><b>CO</b>"), std::string::npos);
    EXPECT_NE(h0.find("<b>Folded range:</b> <font color=gray>AhQh</font>"), std::string::npos);
    EXPECT_TRUE(h0.ends_with("</table>\n</body>\n</html>"));
    // The copied page links the web site and takes its pictures from there.
    const std::string& h1 = texts.strExport[kClipboardHtml];
    EXPECT_NE(h1.find("<a href='https://www.brantel.example'>https://www.brantel.example</a><br><br>"),
              std::string::npos);
    EXPECT_NE(h1.find("[web:AhKd7c2s:gaps]"), std::string::npos);
    EXPECT_NE(texts.strExport[kClipboardText].find("BB\t15.29%\t14.00%\t1.29%\t{ Folded range: AhQh }"),
              std::string::npos);
    EXPECT_NE(texts.strExport[kClipboardText].find("Dead Cards: 2c\r\n"), std::string::npos);
}

TEST_F(ResultTextsTest, CancelledEnumerationNotice)
{
    m_input.bCancelled = true;
    const ResultTexts texts = Build();
    EXPECT_NE(texts.strResultHtml.find("<b>Cancelled!</b>"), std::string::npos);
    EXPECT_NE(texts.strExport[kClipboardTwoPlusTwo].find("<b>Cancelled!</b>"), std::string::npos);
    EXPECT_EQ(texts.strExport[kClipboardText].find("Cancelled"), std::string::npos);
    m_input.bEnumerateAll = false;
    EXPECT_EQ(Build().strResultHtml.find("Cancelled"), std::string::npos);
}

TEST_F(ResultTextsTest, FormatsWithoutTextsAreNotOffered)
{
    const ResultTexts texts = Build();
    int nCount = 0;
    const ClipboardFormatItem* pItems = GetClipboardFormatItems(nCount);
    ASSERT_EQ(nCount, 5);
    for (int i = 0; i < nCount; ++i) {
        SCOPED_TRACE(pItems[i].pszMenuText);
        EXPECT_TRUE(IsClipboardFormatOffered(pItems[i].nFormat));
        EXPECT_FALSE(texts.strExport[pItems[i].nFormat].empty());
    }
    for (int nFormat :
         {int(kClipboardCardRunners), int(kClipboardDeucesCracked), int(kClipboardLeggo), -1, 8}) {
        SCOPED_TRACE(nFormat);
        EXPECT_FALSE(IsClipboardFormatOffered(nFormat));
    }
}

TEST_F(ResultTextsTest, WithoutResultsOnlyTheFrameIsBuilt)
{
    m_input.nCount = 0;
    const ResultTexts texts = Build();
    EXPECT_EQ(texts.strExport[kClipboardText], "https://www.brantel.example\r\n");
    EXPECT_EQ(texts.strExport[kClipboardBBCode], "");
    EXPECT_EQ(texts.strResultHtml, "<html><head>\n\n<style></style></head>\n\n<body>\n\n<table BORDER=0 "
                                   "WIDTH=100% CELLSPACING=0 CELLPADDING=1>\n</table>\n</body>\n</html>");
}

} // namespace
