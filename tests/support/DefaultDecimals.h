#pragma once

#include "common/SettingKeys.h"

// The decimals range texts write weights with while the user keeps the Decimals setting's default.
constexpr int kDefaultDecimals = Setting::Decimals.nDefault;
