#pragma once

#include "core/range/HandRangeBase.h"
#include "rangeeditor/model/ConditionTree.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <array>

class CHandRangeHost;
class CMessageEvent;
class CXHtmlTree;

// The hand-range window's page "Flop hand strength distribution": the tree of HandStrengthPreflop.ini with
// how often the edited group's range hits each category on the flop, folder sums, cumulated percentages,
// the three summary lines, and the blink of an item's hands in the matrix while its tool tip shows.
class CHandStrengthPage : public wxPanel
{
  public:
    CHandStrengthPage(wxWindow* pParent, CHandRangeHost& host);

    // Builds the tree from the file, with the state a window of this kind last left it in.
    void LoadTree();
    // Keeps the tree's open folders and check boxes for the next window.
    void SaveTreeState() const;
    // The flop hit figures of the edited group's range.
    void UpdateHitStatistics();

    const CConditionTree& GetConditionTree() const { return m_conditionTree; }
    bool IsBlinking() const { return m_timerBlink.IsRunning(); }

  private:
    void OnConditionTreeToolTip(CMessageEvent& event);
    void OnBlinkTimer(wxTimerEvent& event);
    void StopBlink();
    // A hit line wider than the page takes the height of two lines and wraps.
    void FitHitLines();

    CHandRangeHost& m_host;
    CXHtmlTree* m_pTree = nullptr;
    CConditionTree m_conditionTree;
    CHandRangeBase m_rangeHighlight; // the hands that blink while a condition's tip shows
    wxTimer m_timerBlink;
    std::array<int, 3> m_anHitLineHeights{};
    bool m_bBlinkOn = false;
    bool m_bBuildingTree = false; // its check boxes are not handled meanwhile
};
