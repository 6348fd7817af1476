#pragma once

#include "common/AppSettings.h"

// A record holding every setting's default: what a control shows until the window that makes it hands it
// the settings.
const CAppSettings& DefaultAppSettings();
