/*
 * Turns marked-up text into positioned runs in one pass over the tokens. Each run is measured,
 * wrapped if it passes the limit, and appended to the placed list. That list also serves as
 * memory: a word can consist of several runs, so placed runs may be taken back and moved to the
 * next line. Horizontal centring comes last because it needs the final extent of each line.
 */
#include "controls/model/StyledTextLayout.h"

#include "common/MarkupTokenizer.h"

#include <algorithm>
#include <cstddef>

namespace {

struct TokenRun
{
    std::string m_strText;
    StyledTextStyle m_style;
};

std::vector<TokenRun> Tokenize(std::string_view strText, COLORREF crDefault)
{
    std::vector<TokenRun> aRuns;
    CMarkupTokenizer tokenizer(crDefault);
    tokenizer.SetText(strText);
    TokenRun run;
    while (tokenizer.GetNextToken(run.m_strText, run.m_style.m_bBold, run.m_style.m_bItalic,
                                  run.m_style.m_bUnderline, run.m_style.m_bSuperscript,
                                  run.m_style.m_bSubscript, run.m_style.m_crColor)) {
        // An empty run only changed the attributes, which the next run carries.
        if (!run.m_strText.empty())
            aRuns.push_back(run);
    }
    return aRuns;
}

void StripTrailingBlanks(std::string& strText)
{
    while (!strText.empty() && (strText.back() == ' ' || strText.back() == '\t'))
        strText.pop_back();
}

bool IsBlankRun(const std::string& strText)
{
    return strText.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::vector<StyledTextRun> LayoutStyledText(std::string_view strText, const StyledTextOptions& options,
                                            const StyledTextMeasure& measure, COLORREF crDefault)
{
    std::vector<StyledTextRun> aPlaced;
    const std::vector<TokenRun> aRuns = Tokenize(strText, crDefault);
    if (aRuns.empty())
        return aPlaced;

    // Right alignment measures every run beforehand and replaces the border indent. With client
    // width 200 and runs totalling 50, the offset is 196 - 50 - 6 = 140, so the text ends at 190.
    // Text wider than the area gives a negative offset.
    const int nAreaWidth = options.m_nClientWidth - 4;
    int nOffset = options.m_bBorder ? 6 : 0;
    if (options.m_bAlignRight) {
        int nSum = 0;
        for (const TokenRun& run : aRuns) {
            int nWidth = 0;
            int nHeight = 0;
            measure(run.m_strText, run.m_style, nWidth, nHeight);
            nSum += nWidth;
        }
        nOffset = nAreaWidth - nSum - 6;
    }
    // nX counts from the offset, not from the client edge, so the limit has the offset taken off
    // too.
    const int nWrapLimit = nAreaWidth - nOffset;

    int nX = 0;
    int nY = 0;
    int nLine = 0;
    // The first placed run of the word that ends the current line: punctuation and mark-up cut a word into
    // several runs, and a word wraps whole.
    size_t nWordStart = 0;
    for (const TokenRun& run : aRuns) {
        int nWidth = 0;
        int nHeight = 0;
        measure(run.m_strText, run.m_style, nWidth, nHeight);
        // Centring uses the run's own height: 16 in a client of 40 gives 11. Later lines add nY to
        // this, so the first line is centred, not the block of lines.
        const int nTop = options.m_bCenterVertically ? (options.m_nClientHeight - nHeight) / 2 - 1 : 4;
        if (run.m_strText == "\r\n") {
            nY += nHeight;
            nX = 0;
            ++nLine;
            nWordStart = aPlaced.size();
            continue;
        }
        // Glued to the run before it on the line: no blank between them.
        const bool bInWord = !IsBlankRun(run.m_strText) && !aPlaced.empty() &&
                             aPlaced.back().m_nLine == nLine && !IsBlankRun(aPlaced.back().m_strText);
        if (!bInWord)
            nWordStart = aPlaced.size();
        std::string strDrawn = run.m_strText;
        // A word moves whole only if it does not already start at the left edge and its placed
        // part plus this run fits on a line. With limit 100 and offset 0, a word begun at 45 with
        // nX at 85 and a new run of 20 would reach 105; moved, it needs 40 + 20 = 60, so it goes
        // down and nX becomes 40.
        if (nX + nWidth > nWrapLimit && bInWord && aPlaced[nWordStart].m_nX > nOffset &&
            nX - (aPlaced[nWordStart].m_nX - nOffset) + nWidth <= nWrapLimit) {
            // The word's runs on this line move to the next one; the blanks before it vanish.
            const int nShift = aPlaced[nWordStart].m_nX - nOffset;
            // Read before the erase below, which shifts the indexes. The line step is the height
            // of the word's first run.
            const int nDown = aPlaced[nWordStart].m_nHeight;
            size_t nFirstBlank = nWordStart;
            while (nFirstBlank > 0 && aPlaced[nFirstBlank - 1].m_nLine == nLine &&
                   IsBlankRun(aPlaced[nFirstBlank - 1].m_strText))
                --nFirstBlank;
            aPlaced.erase(aPlaced.begin() + std::ptrdiff_t(nFirstBlank),
                          aPlaced.begin() + std::ptrdiff_t(nWordStart));
            // After the erase the word's first run sits where the first blank was.
            nWordStart = nFirstBlank;
            nY += nDown;
            ++nLine;
            for (size_t i = nWordStart; i < aPlaced.size(); ++i) {
                StyledTextRun& moved = aPlaced[i];
                moved.m_nX -= nShift;
                moved.m_nY += nDown;
                moved.m_nLine = nLine;
                // Visibility is judged without the 4 pixels a subscript is lowered by, as when a
                // run is first placed.
                const int nMovedTop = moved.m_nY - (moved.m_style.m_bSubscript ? 4 : 0);
                moved.m_bVisible = nMovedTop + moved.m_nHeight < options.m_nClientHeight;
            }
            nX -= nShift;
        } else if (nX + nWidth > nWrapLimit) {
            nX = 0;
            nY += nHeight;
            ++nLine;
            nWordStart = aPlaced.size();
            // A blank run becomes empty here and is skipped below with nX still 0, so the next
            // word starts at the left edge.
            StripTrailingBlanks(strDrawn);
        }
        if (strDrawn.empty())
            continue;
        StyledTextRun placed;
        placed.m_strText = strDrawn;
        placed.m_style = run.m_style;
        if (!options.m_bEnabled)
            placed.m_style.m_crColor = STYLED_TEXT_DISABLED;
        placed.m_nX = nX + nOffset;
        placed.m_nY = nY + nTop + (run.m_style.m_bSubscript ? 4 : 0);
        // The width is the one measured before trailing blanks were stripped, and nX advances by
        // it as well.
        placed.m_nWidth = nWidth;
        placed.m_nHeight = nHeight;
        placed.m_nLine = nLine;
        placed.m_bVisible = nY + nTop + nHeight < options.m_nClientHeight;
        aPlaced.push_back(placed);
        nX += nWidth;
    }
    if (options.m_bCenterHorizontally) {
        for (int nCurrent = 0; nCurrent <= nLine; ++nCurrent) {
            int nLeft = options.m_nClientWidth;
            int nRight = 0;
            for (const StyledTextRun& run : aPlaced)
                if (run.m_nLine == nCurrent) {
                    nLeft = std::min(nLeft, run.m_nX);
                    nRight = std::max(nRight, run.m_nX + run.m_nWidth);
                }
            // A line without runs keeps its starting values, right 0 and left the client width,
            // and is skipped.
            if (nRight <= nLeft)
                continue;
            // Subtracting nLeft cancels the offset applied earlier: in a client of 200, a line
            // from 6 to 66 shifts by 70 - 6 = 64.
            const int nShift = (options.m_nClientWidth - (nRight - nLeft)) / 2 - nLeft;
            for (StyledTextRun& run : aPlaced)
                if (run.m_nLine == nCurrent)
                    run.m_nX += nShift;
        }
    }
    return aPlaced;
}
