/*
 * Parses the list of samples and builds the addresses of the list and of a single tree. It works
 * on strings alone; downloading is left to the caller.
 */
#include "ev/model/SampleIndex.h"

#include "platform/base/FileIO.h"
#include "platform/base/FtpClient.h"

std::vector<EVSample> ParseSampleIndex(std::string_view strText)
{
    std::vector<EVSample> aSamples;
    for (const std::string& strLine : SplitLines(strText)) {
        // The first "=" splits the line, so a description may hold more of them: "a=b=c" gives "a"
        // and "b=c".
        const size_t nEquals = strLine.find('=');
        if (nEquals == std::string::npos || nEquals == 0)
            continue;
        if (aSamples.size() == kMaxSamples)
            break;
        EVSample sample;
        sample.m_strName = strLine.substr(0, nEquals);
        for (const char c : strLine.substr(nEquals + 1))
            sample.m_strDescription += c == '|' ? std::string("\r\n") : std::string(1, c);
        aSamples.push_back(sample);
    }
    return aSamples;
}

bool IsSampleErrorPage(std::string_view strText)
{
    return strText.find("Not Found") != std::string_view::npos ||
           strText.find("Not Available") != std::string_view::npos;
}

std::string GetSampleIndexUrl(const std::string& strServer)
{
    return strServer + "/SamplesEV/index.ini";
}

bool GetSampleTreeUrl(const std::string& strServer, const std::string& strName, std::string& strUrl)
{
    // Checked before encoding, while separators are still plain characters. On false strUrl is
    // left as it was.
    if (strName.empty() || strName.find_first_of("/\\") != std::string::npos ||
        strName.find("..") != std::string::npos)
        return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters.
    for (const unsigned char c : strName)
        if (c < 0x20 || c == 0x7F)
            return false;
    strUrl = strServer + "/SamplesEV/" + PercentEncodePathPart(strName) + ".bev";
    return true;
}
