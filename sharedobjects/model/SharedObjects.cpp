/*
 * Builds, holds and tears down the application's long-lived objects, and answers a few lookups
 * from them. CreateSharedObjects fills the pointers in one fixed order, because later objects are
 * handed pointers to earlier ones. DeleteSharedObjects empties them while the settings store still
 * lives, and DeleteSettingsStore comes last. The lookups and the Read methods test their pointers
 * first, so before creation or after deletion they give a default, an empty name or no change.
 */
#include "sharedobjects/model/SharedObjects.h"

#include "common/SettingKeys.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folders.h"

#include <random>

namespace {

// The redo stack keeps every snapshot Undo takes back, the emptied window included: the undo stack's
// filter, which refuses a first snapshot without input, would lose the step Redo has to come back to.
class CRedoStack : public CUndoStack
{
  protected:
    bool Accepts(const CUndoStackEntry&) const override { return true; }
};

} // namespace

CSharedObjects::CSharedObjects() = default;

CSharedObjects::~CSharedObjects()
{
    // The order matters, since DeleteSharedObjects still writes to the settings store. After an
    // explicit shutdown both calls find nothing left to do. A derived part is already destroyed by
    // now, so DeleteWindowObjects would reach only the empty version of this class.
    DeleteSharedObjects();
    DeleteSettingsStore();
}

void CSharedObjects::CreateSharedObjects()
{
    // Writes killed between their temporary file and its rename leave the temporary behind.
    RemoveStaleTemporaries(GetDataFolder());
    m_pHandRange = std::make_unique<CHandRangeBase>();
    m_pIniProfile = std::make_unique<CIniProfile>();
    m_pIniProfile->CheckStoredFile();
    // The rankings are handed an object that is still being filled: of the owned objects, only the
    // range model and the settings store exist at this point.
    m_pPredefinedHandRanges = std::make_unique<CPredefinedHandRanges>(this);
    m_pColorThemePool = std::make_unique<CColorThemePool>();
    m_pColorThemePoolGrouping = std::make_unique<CColorThemePoolGrouping>();
    m_pColorThemePoolWeighting = std::make_unique<CColorThemePoolWeighting>();
    m_pAutomaticGrouping = std::make_unique<CAutomaticGrouping>(CAutomaticGrouping::MadeHands);
    m_pAutomaticGroupingDraws = std::make_unique<CAutomaticGrouping>(CAutomaticGrouping::Draws);
    m_pForbiddenPool = std::make_unique<CForbiddenPool>();
    m_bCheckForbidden = 1;
    m_pPlayabilities = std::make_unique<CPlayabilities>();
    CreateWindowObjects();
    m_pBoardManagerPool = std::make_unique<CBoardManagerPool>();
    m_pFlopFilterPool = std::make_unique<CFlopFilterPool>(1);
    m_pEmptyBoardRanges = std::make_unique<CEmptyBoardRanges>();
    m_pBoardManagerCategoriesPool = std::make_unique<CBoardManagerCategoriesPool>();
    m_pHistoryPool = std::make_unique<CHistoryPool>();
    m_pPreflopInfos = std::make_unique<CPreflopInfos>();
    m_pHandHistoryParserPool = std::make_unique<CHandHistoryParserPool>();
    m_pHandHistoryParserPoolEV = std::make_unique<CHandHistoryParserPool>();
    m_pUndoStack = std::make_unique<CUndoStack>();
    m_pRedoStack = std::make_unique<CRedoStack>();
    m_pUndoStackEV = std::make_unique<CUndoStackEV>();
    m_pRedoStackEV = std::make_unique<CUndoStackEV>();
    // The tree data borrows the store and, in the next line, the empty-board ranges. It owns
    // neither, so both have to outlive it, and DeleteSharedObjects keeps to that.
    m_pEVTreeData = std::make_unique<CEVTreeData>(m_pIniProfile.get());
    m_pEVTreeData->m_pEmptyBoardRanges = m_pEmptyBoardRanges.get();
    m_pEVTreeData->SetSettings(*this);
    m_pEVTreeData->SetPlayabilityNames(PlayabilityNames());
}

namespace {
bool IsInstallationId(const std::string& strId)
{
    // Exactly 16 characters from 0-9 and a-f pass. An empty text or an upper-case "A" fails, and
    // ReadInstallationId then replaces the value.
    if (strId.size() != 16)
        return false;
    for (char ch : strId)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return false;
    return true;
}
} // namespace

