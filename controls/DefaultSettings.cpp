/*
 * Hands out one shared, read-only CAppSettings, built on the first call.
 */
#include "controls/DefaultSettings.h"

const CAppSettings& DefaultAppSettings()
{
    static const CAppSettings s_defaults;
    return s_defaults;
}
