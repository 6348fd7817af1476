#pragma once

#include "app/model/MainDialogLayout.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <utility>
#include <vector>

class CBrantelDlg;
class CBrowserHtmlWindow;
class wxBitmapButton;
class wxButton;
class wxCommandEvent;
class wxRadioButton;
class wxWindow;

// The main dialog's evaluation block and result panel: the calculation mode ("Enumerate all", "Monte
// Carlo"), "Evaluate", "Clear all", the "Results" button, the HTML result page and its "Copy to clipboard"
// button with the clipboard-format menu. Its controls are children of the dialog (they carry the ids of
// BrantelDlgIds.h); the dialog reaches them only through this class. Lives as long as the dialog.
// User-interface thread only.
class CMainResults
{
  public:
    explicit CMainResults(CBrantelDlg& dlg);

    // Construction and geometry.
    void CreateControls();
    // The room "Evaluate" needs for the largest of its captions (one for each evaluation street): it keeps
    // that room when the street changes.
    wxSize GetEvaluateSize() const;
    // The larger best size of the two mode buttons.
    wxSize GetModeSize() const;
    // The mode buttons right-aligned in a block nBlockWidth wide ending at nRight: "Enumerate all" in the
    // line from nTop (nHeight high), "Monte Carlo" in the line below it (nBelowTop, nBelowHeight high).
    void PlaceModes(int nLeft, int nTop, int nHeight, int nBelowTop, int nBelowHeight, int nWidth);
    // The button line from nTop: "Evaluate" at nEvaluateX (nBlockWidth wide), "Clear all" and "Results" from
    // nLeft. Returns the line's height.
    int PlaceButtons(int nLeft, int nTop, int nEvaluateX, int nBlockWidth, const wxSize& szButton);
    // The first placement of the result panel below the button row, nPanelHeight with its margins, for a
    // dialog nWidth wide.
    void PlaceInitialPanel(int nWidth, int nMargin, int nPanelHeight);
    // Places the result panel and the copy button below "Clear all" in a client area of the size.
    void PlaceResultPanel(const wxSize& szClient);
    // The Results button's picture for the shown or hidden panel.
    void ShowResultsState(bool bShown);
    // The controls that follow the right edge.
    std::vector<std::pair<wxWindow*, LayoutAnchor>> GetAnchoredControls() const;
    // The controls below the rows that move with the short-handed layout.
    std::vector<wxWindow*> GetBelowRowControls() const;
    // The controls in the order Tab visits them; accessible names.
    std::vector<wxWindow*> GetTabOrder() const;
    void NameControlsForReaders();
    void BindHandlers();

    // The mode buttons: sets the one chosen; whether "Enumerate all" is chosen.
    void SetEnumerateAll(bool bEnumerateAll);
    bool IsEnumerateAllChosen() const;
    // "Evaluate": its caption for the evaluation street (0 flop, 1 turn, 2 river), enabled state, focus,
    // the point below it where its menu opens (dialog coordinates), its rectangle on the screen, and
    // whether the pointer is in its menu strip.
    void SetEvaluateCaption(int nStreet);
    void EnableEvaluate(bool bEnable);
    void FocusEvaluate();
    wxPoint GetEvaluateMenuPoint() const;
    wxRect GetEvaluateScreenRect() const;
    bool IsPointerInEvaluateMenuStrip() const;

    // The result page: the start page, or a page's HTML.
    void ShowStartPage();
    void ShowPage(const wxString& strHtml);
    // The dialog's client height at which the result panel, as wide as it is now, shows the whole page; 0
    // for an empty page.
    int GetClientHeightShowing(const wxString& strHtml) const;
    // "Copy to clipboard": its caption for a clipboard format (0-7) and enabled state.
    void SetCopyCaption(int nFormat);
    void SetCopyCaptionText(const wxString& strCaption);
    void EnableCopy(bool bEnable);

  private:
    void OnCopyButton(wxCommandEvent& event);

    CBrantelDlg& m_dlg;
    wxRadioButton* m_radioEnumerateAll = nullptr;
    wxRadioButton* m_radioMonteCarlo = nullptr;
    wxButton* m_btnEvaluate = nullptr;
    wxBitmapButton* m_btnResults = nullptr;
    wxButton* m_btnClearAll = nullptr;
    CBrowserHtmlWindow* m_browser = nullptr;
    wxButton* m_btnCopy = nullptr;
};
