#pragma once

// What the files of the EV view share: the diagram's origin and colours, and small drawing helpers.
#include "common/ui/Colors.h"
#include "ev/model/EVTreeNode.h"

#include <wx/dc.h>

#include <string>

namespace evview {

inline constexpr int s_nOriginX = 10;
inline constexpr int s_nOriginY = 71;
// Colours of the diagram (0x00BBGGRR).
inline constexpr COLORREF s_crBackground = 0xFFFFFF;
inline constexpr COLORREF s_crColumn[2] = {0xEEEEEE, 0xE2E2E2};
inline constexpr COLORREF s_crHeading = 0x404040;
inline constexpr COLORREF s_crPlayer = 0xE0C8A0;
inline constexpr COLORREF s_crPlayerBorder = 0x806040;
inline constexpr COLORREF s_crActionBar = 0xF0E4D8;
inline constexpr COLORREF s_crArrow = 0x909090;
inline constexpr COLORREF s_crLabel = 0x000000;
inline constexpr COLORREF s_crRange = 0x7F3F00;
inline constexpr COLORREF s_crLineShare = 0xC000C0;   // RGB(192,0,192)
inline constexpr COLORREF s_crFigures = 0x600000;     // RGB(0,0,96): pot, to call, odds, stack
inline constexpr COLORREF s_crEquity = 0x006000;      // RGB(0,96,0)
inline constexpr COLORREF s_crEVGain = 0x006000;      // RGB(0,96,0): an EV of 0 or more
inline constexpr COLORREF s_crEVLoss = 0x0000C4;      // RGB(196,0,0): an EV below 0
inline constexpr COLORREF s_crActionLabel = 0x0000DE; // RGB(222,0,0)
inline constexpr COLORREF s_crEndNode = 0x0000A0;
inline constexpr COLORREF s_crNote = 0x40E0FF; // the note marker
inline constexpr COLORREF s_crNoteBorder = 0x2090C0;
inline constexpr COLORREF s_crHover = 0x447AEE; // RGB(238,122,68): whatever is under the pointer
inline const char* const s_apszStreets[] = {"Preflop", "Flop", "Turn", "River", "Showdown"};

inline wxColour Colour(COLORREF cr)
{
    return wxColour(cr & 0xFF, (cr >> 8) & 0xFF, (cr >> 16) & 0xFF);
}

// A display text without its ESC formatting codes (ESC and the code letter; ESC "C" also a digit).
inline std::string PlainText(const std::string& strText)
{
    std::string strPlain;
    for (size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] != 27) {
            strPlain += strText[i];
            continue;
        }
        if (i + 1 < strText.size() && strText[i + 1] == 'C')
            ++i;
        ++i;
    }
    return strPlain;
}

// The yellow note marker; an empty one (the tree's without a note) is only outlined.
inline void DrawNoteMarker(wxDC& dc, const wxRect& rc, bool bFilled)
{
    dc.SetBrush(bFilled ? wxBrush(Colour(s_crNote)) : *wxWHITE_BRUSH);
    dc.SetPen(wxPen(Colour(s_crNoteBorder)));
    dc.DrawRectangle(rc);
}

template <class F> void ForEachNode(const CEVTreeNode* pNode, F f)
{
    if (!pNode)
        return;
    f(*pNode);
    for (int i = 0; i < kMaxEVActions && pNode->m_pActions[i]; ++i)
        ForEachNode(pNode->m_pActions[i]->m_pChild, f);
}

} // namespace evview
