#pragma once

// The layout check of the window gallery: finds, in a shown top-level window, texts that do not fit the
// room their control gives them, controls that stand over each other or over their parent's edge, and a
// window that does not lie inside the work area of its screen.
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class wxDC;
class wxWindow;

// What a window may do on purpose.
struct LayoutAllowance
{
    // Sibling controls (by id) that stand over each other on purpose, in either order.
    std::vector<std::pair<int, int>> overlaps;
    // Controls (by id) drawn as a background behind the sibling controls that lie wholly inside it, as a
    // group box holds its controls.
    std::vector<int> backgrounds;
    // Lists (by id) whose columns may be wider than the list: it scrolls sideways.
    std::vector<int> sidewaysLists;
    // Controls (by id) whose texts are not checked: known to be cut and mended elsewhere.
    std::vector<int> cutTexts;
};

// One line per fault, each naming the control by class, id and text; empty when the window is whole.
std::vector<std::string> FindLayoutFaults(wxWindow* pWindow, const LayoutAllowance& allowance = {});

// The faults one per indented line, for a failure message.
std::string JoinLayoutFaults(const std::vector<std::string>& faults);

// Runs the window's drawing routine on a picture of its size and checks every text it draws as the gallery
// checks owner-drawn controls: inside the window and its clipping box, tall enough to read, clear of the
// other texts and of small pictures. One line per fault.
std::vector<std::string> FindDrawnTextFaults(wxWindow* pWindow,
                                             const std::function<void(wxDC&, const wxRect&)>& fnDraw);

// The height in pixels of the figures and capitals of the font as they are drawn (ink darker than mid-grey
// on white).
int FigureInkHeight(const wxFont& font);

// A text or a picture a drawing routine drew, with its box in the drawing's pixels.
struct DrawnItem
{
    std::string strText; // empty for a picture
    wxRect rc;
};

// Runs the drawing routine on a picture of the size, the font set first, and records what it draws.
std::vector<DrawnItem> RecordDrawing(const wxFont& font, const wxSize& size,
                                     const std::function<void(wxDC&, const wxRect&)>& fnDraw);
