/*
 * Keeps the application's settings as plain members and tells subscribers when one changes. Two
 * tables pair each listed setting key with its member, and reading from the profile, lookup and
 * change all go through them. A change stores the value first and then calls the listeners, so
 * they already see the new value. The listener list is held by a shared pointer and each
 * subscription holds only a weak one, so either side may be destroyed first. Reading settings from
 * a profile writes the members directly and calls no listener.
 */
#include "common/AppSettings.h"

#include <algorithm>
#include <utility>

// The list shared by a settings object and its subscriptions. Ids start at 1, which leaves 0 free
// to mean that a subscription holds nothing.
struct CSettingsSubscription::Listeners
{
    std::vector<std::pair<int, SettingsListener>> entries;
    int nNextId = 1;
};

CSettingsSubscription::CSettingsSubscription(std::weak_ptr<Listeners> pListeners, int nId)
    : m_pListeners(std::move(pListeners)), m_nId(nId)
{
}

// Leaves the source with id 0 and no list, so its destructor can't end the subscription that has
// moved here.
CSettingsSubscription::CSettingsSubscription(CSettingsSubscription&& other) noexcept
    : m_pListeners(std::move(other.m_pListeners)), m_nId(std::exchange(other.m_nId, 0))
{
}

// Ends the subscription held so far before taking over the other one. Without the self test, Reset
// would remove the very entry that is to be kept.
CSettingsSubscription& CSettingsSubscription::operator=(CSettingsSubscription&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_pListeners = std::move(other.m_pListeners);
        m_nId = std::exchange(other.m_nId, 0);
    }
    return *this;
}

CSettingsSubscription::~CSettingsSubscription()
{
    Reset();
}

// The lock fails once the settings object and its list are gone, and then there is nothing to
// remove. Calling this again does no harm, as the list pointer is empty by then.
void CSettingsSubscription::Reset()
{
    if (const std::shared_ptr<Listeners> pListeners = m_pListeners.lock())
        std::erase_if(pListeners->entries, [this](const auto& entry) { return entry.first == m_nId; });
    m_pListeners.reset();
    m_nId = 0;
}

