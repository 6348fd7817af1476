#pragma once

#include "rangeeditor/model/StyledRun.h"

#include <string>

// The range text under the preflop matrix: items split at ","; a weight prefix ("50:") is bold and
// followed by one blank, everything else plain. "50:AKs,AQs,75:KK" reads "50: AKs,AQs,75: KK".
StyledText WeightedRangeRuns(const std::string& strText);
