#pragma once

#include "ev/model/EVRect.h"
#include "ev/model/EVTreeNodePercentage.h"

#include <string>

// The text lines of an action: line 0 holds the preflop range text, on later streets line i the display
// text of the i-th AND list of its conditions; with their drawn rectangles, hover flags and shares.
struct CEVTreeNodeTextInfo
{
    static constexpr int kMaxLines = 50;

    CEVTreeNodeTextInfo() = default;
    // Copies everything but the shares of the percentage holders.
    CEVTreeNodeTextInfo(const CEVTreeNodeTextInfo& other) { *this = other; }
    CEVTreeNodeTextInfo& operator=(const CEVTreeNodeTextInfo& other);

    // All texts empty, rectangles empty, flags 0, percentage holders reset.
    void Reset();

    std::string m_strAvailable; // the hands still available to the action
    std::string m_strLine[kMaxLines];
    EVRect m_rcLine[kMaxLines];
    EVRect m_rcLineClip[kMaxLines];
    int m_bHotLine[kMaxLines] = {};
    EVRect m_rcLinePercent[kMaxLines];
    int m_bHotLinePercent[kMaxLines] = {};
    CEVTreeNodePercentage m_AndFrequency[kMaxLines];
    CEVTreeNodePercentage m_AndRangeShare[kMaxLines];
    CEVTreeNodePercentage m_AndAllHandsShare[kMaxLines];
};
