#pragma once

#include "app/model/ScenarioFile.h"

#include <string>

// The scenario text other windows hand to the main window (WM_TAKE_SCENARIO): fields each followed by
// "|": the first player's range and position name, the board (flop in characters 1-6, turn 7-8, river
// 9-10), then any number of further range and position pairs ("AhAs|BU|Kd7c2h|QQ+,AKs|BB|"). A position
// names its row ("UTG" row 0 ... "BB" row 9, six-handed "EP" and "MP" as rows 4 and 5); a pair whose
// position is no name, or that is not ended by "|", is dropped. A street is empty when the board field is
// shorter than its end. The dead cards stay empty.
ScenarioData ParseTakenScenario(const std::string& strText);
