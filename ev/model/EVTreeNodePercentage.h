#pragma once

#include <string>

// How often an action (or one line of it) is taken, with the text shown for it. m_dShare is given a
// value only by the calculation and is never copied.
struct CEVTreeNodePercentage
{
    std::string m_strText;
    int m_bValid = 0;
    double m_dCount = 0.0;
    double m_dTotal = 0.0;
    double m_dPercent = 0.0; // percent, 0-100
    // The standard error of m_dPercent where the hands behind it were sampled (percentage points); 0 where
    // the figure is the same in every run.
    double m_dError = 0.0;
    double m_dShare = 0.0;

    // Empty text, not valid, the three counts 0 (the share is left).
    void Reset()
    {
        m_strText.clear();
        m_bValid = 0;
        m_dCount = m_dTotal = m_dPercent = m_dError = 0.0;
    }
    // Copies everything but the share.
    void CopyFrom(const CEVTreeNodePercentage& other)
    {
        m_strText = other.m_strText;
        m_bValid = other.m_bValid;
        m_dCount = other.m_dCount;
        m_dTotal = other.m_dTotal;
        m_dPercent = other.m_dPercent;
        m_dError = other.m_dError;
    }
};
