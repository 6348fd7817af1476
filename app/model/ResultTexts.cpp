/*
 * Turns the figures, ranges and board of one calculation into two HTML pages and four plain or
 * forum texts. The builder appends to references into the result, so the order of its statements
 * is the order of each text: heading, notices, board, column headers, player rows, closing tags.
 * The panel page is the exception, as its board rows are collected apart and added after the
 * players. The small helpers above do the padding, the replacing and the forum spelling of suits.
 */
#include "app/model/ResultTexts.h"

#include "common/Formatting.h"
#include "common/StringIds.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace {
constexpr const char* s_pszNonBreakingBlank = "\xC2\xA0"; // U+00A0 in UTF-8

// The command numbers do not follow the format numbers, so a command has to be looked up here and
// cannot be calculated from its format.
const ClipboardFormatItem s_aFormatItems[] = {
    {kClipboardText, 40137, "Te&xt", IDS_COPY_TEXT},
    {kClipboardBBCode, 40138, "&BB-Code", IDS_COPY_BBCODE},
    {kClipboardHtml, 40139, "&HTML", IDS_COPY_HTML},
    {kClipboardVelmora, 40130, "&Velmora", IDS_COPY_VELMORA},
    {kClipboardTwoPlusTwo, 40131, "&TwoPlusTwo", IDS_COPY_TWOPLUSTWO},
};

void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    // The search goes on behind the inserted text, so replacing "," by ", " does not meet its own
    // comma again. strFrom must not be empty, because an empty text is found at every position and
    // the loop would not end.
    for (size_t n = strText.find(strFrom); n != std::string::npos;
         n = strText.find(strFrom, n + strTo.size()))
        strText.replace(n, strFrom.size(), strTo);
}

std::string Replaced(std::string strText, const std::string& strFrom, const std::string& strTo)
{
    ReplaceAll(strText, strFrom, strTo);
    return strText;
}

std::string TrimRightBlanks(std::string strText)
{
    const size_t nLast = strText.find_last_not_of(" \t\r\n");
    // Text of nothing but blanks has no last character to keep and is erased from 0, which leaves
    // it empty.
    strText.erase(nLast == std::string::npos ? 0 : nLast + 1);
    return strText;
}

// Gives labels one form whether or not the string table has the colon: "Dead Cards" becomes "Dead
// Cards:", while "Board:" stays as it is.
std::string LabelWithColon(const std::string& strLabel)
{
    std::string strText = TrimRightBlanks(strLabel);
    if (strText.empty() || strText.back() != ':')
        strText += ':';
    return strText;
}

// Suit letters as forum smileys.
std::string SuitSmileys(std::string strCards)
{
    // The diamond step must come before the spade step, because ":spade:" contains a "d" that
    // would otherwise be replaced too. "Ah" becomes "A:heart:".
    ReplaceAll(strCards, "d", ":diamond:");
    ReplaceAll(strCards, "h", ":heart:");
    ReplaceAll(strCards, "s", ":spade:");
    ReplaceAll(strCards, "c", ":club:");
    return strCards;
}

