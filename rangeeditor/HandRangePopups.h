#pragma once

#include "rangeeditor/model/HandRangeEditModel.h"

class CDialogRandom;
class CHandRangeHost;
class CHandRangeMatrix;
class CMessageEvent;
class CRangeHighlighterDialog;
class CSuitsDialogWindow;
class wxCommandEvent;
class wxWindow;

// The two pop-ups of the hand-range window. The suit pop-up, opened and closed by "&Suits" (and the key
// S): while it is open a paint takes only the ticked suit pairs. The range highlighter under "&Timer":
// while it is open the matrix shows weighted samples of the edited group. Both stay beside their buttons
// while the window moves and hide while it is minimised; the window destroys them with itself.
class CHandRangePopups
{
  public:
    // The random source is the window's, shared with its other samplings.
    CHandRangePopups(wxWindow* pWindow, CHandRangeHost& host, CHandRangeMatrix& matrix,
                     CDialogRandom& random);

    // Opens the suit pop-up, or closes it when open.
    void ToggleSuits();
    // The model's suit filter follows the pop-up's ticks (none while it is closed).
    void TakeSuitFilter();
    // One more sample of the highlighter, when it is open.
    void SampleHighlighter();
    bool IsHighlighterOpen() const { return m_pRangeHighlighter != nullptr; }

    CSuitsDialogWindow* GetSuitsPopup() const { return m_pSuitsPopup; }
    CRangeHighlighterDialog* GetRangeHighlighter() const { return m_pRangeHighlighter; }

  private:
    void OnSuitsPopupClosed(CMessageEvent& event);
    void PlacePopups();
    void OnRangeHighlighter(wxCommandEvent& event);
    void OnHighlighterClosed(CMessageEvent& event);

    wxWindow* m_pWindow;
    CHandRangeHost& m_host;
    CHandRangeEditModel& m_model;
    CHandRangeMatrix& m_matrix;
    CDialogRandom& m_random;
    CSuitsDialogWindow* m_pSuitsPopup = nullptr;
    CRangeHighlighterDialog* m_pRangeHighlighter = nullptr;
    SuitPairSet m_suitFilter; // the pop-up's ticks as the painting reads them
};
