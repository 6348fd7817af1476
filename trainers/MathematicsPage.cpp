/*
 * Supplies the common parts of a calculation page: number fields with spin buttons, result panels,
 * a formula picture and help icons with tips. Fields are registered by the id of their edit
 * control, and spin buttons map to that id. Typed text is first corrected against the field's
 * limits and then reported through OnFieldChanged. Spin steps and values set by code go through
 * SetFieldText, which performs the same two steps itself. Help texts are looked up only when a tip
 * is about to appear.
 */
#include "trainers/MathematicsPage.h"

#include "common/ui/HtmlPages.h"
#include "controls/OwnerdrawedStatic.h"
#include "controls/SmallSpinButton.h"
#include "platform/base/NumberText.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "trainers/FormulaPictures.h"
#include "trainers/model/MathematicsFormulas.h"

#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {
constexpr COLORREF s_crTipBackground = 0xE1FFFF;
constexpr int s_nTipDisplayTime = 90000;
constexpr int s_nFieldWidth = 64;
} // namespace

CMathematicsPage::CMathematicsPage(wxWindow* pParent, const CControlDrawing& drawing, wxWindowID nId)
    : wxPanel(pParent, nId), m_toolTip(drawing)
{
    // Must precede the first request for a formula or help picture, since these are produced by
    // the generator registered here.
    RegisterMathematicsPictures();
    SetBackgroundColour(ToWxColour(0xF5F5F5));
    m_toolTip.Create(this);
    m_toolTip.SetColorBk(s_crTipBackground, s_crTipBackground, s_crTipBackground);
    m_toolTip.SetDisplayTime(s_nTipDisplayTime);
    // Text and spin events travel up from the child controls, so one handler on the panel serves
    // every field and tells them apart by id.
    Bind(wxEVT_TEXT, &CMathematicsPage::OnText, this);
    Bind(wxEVT_SPIN_UP, &CMathematicsPage::OnSpin, this);
    Bind(wxEVT_SPIN_DOWN, &CMathematicsPage::OnSpin, this);
    Bind(WM_TOOLTIP_DISPLAY, &CMathematicsPage::OnTipDisplay, this);
}

CMathematicsPage::~CMathematicsPage() = default;

