#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One piece of a styled text (statistics panel, status line): the text, bold or not, its colour
// (0x00BBGGRR) and the paragraph's offset and start indent in millimetres. "\r\n" inside a text ends a
// paragraph.
struct StyledRun
{
    std::string m_strText;
    bool m_bBold = false;
    std::uint32_t m_crColor = 0;
    int m_nOffset = 0;
    int m_nIndent = 0;

    bool operator==(const StyledRun&) const = default;
};

using StyledText = std::vector<StyledRun>;

// The texts of the runs joined, for plain views and tests.
inline std::string JoinStyledText(const StyledText& text)
{
    std::string strText;
    for (const StyledRun& run : text)
        strText += run.m_strText;
    return strText;
}