void CSharedObjects::ReadInstallationId()
{
    if (!m_pIniProfile)
        return;
    std::string strId = m_pIniProfile->Read(Setting::InstallationId);
    if (!IsInstallationId(strId)) {
        std::random_device device;
        // Both bounds belong to the range, so 0-15 covers the 16 digits of the string below and
        // never reaches its closing null.
        std::uniform_int_distribution<int> digit(0, 15);
        strId.clear();
        for (int i = 0; i < 16; ++i)
            strId += "0123456789abcdef"[digit(device)];
        // A store that cannot be written reports itself; the identifier then lasts for this run.
        (void)m_pIniProfile->Write(Setting::InstallationId, strId);
    }
    m_strInstallationId = strId;
}

void CSharedObjects::ReadSettings()
{
    if (!m_pIniProfile)
        return;
    // The theme settings are clamped with the pool sizes, so the pools have to be created first; a
    // pool that does not exist counts as 0 themes.
    ReadGlobalSettings(*m_pIniProfile, m_pColorThemePool ? m_pColorThemePool->GetSize() : 0,
                       m_pColorThemePoolGrouping ? m_pColorThemePoolGrouping->GetSize() : 0,
                       m_pColorThemePoolWeighting ? m_pColorThemePoolWeighting->GetSize() : 0);
}

void CSharedObjects::ReadEVSettings()
{
    if (m_pIniProfile)
        CAppSettings::ReadEVSettings(*m_pIniProfile);
}

const CColorThemePoolWeightingEntry::Colors& CSharedObjects::GetWeightingColors() const
{
    return m_pColorThemePoolWeighting ? m_pColorThemePoolWeighting->GetColorsOrDefault(m_nColorThemeWeighting)
                                      : GetDefaultWeightingColors();
}

RankingChoice CSharedObjects::GetRankingChoice() const
{
    RankingChoice choice;
    // A borrowed pointer: the choice must not be used after DeleteSharedObjects. The ranking is
    // read from the store at each call, the decimals from the setting in memory.
    choice.m_pRankings = m_pPredefinedHandRanges.get();
    choice.m_nDefaultRanking =
        m_pIniProfile ? m_pIniProfile->Read(Setting::HandRangeRanking) : Setting::HandRangeRanking.nDefault;
    choice.m_nWeightDecimals = m_nDecimals;
    return choice;
}

std::string CSharedObjects::GetPlayabilityProfileName(int nProfile) const
{
    // Looked up at each call: the playabilities may be replaced while a tree holds the function.
    return m_pPlayabilities ? m_pPlayabilities->GetName(nProfile) : std::string();
}

PlayabilityNameFn CSharedObjects::PlayabilityNames() const
{
    // The function captures this object and not the playabilities, so once they are deleted it
    // returns an empty name.
    return [this](int nProfile) { return GetPlayabilityProfileName(nProfile); };
}

void CSharedObjects::DeleteSharedObjects()
{
    // Lets a repeated call, such as the destructor's after an explicit shutdown, return before the
    // setting is written again.
    if (!m_pHandRange && !m_pBoardManagerPool && !m_pPredefinedHandRanges)
        return;
    if (m_pIniProfile)
        m_pIniProfile->Write(Setting::CardRemovalEffect, m_nCardRemovalEffect);
    m_pHandRange.reset();
    DeleteWindowObjects();
    m_pBoardManagerPool.reset();
    m_pFlopFilterPool.reset();
    m_pBoardManagerCategoriesPool.reset();
    m_pHistoryPool.reset();
    m_pPreflopInfos.reset();
    m_pHandHistoryParserPool.reset();
    m_pHandHistoryParserPoolEV.reset();
    m_pUndoStack.reset();
    m_pRedoStack.reset();
    m_pUndoStackEV.reset();
    m_pRedoStackEV.reset();
    if (m_pEVTreeData) {
        // The EV view deletes its tree when it closes; one left behind goes here.
        CEVTreeData::DeleteTree(m_pEVTreeData->m_pRoot);
        m_pEVTreeData->m_pRoot = nullptr;
        m_pEVTreeData.reset();
    }
    // Deleted only after the tree data, which held a plain pointer to these ranges.
    m_pEmptyBoardRanges.reset();
    m_pPredefinedHandRanges.reset();
    m_pColorThemePool.reset();
    m_pColorThemePoolGrouping.reset();
    m_pAutomaticGrouping.reset();
    m_pAutomaticGroupingDraws.reset();
    m_pColorThemePoolWeighting.reset();
    m_pForbiddenPool.reset();
    m_pPlayabilities.reset();
}

void CSharedObjects::DeleteSettingsStore()
{
    m_pIniProfile.reset();
}
