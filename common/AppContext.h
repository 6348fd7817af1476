#pragma once

class CAppSettings;
class CIniProfile;
class CHandRangeBase;
class CPredefinedHandRanges;
class CPreflopInfos;
class CAutomaticGrouping;
class CUndoStack;

// The application-wide shared objects that window-free code reads. The application object fills it at
// start-up with pointers to itself (its settings) and to the objects it creates, and clears them before
// it deletes those objects. Until then the pointers are null. The pointers do not own. Used on the
// user-interface thread.
class CAppContext
{
  public:
    CAppSettings* m_pSettings = nullptr;
    CIniProfile* m_pIniProfile = nullptr;
    CHandRangeBase* m_pHandRange = nullptr;
    CPredefinedHandRanges* m_pPredefinedHandRanges = nullptr;
    CPreflopInfos* m_pPreflopInfos = nullptr;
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
