#pragma once

// Windows of the gallery in the states a player meets beyond their first look: the equity trainer's
// question page, the heat map with its cells calculated and with part of its range chosen, the range window's
// grouping options with their statistics, the hand-history window listing hands with their real numbers, and
// the EV window with a tree of actions. The gallery checks each as it checks the windows as they open.
#include "tests/gui/windows/WindowTable.h"

#include <string>
#include <vector>

const std::vector<GalleryWindow>& GalleryStates();

// The entry of that name in the gallery's table or among these states; null when there is none.
const GalleryWindow* FindGalleryWindow(const std::string& strName);
