/*
 * Copies and clears the text lines of an action over all kMaxLines slots, however many are in use.
 * The share in each percentage holder is left as it was by both.
 */
#include "ev/model/EVTreeNodeTextInfo.h"

// The copy constructor goes through here too, so a member added to the struct is missing from
// copies until it is copied here.
CEVTreeNodeTextInfo& CEVTreeNodeTextInfo::operator=(const CEVTreeNodeTextInfo& other)
{
    if (this == &other)
        return *this;
    m_strAvailable = other.m_strAvailable;
    for (int i = 0; i < kMaxLines; ++i) {
        m_strLine[i] = other.m_strLine[i];
        m_rcLine[i] = other.m_rcLine[i];
        m_rcLineClip[i] = other.m_rcLineClip[i];
        m_bHotLine[i] = other.m_bHotLine[i];
        m_rcLinePercent[i] = other.m_rcLinePercent[i];
        m_bHotLinePercent[i] = other.m_bHotLinePercent[i];
        m_AndFrequency[i].CopyFrom(other.m_AndFrequency[i]);
        m_AndRangeShare[i].CopyFrom(other.m_AndRangeShare[i]);
        m_AndAllHandsShare[i].CopyFrom(other.m_AndAllHandsShare[i]);
    }
    return *this;
}

void CEVTreeNodeTextInfo::Reset()
{
    m_strAvailable.clear();
    for (int i = 0; i < kMaxLines; ++i) {
        m_strLine[i].clear();
        m_rcLine[i] = m_rcLineClip[i] = m_rcLinePercent[i] = EVRect();
        m_bHotLine[i] = m_bHotLinePercent[i] = 0;
        m_AndFrequency[i].Reset();
        m_AndRangeShare[i].Reset();
        m_AndAllHandsShare[i].Reset();
    }
}
