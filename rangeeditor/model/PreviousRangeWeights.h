#pragma once

#include "rangeeditor/model/SelectionProgress.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CHandRangeEditModel;
class CPlayabilities;

// Draws a 32-bit random number (the range dialog's own generator by default).
using RandomSource = std::function<std::uint32_t()>;

// Passes of the Monte Carlo weights between two refreshes of the range.
constexpr int kPreviousWeightsRefreshPasses = 200000;

// The weights command can run: the player sits in slot 1-9, an earlier slot holds a range and the entire
// range holds a combination.
bool CanCalculateWeightsFromPreviousRanges(int nPlayer, const std::array<std::string, 10>& others,
                                           bool bEntireRangeHasCombos);

// The texts of the earlier slots 0 .. nPlayer - 1 that are not empty, in slot order.
std::vector<std::string> CollectEarlierRanges(const std::array<std::string, 10>& others, int nPlayer);

// The entire range's weights become the share of each hand class that the earlier players' cards leave
// free, given their ranges. Group 0 only; the other groups are cut to it as usual.
//
// One earlier range (with combinations): exactly. Each hero combination H of the entire range against
// every combination V of the earlier range, weighted by V's class weight / 100; a class's share is the
// weight of the V sharing no card with H over all. A class whose hands are always blocked is removed
// (weight 0); the others get their average weight times the share.
//
// Several: Monte Carlo, weights ignored. Each pass draws one combination from every earlier range (an
// earlier range without combinations is skipped) and one H from the entire range, rejecting passes whose
// earlier combinations collide. Every kPreviousWeightsRefreshPasses passes the classes are refreshed
// (share of H drawn and not blocked: 0 removes the class, never drawn gives 100, else the share + 0.5, at
// most 100, on the class's selected combinations) and pProgress->Refresh() is asked whether to stop
// (null: stop after the first refresh).
void CalculateWeightsFromPreviousRanges(CHandRangeEditModel& model,
                                        const std::vector<std::string>& earlierRanges,
                                        const RandomSource& fnRandom, ISelectionProgress* pProgress);

// The profile's correction on the weight of every combination of the entire range (selected or not): w x f
// / 100 (percentage profile) or w + f, limited to 0-100. An index outside the profiles changes no weight;
// the entire range's text is rewritten in both cases.
void AssignPlayabilityToRange(CHandRangeEditModel& model, const CPlayabilities& profiles, int nProfile);
