#pragma once

// Hand strength conditions as the hand strength panel builds them: made hand (7 two pair, 6 three of a
// kind, 8 one pair), "or better", no sub-options.
inline constexpr int kTwoPairOrBetter[16] = {7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr int kTripsOrBetter[16] = {6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr int kOnePairOrBetter[16] = {8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
