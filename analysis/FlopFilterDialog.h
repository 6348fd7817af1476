#pragma once

#include "analysis/model/FlopFilterDialogModel.h"
#include "common/ui/BrantelDialogBase.h"
#include "controls/CommandIds.h"
#include "sharedobjects/WindowContext.h"

#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>

class CBrowserHtmlWindow;
class CCheckSK;
class CFlopRankButton;
class COwnerdrawedCombobox;
class COwnerdrawedStatic;
class CRichEditCtrlWithBorder;
class wxButton;
class wxChoice;
class wxMenu;
class wxStaticText;

// Control ids of the flop-filter window.
enum
{
    IDC_FF_OPTIONS = 4,
    IDC_FF_REFRESH_FIRST = 5, // 5 to 12: the refresh buttons
    IDC_FF_REFRESH_LAST = 12,
    IDC_FF_UNPAIRED = 1602,
    IDC_FF_PAIRED = 1603,
    IDC_FF_TRIPS = 1605,
    IDC_FF_GAP_COLUMN_LABELS = 1480, // + column: gap between top and middle card
    IDC_FF_GAP_ROW_LABELS = 1485,    // + row: gap between middle and bottom card
    IDC_FF_SAVE = 1305,
    IDC_FF_EXPORT = 1306,
    IDC_FF_DELETE = 1311,
    IDC_FF_FILTER_GROUP = 1393,
    IDC_FF_FILTER_LIST = 1621,
    IDC_FF_FLOP_LIST = 1629,
    IDC_FF_DISTINCT = 1650,
    IDC_FF_TOTALS = 1651,
    IDC_FF_SHOW_ONLY = 1660,
    IDC_FF_INFO = 1661,
    IDC_FF_SHOW_ONLY_LABEL = 1662,
    IDC_FF_FLOPS_LABEL = 1663,
    IDC_FF_WHEELS = 1664,
    IDC_FF_UNPAIRED_RANKS = 2000, // + 13 x row + rank
    IDC_FF_PAIRED_RANKS = 2200,
    IDC_FF_TRIPS_RANKS = 2400,
};

// Commands of the options menu.
enum
{
    ID_FF_SHOW_IMAGES = CommandId(40340),
    ID_FF_SHOW_TEXT = CommandId(40341),
    ID_FF_SHOW_COLOURED_LONG = CommandId(40342),
    ID_FF_SHOW_COLOURED_SYMBOL = CommandId(40343),
    ID_FF_SHOW_COLOURED_SHORT = CommandId(40344),
    ID_FF_PERCENTAGES = CommandId(40348),
};

// The check box of an option (0-37) of MatchFlopFilterOption; the trips option is the trips kind box.
int GetFlopFilterOptionControlId(int nOption);

// The modal "Flop filter" window: kinds, options and ranks of flops with their counts, the list of the
// matching flops, stored filters, export and the result for the caller. The state lives in a
// CFlopFilterDialogModel; this class draws it and forwards the user's actions. The distinct and wheels
// switches reach the application only on OK; "&Close" leaves the application as it was.
class CFlopFilterDialog : public CBrantelDialogBase
{
  public:
    CFlopFilterDialog(wxWindow* pParent, CWindowContext& context);
    ~CFlopFilterDialog() override;

    // Set by the caller before DoModal.
    wxString m_strIniKey = "CurrentFlopFilter"; // the key in section "FlopFilter"
    wxString m_strOkCaption;                    // replaces the OK button's caption when not empty
    wxString m_strPlayerCards, m_strDeadCards;  // two-character card texts, any number
    wxString m_strTurnCard, m_strRiverCard;     // one card text or empty

    // The result after OK.
    FlopFilterResult m_result;

