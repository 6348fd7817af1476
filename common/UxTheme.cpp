#include "common/UxTheme.h"

CUxTheme g_UxTheme;

// A missing library is not reported: callers test IsLoaded and draw without themes.
CUxTheme::CUxTheme() = default;

CUxTheme::~CUxTheme()
{
    m_hModule = nullptr;
}
