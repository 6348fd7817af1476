#include "ev/model/EVScenarioText.h"

#include "common/CardText.h"
#include "ev/model/EVTreeNode.h"

std::string BuildEVScenarioText(const CEVTreeNode& node)
{
    std::string strText;
    for (int s = 0; s < kEVSeats; ++s)
        if (!node.m_Seats[s].strRange.empty() && node.m_Seats[s].nHero)
            strText +=
                node.m_Seats[s].strRange + "|" + GetPositionName(s) + "|" + node.m_strEquityBoard + "|";
    for (int s = 0; s < kEVSeats; ++s)
        if (!node.m_Seats[s].strRange.empty() && !node.m_Seats[s].nHero)
            strText += node.m_Seats[s].strRange + "|" + GetPositionName(s) + "|";
    return strText;
}
