#pragma once

#include <string>

class CIniProfile;
class CHandRangeBase;
class CPredefinedHandRanges;
class CPreflopInfos;
class CFontContainer;
class CAutomaticGrouping;
class CUndoStack;

// The application-wide settings and shared objects that window-free code reads. The application object
// fills it at start-up (settings from Brantel.ini, pointers to the objects it creates) and clears the
// pointers before it deletes those objects. Until then it holds the start values below and null pointers.
// The pointers do not own. Used on the user-interface thread.
class CAppContext
{
  public:
    // [Global] Decimals: decimals with which range formatters and ranking tokens write weights.
    int m_nDecimals = 0;
    // [Global] DecimalsPercentages: decimals of the weights in bracket notation.
    int m_nDecimalsPercentages = 1;
    // [Global] CardRemovalEffect: 0 = off.
    int m_nCardRemovalEffect = 0;
    // The all-hands keyword of range texts.
    std::string m_strRandom = "random";

    CIniProfile* m_pIniProfile = nullptr;
    CHandRangeBase* m_pHandRange = nullptr;
    CPredefinedHandRanges* m_pPredefinedHandRanges = nullptr;
    CPreflopInfos* m_pPreflopInfos = nullptr;
    CFontContainer* m_pFontContainer = nullptr;
    CAutomaticGrouping* m_pAutomaticGrouping = nullptr;
    CAutomaticGrouping* m_pAutomaticGroupingDraws = nullptr;
    CUndoStack* m_pUndoStack = nullptr;
    CUndoStack* m_pRedoStack = nullptr;
};

// The one context of the process; built on first use, so it may be reached during static initialisation.
CAppContext& GetAppContext();

// The application's settings store (m_pIniProfile), or, before the application has made it, one of this
// module's own on the same file that lives until the program ends.
CIniProfile& GetSettingsStore();
