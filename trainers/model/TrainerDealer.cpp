/*
 * Deals random poker questions: hero's two cards from a weighted list, a flop that passes the
 * caller's filter, then turn and river. BuildHeroCombos makes that list from a range text. Deal
 * works on a copy of the caller's cards and repeats DealHero and DealFlop until both succeed;
 * their budgets run on across the rounds, so a filter that refuses everything still ends the
 * search. The random draws all come from m_random, so changing their number or order changes what
 * a seed deals.
 */
#include "trainers/model/TrainerDealer.h"

#include "common/Formatting.h"
#include "core/range/HandRangeBase.h"

#include <algorithm>
#include <initializer_list>

namespace {
// Null entries are skipped, which lets callers list a slot that counts only while it is locked.
bool EqualsAny(const RangeCard& card, std::initializer_list<const RangeCard*> others)
{
    return std::any_of(others.begin(), others.end(),
                       [&](const RangeCard* pOther) { return pOther && card == *pOther; });
}

std::string TrimBlanks(const std::string& strText)
{
    const size_t nFirst = strText.find_first_not_of(' ');
    if (nFirst == std::string::npos)
        return std::string();
    return strText.substr(nFirst, strText.find_last_not_of(' ') - nFirst + 1);
}
} // namespace

bool operator==(const RangeCard& a, const RangeCard& b)
{
    return a.m_nRank == b.m_nRank && a.m_nSuit == b.m_nSuit;
}

std::vector<TrainerHeroCombo> BuildHeroCombos(const std::string& strRange, const std::string& strKeyword,
                                              int nDecimals, const RankingChoice& ranking)
{
    std::vector<TrainerHeroCombo> combos;
    if (strRange.empty())
        return combos;
    CHandRangeBase range;
    range.m_strKeyword = strKeyword;
    range.SetText(strRange, ranking);
    const std::string strCombos = range.GetText(3, nDecimals);
    // Declared outside the loop so that a weight prefix on one token carries on to the tokens
    // after it.
    double dWeight = 100.0;
    size_t nStart = 0;
    while (nStart <= strCombos.size()) {
        size_t nEnd = strCombos.find(',', nStart);
        if (nEnd == std::string::npos)
            nEnd = strCombos.size();
        std::string strToken = TrimBlanks(strCombos.substr(nStart, nEnd - nStart));
        // Moved on before the validity test, so a skipped token cannot be read again.
        nStart = nEnd + 1;
        SplitWeightPrefix(strToken, dWeight);
        if (!IsValidHandText(strToken))
            continue;
        TrainerHeroCombo combo;
        // Two characters make a card: "AhKd" splits into "Ah" and "Kd".
        ParseCardText(strToken.substr(0, 2), combo.m_card1.m_nRank, combo.m_card1.m_nSuit);
        ParseCardText(strToken.substr(2), combo.m_card2.m_nRank, combo.m_card2.m_nSuit);
        combo.m_dWeight = dWeight;
        combos.push_back(combo);
    }
    return combos;
}

RangeCard CTrainerDealer::RandomCard()
{
    RangeCard card;
    card.m_nRank = m_random.Next() % 13;
    card.m_nSuit = m_random.Next() % 4;
    return card;
}

bool CTrainerDealer::Deal(const std::vector<TrainerHeroCombo>& combos, const bool abLocked[TRAINER_SLOTS],
                          const FlopFilter& fnFilter, TrainerDeal& deal)
{
    if (combos.empty())
        return false;
    // The copy carries the locked cards in and leaves the caller's deal untouched when a search
    // fails.
    TrainerDeal next = deal;
    int nHeroBudget = kMaxHeroDraws;
    int nFlopBudget = kMaxFlopAttempts;
    for (;;) {
        if (!DealHero(combos, abLocked, next, nHeroBudget))
            return false;
        if (DealFlop(abLocked, fnFilter, next, nFlopBudget))
            break;
        // With budget left, the flop search only ran out of tries for this hand, so the loop draws
        // new hero cards. The limits allow 2000000 / 100000 = 20 such hands.
        if (nFlopBudget <= 0)
            return false;
    }
    RangeCard* c = next.m_aCards;
    const bool bRiverLocked = abLocked[TRAINER_RIVER];
    // An unlocked river still holds the card of an earlier question, so it must not block the
    // turn. The river is drawn afterwards and avoids the turn itself.
    if (!abLocked[TRAINER_TURN])
        do
            c[TRAINER_TURN] = RandomCard();
        while (EqualsAny(c[TRAINER_TURN], {&c[0], &c[1], &c[2], &c[3], &c[4]}) ||
               (bRiverLocked && c[TRAINER_TURN] == c[TRAINER_RIVER]));
    if (!bRiverLocked)
        do
            c[TRAINER_RIVER] = RandomCard();
        while (EqualsAny(c[TRAINER_RIVER], {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5]}));
    deal = next;
    return true;
}

