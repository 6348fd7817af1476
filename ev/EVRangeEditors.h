#pragma once

#include "ev/model/ConditionsEVORList.h"
#include "ev/model/EVTreeAction.h"

#include <wx/gdicmn.h>

#include <functional>
#include <string>

class wxWindow;

// The two range editors of decision-tree actions, reached through hooks so that the EV view does not
// depend on the editors' windows: the editors' library installs them at start-up. Without an editor a
// click on a range or condition line opens nothing.

// What the view hands to the preflop range editor of one action, and reads back on OK.
class CWindowContext;
struct EVPreflopRangeRequest
{
    wxWindow* pParent = nullptr;
    // The window context the editor is handed (the EV window's); never null in a request the EV window makes.
    CWindowContext* pContext = nullptr;
    std::string strRange;       // in: the action's range text; out: the edited text
    std::string strParentRange; // the hands the acting seat still holds for this action
    int nPlayer = 0;            // the seat to act, 0-9
    wxPoint ptPos;              // screen point: right and bottom edge of the action's range line
};

// What the view hands to the postflop condition editor of one action, and reads back on OK.
struct EVPostflopRangeRequest
{
    wxWindow* pParent = nullptr;
    // The window context the editor is handed (the EV window's); never null in a request the EV window makes.
    CWindowContext* pContext = nullptr;
    CConditionsEVORList conditions;        // in: a copy of the action's list; out: the edited list
    int nSelectedCondition = 0;            // the clicked line (AND list)
    int nPlayer = 0;                       // the seat to act, 0-9
    std::string astrOtherRanges[kEVSeats]; // per seat, the first line of its latest action on the path
    wxPoint ptPos;                         // screen point: right and bottom edge of the first line
};

// An editor runs modally and returns true for OK (the request then holds the result).
using EVPreflopRangeEditor = std::function<bool(EVPreflopRangeRequest&)>;
using EVPostflopRangeEditor = std::function<bool(EVPostflopRangeRequest&)>;

// Installs an editor (an empty function removes it); returns the one installed before.
EVPreflopRangeEditor SetEVPreflopRangeEditor(EVPreflopRangeEditor fnEditor);
EVPostflopRangeEditor SetEVPostflopRangeEditor(EVPostflopRangeEditor fnEditor);
const EVPreflopRangeEditor& GetEVPreflopRangeEditor();
const EVPostflopRangeEditor& GetEVPostflopRangeEditor();
