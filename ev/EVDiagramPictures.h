#pragma once

#include <wx/gdicmn.h>

class CEVTreeData;
class CFontContainer;
class CEVTreeNode;
class wxDC;

// The pictures of the EV diagram, drawn by the program where no resource file provides them. Each is a
// strip whose lower half is its mask (black where the picture shows), as DrawStripBitmap takes it:
//   4350 / 4373   arrow head, blue / orange (6 x 11)
//   4357 / 4369   folded / automatically folded end node: a waste bin (25 x 25)
//   4359          showdown end node: a chequered flag (25 x 25)
//   4355          card back (20 x 27)
// Registering is done once.
void RegisterEVDiagramPictures();

// The colour families of the shaded arrows.
enum EVArrowFamily
{
    EV_ARROW_BLUE = 0,
    EV_ARROW_GREY = 1,
    EV_ARROW_ORANGE = 2,
};

// The five lines of an arrow's body from xStart to xEnd (exclusive) around y: y - 2 and y + 2 in the
// family's outer shade, y - 1, y and y + 1 in its three inner shades.
void DrawArrowBody(wxDC& dc, int xStart, int xEnd, int y, int nFamily);
// The same body upright: from yTop to yBottom (exclusive), x to x + 4.
void DrawArrowConnector(wxDC& dc, int x, int yTop, int yBottom, int nFamily);
// The head at the body's end: (xEnd, y - 5) to (xEnd + 6, y + 6), orange while the pointer is on it.
void DrawArrowHead(wxDC& dc, int xEnd, int y, bool bHot);

// The picture of an end node (folded, showdown, automatic fold; the bin when both fold and showdown are
// set) as a square of 25 zoomed units at the left edge of the player box, centred on it upright.
// Returns the square; nothing is drawn for a node that is no end node (an empty rectangle).
wxRect DrawEndNodePicture(wxDC& dc, const CEVTreeData& tree, const CEVTreeNode& node, const wxRect& rcPlayer);

// A board card of 20 x 27 at (x, y): face up when rank (0 = ace ... 12 = deuce) and suit (0 = diamonds,
// 1 = hearts, 2 = spades, 3 = clubs) are both valid (in fonts of the cache), else the card back.
void DrawBoardCard(wxDC& dc, CFontContainer& fonts, int nRank, int nSuit, int x, int y);

// The game header at ptTopLeft: the labels right-aligned in 110 pixels (wider when they need it), the values
// in bold red beside them, in Arial of 14 pixels.
void DrawGameHeader(wxDC& dc, const CEVTreeData& tree, const wxPoint& ptTopLeft);

// In tournament mode, the block of stacks and prizes stacked upward from nBottom at nLeft; returns its
// top (nBottom when nothing is drawn).
int DrawTournamentBlock(wxDC& dc, const CEVTreeData& tree, int nLeft, int nBottom);
// Its width and height as DrawTournamentBlock writes it; (0, 0) in a cash game.
wxSize MeasureTournamentBlock(wxDC& dc, const CEVTreeData& tree);
