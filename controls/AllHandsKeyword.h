#pragma once

#include <string>

// The all-hands keyword of range texts (string 5328 of the resources), "random" when the resources lack it.
std::string GetAllHandsKeyword();
