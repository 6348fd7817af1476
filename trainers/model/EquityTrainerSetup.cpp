/*
 * Prepares a training from ranges the user typed: it unifies their spelling, decides whether the
 * training can start, and fills the setup with a seat for hero that no villain holds.
 */
#include "trainers/model/EquityTrainerSetup.h"

#include <algorithm>

namespace {
void ReplaceAll(std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    // The search resumes behind the inserted text; otherwise replacing "," with ", " would find
    // its own comma forever.
    for (size_t nPos = strText.find(strFrom); nPos != std::string::npos;
         nPos = strText.find(strFrom, nPos + strTo.size()))
        strText.replace(nPos, strFrom.size(), strTo);
}
} // namespace

std::string NormaliseMainRangeText(std::string strText)
{
    // Existing spaces go first so that none is doubled: "AA, KK,QQ" becomes "AA,KK,QQ" and then
    // "AA, KK, QQ".
    ReplaceAll(strText, ", ", ",");
    ReplaceAll(strText, ",", ", ");
    return strText;
}

std::string NormaliseHeroRangeText(std::string strText)
{
    strText.erase(std::remove(strText.begin(), strText.end(), ' '), strText.end());
    ReplaceAll(strText, ",", ", ");
    return strText;
}

int GetHeroPositionAgainst(const std::vector<int>& anVillainPositions)
{
    // Takes the highest free position: villains on 9, 8 and 5 leave 7.
    for (int nPosition = 9; nPosition >= 0; --nPosition)
        if (std::find(anVillainPositions.begin(), anVillainPositions.end(), nPosition) ==
            anVillainPositions.end())
            return nPosition;
    return 0;
}

TrainingRefusal CheckUserDefinedTraining(const std::string& strHero, int nMainRangeCount)
{
    if (strHero.empty())
        return TrainingRefusal::NO_HERO_RANGE;
    if (nMainRangeCount <= 0)
        return TrainingRefusal::NO_VILLAINS;
    // Ten positions exist, so at most nine villains leave one for hero.
    if (nMainRangeCount >= 10)
        return TrainingRefusal::TOO_MANY_VILLAINS;
    return TrainingRefusal::NONE;
}

EquityTrainerSetup MakeUserDefinedSetup(const std::string& strHero,
                                        const std::vector<std::string>& astrMainRanges,
                                        const std::vector<int>& anMainPositions)
{
    EquityTrainerSetup setup;
    setup.m_strHeroRange = NormaliseHeroRangeText(strHero);
    setup.m_astrVillainRanges = astrMainRanges;
    setup.m_anVillainPositions = anMainPositions;
    // Missing positions become 0 and surplus ones are cut, before hero's is chosen: three ranges
    // with {9, 8} give {9, 8, 0} and hero 7.
    setup.m_anVillainPositions.resize(setup.m_astrVillainRanges.size(), 0);
    setup.m_nHeroPosition = GetHeroPositionAgainst(setup.m_anVillainPositions);
    return setup;
}
