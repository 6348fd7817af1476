#pragma once

class wxWindow;

// The mouse wheel over a drop-down list the user has not focused scrolls the page the list stands on
// instead of changing its choice: a page scrolled by the wheel would otherwise change every list that
// passes under the pointer. Over a focused list the wheel changes the choice as before. Where no page
// around the list can scroll, the wheel does nothing there.
void ScrollPageByWheelUnlessFocused(wxWindow* pList);
