#pragma once

#include "controls/PPToolTip.h"

#include <wx/panel.h>

#include <map>
#include <string>

class COwnerdrawedStatic;
class wxSizer;
class wxSpinEvent;
class wxStaticBitmap;
class wxTextCtrl;

// Control ids shared by the pages.
enum MathematicsPageId
{
    IDC_MATH_HELP1 = 1331,
    IDC_MATH_HELP2 = 1332,
    IDC_MATH_HELP3 = 1333,
    IDC_MATH_HELP4 = 1334,
    IDC_MATH_FORMULA = 1341,
};

// The base of the six poker-mathematics pages: number fields with their spin buttons, result panels, the
// formula picture and the help icons. A page keeps its values only in its controls and recomputes on
// every change:
// - a field's text is checked whenever it changes: a value outside the field's range is replaced by the
//   nearest allowed one (integers as "%0d", decimals as "%0.1lf"); text that does not start with a number
//   counts as 0; then OnFieldChanged runs;
// - integer spins step by 1, decimal spins by 0.5, both within the field's range, and take the focus;
// - help icons show their HTML resource as a tip while the sheet is the active window.
class CMathematicsPage : public wxPanel
{
  public:
    CMathematicsPage(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId);
    ~CMathematicsPage() override;

    // Recomputes every result of the page.
    virtual void UpdateResults() = 0;

    // The text a help icon shows as its tip now ("" while the sheet is not active).
    wxString GetHelpText(int nIconId) const;
    const CPPToolTip& GetHelpTip() const { return m_toolTip; }

  protected:
    // What the page's controls draw with: the drawing of the sheet's window.
    const CControlDrawing& Drawing() const { return m_toolTip.Drawing(); }
    // A field "label [edit][spin] unit" as a row of the grid; bInteger fields step by 1, others by 0.5.
    // nLabelId and nUnitId name the label and the unit text when the page enables them itself.
    wxTextCtrl* AddField(wxSizer* pGrid, const wxString& strLabel, int nEditId, int nSpinId, bool bInteger,
                         double dMin, double dMax, const wxString& strUnit = wxString(),
                         int nLabelId = wxID_ANY, int nUnitId = wxID_ANY);
    // Changes the field's range (the page's coupled fields); the text is checked again.
    void SetFieldRange(int nEditId, double dMin, double dMax);
    // Writes a field as the user would: the text is checked, then OnFieldChanged runs.
    void SetFieldText(int nEditId, const wxString& strText);
    double GetDecimal(int nEditId) const;
    int GetInteger(int nEditId) const;

    // A framed result panel, centred mark-up text.
    COwnerdrawedStatic* AddResultPanel(int nId, const wxSize& size);
    // Writes the panel when it exists.
    void SetResult(int nId, const wxString& strText);

    // The formula picture (static 1341) of the bitmap id.
    wxStaticBitmap* CreateFormulaPicture(int nBitmapId);
    void SetFormulaPicture(int nBitmapId);
    int GetFormulaPicture() const { return m_nFormulaPicture; }

    // A help icon whose tip is HTML resource nResourceId; tips wrap at nTipWidth pixels and appear after
    // nDelay milliseconds.
    wxStaticBitmap* AddHelpIcon(int nIconId, int nResourceId);
    void SetHelpTipStyle(int nTipWidth, int nDelay);

    // A field's text changed (after its check).
    virtual void OnFieldChanged(int nEditId) = 0;

  private:
    struct Field
    {
        wxTextCtrl* pEdit = nullptr;
        bool bInteger = false;
        double dMin = 0.0;
        double dMax = 0.0;
    };
    Field* FindField(int nEditId);
    const Field* FindField(int nEditId) const;
    void CheckField(Field& field);
    void OnText(wxCommandEvent& event);
    void OnSpin(wxSpinEvent& event);
    void OnTipDisplay(CPPToolTipDisplayEvent& event);

    std::map<int, Field> m_fields;      // by edit id
    std::map<int, int> m_spinFields;    // spin id -> edit id
    std::map<int, int> m_helpResources; // icon id -> HTML resource id
    CPPToolTip m_toolTip;
    wxStaticBitmap* m_pFormula = nullptr;
    int m_nFormulaPicture = 0;
    bool m_bChecking = false;
};
