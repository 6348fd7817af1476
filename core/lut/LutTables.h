#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The lookup-table evaluator's two state machines and its binomial table.
//
// Ranks are 1..13 (1 = deuce ... 13 = ace); the rank value of rank r is r + 1. A LutHandValue is an unsigned
// 32-bit hand value, larger = stronger: category (0 high card ... 8 straight flush) in bits 24-27, the
// higher pair of two pair in bits 20-23, the main rank value in bits 16-19, kicker ranks as bits r - 1 in
// bits 0-12.
//
// Both tables are flat blocks of 32-bit slots. A state is the position (in slots) of its slot 0; slot i of
// state s is block[s + i]; the root is state 0. A transition slot holds the position of the next state.
//
// "LUT Ranks": a state at level k (0..6) stands for a multiset of k ranks, at most four of a rank, whatever
// the order the ranks came in. Slots 1..13 lead to level k + 1, except at level 6, where slot r is the
// LutHandValue of the seven ranks. Level 5: slot 0 the value of the five ranks; for five distinct ranks
// slot 14 their value as one suit. Level 6: slot 0 the best value of five of the six ranks; for six
// distinct ranks slot 14 their value as one suit and slot 14 + r the value as one suit of the six ranks and
// rank r (0 when r is among them). A fifth card of a rank leads to sinks whose values are 0.
//
// "LUT Suits Evals": a state at level k (0..5) stands for a set of k distinct ranks; a rank already in the
// set leads to a sink. Slots 1..13 lead to level k + 1 (levels 0..4). Levels 3 and 4 carry a flush cache in
// slots 14..17 (value, renumbered suits 1..4) and 18..21 (entry), level 5 in slots 1..4 (value) and 5..8
// (entry); the build leaves them 0 and every showdown evaluation rewrites them.

using LutHandValue = uint32_t;

constexpr std::size_t kLutRanksBytes = 1601040;
constexpr std::size_t kLutSuitsEvalsBytes = 130308;

// Blocks allocated with the C allocator; never null (a failed allocation ends the process through
// LutFatalError). Release them with FreeLut.
uint32_t* AllocLutRanks();
uint32_t* AllocLutSuitsEvals();
void FreeLut(uint32_t* pBlock);

// Fill a block from AllocLutRanks / AllocLutSuitsEvals, one level after the other. Return 1.
int BuildLutRanks(uint32_t* pBlock);
int BuildLutSuitsEvals(uint32_t* pBlock);

// File of the program folder holding the "LUT Ranks" block, which the build writes so that programs map it
// instead of building it.
constexpr const char* kLutRanksFile = "LutRanks.bin";

// The file's bytes for a block built by BuildLutRanks: a page with a header (format and block size), then
// the block.
std::string SaveLutRanks(const uint32_t* pBlock);

// The block of a file made by SaveLutRanks, mapped read-only (its pages are read when first used); null
// when the file is missing, differs from its folder's list or does not hold a block of this layout, or,
// when the list does not name it, holds another block than BuildLutRanks builds. Release
// it with UnmapLutRanks.
const uint32_t* MapLutRanksFile(const std::string& strPath);
void UnmapLutRanks(const uint32_t* pBlock);

// The block of the program folder's file, mapped on the first call for the life of the process; null when
// the file is missing or does not fit. Thread-safe.
const uint32_t* GetMappedLutRanks();

// C(n, k) for 0 <= n <= 52 and 0 <= k <= 9 (0 when n < k); the arguments are not checked.
int64_t Binomial(int n, int k);

// Writes "FATAL ERROR: <message>" to the standard error stream and ends the process with status -1.
[[noreturn]] void LutFatalError(const char* pszMessage);
