#pragma once

#include <functional>
#include <string>

// The texts the main dialog makes from the results of one calculation: the HTML page of its result
// panel and one text per clipboard format. Window-free; the card pictures of the HTML pages come from a
// function the caller supplies. All numbers are written with two decimals in the C locale.

// Clipboard formats, in the numbering of the saved setting ClipboardFormat.
enum ResultClipboardFormat
{
    kClipboardText = 0,
    kClipboardBBCode = 1,
    kClipboardHtml = 2,
    kClipboardVelmora = 3,
    kClipboardTwoPlusTwo = 4,
    kClipboardCardRunners = 5,
    kClipboardDeucesCracked = 6,
    kClipboardLeggo = 7,
    kClipboardFormatCount = 8
};

// Formats 0-4 have texts; 5-7 (CardRunners, DeucesCracked, Leggo) have none and are not offered.
bool IsClipboardFormatOffered(int nFormat);

// The menu of the copy button: command, entry text and the string id of the button caption of each
// offered format, in menu order (a separator goes before the first forum format).
struct ClipboardFormatItem
{
    int nFormat;
    int nCommand;
    const char* pszMenuText;
    int nCaptionString;
};
// The offered formats in menu order; nCount receives their number.
const ClipboardFormatItem* GetClipboardFormatItems(int& nCount);

// Labels and notices of the texts (the string table's texts by default).
struct ResultTextLabels
{
    std::string strBoard = "Board:";
    std::string strDead = "Dead Cards";
    std::string strEquity = "Equity";
    std::string strWin = "Win";
    std::string strTie = "Tie";
    std::string strCancelled = "<font color=red><b>Cancelled!</b></font> <b>Enumerate All</b> equities are "
                               "unreliable here, please choose <b>Monte Carlo</b><br><br>";
    std::string strOnlyFlop =
        "<font color=red><b>Attention!</b></font> Equities calculated only to flop.<br><br>";
    std::string strOnlyTurn =
        "<font color=red><b>Attention!</b></font> Equities calculated only to turn.<br><br>";
};

// Picture tags of consecutive two-character card texts: bGaps sets the turn and river apart, bFromWeb
// names the pictures on the product's web server instead of the program's own.
using CardPictureFunction =
    std::function<std::string(const std::string& strCards, bool bGaps, bool bFromWeb)>;

struct ResultTextInput
{
    int nCount = 0;                       // players
    const double* pEquity = nullptr;      // percent 0-100, nCount values
    const double* pWin = nullptr;         // may be null: then no result rows
    const double* pTie = nullptr;         // may be null: then no result rows
    const std::string* pRanges = nullptr; // nCount range texts
    const std::string* pNames = nullptr;  // nCount position names ("UTG")
    const int* pFolded = nullptr;         // may be null
    std::string strFlop, strTurn, strRiver, strDead;
    bool bFlop = false, bTurn = false, bRiver = false, bDead = false; // board boxes
    bool bCancelled = false;
    bool bEnumerateAll = true;
    int nStreet = 2;           // 0 flop, 1 turn, 2 river
    std::string strHtmlStyle;  // the style element of the page heads
    std::string strWebSiteURL; // the product's web address
};

struct ResultTexts
{
    std::string strResultHtml;                    // the result panel's page
    std::string strExport[kClipboardFormatCount]; // by ResultClipboardFormat; 5-7 stay empty
};

// Builds every text. Range texts and names go into the HTML pages with "&", "<" and ">" escaped, so
// outside text cannot add mark-up; the plain and forum texts carry them unchanged.
ResultTexts BuildResultTexts(const ResultTextInput& input, const ResultTextLabels& labels,
                             const CardPictureFunction& cardPictures);
