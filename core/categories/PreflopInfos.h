#pragma once

#include "core/categories/FlopHitCodes.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

// The flop-hit sets of Preflop.bin: for every hand class (a, b) and each of the 48 flop-hit categories
// (CategoryCodeToIndex) the set of flops on which the class falls into the category, as a block of
// kPreflopBlockBytes bytes holding one bit per flop (layout in FlopHitCodes.h). Only unions and counts of
// the bits of one class carry meaning; which flop a bit stands for belongs to the file.
//
// Hand class (a, b) uses range-model ranks (0 = A ... 12 = 2): a = b a pair, a > b suited, a < b offsuit.
//
// Loaded on the first call of IsLoaded, GetBitset or HasConsistentFlopSets (the file is large and its check
// reads all of it, so a program that never asks for flop sets does not pay for them), read-only afterwards.
// Used on the user-interface thread.
class CPreflopInfos
{
  public:
    // Preflop.bin from the program folder.
    CPreflopInfos();
    // The file at that path (tests).
    explicit CPreflopInfos(const std::string& strPath);
    ~CPreflopInfos();
    CPreflopInfos(const CPreflopInfos&) = delete;
    CPreflopInfos& operator=(const CPreflopInfos&) = delete;

    // 1 after a complete load, 0 after any failure. A failure is reported once through ReportUserMessage,
    // naming the file with its folder and that the flop-hit statistics are not available: "Not enough
    // memory for Preflop-Infos ...", "Can't open <path>. ...", "Can't read Preflop-Infos from <path>. ..."
    // (the file holds fewer than kPreflopFileBytes bytes), or that the file is damaged
    // (HasConsistentFlopSets fails); there is no retry. A file that differs from the program
    // folder's list is not read and not reported here (the start-up check tells it).
    int IsLoaded() const;

    // The kPreflopBlockBytes bytes of block (a, b, k); null when a or b is above 12, k above 47 or the
    // table could not be allocated. After a failed load the blocks may hold part of the file: test
    // IsLoaded first.
    const std::uint8_t* GetBitset(unsigned a, unsigned b, unsigned k) const;

    // True when the blocks hold what the data guarantees: the bit count of every set equals its entry of
    // the built-in count table g_aFlopCategoryCounts (0 for category 39, which holds no entry) and the
    // spare bits after the last flop are 0.
    bool HasConsistentFlopSets() const;

  private:
    // Loads the file once.
    void EnsureLoaded() const;
    void Load();
    const std::uint8_t* Block(unsigned a, unsigned b, unsigned k) const;
    bool CheckFlopSets() const;

    std::string m_strPath;
    mutable std::once_flag m_loaded;
    std::unique_ptr<std::uint8_t[]> m_hFlopSets; // kPreflopBlockCount blocks in file order
    int m_bLoaded = 0;
};
