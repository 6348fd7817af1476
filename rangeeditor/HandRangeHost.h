#pragma once

#include <string>

class CHandRangeBase;
class CHandRangeEditModel;
class CWindowContext;
class wxWindow;

// What the parts of the hand-range window (its pages and panels) ask of the window that holds them. The
// parts own their controls; the window owns the range state and keeps the other parts in step.
class CHandRangeHost
{
  public:
    // The INI section of the window and of its parts.
    static constexpr const char* kSection = "HandrangeDialog";

    // The window context the window was handed; its parts take the shared objects, the settings and the
    // services from it.
    virtual CWindowContext& Context() = 0;
    // The range state the parts edit and show.
    virtual CHandRangeEditModel& GetModel() = 0;
    // The window's controls follow the model after a part changed it.
    virtual void UpdateControls() = 0;
    // A part put a new range into the model: a new undo step; the band follows.
    virtual void RangeReplaced() = 0;
    // A new undo step when the range changed; the controls follow.
    virtual void TakeSnapshot() = 0;
    // The range's name in the headers.
    virtual void SetRangeName(const std::string& strName) = 0;
    // The matrix, the band, the controls and the texts follow a changed range.
    virtual void AfterRangeChange() = 0;
    // The matrix paints itself again; the range texts, the statistics follow the range.
    virtual void RedrawMatrix() = 0;
    virtual void UpdateRangeInfo() = 0;
    virtual void UpdateStatistics() = 0;
    // The owner of a modeless window, which passes group colours to every open range window; null for a
    // modal one.
    virtual wxWindow* GetOwnerToNotify() = 0;
    // One more sample of the range highlighter, when it is open.
    virtual void SampleHighlighter() = 0;
    // The model's suit filter follows the suit pop-up's ticks (none while it is closed).
    virtual void TakeSuitFilter() = 0;
    // The hands drawn highlighted over the matrix; null ends the highlight. The range outlives the call.
    virtual void HighlightHands(CHandRangeBase* pRange) = 0;

  protected:
    ~CHandRangeHost() = default;
};
