#pragma once

#include "sharedobjects/WindowContext.h"

#include <wx/dialog.h>
#include <wx/timer.h>

class wxCheckBox;
class wxGauge;
class wxSlider;

// "Range highlighter": a small modeless pop-up of a range editor that asks its owner for a fresh
// weighted sample of the range, at a chosen pace (a slider from "slow", a sample every 10 s, to "fast",
// every 0.5 s; a 20 ms timer counts and a bar shows the time to the next sample) or, in one-click mode,
// at each click of "&Show next weighted range". The owner receives WM_HIGHLIGHTER_TICK (posted) for each
// sample and WM_HIGHLIGHTER_CLOSED when "Stop && &Close", Escape or the close box end it; the owner then
// destroys it. The pace and the mode are kept in section "RangeHighlighter".
class CRangeHighlighterDialog : public wxDialog
{
  public:
    enum
    {
        IDC_HL_SLIDER = 1404,
        IDC_HL_PROGRESS = 1460,
        IDC_HL_ONE_CLICK = 1517,
        IDC_HL_SLOW = 1518,
        IDC_HL_FAST = 1519,
        IDC_HL_NEXT = 1320,
        IDC_HL_STOP = 2,
    };

    CRangeHighlighterDialog(wxWindow* pOwner, CWindowContext& context);

    // Wanted horizontal centre and top in screen pixels (-1: not placed), set before CreateModeless.
    int m_nPosX = -1;
    int m_nPosY = -1;
    // Pace in half seconds (1-20): a sample every m_nSpeed x 500 ms.
    int m_nSpeed = 1;
    int m_nElapsed = 0; // milliseconds counted since the last sample, in 20 ms steps

    // Creates the window (not shown): settings read, placed under the wanted point and pulled back onto
    // the virtual screen.
    bool CreateModeless();

  private:
    CWindowContext& m_context;
    void ApplyOneClickMode();
    void OnTimer(wxTimerEvent& event);
    void OnSliderReleased(wxScrollEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void Finish();

    wxWindow* m_pOwner;
    wxSlider* m_pSlider = nullptr;
    wxGauge* m_pProgress = nullptr;
    wxCheckBox* m_pOneClick = nullptr;
    wxTimer m_timer;
    bool m_bFinished = false;
};
