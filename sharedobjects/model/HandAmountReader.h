#pragma once

#include <string>
#include <vector>

// The amounts of one hand history as its room writes them: digits grouped by commas, points, blanks,
// apostrophes or no-break spaces, a decimal comma or point, brackets and currency signs around them. The
// decimal character is the hand's own (FindDecimalCharacter); amounts come out in the C locale's form.
// Any thread.
class CHandAmountReader
{
  public:
    // cDecimal: ',' or '.', 0 when the hand shows none (a comma or point then starts decimals only where
    // it is not followed by exactly three digits).
    explicit CHandAmountReader(char cDecimal = 0) : m_cDecimal(cDecimal) {}

    // The decimal character the hand's amounts show: in the lines that carry amounts, a number with both a
    // comma and a point has the last of them as its decimal character, one with a comma or point once that
    // is not followed by three digits (or follows a lone 0) has it, and a character repeated between groups
    // is the group separator, so the other one; 0 when no number tells.
    static char FindDecimalCharacter(const std::vector<std::string>& aLines);
    char GetDecimal() const { return m_cDecimal; }

    // Index of the first byte after the digits that start at index i.
    static size_t DigitsEnd(const std::string& strText, size_t i);
    // The length of a group separator at index i (a comma or point that is not the decimal character, a
    // blank, an apostrophe, a no-break or narrow no-break space), 0 for none.
    size_t GroupSeparatorAt(const std::string& strText, size_t i) const;
    // The amount that opens the text (after blanks, brackets and currency signs, a minus sign among them)
    // in the C locale's form ("-1234.5"), read whole: a group separator followed by exactly three digits
    // joins them to the number, the decimal character starts the decimals. nEnd gets the index after the
    // number. Empty when no digit opens the text.
    std::string PlainNumber(const std::string& strText, size_t& nEnd) const;
    // The value of the amount that opens the text (PlainNumber), 0 when there is none.
    double AmountValue(const std::string& strText) const;
    // Whether the text is one amount and nothing else: the number read whole (PlainNumber), with blanks,
    // brackets and currency signs ("$", "\xC2\xA3", "\xE2\x82\xAC") around it. dValue gets it; digits
    // beyond the range of a double give infinity. False for any other text ("3OO", "$nan", "22x0", "").
    bool ReadWholeAmount(const std::string& strText, double& dValue) const;
    // The blind level a hand line names in brackets: "Level I (10/20)", "($0.01/$0.02 USD)". False when
    // it names none.
    bool ReadBlindLevel(const std::string& strRest, double& dSmall, double& dBig) const;

  private:
    // An amount at index i (after at most a few currency characters: "$", "\xE2\x82\xAC"); i moves past
    // it. False when no digit follows.
    bool ReadLevelAmount(const std::string& strText, size_t& i, double& dAmount) const;

    char m_cDecimal = 0;
};
