#pragma once

// The letters of the range-model card encoding: rank letters in rank-index order (0 = ace ... 12 =
// deuce), suit letters in suit-index order (0 = diamonds, 1 = hearts, 2 = spades, 3 = clubs).
inline constexpr char kRangeRankLetters[] = "AKQJT98765432";
inline constexpr char kRangeSuitLetters[] = "dhsc";
