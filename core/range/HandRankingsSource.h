#pragma once

// What range texts need of the hand rankings: the percentage tokens ("15%", "5-15%/KS") select the
// classes of a span of one ranking. Rankings are numbered 0 .. GetCount() - 1 in load order. Reading a
// text only reads the rankings, so texts may be read on any thread while nobody changes them.
class CHandRankingsSource
{
  public:
    virtual ~CHandRankingsSource() = default;

    // Number of rankings loaded; 0 when none is.
    virtual int GetCount() const = 0;
    // Position of the class (rankings grid index, core/cards/RangeEncoding.h) in the ranking: the percent
    // (0-100) of the 1326 combinations taken by the classes ranked before it. -1.0 for a bad index.
    virtual double GetClassPosition(int nRanking, int nGrid) const = 0;
};

// What the percentage tokens of a range text are read with, handed in by whoever reads the text. A choice
// without rankings (kNoRankings) reads none: every percentage token is invalid and selects nothing.
struct RankingChoice
{
    // The rankings; null when none are loaded. They outlive every read that is handed them.
    const CHandRankingsSource* m_pRankings = nullptr;
    // The ranking of a token without a code ("15%"), clamped to the loaded ones.
    int m_nDefaultRanking = 2;
    // Most decimals of the weight of a weighted token ("50:10%"): its classes are added at the weight
    // written with these decimals (the Decimals setting).
    int m_nWeightDecimals = 0;

    // Number of rankings loaded; 0 without rankings.
    int GetCount() const { return m_pRankings ? m_pRankings->GetCount() : 0; }
};

// For texts that cannot hold a percentage token: written by the program as classes or combinations, or
// already resolved (ResolvePercentageTokens) for readers that take no rankings.
inline constexpr RankingChoice kNoRankings{};
