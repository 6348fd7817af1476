/*
 * Reads the keyword from the string resources as UTF-8 on each call, with the default settings'
 * text as fallback.
 */
#include "controls/AllHandsKeyword.h"

#include "common/StringIds.h"
#include "controls/DefaultSettings.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"

std::string GetAllHandsKeyword()
{
    const std::string strKeyword = ToUtf8(LoadResourceString(IDS_RANDOM_KEYWORD));
    return strKeyword.empty() ? DefaultAppSettings().m_strRandom : strKeyword;
}
