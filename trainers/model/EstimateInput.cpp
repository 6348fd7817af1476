/*
 * Turns typed text into slider steps of half a percent and a step back into text, one character or
 * one whole field at a time.
 */
#include "trainers/model/EstimateInput.h"

#include "platform/base/NumberText.h"
#include "trainers/model/TrainingEntry.h"

#include <cctype>

char FilterEstimateChar(char c)
{
    if (c == ',')
        return '.';
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' ? c : 0;
}

bool ReadEstimate(const std::string& strText, double& dPosition)
{
    dPosition = 2.0 * LeadingDoubleC(strText);
    // Exactly 100 gives 200 and returns false, so its text stays.
    if (dPosition > 200.0) {
        dPosition = 200.0;
        return true;
    }
    return false;
}

std::string FormatSliderEstimate(int nPosition)
{
    return FormatTrainerPercent(nPosition / 2.0);
}