bool CTrainerDealer::DealHero(const std::vector<TrainerHeroCombo>& combos, const bool abLocked[TRAINER_SLOTS],
                              TrainerDeal& deal, int& nBudget)
{
    RangeCard* c = deal.m_aCards;
    // Null for an unlocked slot, whose card is left from an earlier question and must not rule
    // anything out.
    auto locked = [&](int nSlot) -> const RangeCard* { return abLocked[nSlot] ? &c[nSlot] : nullptr; };
    const int nCount = static_cast<int>(combos.size());
    double dWeight = 100.0;
    // Each draw costs one from the budget, including those refused below.
    while (nBudget-- > 0) {
        const TrainerHeroCombo& combo = combos[static_cast<size_t>(m_random.Next() % nCount)];
        // With both hero cards locked no branch applies: dWeight stays 100, which no roll exceeds,
        // and only a clash with a locked board card can refuse the draw.
        if (!abLocked[TRAINER_HERO1] && !abLocked[TRAINER_HERO2]) {
            c[TRAINER_HERO1] = combo.m_card1;
            c[TRAINER_HERO2] = combo.m_card2;
            dWeight = combo.m_dWeight;
        } else if (!abLocked[TRAINER_HERO1]) {
            // Just the first card of the combination is used here, so it must differ from the
            // locked second card.
            if (combo.m_card1 == c[TRAINER_HERO2])
                continue;
            c[TRAINER_HERO1] = combo.m_card1;
            dWeight = combo.m_dWeight;
        } else if (!abLocked[TRAINER_HERO2]) {
            if (combo.m_card2 == c[TRAINER_HERO1])
                continue;
            c[TRAINER_HERO2] = combo.m_card2;
            dWeight = combo.m_dWeight;
        }
        const std::initializer_list<const RangeCard*> board = {locked(TRAINER_FLOP1), locked(TRAINER_FLOP2),
                                                               locked(TRAINER_FLOP3), locked(TRAINER_TURN),
                                                               locked(TRAINER_RIVER)};
        if (EqualsAny(c[TRAINER_HERO1], board) || EqualsAny(c[TRAINER_HERO2], board))
            continue;
        // The cast cuts the fraction: a weight of 2.75 counts as 2, and the rolls 0, 1 and 2 pass.
        if (m_random.Next() % 100 > static_cast<int>(dWeight))
            continue;
        return true;
    }
    return false;
}

bool CTrainerDealer::DealFlop(const bool abLocked[TRAINER_SLOTS], const FlopFilter& fnFilter,
                              TrainerDeal& deal, int& nBudget)
{
    RangeCard* c = deal.m_aCards;
    auto locked = [&](int nSlot) -> const RangeCard* { return abLocked[nSlot] ? &c[nSlot] : nullptr; };
    const RangeCard* pHero1 = &c[TRAINER_HERO1];
    const RangeCard* pHero2 = &c[TRAINER_HERO2];
    // The count has no step here because only a complete flop uses up an attempt and budget.
    for (int nAttempt = 0; nAttempt < kFlopAttempts && nBudget > 0;) {
        if (!abLocked[TRAINER_FLOP1]) {
            do
                c[TRAINER_FLOP1] = RandomCard();
            while (EqualsAny(c[TRAINER_FLOP1], {pHero1, pHero2}));
            // A card that a later locked slot holds: this attempt does not count.
            if (EqualsAny(c[TRAINER_FLOP1], {locked(TRAINER_FLOP2), locked(TRAINER_FLOP3),
                                             locked(TRAINER_TURN), locked(TRAINER_RIVER)}))
                continue;
        }
        // The third flop card counts only if locked; otherwise it is replaced below, where it
        // avoids this one.
        if (!abLocked[TRAINER_FLOP2])
            do
                c[TRAINER_FLOP2] = RandomCard();
            while (EqualsAny(c[TRAINER_FLOP2], {pHero1, pHero2, &c[TRAINER_FLOP1], locked(TRAINER_FLOP3),
                                                locked(TRAINER_TURN), locked(TRAINER_RIVER)}));
        if (!abLocked[TRAINER_FLOP3])
            do
                c[TRAINER_FLOP3] = RandomCard();
            while (EqualsAny(c[TRAINER_FLOP3], {pHero1, pHero2, &c[TRAINER_FLOP1], &c[TRAINER_FLOP2],
                                                locked(TRAINER_TURN), locked(TRAINER_RIVER)}));
        ++nAttempt;
        --nBudget;
        // The filter reads three cards from this pointer, so the flop slots must stay adjacent and
        // in order in the enum. The empty test comes first because calling an empty std::function
        // throws.
        if (!fnFilter || fnFilter(&c[TRAINER_FLOP1]))
            return true;
    }
    return false;
}
