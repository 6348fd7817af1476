#pragma once

#include <string>

class CEVTreeNode;

// The situation at a node as the main window's scenario text: the player to act's range, position and
// the node's equity board, then the range and position of every other seat with a range, each field
// followed by "|" ("AhAs|BU|Kd7c2h|QQ+,AKs|BB|"). Seats come from the node's records, 0 (UTG) to 9 (BB).
std::string BuildEVScenarioText(const CEVTreeNode& node);
