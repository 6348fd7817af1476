#pragma once

#include <string>

// What range texts need of the hand rankings: the percentage tokens ("15%", "5-15%/KS") select the
// classes of a span of one ranking. The application registers its rankings object with
// SetHandRankingsSource; until it does, no rankings are loaded and those tokens are invalid.
//
// Rankings are numbered 0 .. GetCount() - 1 in load order. The source is shared and unlocked: read
// texts with percentage tokens on one thread only.
class CHandRankingsSource
{
  public:
    virtual ~CHandRankingsSource() = default;

    // Number of rankings loaded; 0 when none is.
    virtual int GetCount() const = 0;

    // The ranking chosen in the hand-range dialog (the setting), not yet clamped to the loaded ones.
    virtual int GetDialogRanking() const = 0;

    // Makes nRanking the current ranking and marks, in the selection grid, every class whose position
    // in that ranking (percent of the 1326 combinations ranked before it, 0-100) lies from dFrom to dTo,
    // both included, provided dTo is above 0; every other class is unmarked. An index outside the loaded
    // rankings is clamped to them; with no rankings nothing is marked.
    virtual void SelectPercentRange(int nRanking, double dTo, double dFrom) = 0;

    // Most decimals of the weight written before the classes of a weighted token ("50:10%"): the Decimals
    // setting of the texts these rankings serve. The classes are added at the weight so written.
    virtual int GetWeightDecimals() const = 0;

    // The marked classes as a compact range text: the all-hands keyword when all 169 are marked, "" when
    // none is.
    virtual std::string GetSelectionText() const = 0;
};

// The registered source, or null while no rankings are registered. The source stays owned by the caller,
// who unregisters it (null) before destroying it.
void SetHandRankingsSource(CHandRankingsSource* pSource);
CHandRankingsSource* GetHandRankingsSource();

// Number of rankings the registered source holds; 0 without a source.
int GetLoadedRankingCount();