// Adds two cells to the grid, the label and then the edit with its spin button and optional unit,
// so the grid should have two columns per field. Both ids must be unique on the page, because a
// repeated one replaces the earlier registration.
wxTextCtrl* CMathematicsPage::AddField(wxSizer* pGrid, const wxString& strLabel, int nEditId, int nSpinId,
                                       bool bInteger, double dMin, double dMax, const wxString& strUnit,
                                       int nLabelId, int nUnitId)
{
    auto* pLabel = new wxStaticText(this, nLabelId, strLabel);
    auto* pEdit =
        new wxTextCtrl(this, nEditId, wxString(), wxDefaultPosition, wxSize(s_nFieldWidth, -1), wxTE_RIGHT);
    auto* pSpin =
        new CSmallSpinButton(this, Drawing(), nSpinId, wxDefaultPosition, wxSize(16, pEdit->GetBestSize().y));
    auto* pPair = new wxBoxSizer(wxHORIZONTAL);
    pPair->Add(pEdit, 0, wxALIGN_CENTER_VERTICAL);
    pPair->Add(pSpin, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 1);
    if (!strUnit.empty())
        pPair->Add(new wxStaticText(this, nUnitId, strUnit), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pGrid->Add(pLabel, 0, wxALIGN_CENTER_VERTICAL);
    pGrid->Add(pPair, 0, wxALIGN_CENTER_VERTICAL);
    m_fields[nEditId] = Field{pEdit, bInteger, dMin, dMax};
    m_spinFields[nSpinId] = nEditId;
    return pEdit;
}

// Only stores the new limits. Text already in the field is not checked against them until it is
// next edited, stepped or set.
void CMathematicsPage::SetFieldRange(int nEditId, double dMin, double dMax)
{
    if (Field* pField = FindField(nEditId)) {
        pField->dMin = dMin;
        pField->dMax = dMax;
    }
}

void CMathematicsPage::SetFieldText(int nEditId, const wxString& strText)
{
    Field* pField = FindField(nEditId);
    if (!pField)
        return;
    // ChangeValue sends no text event, so the check and the notification have to be made
    // explicitly here.
    pField->pEdit->ChangeValue(strText);
    // The check comes first, so that OnFieldChanged reads the corrected text rather than the one
    // passed in.
    CheckField(*pField);
    OnFieldChanged(nEditId);
}

// Parses what the edit shows at this moment; no number is cached. An unregistered id reads as 0.
double CMathematicsPage::GetDecimal(int nEditId) const
{
    const Field* pField = FindField(nEditId);
    return pField ? LeadingDoubleC(ToUtf8(pField->pEdit->GetValue())) : 0.0;
}

int CMathematicsPage::GetInteger(int nEditId) const
{
    const Field* pField = FindField(nEditId);
    return pField ? LeadingIntC(ToUtf8(pField->pEdit->GetValue())) : 0;
}

CMathematicsPage::Field* CMathematicsPage::FindField(int nEditId)
{
    const auto it = m_fields.find(nEditId);
    return it == m_fields.end() ? nullptr : &it->second;
}

const CMathematicsPage::Field* CMathematicsPage::FindField(int nEditId) const
{
    const auto it = m_fields.find(nEditId);
    return it == m_fields.end() ? nullptr : &it->second;
}

// Corrects the text against the field's kind and limits. Limits are held as doubles for both
// kinds, and an integer field drops any fraction of them.
void CMathematicsPage::CheckField(Field& field)
{
    const std::string strText = ToUtf8(field.pEdit->GetValue());
    const std::optional<std::string> replacement =
        field.bInteger
            ? CheckIntegerField(strText, static_cast<int>(field.dMin), static_cast<int>(field.dMax))
            : CheckDecimalField(strText, field.dMin, field.dMax);
    // Text that needs no correction is left untouched, so the caret stays where the user is
    // typing. After a correction it moves to the end.
    if (replacement) {
        field.pEdit->ChangeValue(ToWx(*replacement));
        field.pEdit->SetInsertionPointEnd();
    }
}

void CMathematicsPage::OnText(wxCommandEvent& event)
{
    Field* pField = FindField(event.GetId());
    if (!pField || m_bChecking) {
        // Events from unregistered controls, and those that arrive during a check, are passed on
        // unhandled.
        event.Skip();
        return;
    }
    // A page's own writes into other fields run their handling through SetFieldText; this guards
    // against the toolkit echoing them.
    m_bChecking = true;
    CheckField(*pField);
    OnFieldChanged(event.GetId());
    // Until this is cleared, typing in any field goes unchecked.
    m_bChecking = false;
}

void CMathematicsPage::OnSpin(wxSpinEvent& event)
{
    const auto it = m_spinFields.find(event.GetId());
    if (it == m_spinFields.end())
        return;
    Field* pField = FindField(it->second);
    if (!pField)
        return;
    const bool bUp = event.GetEventType() == wxEVT_SPIN_UP;
    const std::string strText = ToUtf8(pField->pEdit->GetValue());
    std::string strNew;
    if (pField->bInteger) {
        // One step, held within the limits: with a maximum of 47, stepping up from 47 gives 48,
        // which is cut back to 47. The minimum must not exceed the maximum.
        const int n = std::clamp(LeadingIntC(strText) + (bUp ? 1 : -1), static_cast<int>(pField->dMin),
                                 static_cast<int>(pField->dMax));
        strNew = std::to_string(n);
    } else {
        // Decimal fields move by half a unit per step.
        strNew = StepDecimalField(strText, bUp ? 0.5 : -0.5, pField->dMin, pField->dMax);
    }
    // Goes through SetFieldText so that a spin step triggers the same recalculation as typing.
    SetFieldText(it->second, ToWx(strNew));
}

// The caller still has to place the panel in a sizer; SetResult later finds it by this id.
COwnerdrawedStatic* CMathematicsPage::AddResultPanel(int nId, const wxSize& size)
{
    auto* pPanel = new COwnerdrawedStatic(this, Drawing(), nId, wxString(), wxDefaultPosition, size);
    pPanel->m_bBorder = true;
    pPanel->m_bCenterHorizontally = true;
    return pPanel;
}

void CMathematicsPage::SetResult(int nId, const wxString& strText)
{
    // An id with no matching window is ignored.
    if (wxWindow* pPanel = FindWindow(nId))
        pPanel->SetLabel(strText);
}

wxStaticBitmap* CMathematicsPage::CreateFormulaPicture(int nBitmapId)
{
    m_pFormula = new wxStaticBitmap(this, IDC_MATH_FORMULA, LoadResourceBitmap(nBitmapId));
    // Remembered so that SetFormulaPicture can recognise a request for the picture already shown.
    m_nFormulaPicture = nBitmapId;
    return m_pFormula;
}

void CMathematicsPage::SetFormulaPicture(int nBitmapId)
{
    // Does nothing before CreateFormulaPicture has run, or when the picture would not change,
    // which saves a reload and a new layout.
    if (!m_pFormula || nBitmapId == m_nFormulaPicture)
        return;
    m_pFormula->SetBitmap(LoadResourceBitmap(nBitmapId));
    m_nFormulaPicture = nBitmapId;
    // Formulas differ in height: going from 4285 with one line to 4287 with two grows the picture
    // from 66 to 124 pixels.
    Layout();
}

wxStaticBitmap* CMathematicsPage::AddHelpIcon(int nIconId, int nResourceId)
{
    auto* pIcon = new wxStaticBitmap(this, nIconId, LoadResourceBitmap(IDB_HELP_ICON));
    // Only the resource number is kept; the text is loaded each time a tip needs it.
    m_helpResources[nIconId] = nResourceId;
    m_toolTip.AddTool(pIcon);
    return pIcon;
}

void CMathematicsPage::SetHelpTipStyle(int nTipWidth, int nDelay)
{
    m_toolTip.SetMaxTipWidth(nTipWidth);
    m_toolTip.SetInitialDelay(nDelay);
}

// Returns the text for an icon, or an empty string when the icon is unknown or the window
// containing the page is not active.
wxString CMathematicsPage::GetHelpText(int nIconId) const
{
    const auto it = m_helpResources.find(nIconId);
    if (it == m_helpResources.end())
        return wxString();
    // The cast is needed because wxGetTopLevelParent takes a non-const window; nothing is
    // modified.
    auto* pSheet = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(const_cast<CMathematicsPage*>(this)));
    if (!pSheet || !pSheet->IsActive())
        return wxString();
    return LoadHtmlResource(it->second);
}

void CMathematicsPage::OnTipDisplay(CPPToolTipDisplayEvent& event)
{
    // The tool id is looked up as the id of a help icon registered by AddHelpIcon.
    event.m_strText = GetHelpText(event.m_nToolId);
}
