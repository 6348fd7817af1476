#include "sharedobjects/WindowContext.h"

#include "controls/model/RangeTreeItems.h"
#include "rangetools/model/ColorThemePool.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/brush.h>
#include <wx/string.h>

namespace {

// Answers for a context without services. The questions return false, as a cancelled dialog does,
// and leave the caller's output arguments untouched.
class CNoWindowServices final : public CWindowServices
{
  public:
    wxRect GetVirtualScreen() const override { return wxRect(); }
    const wxBrush& GetWeightBrush(int) const override { return wxNullBrush; }
    void CreateWeightBrushes(const COLORREF*) override {}
    void RestoreWindowPlacement(wxWindow*, const std::string&, bool) override {}
    void SaveWindowPlacement(wxWindow*, const std::string&, bool) override {}
    void ShowEquityGraph(wxWindow*, const std::array<std::string, 10>&, const std::string&,
                         const std::string&, int) override
    {
    }
    bool AskEquity(wxWindow*, const std::string&, const wxPoint&, double&) override { return false; }
    bool ChooseHeatmapBounds(wxWindow*, const HeatmapOpening&, HeatmapFilter&) override { return false; }
    CHandListWindow* OpenEVHandList(CHandHistoryParserPool*, const std::string&, wxWindow*) override
    {
        return nullptr;
    }
};

} // namespace

CWindowContext::CWindowContext(CSharedObjects& shared, CWindowServices* pServices,
                               CMainWindowLink* pMainWindow)
    : m_shared(shared), m_pServices(pServices), m_pMainWindow(pMainWindow)
{
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares those.
CWindowContext::~CWindowContext() = default;

CAppSettings& CWindowContext::Settings() const
{
    return m_shared;
}

CIniProfile& CWindowContext::Store() const
{
    if (m_shared.m_pIniProfile)
        return *m_shared.m_pIniProfile;
    // Made on first need and then kept, so a reference handed out early stays valid after the
    // shared store appears. Later calls return the shared one.
    if (!m_pOwnStore)
        m_pOwnStore = std::make_unique<CIniProfile>();
    return *m_pOwnStore;
}

CWindowServices& CWindowContext::Services() const
{
    // One stateless instance can serve every context that was given no services.
    static CNoWindowServices s_noServices;
    return m_pServices ? *m_pServices : s_noServices;
}

CMainWindowLink& CWindowContext::MainWindow() const
{
    static CNoMainWindow s_noMainWindow;
    return m_pMainWindow ? *m_pMainWindow : s_noMainWindow;
}

CRangeTreeItems& CWindowContext::RangeTreeItems() const
{
    if (!m_pRangeTreeItems)
        m_pRangeTreeItems = std::make_unique<CRangeTreeItems>();
    return *m_pRangeTreeItems;
}

MatrixTheme CWindowContext::CurrentMatrixTheme() const
{
    // The pool may be missing, before the shared objects exist or after they are deleted; a null
    // entry then selects the built-in theme.
    const CColorThemePoolEntry* pEntry =
        m_shared.m_pColorThemePool ? m_shared.m_pColorThemePool->GetEntryOrFirst(m_shared.m_nColorTheme)
                                   : nullptr;
    if (!pEntry)
        return GetDefaultMatrixTheme();
    // Copied by value, so the caller's theme does not depend on the pool entry staying alive.
    MatrixTheme theme{};
    for (int i = 0; i < MATRIX_THEME_COLORS; ++i)
        theme[static_cast<size_t>(i)] = pEntry->m_crColors[static_cast<size_t>(i)];
    return theme;
}

CFontContainer& CWindowContext::CContextDrawing::Fonts() const
{
    // Checked on every call, so SetFonts takes effect for controls that already hold this drawing
    // object.
    return m_context.m_pFonts ? *m_context.m_pFonts : BuiltInControlDrawing().Fonts();
}

MatrixDrawingOptions CWindowContext::CContextDrawing::MatrixOptions() const
{
    const CAppSettings& settings = m_context.Settings();
    MatrixDrawingOptions options;
    options.nDrawingMethod = settings.m_nDrawingMethod;
    options.nDrawingDirection = settings.m_nDrawingDirection;
    options.nTextDrawingMethod = settings.m_nTextDrawingMethod;
    options.crTDM1Color = settings.m_crTDM1Color;
    options.crTDM2Color1 = settings.m_crTDM2Color1;
    options.crTDM2Color2 = settings.m_crTDM2Color2;
    options.crTDM2Color3 = settings.m_crTDM2Color3;
    options.crTDM3Color1 = settings.m_crTDM3Color1;
    options.crTDM3Color2 = settings.m_crTDM3Color2;
    return options;
}
