#pragma once

#include <string>
#include <vector>

// Who plays whom in a running equity training: hero's range and position against one to nine villains.
struct EquityTrainerSetup
{
    std::string m_strHeroRange;
    int m_nHeroPosition = 0; // 0-9, -1 for a quiz position that names none
    std::vector<std::string> m_astrVillainRanges;
    std::vector<int> m_anVillainPositions;
};

// Why a user-defined training cannot start.
enum class TrainingRefusal
{
    NONE,
    NO_HERO_RANGE,     // hero's field is empty
    NO_VILLAINS,       // the main window gave no range
    TOO_MANY_VILLAINS, // the main window gave ten ranges
};

// A main-window range as the trainer shows it: every ", " made "," and then every "," made ", ".
std::string NormaliseMainRangeText(std::string strText);

// Hero's range of a training: every blank removed, then every "," made ", ".
std::string NormaliseHeroRangeText(std::string strText);

// Hero's position against villains at these positions: the highest index from 9 down that no villain
// holds; 0 when every index is taken.
int GetHeroPositionAgainst(const std::vector<int>& anVillainPositions);

// The check of a user-defined training with hero's text and the number of main-window ranges.
TrainingRefusal CheckUserDefinedTraining(const std::string& strHero, int nMainRangeCount);

// A user-defined training: hero's range against the main-window ranges at their slots (read as
// positions), hero at the highest free position. The caller checked it with CheckUserDefinedTraining.
EquityTrainerSetup MakeUserDefinedSetup(const std::string& strHero,
                                        const std::vector<std::string>& astrMainRanges,
                                        const std::vector<int>& anMainPositions);
