#pragma once

#include "core/cards/CardMask.h"
#include "core/cards/HandEvaluator.h"

#include <cstdio>
#include <type_traits>

// Calls f once for every set of nCards cards out of the 52 that are not in dead, in the standard order:
// the first card runs from card 51 down to 0, each further card from one below the previous card down to
// 0, dead cards skipped; the last card varies fastest. nCards = 0 gives one call with an empty set.
//
// f is called as f(CardMask dealt) or, when it accepts that, f(CardMask dealt, HandKey key) with key the
// sum of the dealt cards' CardKey. When f returns bool, false stops the enumeration.
//
// Returns false when stopped by f or when nCards lies outside 0-9 (then the standard message
// "ENUMERATE_N_CARDS: n-cards must be in range 0..9\n" goes to the standard error stream and nothing is
// enumerated); true otherwise.
template <class F> bool EnumerateCardSets(int nCards, CardMask dead, F&& f)
{
    if (nCards < 0 || nCards > 9) {
        std::fputs("ENUMERATE_N_CARDS: n-cards must be in range 0..9\n", stderr);
        return false;
    }
    constexpr bool bWithKey = std::is_invocable_v<F&, CardMask, HandKey>;
    auto call = [&](CardMask dealt, HandKey nKey) -> bool {
        if constexpr (bWithKey) {
            using R = std::invoke_result_t<F&, CardMask, HandKey>;
            if constexpr (std::is_same_v<R, bool>)
                return f(dealt, nKey);
            else
                return f(dealt, nKey), true;
        } else {
            using R = std::invoke_result_t<F&, CardMask>;
            if constexpr (std::is_same_v<R, bool>)
                return f(dealt);
            else
                return f(dealt), true;
        }
    };
    if (nCards == 0)
        return call(CardMask{}, 0);

    int anLive[kCardCount];
    int nLive = 0;
    for (int nCard = kCardCount - 1; nCard >= 0; --nCard) {
        if (!dead.Contains(nCard))
            anLive[nLive++] = nCard;
    }
    if (nLive < nCards)
        return true;

    // Positions into anLive, strictly increasing; masks and keys of the first d cards at level d.
    int anPos[10];
    CardMask aMasks[10];
    HandKey anKeys[10];
    aMasks[0] = CardMask{};
    anKeys[0] = 0;
    int nDepth = 0;
    anPos[0] = -1;
    for (;;) {
        // Advance the card at nDepth; when it has no room left for the cards after it, go up a level.
        const int nPos = ++anPos[nDepth];
        if (nPos > nLive - (nCards - nDepth)) {
            if (nDepth == 0)
                return true;
            --nDepth;
            continue;
        }
        const int nCard = anLive[nPos];
        aMasks[nDepth + 1] = aMasks[nDepth] | CardMaskOf(nCard);
        anKeys[nDepth + 1] = anKeys[nDepth] + CardKey(nCard);
        if (nDepth + 1 == nCards) {
            if (!call(aMasks[nCards], anKeys[nCards]))
                return false;
        } else {
            ++nDepth;
            anPos[nDepth] = nPos;
        }
    }
}