    CFlopFilterDialogModel& GetModel() { return *m_pModel; }
    // How often the flop list was rebuilt (drags rebuild it once, on release).
    int GetFlopListBuildCount() const { return m_nListBuilds; }
    // The page last written into the flop list.
    const wxString& GetFlopListPage() const { return m_strListPage; }
    // Builds the options menu with its check marks (also what the Options button shows).
    std::unique_ptr<wxMenu> CreateOptionsMenu() const;

  private:
    CWindowContext& m_context;
    friend class CFlopFilterDialogTestAccess;

    // Construction (FlopFilterDialog.cpp).
    void CreateControls();
    void CreateLayout(bool bStacked);
    wxSizer* CreateUnpairedBlock();
    wxSizer* CreatePairedBlock();
    wxSizer* CreateTripsBlock();
    wxSizer* CreateRankRows(FlopFilterBlock nBlock, int nBase);
    wxSizer* CreateListArea(wxSizer* pSwitches, wxSizer* pTrips, bool bStacked);
    CCheckSK* CreateBox(wxWindow* pParent, int nId, const wxString& strCaption);
    COwnerdrawedStatic* CreateHeading(int nId, const char* pszText);
    wxButton* CreateIconButton(wxWindow* pParent, int nId, const wxString& strCaption, int nBitmap,
                               const wxString& strTooltip);
    void OnInitDialog(wxInitDialogEvent& event);

    // Showing the model (FlopFilterDialog.cpp).
    void ShowState();
    void ShowPercentageBases();
    void WriteInfoLine();
    void RebuildFlopList();
    void FillFilterList(int nIndex);

    // Commands (FlopFilterDialogCommands.cpp).
    void OnBox(wxCommandEvent& event);
    void OnRefresh(wxCommandEvent& event);
    void OnOptionsButton(wxCommandEvent& event);
    void OnFormat(wxCommandEvent& event);
    void OnPercentages(wxCommandEvent& event);
    void OnShowOnly(wxCommandEvent& event);
    void OnFilterChosen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event) override;
    void OnCharHook(wxKeyEvent& event);
    void OnFlopListRightUp(wxMouseEvent& event);
    void OnRankDown(wxMouseEvent& event);
    void OnRankMotion(wxMouseEvent& event);
    void OnRankUp(wxMouseEvent& event);
    void OnRankKey(wxCommandEvent& event);
    void OnGapLabelClick(wxMouseEvent& event);
    CFlopRankButton* FindRankButton(const wxPoint& ptScreen) const;
    FlopFilterBlock BlockOf(const CFlopRankButton* pButton) const;

    std::unique_ptr<CFlopFilterDialogModel> m_pModel;
    // The parent of the criteria: the window itself, or the page that scrolls them on a small screen.
    wxWindow* m_pCriteria = nullptr;
    CRichEditCtrlWithBorder* m_pInfo = nullptr;
    CCheckSK* m_pDistinct = nullptr;
    CCheckSK* m_pWheels = nullptr;
    std::array<CCheckSK*, kFlopFilterOptionCount> m_apOptionBoxes{}; // by option; 37 = the trips kind box
    std::array<CCheckSK*, 3> m_apKindBoxes{};                        // by block
    std::vector<wxWindow*> m_apBlockWindows[3];                      // enabled with the kind box
    std::vector<CFlopRankButton*> m_apRankButtons;
    std::array<wxButton*, 8> m_apRefresh{};
    std::array<wxStaticText*, 10> m_apGapLabels{}; // 0-4 the column labels (g1), 5-9 the row labels (g2)
    COwnerdrawedStatic* m_pTotals = nullptr;
    CBrowserHtmlWindow* m_pFlopList = nullptr;
    COwnerdrawedCombobox* m_pFilterList = nullptr;
    wxButton* m_pSave = nullptr;
    wxButton* m_pDelete = nullptr;
    wxChoice* m_pShowOnly = nullptr;
    wxButton* m_pOk = nullptr;
    bool m_bInitialised = false;
    int m_nListBuilds = 0;
    wxString m_strListPage;
};
