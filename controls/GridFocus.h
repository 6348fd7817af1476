#pragma once

#include <functional>

class wxWindow;

// Keyboard moves over a grid of sibling controls (the cards of the card picker, the cells of a hand
// matrix). pIsMember tells the grid's controls among pFrom's siblings.

// The nearest shown member that takes the keyboard focus in the direction (nDx, nDy) (one of them -1 or
// 1, the other 0) within pFrom's row or column; null at the grid's edge.
wxWindow* FindGridNeighbour(wxWindow* pFrom, int nDx, int nDy,
                            const std::function<bool(wxWindow*)>& fnIsMember);

// Moves the focus out of the grid to the control after its last member (bForward) or before its first one,
// as Tab and Shift+Tab do: the grid is one stop of the window's tab order.
void LeaveGrid(wxWindow* pFrom, bool bForward, const std::function<bool(wxWindow*)>& fnIsMember);

// Repaints the window whenever it takes or loses the focus (the focus frame of a drawn control).
void RepaintOnFocusChange(wxWindow* pWindow);