namespace {
using IntField = CAppSettings::IntField;
using ColorField = CAppSettings::ColorField;

// A setting needs a row here to be read from the profile and stored by Change. The order of the
// rows doesn't matter for lookup, which compares addresses. The section of the key decides which
// of the two read methods fills the member.
const IntField s_aIntFields[] = {
    {&Setting::OnlyShorthanded, &CAppSettings::m_nOnlyShorthanded},
    {&Setting::UseDeadCards, &CAppSettings::m_nUseDeadCards},
    {&Setting::UseHandstrengthDistribution, &CAppSettings::m_nUseHandstrengthDistribution},
    {&Setting::CardRemovalEffect, &CAppSettings::m_nCardRemovalEffect},
    {&Setting::DrawingMethod, &CAppSettings::m_nDrawingMethod},
    {&Setting::DrawingDirection, &CAppSettings::m_nDrawingDirection},
    {&Setting::ShowCombos, &CAppSettings::m_nShowCombos},
    {&Setting::TextDrawingMethod, &CAppSettings::m_nTextDrawingMethod},
    {&Setting::SaveRangesOnlyAtEnd, &CAppSettings::m_nSaveRangesOnlyAtEnd},
    {&Setting::UseFlopFilter, &CAppSettings::m_nUseFlopFilter},
    {&Setting::FlopFilterActive, &CAppSettings::m_nFlopFilterActive},
    {&Setting::FlopFilterDistinct, &CAppSettings::m_nFlopFilterDistinct},
    {&Setting::FlopFilterWheels, &CAppSettings::m_nFlopFilterWheels},
    {&Setting::FlopFilterDrawingOption, &CAppSettings::m_nFlopFilterDrawingOption},
    {&Setting::FlopFilterShowNumOfFlops, &CAppSettings::m_nFlopFilterShowNumOfFlops},
    {&Setting::FlopFilterShowPercentages, &CAppSettings::m_nFlopFilterShowPercentages},
    {&Setting::ColorTheme, &CAppSettings::m_nColorTheme},
    {&Setting::ColorThemeGrouping, &CAppSettings::m_nColorThemeGrouping},
    {&Setting::ColorThemeWeighting, &CAppSettings::m_nColorThemeWeighting},
    {&Setting::EvaluationTime, &CAppSettings::m_nEvaluationTime},
    {&Setting::EvaluationTime2, &CAppSettings::m_nEvaluationTime2},
    {&Setting::EvaluationTime3, &CAppSettings::m_nEvaluationTime3},
    {&Setting::Decimals, &CAppSettings::m_nDecimals},
    {&Setting::DecimalsPercentages, &CAppSettings::m_nDecimalsPercentages},
    {&Setting::ReEvalIfBoardChanged, &CAppSettings::m_nReEvalIfBoardChanged},
    {&Setting::ReEvalIfRangeChanged, &CAppSettings::m_nReEvalIfRangeChanged},
    {&Setting::AllowMatrixResizing, &CAppSettings::m_nAllowMatrixResizing},
    {&Setting::FirstChild, &CAppSettings::m_nFirstChild},
    {&Setting::ShowPredefined, &CAppSettings::m_nShowPredefined},
    {&Setting::EVAutomaticHU, &CAppSettings::m_nEVAutomaticHU},
    {&Setting::EVAutomaticMW, &CAppSettings::m_nEVAutomaticMW},
    {&Setting::EVIterations, &CAppSettings::m_nEVIterations},
    {&Setting::EVArrowWidthPreflop, &CAppSettings::m_nEVArrowWidthPreflop},
    {&Setting::EVArrowWidthFlop, &CAppSettings::m_nEVArrowWidthFlop},
    {&Setting::EVArrowWidthTurn, &CAppSettings::m_nEVArrowWidthTurn},
    {&Setting::EVArrowWidthRiver, &CAppSettings::m_nEVArrowWidthRiver},
    {&Setting::EVPostflopLongNames, &CAppSettings::m_nEVPostflopLongNames},
    {&Setting::EVPercentages, &CAppSettings::m_nEVPercentages},
};

const ColorField s_aColorFields[] = {
    {&Setting::TDM1Color, &CAppSettings::m_crTDM1Color},
    {&Setting::TDM2Color1, &CAppSettings::m_crTDM2Color1},
    {&Setting::TDM2Color2, &CAppSettings::m_crTDM2Color2},
    {&Setting::TDM2Color3, &CAppSettings::m_crTDM2Color3},
    {&Setting::TDM3Color1, &CAppSettings::m_crTDM3Color1},
    {&Setting::TDM3Color2, &CAppSettings::m_crTDM3Color2},
};

// Compares the text of the section name and not its pointer, so equal names match wherever they
// are stored.
bool IsEVSection(const SettingKey& setting)
{
    return std::string_view(setting.pszSection) == Setting::kEV;
}
} // namespace

CAppSettings::ListenerList::ListenerList() : p(std::make_shared<CSettingsSubscription::Listeners>()) {}

// A copy starts with an empty list of its own: subscribers of the original are not called for
// changes made to the copy.
CAppSettings::ListenerList::ListenerList(const ListenerList&) : ListenerList() {}

std::span<const IntField> CAppSettings::IntFields()
{
    return s_aIntFields;
}

std::span<const ColorField> CAppSettings::ColorFields()
{
    return s_aColorFields;
}

// Matches by the address of the setting object, not by its section or name, so a copy of a setting
// is not found. Returns null for a setting without a row in the table.
int* CAppSettings::Find(const IntSetting& setting)
{
    for (const IntField& field : s_aIntFields)
        if (field.pSetting == &setting)
            return &(this->*field.pMember);
    return nullptr;
}

COLORREF* CAppSettings::Find(const ColorSetting& setting)
{
    for (const ColorField& field : s_aColorFields)
        if (field.pSetting == &setting)
            return &(this->*field.pMember);
    return nullptr;
}

const int* CAppSettings::Find(const IntSetting& setting) const
{
    // Casting const away is sound here because the other overload only works out an address, and
    // the return type makes the result const again.
    return const_cast<CAppSettings*>(this)->Find(setting);
}

const COLORREF* CAppSettings::Find(const ColorSetting& setting) const
{
    return const_cast<CAppSettings*>(this)->Find(setting);
}

// Setting the value a member already has ends here without a call to the listeners. A setting
// without a member has no old value to compare with, so it is announced each time.
void CAppSettings::Change(const IntSetting& setting, int nValue)
{
    if (int* pMember = Find(setting)) {
        if (*pMember == nValue)
            return;
        *pMember = nValue;
    }
    NotifyChanged(setting);
}

