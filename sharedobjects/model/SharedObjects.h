#pragma once

#include "analysis/model/FlopFilterPool.h"
#include "common/AppSettings.h"
#include "common/IniProfile.h"
#include "common/UndoStack.h"
#include "controls/model/ConditionTextSource.h"
#include "core/categories/AutomaticGrouping.h"
#include "core/categories/PreflopInfos.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PredefinedHandRanges.h"
#include "ev/model/EVTreeData.h"
#include "ev/model/EmptyBoardRanges.h"
#include "ev/model/UndoStackEV.h"
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/ColorThemePoolGrouping.h"
#include "rangetools/model/ColorThemePoolWeighting.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/model/BoardManagerCategoriesPool.h"
#include "sharedobjects/model/BoardManagerPool.h"
#include "sharedobjects/model/ForbiddenPool.h"
#include "sharedobjects/model/HandHistoryParserPool.h"
#include "sharedobjects/model/HistoryPool.h"

#include <memory>
#include <string>

// The window-free half of the application object: the long-lived shared objects it owns and the
// settings it holds (CAppSettings). Windows reach them through the window context they are handed
// (sharedobjects/WindowContext.h); window-free code is handed the objects and settings it uses. The
// owned objects exist from CreateSharedObjects to DeleteSharedObjects; before and after, the pointers are
// null. User-interface thread only.
class CSharedObjects : public CAppSettings
{
  public:
    CSharedObjects();
    CSharedObjects(const CSharedObjects&) = delete;
    CSharedObjects& operator=(const CSharedObjects&) = delete;
    // Deletes what is still owned (DeleteSharedObjects, DeleteSettingsStore). The window objects must be
    // gone by then: the derived class calls DeleteSharedObjects itself.
    virtual ~CSharedObjects();

    // Creates the owned objects in the order the program relies on: range model, settings store (from
    // here on every setting goes to Brantel.ini in the data folder), rankings, the three colour-theme
    // pools, the two automatic-grouping tables, forbidden processes (and the guard on), playabilities,
    // the window objects (CreateWindowObjects), saved boards, flop filters, empty-board ranges, board
    // categories, history, flop-hit table, the two hand-history pools, the undo and redo stacks, the EV undo
    // and redo stacks and the EV tree. Each loads its own files; a missing mandatory file is reported by the
    // object and asks the program to close (IsProgramCloseRequested). Registers the playabilities as the
    // namer of profiles.
    void CreateSharedObjects();

    // Reads sections "Global" and "FlopFilter" with the theme clamps. Needs the settings store.
    void ReadSettings();
    // Reads section "EV".
    void ReadEVSettings();

    // Writes [Global] CardRemovalEffect, then deletes the owned objects in the shutdown order (the saved
    // boards, board categories and forbidden processes write their files as they go), all but the
    // settings store. The playabilities are unregistered first. Does nothing when nothing is owned.
    void DeleteSharedObjects();
    // Deletes the settings store; the last step of the shutdown.
    void DeleteSettingsStore();

    // What range texts read their percentage tokens with: the rankings (none before they are created), the
    // ranking last chosen in the hand-range window (HandRangeRanking of the store, 2 without one) and the
    // Decimals setting.
    RankingChoice GetRankingChoice() const;
    // The name of playability profile nProfile, as condition texts name it; "" when it names none or the
    // playabilities do not exist.
    std::string GetPlayabilityProfileName(int nProfile) const;
    // GetPlayabilityProfileName as the function condition texts take; valid while the object lives.
    PlayabilityNameFn PlayabilityNames() const;

    // The colours of the current weighting theme (m_nColorThemeWeighting); the built-in default colours
    // when that index names no theme.
    const CColorThemePoolWeightingEntry::Colors& GetWeightingColors() const;

    // Owned objects.
    std::unique_ptr<CHandRangeBase> m_pHandRange;
    std::unique_ptr<CIniProfile> m_pIniProfile;
    std::unique_ptr<CPredefinedHandRanges> m_pPredefinedHandRanges;
    std::unique_ptr<CColorThemePool> m_pColorThemePool;
    std::unique_ptr<CColorThemePoolGrouping> m_pColorThemePoolGrouping;
    std::unique_ptr<CColorThemePoolWeighting> m_pColorThemePoolWeighting;
    std::unique_ptr<CAutomaticGrouping> m_pAutomaticGrouping;
    std::unique_ptr<CAutomaticGrouping> m_pAutomaticGroupingDraws;
    std::unique_ptr<CForbiddenPool> m_pForbiddenPool;
    // The forbidden-process guard is on: 1 at every start; the forbidden-process window may turn it off
    // for the rest of the run.
    int m_bCheckForbidden = 1;
    std::unique_ptr<CPlayabilities> m_pPlayabilities;
    std::unique_ptr<CBoardManagerPool> m_pBoardManagerPool;
    // The named flop filters; the user's are written back when the pool is deleted.
    std::unique_ptr<CFlopFilterPool> m_pFlopFilterPool;
    // The EV conditions' ranges for boards not yet dealt (EmptyBoardRanges.ini of the program folder).
    std::unique_ptr<CEmptyBoardRanges> m_pEmptyBoardRanges;
    std::unique_ptr<CBoardManagerCategoriesPool> m_pBoardManagerCategoriesPool;
    std::unique_ptr<CHistoryPool> m_pHistoryPool;
    std::unique_ptr<CPreflopInfos> m_pPreflopInfos;
    std::unique_ptr<CHandHistoryParserPool> m_pHandHistoryParserPool;
    std::unique_ptr<CHandHistoryParserPool> m_pHandHistoryParserPoolEV;
    std::unique_ptr<CUndoStack> m_pUndoStack;
    std::unique_ptr<CUndoStack> m_pRedoStack;
    std::unique_ptr<CUndoStackEV> m_pUndoStackEV;
    std::unique_ptr<CUndoStackEV> m_pRedoStackEV;
    // The EV window's decision tree; it reads section "EV" when created and writes it when deleted.
    std::unique_ptr<CEVTreeData> m_pEVTreeData;

    // Texts (UTF-8).
    // Full path of the program file.
    std::string m_strModulePath;
    // The style element put into the head of generated HTML pages (data resource 546).
    std::string m_strHtmlStyle;
    // The product's web address: [Global] WebSiteURL, default string 5291 (http or https only, no
    // closing "/").
    std::string m_strWebSiteURL;
    // This installation's opaque identifier (16 lower-case hex digits), [Global] InstallationId; made
    // once and stored. Names this installation's folder of uploads and goes with its high scores.
    std::string m_strInstallationId;

    // Reads m_strInstallationId from the settings, or makes a new one and stores it.
    void ReadInstallationId();

  protected:
    // Creates and deletes the owned objects that need windows (font cache, recent-file list). Called by
    // CreateSharedObjects right after the playabilities and by DeleteSharedObjects right after the range
    // model.
    virtual void CreateWindowObjects() {}
    virtual void DeleteWindowObjects() {}
};
