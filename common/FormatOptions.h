#pragma once

#include "common/AppSettings.h"

#include <string>

// The settings that range texts and numbers are read and written with, handed to window-free code by the
// window that uses it.
struct FormatOptions
{
    // The all-hands keyword of range texts.
    std::string strKeyword = "random";
    // Most decimal places of weights, and of percentages.
    int nDecimals = 0;
    int nDecimalsPercentages = 1;
};

// The options a settings record holds.
inline FormatOptions FormatOptionsOf(const CAppSettings& settings)
{
    return {settings.m_strRandom, settings.m_nDecimals, settings.m_nDecimalsPercentages};
}
