#pragma once

#include <climits>
#include <cstdint>

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using COLORREF = std::uint32_t;

// Where a setting lives in Brantel.ini. Each setting is declared once (common/SettingKeys.h) and read and
// written through its declaration (CIniProfile::Read, CIniProfile::Write); a changed setting is named by
// its declaration's address (CAppSettings::Subscribe).
struct SettingKey
{
    const char* pszSection;
    const char* pszKey;
};

// An integer setting: a stored text without a leading number, or a number outside nMin..nMax, reads as
// nDefault, as a missing key does.
struct IntSetting : SettingKey
{
    constexpr IntSetting(const char* pszSection, const char* pszKey, int nDefault_, int nMin_ = INT_MIN,
                         int nMax_ = INT_MAX)
        : SettingKey{pszSection, pszKey}, nDefault(nDefault_), nMin(nMin_), nMax(nMax_)
    {
    }
    int nDefault;
    int nMin;
    int nMax;
};

// A colour stored as "red,green,blue"; a text without both commas reads as crDefault.
struct ColorSetting : SettingKey
{
    constexpr ColorSetting(const char* pszSection, const char* pszKey, COLORREF crDefault_)
        : SettingKey{pszSection, pszKey}, crDefault(crDefault_)
    {
    }
    COLORREF crDefault;
};

// A text setting (trimmed of blanks when read); a missing key reads as pszDefault.
struct TextSetting : SettingKey
{
    constexpr TextSetting(const char* pszSection, const char* pszKey, const char* pszDefault_ = "")
        : SettingKey{pszSection, pszKey}, pszDefault(pszDefault_)
    {
    }
    const char* pszDefault;
};
