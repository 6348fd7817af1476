#pragma once

#include <string>
#include <string_view>
#include <vector>

// The sample trees of the product's web server: "/SamplesEV/index.ini" lists them, one per line as
// name "=" description ("|" in a description stands for a line break); each tree lies at
// "/SamplesEV/" + name + ".bev".

struct EVSample
{
    std::string m_strName;
    std::string m_strDescription; // "|" already turned into "\r\n"
};

constexpr size_t kMaxSamples = 50;
constexpr size_t kSampleIndexBytes = 2000;
// A tree longer than this is refused, never cut.
constexpr size_t kMaxSampleTreeBytes = 4u << 20;

// The samples of an index text: lines (ended by "\r\n", "\n" or "\r") with a "=" that has at least one
// character before it, at most kMaxSamples; other lines are skipped.
std::vector<EVSample> ParseSampleIndex(std::string_view strText);
// The server's error pages hold "Not Found" or "Not Available".
bool IsSampleErrorPage(std::string_view strText);
// The address of the index on the server (strServer: "http://host[:port]" without a closing "/").
std::string GetSampleIndexUrl(const std::string& strServer);
// The address of a sample's tree, the name percent-encoded; false for a name that could leave the
// samples' folder or is no name ("", "/", "\\", "..", control characters).
bool GetSampleTreeUrl(const std::string& strServer, const std::string& strName, std::string& strUrl);
