/*
 * Turns numbers into text and back, with to_chars and from_chars for doubles since they ignore the
 * process locale. ParseDoubleC demands that the whole text is a number, while the two Leading
 * functions take what they can from the front and fall back to 0.
 */
#include "platform/base/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::string FormatFixedC(double d, int nDecimals)
{
    if (nDecimals < 0)
        nDecimals = 0;
    if (nDecimals > 15)
        nDecimals = 15;
    // The longest result fits well: a sign, 309 digits, the point and 15 decimals make 326
    // characters.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, nDecimals);
    if (res.ec != std::errc())
        return "0";
    return std::string(buf, res.ptr);
}

bool ParseDoubleC(std::string_view text, double& d)
{
    text = TrimBlanks(text);
    // from_chars accepts a minus sign but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto res = std::from_chars(text.data(), text.data() + text.size(), d);
    // "1.5x" fails since the x is left over, and "inf" and "nan", which from_chars reads, fail as
    // not finite.
    return res.ec == std::errc() && res.ptr == text.data() + text.size() && std::isfinite(d);
}

double LeadingDoubleC(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double d = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::fixed);
    if (res.ec != std::errc() || !std::isfinite(d))
        return 0.0;
    return d;
}

int LeadingIntC(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    bool bNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        bNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    long long n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        n = n * 10 + (c - '0');
        // Stopping at 2147483648 keeps a long run of digits from overflowing, yet lets
        // "-2147483648" come out exactly; the positive side is cut to INT_MAX below.
        if (n > (long long)INT_MAX + 1)
            n = (long long)INT_MAX + 1;
    }
    if (bNegative)
        n = -n;
    if (n > INT_MAX)
        n = INT_MAX;
    return int(n);
}
