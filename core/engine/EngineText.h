#pragma once

#include <string>

// Text helpers of the engine's routines.

// The board text as far as the street deals: blanks and commas removed, then street 0 keeps the first six
// letters (the flop), street 1 the first eight (flop and turn), any other street everything.
std::string KeepStreetBoard(const std::string& strBoard, int nStreet);