// Counts code points, so labels with accented letters line up like ASCII ones.
size_t TextWidth(const std::string& strText)
{
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx and are not counted, so a two-byte
    // "é" has width 1.
    return size_t(std::count_if(strText.begin(), strText.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadLeft(const std::string& strText, size_t nWidth)
{
    const size_t n = TextWidth(strText);
    // A text that is already wide enough is returned whole, never cut. "12.50%" padded to 7 gets
    // one leading blank.
    return n >= nWidth ? strText : std::string(nWidth - n, ' ') + strText;
}

std::string PadRight(const std::string& strText, size_t nWidth)
{
    const size_t n = TextWidth(strText);
    return n >= nWidth ? strText : strText + std::string(nWidth - n, ' ');
}

std::string Percent(double d)
{
    return FormatFixedC(d, 2) + "%";
}

// HTML shows a run of ordinary blanks as one; non-breaking blanks keep their number, and with it
// the column positions.
std::string NonBreaking(const std::string& strText)
{
    return Replaced(strText, " ", s_pszNonBreakingBlank);
}

} // namespace

bool IsClipboardFormatOffered(int nFormat)
{
    // Relies on the offered formats being the unbroken range 0-4 of the enumeration.
    return nFormat >= kClipboardText && nFormat <= kClipboardTwoPlusTwo;
}

const ClipboardFormatItem* GetClipboardFormatItems(int& nCount)
{
    nCount = int(std::size(s_aFormatItems));
    return s_aFormatItems;
}

ResultTexts BuildResultTexts(const ResultTextInput& in, const ResultTextLabels& labels,
                             const CardPictureFunction& cardPictures)
{
    ResultTexts out;
    std::string& h0 = out.strResultHtml;
    // The digit in t0, t1, t3 and t4 is the format number. Format 2 is the exported page and goes
    // by h1, beside h0 for the panel.
    std::string& h1 = out.strExport[kClipboardHtml];
    std::string& t0 = out.strExport[kClipboardText];
    std::string& t1 = out.strExport[kClipboardBBCode];
    std::string& t3 = out.strExport[kClipboardVelmora];
    std::string& t4 = out.strExport[kClipboardTwoPlusTwo];
    const auto pictures = [&](const std::string& strCards, bool bGaps, bool bFromWeb) {
        // Calling an empty std::function throws, so without a picture function the cells simply
        // stay without pictures.
        return cardPictures ? cardPictures(strCards, bGaps, bFromWeb) : std::string();
    };

    // Both pages share one head. The web address follows in the exported page and in t0 and t4,
    // while t1 and t3 start empty.
    h0 = h1 = "<html><head>\n\n" + in.strHtmlStyle + "</head>\n\n<body>\n";
    t0 = t4 = in.strWebSiteURL + "\r\n";
    h1 += "<a href='" + in.strWebSiteURL + "'>" + in.strWebSiteURL + "</a><br><br>";

    // A cancelled Monte Carlo run gets no notice; the label's warning is about full enumeration.
    if (in.bCancelled && in.bEnumerateAll) {
        h0 += labels.strCancelled;
        h1 += labels.strCancelled;
        t4 += labels.strCancelled;
    }
    // Street 2 adds no notice. The pages take theirs from the labels, while the plain and forum
    // texts use fixed English sentences.
    if (in.nStreet == 0 || in.nStreet == 1) {
        const std::string strStreet = in.nStreet == 0 ? "flop" : "turn";
        const std::string& strNotice = in.nStreet == 0 ? labels.strOnlyFlop : labels.strOnlyTurn;
        h0 += strNotice;
        h1 += strNotice;
        const std::string strPlain = "Attention! Equities calculated only to " + strStreet + ".\n";
        const std::string strCode =
            "[b][color=red]Attention![/color][/b] Equities calculated only to " + strStreet + ".\n";
        t0 += strPlain;
        t3 += strPlain;
        t1 += strCode;
        t4 += strCode;
    }
    // The panel's lines close together, so that a panel a few lines high holds every player's line.
    h0 += "\n<table BORDER=0 WIDTH=100% CELLSPACING=0 CELLPADDING=1>\n";
    h1 += "\n<table BORDER=0 WIDTH=100%>\n";

    // Without figures the pages still get their empty table and closing tags, and the text formats
    // end after the notices.
    if (in.nCount > 0 && in.pWin && in.pTie && in.pEquity) {
        // Board and labels.
        std::string strBoard = in.bFlop ? in.strFlop : std::string();
        if (in.bTurn && !in.strTurn.empty())
            strBoard += " " + in.strTurn;
        if (in.bRiver && !in.strRiver.empty())
            strBoard += " " + in.strRiver;
        // Removes the blanks just added and those inside the cards: "Ah Kd 7c" with turn "2s"
        // becomes "AhKd7c2s". The pictures and the offsets 6 and 8 below need two characters per
        // card without gaps.
        std::erase(strBoard, ' ');
        // Dead cards that are nothing but blanks become empty here, which drops their cell and
        // their lines further down.
        const std::string strDead = in.bDead ? TrimRightBlanks(in.strDead) : std::string();
        const std::string strLB = LabelWithColon(labels.strBoard);
        const std::string strLD = LabelWithColon(labels.strDead);

        // HTML board rows. The panel shows them below the players' lines, so that every line is in view
        // in a panel a few lines high; the exported page keeps them on top.
        std::string strPanelBoard;
        for (bool bWeb : {false, true}) {
            std::string& h = bWeb ? h1 : strPanelBoard;
            // The row fills the five columns of the player rows either way: 1 + 3 + 1 with dead
            // cards, 1 + 4 without.
            if (!strDead.empty()) {
                h += "\t<tr>\n\t\t<td></td>\n\t\t<td colspan=3>\n\t\t\t<b>" + strLB + "</b><br>" +
                     pictures(strBoard, true, bWeb) + "\t\t</td>\n\t\t<td>\n\t\t\t<b>" + strLD + "</b><br>" +
                     pictures(strDead, false, bWeb) + "\t\t</td>\n\t</tr>\n";
            } else {
                h += "\t<tr>\n\t\t<td></td>\n\t\t<td colspan=4>\n\t\t\t<b>" + strLB + "</b><br>" +
                     pictures(strBoard, true, bWeb) + "\t\t</td>\n\t</tr>\n";
            }
        }

        // Plain board lines.
        t3 += "[FONT=courier new][SIZE=12]\r\n";
        if (!strBoard.empty()) {
            t0 += strLB + " " + strBoard + "\r\n";
            t1 += "[b]" + strLB + " [/b]" + strBoard + "\r\n";
            std::string strSpaced = strBoard;
            // The river gap goes in first, since a gap at 6 would shift the river away from offset
            // 8. "AhKd7c2s9d" is split after 8 and then after 6; a flop and turn of 8 characters
            // get just the gap at 6, and a lone flop gets none.
            if (strSpaced.size() > 8)
                strSpaced.insert(8, s_pszNonBreakingBlank);
            if (strSpaced.size() > 6)
                strSpaced.insert(6, s_pszNonBreakingBlank);
            const std::string strLine = "[b]" + strLB + " [/b]" + SuitSmileys(strSpaced) + "\r\n";
            t3 += strLine;
            t4 += Replaced(strLine, s_pszNonBreakingBlank, " ");
        }
        if (!strDead.empty()) {
            t0 += strLD + " " + strDead + "\r\n";
            t1 += "[b]" + strLD + " [/b]" + strDead + "\r\n";
            const std::string strLine = "[b]" + strLD + " [/b]" + SuitSmileys(strDead) + "\r\n";
            t3 += strLine;
            t4 += strLine;
        }

        // Column headers.
        const std::string& e = labels.strEquity;
        const std::string& w = labels.strWin;
        const std::string& t = labels.strTie;
        // Six is the width of "12.50%". The player rows pad to one more, which makes room for
        // "100.00%".
        const size_t wE = std::max<size_t>(TextWidth(e), 6);
        const size_t wW = std::max<size_t>(TextWidth(w), 6);
        const size_t wT = std::max<size_t>(TextWidth(t), 6);
        h0 += "\t<tr>\t\t<td class=w></td>\t\t<td class=w align=center><b>" + e +
              "</b></td>\n\t\t<td class=w align=center><b>" + w +
              "</b></td>\n\t\t<td class=w align=center><b>" + t + "</b></td>\n\t\t<td class=w></td>\t</tr>\n";
        h1 += "\t<tr>\n\t\t<td class=w></td>\n\t\t<td class=w align=center><b>" + e +
              "</b></td>\n\t\t<td class=w align=center><b>" + w +
              "</b></td>\n\t\t<td class=w align=center><b>" + t +
              "</b></td>\n\t\t<td class=w></td>\n\t</tr>\n";
        t0 += "\t" + e + "\t" + w + "\t" + t + "\r\n";
        // Matches the columns of the player rows: 7 blanks + wE here equal 5 for the name + 1 +
        // (wE + 1) there, and 2 + wW equals 1 + (wW + 1). Change both together.
        const std::string strHeader =
            "[b]       " + PadLeft(e, wE) + "  " + PadLeft(w, wW) + "  " + PadLeft(t, wT) + "[/b]\n";
        t1 += strHeader;
        t3 += NonBreaking(strHeader);
        t4 += "[b][color=red]" + e + "[/color] " + w + " " + t + "[/b]\n";

        // Player rows.
        for (int i = 0; i < in.nCount; ++i) {
            const std::string strName = in.pNames ? in.pNames[i] : std::string();
            const std::string strRange = in.pRanges ? in.pRanges[i] : std::string();
            std::string r = Replaced(strRange, ",", ", ");
            WrapLabelsInTags(r, "<b>", "</b>");
            // Escaping comes before the label tags are added; the other way round, the new <b>
            // tags would be escaped as well and show as text.
            std::string rh = Replaced(EscapeHtml(strRange), ",", ", ");
            WrapLabelsInTags(rh, "<b>", "</b>");
            if (in.pFolded && in.pFolded[i]) {
                rh = "<b>Folded range:</b> <font color=gray>" + rh + "</font>";
                r = "Folded range: " + r;
            }
            // Rows with an odd index take class w, so the shading alternates.
            const std::string c = i % 2 == 1 ? " class=w" : "";
            const std::string strEquity = Percent(in.pEquity[i]);
            const std::string strWin = Percent(in.pWin[i]);
            const std::string strTie = Percent(in.pTie[i]);
            const std::string strRow =
                "\t<tr>\n\t\t<td" + c + "><b>" + EscapeHtml(strName) + "</b></td>\n\t\t<td" + c +
                " align=right><font color=red style=b>&nbsp;" + strEquity + "</font></td>\n\t\t<td" + c +
                " align=right>&nbsp;" + strWin + "</td>\n\t\t<td" + c + " align=right>&nbsp;" + strTie +
                "</td>\n\t\t<td" + c + " WIDTH=100%>" + rh + "</td>\n\t</tr>\n";
            // The panel's close cells keep a blank between the tie figure and the range.
            h0 += Replaced(strRow, " WIDTH=100%>", " WIDTH=100%>&nbsp;");
            h1 += strRow;
            t0 += strName + "\t" + strEquity + "\t" + strWin + "\t" + strTie + "\t{ " + r + " }\r\n";
            // x holds the aligned columns and y the range. In t3 x alone gets non-breaking blanks,
            // so that a long range can still wrap.
            const std::string x = "[b]" + PadRight(strName, 5) + "[/b] " + PadLeft(strEquity, wE + 1) + " " +
                                  PadLeft(strWin, wW + 1) + " " + PadLeft(strTie, wT + 1) + " {";
            const std::string y = " " + r + " }\r\n";
            t1 += x + y;
            t3 += NonBreaking(x) + y;
            std::string z = "[b]" + strName + "[/b] [color=red]" + strEquity + "[/color] " + strWin + " " +
                            strTie + " { " + r + " }\r\n";
            // The label tags in r become forum tags here: "<b>" turns into "[b]".
            std::replace(z.begin(), z.end(), '<', '[');
            std::replace(z.begin(), z.end(), '>', ']');
            t4 += z;
        }
        t3 += "[/SIZE][/FONT]\n";
        h0 += strPanelBoard;
    }
    // Closes the table opened before the results test, so both pages are complete even without
    // player rows.
    h0 += "</table>\n</body>\n</html>";
    h1 += "</table>\n</body>\n</html>";
    return out;
}
