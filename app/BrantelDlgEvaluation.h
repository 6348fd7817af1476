#pragma once

#include "controls/CommandIds.h"

#include <functional>

class wxMenu;
class wxPoint;
class wxWindow;

// Shared pieces of the main dialog's evaluation, results, undo and control-state code.

// Menu commands of the evaluation-street menu.
enum BrantelDlgEvaluationCommand
{
    ID_EVALUATE_TO_FLOP = CommandId(40149),
    ID_EVALUATE_TO_TURN = CommandId(40150),
    ID_EVALUATE_TO_RIVER = CommandId(40152),
};

// Width of the strip at the left edge of the evaluate and copy buttons whose click opens their menu.
constexpr int kButtonMenuStrip = 14;
// Monte Carlo trial limit handed to the engine (0 enumerates).
constexpr int kMonteCarloTrials = 1431655000;

// Shows a popup menu at a point of the window and returns the chosen item's id, wxID_NONE when none was
// chosen. Tests replace it so that no menu blocks; an empty function restores the real menu.
using PopupMenuChooser = std::function<int(wxWindow* pWindow, wxMenu& menu, const wxPoint& pos)>;
void SetPopupMenuChooser(PopupMenuChooser chooser);
int ChoosePopupMenuCommand(wxWindow* pWindow, wxMenu& menu, const wxPoint& pos);

// True when the mouse pointer lies in the left strip of the button (screen coordinates).
bool IsPointerInButtonMenuStrip(const wxWindow* pButton);
