#pragma once

#include "common/CardText.h"
#include "core/range/HandRankingsSource.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// One combination hero can be dealt: two cards (card-text indices) and its weight in percent, 0-100.
struct TrainerHeroCombo
{
    RangeCard m_card1;
    RangeCard m_card2;
    double m_dWeight = 100.0;
};

// Hero's combinations of a range text: the range's combinations with their weights ("w:" prefixes hold
// for the following combinations too), in the range model's order. strKeyword is the all-hands keyword;
// the weights are read as the range text writes them with at most nDecimals decimals. An empty or
// unreadable text gives none. Percentage tokens are read with the ranking choice.
std::vector<TrainerHeroCombo> BuildHeroCombos(const std::string& strRange, const std::string& strKeyword,
                                              int nDecimals, const RankingChoice& ranking);

// The card slots of a question, in the order in which locks are tested.
enum TrainerCardSlot
{
    TRAINER_HERO1,
    TRAINER_HERO2,
    TRAINER_FLOP1,
    TRAINER_FLOP2,
    TRAINER_FLOP3,
    TRAINER_TURN,
    TRAINER_RIVER,
    TRAINER_SLOTS,
};

// The cards of one question, indexed by TrainerCardSlot.
struct TrainerDeal
{
    RangeCard m_aCards[TRAINER_SLOTS];
};

// The trainer's one random source: rand()-like values 0-32767 from a generator that a test can seed, so
// that dealing repeats.
class CTrainerRandom
{
  public:
    explicit CTrainerRandom(std::uint32_t nSeed = 1) : m_engine(nSeed) {}
    void Seed(std::uint32_t nSeed) { m_engine.seed(nSeed); }
    int Next() { return static_cast<int>(m_engine() & 0x7FFF); }

  private:
    std::mt19937 m_engine;
};

// Deals the questions of the equity trainer. Hero's cards come from hero's combinations: a combination
// at a random index, kept when rand % 100 does not exceed the integer part of its weight (a weight of 0
// passes one time in a hundred) and when neither card is a locked board card; a locked hero card stays
// and the other card comes from a random combination. The flop is dealt card by card around the locked
// cards until the flop filter accepts it; after kFlopAttempts refused flops hero gets new cards. Turn and
// river follow. Locked slots keep the cards the deal held.
//
// Dealing is bounded: after kMaxHeroDraws hero draws or kMaxFlopAttempts flops in all, Deal gives up.
class CTrainerDealer
{
  public:
    static constexpr int kFlopAttempts = 100000;
    static constexpr int kMaxHeroDraws = 200000;
    static constexpr int kMaxFlopAttempts = 2000000;

    // The filter gets the candidate flop in dealing order; an empty filter accepts every flop.
    using FlopFilter = std::function<bool(const RangeCard flop[3])>;

    // A new question into deal (locked slots are read from it and kept). False when there is no
    // combination or no deal was found within the bounds; deal is then unchanged.
    bool Deal(const std::vector<TrainerHeroCombo>& combos, const bool abLocked[TRAINER_SLOTS],
              const FlopFilter& fnFilter, TrainerDeal& deal);

    CTrainerRandom m_random;

  private:
    RangeCard RandomCard();
    bool DealHero(const std::vector<TrainerHeroCombo>& combos, const bool abLocked[TRAINER_SLOTS],
                  TrainerDeal& deal, int& nBudget);
    bool DealFlop(const bool abLocked[TRAINER_SLOTS], const FlopFilter& fnFilter, TrainerDeal& deal,
                  int& nBudget);
};

bool operator==(const RangeCard& a, const RangeCard& b);