void CAppSettings::Change(const ColorSetting& setting, COLORREF crValue)
{
    if (COLORREF* pMember = Find(setting)) {
        if (*pMember == crValue)
            return;
        *pMember = crValue;
    }
    NotifyChanged(setting);
}

// Writes to the store even if the member already has this value, and does so before the listeners
// run.
void CAppSettings::ChangeAndWrite(CIniProfile& store, const IntSetting& setting, int nValue)
{
    store.Write(setting, nValue);
    Change(setting, nValue);
}

void CAppSettings::ChangeAndWrite(CIniProfile& store, const ColorSetting& setting, COLORREF crValue)
{
    store.Write(setting, crValue);
    Change(setting, crValue);
}

void CAppSettings::NotifyChanged(const SettingKey& setting)
{
    // A listener may end its own or another's subscription (a window closing): each is looked up again
    // before it is called, and one added meanwhile waits for the next change.
    std::vector<int> aIds;
    for (const auto& entry : m_listeners.p->entries)
        aIds.push_back(entry.first);
    for (int nId : aIds) {
        // Searches by id because positions shift when entries are removed. With ids 1, 2 and 3, if
        // listener 1 ends subscription 2, the search for 2 finds nothing and 3 is still called.
        const auto it = std::find_if(m_listeners.p->entries.begin(), m_listeners.p->entries.end(),
                                     [nId](const auto& entry) { return entry.first == nId; });
        if (it != m_listeners.p->entries.end()) {
            // Calls a copy, since the listener may remove its own entry or add one that makes the
            // vector move its elements, either of which would destroy the function while it runs.
            const SettingsListener listener = it->second;
            listener(setting);
        }
    }
}

// The caller must keep the returned object, because its destructor ends the subscription. Ids only
// count up, so an old id is not given to a later listener.
CSettingsSubscription CAppSettings::Subscribe(SettingsListener listener)
{
    const int nId = m_listeners.p->nNextId++;
    m_listeners.p->entries.emplace_back(nId, std::move(listener));
    return CSettingsSubscription(m_listeners.p, nId);
}

// With nSize 5, index -2 becomes 0 and 9 becomes 4. nSize must be at least 1, since 0 would give
// -1.
int CAppSettings::ClampThemeIndex(int nIndex, int nSize)
{
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > nSize - 1)
        nIndex = nSize - 1;
    return nIndex;
}

// Streets 1 to 3 are flop, turn and river. Any other number, 0 included, gives the preflop width.
int CAppSettings::GetEVArrowWidth(int nStreet) const
{
    switch (nStreet) {
    case 1:
        return m_nEVArrowWidthFlop;
    case 2:
        return m_nEVArrowWidthTurn;
    case 3:
        return m_nEVArrowWidthRiver;
    default:
        return m_nEVArrowWidthPreflop;
    }
}

// Fills all members in the tables except those of the EV section, which ReadEVSettings reads. The
// theme counts come from the caller and limit the stored indexes.
void CAppSettings::ReadGlobalSettings(const CIniProfile& profile, int nMatrixThemes, int nGroupingThemes,
                                      int nWeightingThemes)
{
    // These two get fixed values and are not read from the profile.
    m_nUsePETheme = 1;
    m_nUseBanner = 0;
    for (const IntField& field : s_aIntFields)
        if (!IsEVSection(*field.pSetting))
            this->*field.pMember = profile.Read(*field.pSetting);
    for (const ColorField& field : s_aColorFields)
        this->*field.pMember = profile.Read(*field.pSetting);
    // Has to follow the loops, which load the raw index. A matrix theme out of range falls back to
    // the first one, while the other two go to the nearest valid index: with 5 themes each, a
    // stored 9 becomes 0 here but 4 below.
    if (m_nColorTheme < 0 || m_nColorTheme >= nMatrixThemes)
        m_nColorTheme = 0;
    m_nColorThemeGrouping = ClampThemeIndex(m_nColorThemeGrouping, nGroupingThemes);
    m_nColorThemeWeighting = ClampThemeIndex(m_nColorThemeWeighting, nWeightingThemes);
}

// Reads just the rows that ReadGlobalSettings skips, so the two can run in either order without
// overwriting each other's members.
void CAppSettings::ReadEVSettings(const CIniProfile& profile)
{
    for (const IntField& field : s_aIntFields)
        if (IsEVSection(*field.pSetting))
            this->*field.pMember = profile.Read(*field.pSetting);
    m_bEvaluateAllSubconditions = 1;
}
