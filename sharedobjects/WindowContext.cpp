#include "sharedobjects/WindowContext.h"

#include "controls/model/RecentFileList.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/brush.h>
#include <wx/string.h>

namespace {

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

class CNoMainWindow final : public CMainWindowLink
{
  public:
    bool GetKnownCards(wxString&, wxString&) const override { return false; }
    void GetPlayerRanges(wxString[kMainWindowRows], bool) const override {}
    int CountOpenRangeDialogs() const override { return 0; }
    CTreeCtrlEx* GetRangeTree() const override { return nullptr; }
    void AddToRecentFileList(const wxString&) override {}
    const RecentFileLists& GetRecentFiles() const override { return m_noFiles; }
    void OpenRecentFile(int) override {}
    void SetEVWindowActive(bool) override {}
    void EVWindowClosing(wxWindow*) override {}

  private:
    RecentFileLists m_noFiles;
};

} // namespace

CWindowContext::CWindowContext(CSharedObjects& shared, CWindowServices* pServices,
                               CMainWindowLink* pMainWindow)
    : m_shared(shared), m_pServices(pServices), m_pMainWindow(pMainWindow)
{
}

CWindowContext::~CWindowContext() = default;

CAppSettings& CWindowContext::Settings() const
{
    return m_shared;
}

CIniProfile& CWindowContext::Store() const
{
    if (m_shared.m_pIniProfile)
        return *m_shared.m_pIniProfile;
    if (!m_pOwnStore)
        m_pOwnStore = std::make_unique<CIniProfile>();
    return *m_pOwnStore;
}

CWindowServices& CWindowContext::Services() const
{
    static CNoWindowServices s_noServices;
    return m_pServices ? *m_pServices : s_noServices;
}

CMainWindowLink& CWindowContext::MainWindow() const
{
    static CNoMainWindow s_noMainWindow;
    return m_pMainWindow ? *m_pMainWindow : s_noMainWindow;
}
