/*
 * Works out, with plain numbers and an ini section only, where a window goes when it opens and
 * what is kept of it when it closes. On opening, the keys read from the section go through
 * DecideWindowPlacement, whose answer the caller carries out on the real window. On closing,
 * WriteWindowPlacementKeys stores what the next opening reads, so both sides must agree on key
 * names and state numbers. The two rectangle helpers at the end use neither the profile nor each
 * other.
 */
#include "common/WindowPlacement.h"

#include "common/IniProfile.h"

#include <algorithm>
#include <cstdint>

namespace {
// The position Windows reports for a minimised window; a saved one means "no position".
constexpr int kMinimizedPosition = -32000;
} // namespace

WindowPlacementKeys ReadWindowPlacementKeys(const CIniProfile& profile, const std::string& strSection,
                                            bool bSize)
{
    WindowPlacementKeys keys;
    // The fallback -1 for both edges is what DecideWindowPlacement takes as "never saved" and
    // answers with centring.
    keys.nLeft = profile.GetInt(strSection, "Left", -1);
    keys.nTop = profile.GetInt(strSection, "Top", -1);
    if (bSize) {
        keys.nWidth = profile.GetInt(strSection, "Width", 0);
        keys.nHeight = profile.GetInt(strSection, "Height", 0);
    }
    keys.nState = profile.GetInt(strSection, "State", 0);
    if (keys.nState == kPlacementMaximized) {
        keys.nLeftMaximized = profile.GetInt(strSection, "LeftMaximized", 0);
        keys.nTopMaximized = profile.GetInt(strSection, "TopMaximized", 0);
    }
    return keys;
}

PlacementDecision DecideWindowPlacement(const WindowPlacementKeys& keys, bool bSize,
                                        const PlacementRect& rcVirtualScreen, int nWindowWidth,
                                        int nWindowHeight, int nFrameHeight)
{
    PlacementDecision decision;
    // A missing Width or Height reads as 0, so only the size is dropped here; the saved position
    // still counts.
    if (bSize && (keys.nWidth < 1 || keys.nHeight < 1))
        bSize = false;
    // Tested before the position: a section written only while maximised has no Left and Top, and
    // the test below would centre the window.
    if (keys.nState == kPlacementMaximized) {
        decision.action = PlacementDecision::Maximize;
        decision.nX = keys.nLeftMaximized + nFrameHeight;
        decision.nY = keys.nTopMaximized;
        return decision;
    }
    // A single -1 is a real coordinate: Left -1 with Top 200 goes on to the move below.
    if ((keys.nLeft == -1 && keys.nTop == -1) || keys.nLeft == kMinimizedPosition ||
        keys.nTop == kMinimizedPosition) {
        decision.action = PlacementDecision::Center;
        return decision;
    }
    int nLeft = keys.nLeft;
    int nTop = keys.nTop;
    if (nLeft < rcVirtualScreen.left)
        nLeft = rcVirtualScreen.left;
    if (nTop < rcVirtualScreen.top)
        nTop = rcVirtualScreen.top;
    // With a screen from 0 to 1920 and a window 400 wide, a saved left of 2500 becomes 1520.
    if (nLeft > rcVirtualScreen.right)
        nLeft = rcVirtualScreen.right - nWindowWidth;
    if (nTop > rcVirtualScreen.bottom)
        nTop = rcVirtualScreen.bottom - nWindowHeight;
    decision.action = PlacementDecision::Move;
    decision.nX = nLeft;
    decision.nY = nTop;
    decision.bSize = bSize;
    if (bSize) {
        decision.nWidth = keys.nWidth;
        decision.nHeight = keys.nHeight;
    }
    return decision;
}

void WriteWindowPlacementKeys(CIniProfile& profile, const std::string& strSection, bool bSize, int nState,
                              const PlacementRect& rcWindow)
{
    if (!bSize) {
        profile.WriteInt(strSection, "Left", rcWindow.left);
        profile.WriteInt(strSection, "Top", rcWindow.top);
        return;
    }
    profile.WriteInt(strSection, "State", nState);
    if (nState == kPlacementMaximized) {
        profile.WriteInt(strSection, "LeftMaximized", rcWindow.left);
        profile.WriteInt(strSection, "TopMaximized", rcWindow.top);
        return;
    }
    // The stored state 2 does not reopen the window minimised: DecideWindowPlacement singles out
    // only the maximised state and otherwise goes by Left and Top.
    if (nState == kPlacementMinimized)
        return;
    profile.WriteInt(strSection, "Left", rcWindow.left);
    profile.WriteInt(strSection, "Top", rcWindow.top);
    profile.WriteInt(strSection, "Width", rcWindow.Width());
    profile.WriteInt(strSection, "Height", rcWindow.Height());
}

int FindNearestRect(const std::vector<PlacementRect>& rects, int nX, int nY)
{
    int nBest = -1;
    std::int64_t nBestDistance = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        const PlacementRect& rc = rects[i];
        // Distance along each axis to the rectangle's pixels (right and bottom lie outside it).
        const std::int64_t nDx = nX < rc.left ? rc.left - nX : nX >= rc.right ? nX - (rc.right - 1) : 0;
        // For rectangles spanning 0 to 1920 and 1920 to 3840, x 1920 is 1 away from the first and
        // 0 from the second.
        const std::int64_t nDy = nY < rc.top ? rc.top - nY : nY >= rc.bottom ? nY - (rc.bottom - 1) : 0;
        // Squares order the same as true distances, so no root is needed; 64 bits hold products
        // that would overflow an int.
        const std::int64_t nDistance = nDx * nDx + nDy * nDy;
        if (nBest < 0 || nDistance < nBestDistance) {
            nBest = static_cast<int>(i);
            nBestDistance = nDistance;
        }
    }
    return nBest;
}

PlacementRect FitRectIntoArea(const PlacementRect& rcWindow, int nMinWidth, int nMinHeight,
                              const PlacementRect& rcArea)
{
    // One axis: the size shrinks to the area's (not below the minimum), then the start moves inside.
    const auto fit = [](int nStart, int nSize, int nMin, int nAreaStart, int nAreaEnd, int& nNewStart,
                        int& nNewSize) {
        nNewSize = nSize > nAreaEnd - nAreaStart ? std::max(nMin, nAreaEnd - nAreaStart) : nSize;
        // The outer max has the last word, so the near edge wins: in an area from 0 to 1000 with
        // minimum 1100, a size of 1200 becomes 1100, the inner min gives at most -100, and the
        // start ends at 0.
        nNewStart = std::max(nAreaStart, std::min(nStart, nAreaEnd - nNewSize));
    };
    int nLeft = 0, nWidth = 0, nTop = 0, nHeight = 0;
    fit(rcWindow.left, rcWindow.Width(), nMinWidth, rcArea.left, rcArea.right, nLeft, nWidth);
    fit(rcWindow.top, rcWindow.Height(), nMinHeight, rcArea.top, rcArea.bottom, nTop, nHeight);
    return PlacementRect{nLeft, nTop, nLeft + nWidth, nTop + nHeight};
}
