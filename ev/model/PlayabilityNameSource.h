#pragma once

#include <functional>
#include <string>

// Where condition texts find the name of a playability profile by its index. Unset until the owner of
// the profiles sets it. User-interface thread only.
using PlayabilityNameFn = std::function<std::string(int)>;

// Sets the source; an empty function unsets it.
void SetPlayabilityNameSource(PlayabilityNameFn fnName);

// The profile's name, or "" when no source is set or the index names no profile.
std::string GetPlayabilityName(int nIndex);
