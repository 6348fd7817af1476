#include "ev/model/EVSettings.h"

int EVSettings::GetArrowWidth(int nStreet) const
{
    switch (nStreet) {
    case 1:
        return m_nEVArrowWidthFlop;
    case 2:
        return m_nEVArrowWidthTurn;
    case 3:
        return m_nEVArrowWidthRiver;
    default:
        return m_nEVArrowWidthPreflop;
    }
}

EVSettings& GetEVSettings()
{
    static EVSettings s_settings;
    return s_settings;
}
