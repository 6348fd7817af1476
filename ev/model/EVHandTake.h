#pragma once

#include "ev/model/EVHand.h"

#include <string>

class CEVTreeData;

// The hand's refusal, or empty when it is taken: FindHandFault, then the hand built into a scratch tree
// with the settings of like (CEVTreeEditor::TakeHand: every line checked, the hand played to its end), the
// game the set-up dialogs take, and the tree saved and read again as opening a file reads it: the reader's
// own checks (board cards, seats, amounts), its repairs and the game's figures leave it unchanged. like is
// not changed. User-interface thread only.
std::string CheckHandTake(const EVHand& hand, const CEVTreeData& like);
