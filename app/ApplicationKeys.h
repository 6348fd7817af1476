#pragma once

#include <wx/eventfilter.h>

class wxKeyEvent;

// The application-wide keys, seen before any window handles them (an event filter of the whole program,
// installed by the main frame for its lifetime):
// - Ctrl+F5 with both the left and the right Ctrl key down asks whether to delete all settings; Yes empties
//   the history, deletes Brantel.ini, locks the settings store against every further write and closes the
//   main window. The key is consumed on Yes.
// - Ctrl+F4 with both Ctrl keys down posts WM_OPEN_EV_WINDOW to the main dialog.
// - Ctrl (either) with a digit posts the command of that row's "Hand range selection" button to the main
//   dialog: 1260 + digit ('0' = 10), plus 4 in the short-handed layout; the key goes on as usual.
// Both Ctrl keys are told apart by their raw key codes; the state is forgotten at any key event without
// Ctrl.
class CApplicationKeys : public wxEventFilter
{
  public:
    CApplicationKeys();
    ~CApplicationKeys() override;

    int FilterEvent(wxEvent& event) override;

    // The key handling on its own (tests drive it with synthetic events). True when the key was consumed.
    bool HandleKey(const wxKeyEvent& event);

    bool IsLeftControlDown() const { return m_bLeftControl; }
    bool IsRightControlDown() const { return m_bRightControl; }

    // The raw key codes of the two Ctrl keys (X keysyms).
    static constexpr unsigned kRawLeftControl = 0xFFE3;
    static constexpr unsigned kRawRightControl = 0xFFE4;

  private:
    void DeleteAllSettings();

    bool m_bLeftControl = false;
    bool m_bRightControl = false;
};
