#pragma once

#include "ev/model/ConditionsEVANDList.h"
#include "ev/model/ConditionsEVEntry.h"

// Equality of conditions as the condition editors use it to find an equal line.
// Two entries are equal when kind and percentage are equal and then the fields of that kind: hand strength
// the sixteen values, equity the four bounds with the playability flag, profile and street, range text the
// texts (exact, case-sensitive), board texture the 32 flags; other kinds by kind and percentage alone.
bool operator==(const CConditionsEVEntry& a, const CConditionsEVEntry& b);
// Equal when both hold the same number of entries and the entries are equal pairwise in order.
bool operator==(const CConditionsEVANDList& a, const CConditionsEVANDList& b);
