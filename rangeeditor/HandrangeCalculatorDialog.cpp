/*
 * Sets up and runs the window that calculates a hand range against the opponents' ranges between
 * two equity bounds. DoModal calls Initialize, which reads the position ranges, board, dead cards
 * and source range once, so callers have to set them before. A bound exists three times, as a
 * number, as the text in its field and as an end of the slider; the handlers for typing, leaving a
 * field, spins, slider and equity calculator change one of them and bring the others along. The
 * bounds' texts and the playability profile are stored when the dialog is destroyed.
 */
#include "rangeeditor/HandrangeCalculatorDialog.h"

#include "rangetools/model/HeatmapBounds.h"
#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/RichEdit.h"
#include "controls/CardBitmaps.h"
#include "controls/EditWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/ProgressDialog.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "core/range/PercentageTokens.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/RangeSlider.h"
#include "platform/ui/RegisteredMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/model/EditModelText.h"
#include "rangeeditor/model/GroupEquities.h"
#include "rangetools/PlayabilityEditDialog.h"
#include "rangetools/model/ColorThemePool.h"
#include "rangetools/model/Playabilities.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/WindowServices.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// [HandrangecalculatorDialog]: the profile (default 0), the check box (written only) and the placement.
const char* const kSection = "HandrangecalculatorDialog";
// Holds the profile's index in the list, not its name.
const char* const kKeyCurrentPlayability = "CurrentPlayability";
const char* const kKeyUsePlayability = "UsePlayability";

// COLORREF keeps red in the low byte, so this is a dark red; it marks the connecting words between
// the ranges.
constexpr COLORREF kVersusColor = 0x0000C0;

// "," and ", " both to ", ".
wxString SpacedRange(const std::string& strRange)
{
    // The spaces are taken out first so that a text which already has some does not get two: "AA,
    // KK,QQ" becomes "AA,KK,QQ" and then "AA, KK, QQ".
    return ToWx(ReplaceAll(ReplaceAll(strRange, ", ", ","), ",", ", "));
}

} // namespace

// Creates no controls, which leaves the caller time to fill in the ranges before Initialize reads
// them.
CHandrangeCalculatorDialog::CHandrangeCalculatorDialog(wxWindow* pParent, CWindowContext& context)
    : CBrantelDialogBase(pParent, "Hand range calculator", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                         IDD_HANDRANGE_CALCULATOR),
      m_context(context)
{
}

CHandrangeCalculatorDialog::~CHandrangeCalculatorDialog()
{
    // Without Initialize there are no fields to read from. The controls still exist at this point,
    // as the base class destroys them after this body.
    if (m_bInitialized)
        SaveSettings();
}

// Initialize does nothing on a second call, so a caller may have run it before to reach the
// controls.
int CHandrangeCalculatorDialog::DoModal()
{
    Initialize();
    return CBrantelDialogBase::DoModal();
}

void CHandrangeCalculatorDialog::Initialize()
{
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    const CAppSettings& settings = m_context.Settings();
    // The result starts as the range in m_strRandom, not empty.
    m_result = CHandRangeBase(settings.m_strRandom);
    // The calculation reads no rankings: the rows' percentage tokens go in as the classes they select; the
    // window shows the rows as typed.
    const RankingChoice ranking = m_context.Shared().GetRankingChoice();
    // A copy, so the position ranges keep the tokens as they were entered.
    std::array<std::string, 10> astrRead = m_astrPositionRanges;
    for (std::string& strRange : astrRead)
        strRange = ResolvePercentageTokens(strRange, ranking, settings.m_strRandom);
    m_astrOpponentRanges = CollectOpponentRanges(astrRead, m_nOwnPosition, false);
    // Read before CreateControls, because filling the profile list there already selects this
    // index.
    m_nPlayability = m_context.Store().GetInt(kSection, kKeyCurrentPlayability, 0);

    // The order matters: the layout and the handlers use the controls, and the values below rely
    // on the handlers being bound.
    CreateControls();
    LayoutControls();
    BindEvents();

    const CIniProfile& ini = m_context.Store();
    // SetValue sends a text event, and OnChangeEquity then parses the stored text into the bound.
    // ChangeValue would show the text but leave the number at its old value.
    m_pEquityFrom->SetValue(ToWx(ini.Read(Setting::HandrangeCalculatorFrom)));
    m_pEquityTo->SetValue(ToWx(ini.Read(Setting::HandrangeCalculatorTo)));
    // The box starts unchecked in each window. Setting it from code sends no event, so its handler
    // is called by hand to disable the profile list and its button.
    m_pUsePlayability->SetValue(false);
    OnUsePlayability();
    // After the two fields, whose events have just set the bounds the slider shows.
    UpdateSlider();
    FillRangeFields();
    ShowResultHtml(false);
    // Just an index from 0 to 9 names a position; with any other the title stays without one.
    if (m_nOwnPosition >= 0 && m_nOwnPosition < 10)
        SetTitle(GetTitle() + " (" + ToWx(GetPositionName(m_nOwnPosition)) + ")");
    SetPlacementSection(m_context.Store(), kSection, true);
    m_pSlider->SetFocus();
}

// Tab order follows the order of creation here, except where LayoutControls sets it for the
// bounds.
void CHandrangeCalculatorDialog::CreateControls()
{
    SetBackgroundColour(ToWxColour(kBackground));
    m_pOpponents = new CRichEditCtrlWithBorder(this, IDC_RC_OPPONENTS, wxString(), wxDefaultPosition,
                                               wxSize(-1, 60), wxRE_MULTILINE | wxRE_READONLY);
    m_pFromRange = new CRichEditCtrlWithBorder(this, IDC_RC_FROM_RANGE, wxString(), wxDefaultPosition,
                                               wxSize(-1, 44), wxRE_MULTILINE | wxRE_READONLY);
    m_pUsePlayability = new wxCheckBox(this, IDC_RC_USE_PLAYABILITY, "Use playability profile:");
    m_pPlayability = new COwnerdrawedCombobox(this, IDC_RC_PLAYABILITY);
    FillPlayabilityCombo();
    m_pEditPlayability =
        new CXPStyleButtonST(this, IDC_RC_EDIT_PLAYABILITY, wxString(), 4282,
                             LoadResourceStringOr(IDS_EDIT_PLAYABILITY_TIP, "Edit playability profile"));
    // A button whose picture could not be loaded would be blank, so it gets dots as its label.
    if (!m_pEditPlayability->GetBitmap().IsOk())
        m_pEditPlayability->SetLabel("...");
    m_pEquityFrom =
        new CEditWithBackgroundSpin(this, IDC_RC_EQUITY_FROM, wxString(), wxDefaultPosition, wxSize(80, -1));
    m_pEquityTo =
        new CEditWithBackgroundSpin(this, IDC_RC_EQUITY_TO, wxString(), wxDefaultPosition, wxSize(80, -1));
    m_pSpinFrom = new wxSpinButton(this, IDC_RC_SPIN_FROM, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pSpinTo = new wxSpinButton(this, IDC_RC_SPIN_TO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    for (wxSpinButton* pSpin : {m_pSpinFrom, m_pSpinTo})
        pSpin->SetRange(-1000000, 1000000); // only the steps count
    m_pCallFrom = new CXPStyleButtonST(this, IDC_RC_CALL_FROM, wxString(), 3466,
                                       LoadResourceStringOr(IDS_CALCULATOR_FROM_TIP, "Equity calculator"));
    m_pCallTo = new CXPStyleButtonST(this, IDC_RC_CALL_TO, wxString(), 3466,
                                     LoadResourceStringOr(IDS_CALCULATOR_TO_TIP, "Equity calculator"));
    for (CXPStyleButtonST* pButton : {m_pCallFrom, m_pCallTo})
        if (!pButton->GetBitmap().IsOk())
            pButton->SetLabel("...");
    // One tip serves both buttons: the names say which bound each calculates.
    SetAccessibleName(m_pCallFrom, "Equity calculator for the lower bound");
    SetAccessibleName(m_pCallTo, "Equity calculator for the upper bound");
    m_pSlider = new CRangeSlider(this, IDC_RC_SLIDER, wxDefaultPosition, wxSize(200, 18));
    m_pSlider->SetMinMax(0.0, 100.0);
    const CSharedObjects& app = m_context.Shared();
    // Both the pool and its entry can be null, and the slider then keeps its own colours.
    const CColorThemePoolEntry* pTheme =
        app.m_pColorThemePool ? app.m_pColorThemePool->GetEntry(m_context.Settings().m_nColorTheme) : nullptr;
    if (pTheme)
        m_pSlider->SetColors(pTheme->m_crColors[18], pTheme->m_crColors[19], pTheme->m_crColors[20],
                             pTheme->m_crColors[21]);
    m_pCalculate = new CXPStyleButtonST(this, IDC_RC_CALCULATE, "Calculate hand range", 226);
    m_pMethod = new COwnerdrawedCombobox(this, IDC_RC_METHOD);
    SetAccessibleName(m_pMethod, "Calculation method");
    // The selected index is stored as the method, so the order of these entries is part of its
    // meaning: 0 counts ties, 1 counts wins alone.
    m_pMethod->Append("calculate with equity (winning percentages + tie percentages)");
    m_pMethod->Append("calculate only with winning percentages");
    m_pMethod->SetSelection(0);
    m_pResults = new wxHtmlWindow(this, IDC_RC_RESULTS, wxDefaultPosition, wxSize(-1, 160));
    m_pTake = new CXPStyleButtonST(this, IDC_RC_TAKE, "&Take to main window", 4192);
    m_pTake->SetDefault();
}

// Needs the controls from CreateControls. The labels and the cancel button are created here, as
// nothing refers to them later through a member.
void CHandrangeCalculatorDialog::LayoutControls()
{
    auto label = [this](int nId, const char* pszText) { return new wxStaticText(this, nId, pszText); };
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(label(IDC_RC_OPPONENTS_LABEL, "Hand range will be calculated against these ranges:"), 0,
              wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(m_pOpponents, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(label(IDC_RC_FROM_LABEL, "Hands will be taken from this range:"), 0, wxLEFT | wxRIGHT | wxTOP,
              8);
    pTop->Add(m_pFromRange, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pPlay = new wxBoxSizer(wxHORIZONTAL);
    pPlay->Add(m_pUsePlayability, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pPlay->Add(m_pPlayability, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    pPlay->Add(m_pEditPlayability, 0, wxALIGN_CENTER_VERTICAL);
    pTop->Add(pPlay, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pBounds = new wxBoxSizer(wxHORIZONTAL);
    pBounds->Add(label(wxID_ANY, "Equity from "), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    pBounds->Add(m_pEquityFrom, 0, wxALIGN_CENTER_VERTICAL);
    pBounds->Add(m_pSpinFrom, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    pBounds->Add(m_pCallFrom, 0, wxALIGN_CENTER_VERTICAL);
    pBounds->Add(label(wxID_ANY, "to"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
    pBounds->Add(m_pEquityTo, 0, wxALIGN_CENTER_VERTICAL);
    pBounds->Add(m_pSpinTo, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 2);
    pBounds->Add(m_pCallTo, 0, wxALIGN_CENTER_VERTICAL);
    pTop->Add(pBounds, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    // Both fields were created before the spins and buttons, so Tab would jump from one field to
    // the other. This order finishes the lower bound before it goes on to the upper one.
    SetTabOrder({m_pEquityFrom, m_pSpinFrom, m_pCallFrom, m_pEquityTo, m_pSpinTo, m_pCallTo});
    pTop->Add(m_pSlider, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pRun = new wxBoxSizer(wxHORIZONTAL);
    pRun->Add(m_pCalculate, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pRun->Add(m_pMethod, 1, wxALIGN_CENTER_VERTICAL);
    pTop->Add(pRun, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    pTop->Add(m_pResults, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->AddStretchSpacer();
    pButtons->Add(m_pTake, 0, wxRIGHT, 6);
    pButtons->Add(new wxButton(this, IDC_RC_CANCEL, "&Cancel"), 0);
    pTop->Add(pButtons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(pTop);
    // Taken while the window still has its fitted size, which becomes the smallest one the user
    // can drag it to. The larger opening size follows, at least 760 by 580.
    SetMinSize(GetSize());
    SetSize(wxSize(std::max(GetSize().x, 760), std::max(GetSize().y, 580)));
}

void CHandrangeCalculatorDialog::BindEvents()
{
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnUsePlayability(); }, IDC_RC_USE_PLAYABILITY);
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_nPlayability = m_pPlayability->GetSelection(); },
        IDC_RC_PLAYABILITY);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditPlayability(); }, IDC_RC_EDIT_PLAYABILITY);
    // One set of handlers serves both bounds. The flag is captured by value, since the loop
    // variable is gone by the time they run.
    for (const bool bFrom : {true, false}) {
        Edit(bFrom)->Bind(wxEVT_TEXT, [this, bFrom](wxCommandEvent&) { OnChangeEquity(bFrom); });
        Edit(bFrom)->Bind(wxEVT_KILL_FOCUS, [this, bFrom](wxFocusEvent& event) {
            // Lets the field finish its own focus handling before or after the bound is written.
            event.Skip();
            OnKillFocusEquity(bFrom);
        });
        wxSpinButton* pSpin = bFrom ? m_pSpinFrom : m_pSpinTo;
        // The spins report a direction through their two events, so their position is not read.
        pSpin->Bind(wxEVT_SPIN_UP, [this, bFrom](wxSpinEvent&) { OnSpinEquity(bFrom, 0.5); });
        pSpin->Bind(wxEVT_SPIN_DOWN, [this, bFrom](wxSpinEvent&) { OnSpinEquity(bFrom, -0.5); });
    }
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEquityCalculator(true); }, IDC_RC_CALL_FROM);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEquityCalculator(false); }, IDC_RC_CALL_TO);
    Bind(g_nMsgRangeChanged, &CHandrangeCalculatorDialog::OnRangeChanged, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCalculate(); }, IDC_RC_CALCULATE);
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { m_nMethod = m_pMethod->GetSelection(); }, IDC_RC_METHOD);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnTake(); }, IDC_RC_TAKE);
    // Ten consecutive menu ids stand for the ten positions, and the offset from the first one is
    // the position's index, 0 to 9.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { TakeToPosition(event.GetId() - ID_RC_TAKE_POSITION); },
        ID_RC_TAKE_POSITION, ID_RC_TAKE_POSITION + 9);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IDCANCEL); }, IDC_RC_CANCEL);
    // The hook sees a key before the control that has the focus does.
    Bind(wxEVT_CHAR_HOOK, &CHandrangeCalculatorDialog::OnCharHook, this);
}

// Opponents "AA,KK" and "QQ" show as "{ AA, KK } vs. { QQ }", followed by the board and the dead
// cards where there are any.
void CHandrangeCalculatorDialog::FillRangeFields()
{
    // No source range means the one in m_strRandom. It goes into the member, so later uses see the
    // same range as the field shows.
    if (m_strFromRange.empty())
        m_strFromRange = m_context.Settings().m_strRandom;
    m_pOpponents->Clear();
    for (size_t i = 0; i < m_astrOpponentRanges.size(); ++i) {
        if (i > 0)
            AppendRichEditText(m_pOpponents, LoadResourceStringOr(IDS_VERSUS, " vs. "), true, kVersusColor, 0,
                               0);
        AppendRichEditText(m_pOpponents, "{ ", false, 0, 0, 0);
        AppendRichEditLabelledText(m_pOpponents, SpacedRange(m_astrOpponentRanges[i]));
        AppendRichEditText(m_pOpponents, " }", false, 0, 0, 0);
    }
    // A board of nothing but blanks counts as none, so no words about a board appear.
    if (!ToWx(m_strBoard).Trim().Trim(false).empty()) {
        AppendRichEditText(m_pOpponents, LoadResourceStringOr(IDS_ON_BOARD, " on board "), true, kVersusColor,
                           0, 0);
        InsertCardBitmaps(m_pOpponents, ToWx(m_strBoard));
    }
    if (!m_strDeadCards.empty()) {
        AppendRichEditText(m_pOpponents, LoadResourceStringOr(IDS_WITH_DEAD, " with dead "), true,
                           kVersusColor, 0, 0);
        InsertCardBitmaps(m_pOpponents, ToWx(m_strDeadCards));
    }
    m_pFromRange->Clear();
    AppendRichEditText(m_pFromRange, "{ ", false, 0, 0, 0);
    AppendRichEditLabelledText(m_pFromRange, SpacedRange(m_strFromRange));
    AppendRichEditText(m_pFromRange, " }", false, 0, 0, 0);
}

// Runs at the start and again after the profiles were edited, so it clears the list first. With no
// store of profiles the list stays empty.
void CHandrangeCalculatorDialog::FillPlayabilityCombo()
{
    m_pPlayability->Clear();
    const CPlayabilities* pStore = m_context.Shared().m_pPlayabilities.get();
    for (int i = 0; pStore && i < pStore->GetCount(); ++i) {
        wxString strName = ToWx(pStore->GetName(i));
        // User-defined profiles get a mark behind their name in the list; the stored name is not
        // changed.
        if (pStore->IsUserdefined(i))
            strName += wxString::FromUTF8("\xC2\xB0");
        // The item data tells the kinds apart: 2 for a percentage profile, 1 for another.
        m_pPlayability->SetItemData(m_pPlayability->Append(strName), pStore->IsPercentage(i) ? 2 : 1);
    }
    // An index beyond the list selects nothing and is kept as it is.
    if (m_nPlayability >= 0 && m_nPlayability < static_cast<int>(m_pPlayability->GetCount()))
        m_pPlayability->SetSelection(m_nPlayability);
    m_pPlayability->SetVisibleItemsAndWidth(9);
}

void CHandrangeCalculatorDialog::UpdateButtons()
{
    // Reads the texts and not the stored numbers, so the buttons match what the fields show.
    const double dFrom = ParseHeatmapBound(ToUtf8(m_pEquityFrom->GetValue()));
    const double dTo = ParseHeatmapBound(ToUtf8(m_pEquityTo->GetValue()));
    // Equal bounds span nothing: 50 to 50 leaves the button off, 50 to 50.5 turns it on.
    m_pCalculate->Enable(dTo > dFrom);
    // Taking is possible as long as the result gives a text, so an empty result cannot be taken.
    m_pTake->Enable(!m_result.GetText(0, m_context.Settings().m_nDecimals).empty());
}

// ---- bounds ----

CEditWithBackgroundSpin* CHandrangeCalculatorDialog::Edit(bool bFrom) const
{
    return bFrom ? m_pEquityFrom : m_pEquityTo;
}

// Sets the number and the text of one bound together, but neither limits the value nor moves the
// slider; the callers do both where needed.
void CHandrangeCalculatorDialog::WriteBound(bool bFrom, double dValue)
{
    (bFrom ? m_dEquityFrom : m_dEquityTo) = dValue;
    // OnChangeEquity returns while this is above zero, so the formatted text is not parsed back
    // over the exact value. As a counter it would also survive nested calls.
    ++m_nEditGuard;
    Edit(bFrom)->ChangeValue(ToWx(FormatHeatmapBound(dValue)));
    Edit(bFrom)->Refresh();
    --m_nEditGuard;
}

// While typing, the number is neither limited nor compared with the other bound, and the slider
// stays. Otherwise the first digit of "75" could already pull the other bound down to 7.
void CHandrangeCalculatorDialog::OnChangeEquity(bool bFrom)
{
    if (m_nEditGuard > 0)
        return;
    (bFrom ? m_dEquityFrom : m_dEquityTo) = ParseHeatmapBound(ToUtf8(Edit(bFrom)->GetValue()));
    Edit(bFrom)->Refresh();
    UpdateButtons();
}

// Finishes a typed entry: limits it, writes it back formatted and brings the slider along. An
// entry of 120 becomes 100.
void CHandrangeCalculatorDialog::OnKillFocusEquity(bool bFrom)
{
    const double v = std::clamp(ParseHeatmapBound(ToUtf8(Edit(bFrom)->GetValue())), 0.0, 100.0);
    WriteBound(bFrom, v);
    // The other bound follows so that L <= U.
    if (bFrom ? m_dEquityTo < v : m_dEquityFrom > v)
        WriteBound(!bFrom, v);
    UpdateSlider();
    UpdateButtons();
}

void CHandrangeCalculatorDialog::OnSpinEquity(bool bFrom, double dStep)
{
    // Steps from the text, so a number that was typed but not yet left counts. The limits hold
    // here as well: 99.8 plus 0.5 gives 100.
    const double v = std::clamp(ParseHeatmapBound(ToUtf8(Edit(bFrom)->GetValue())) + dStep, 0.0, 100.0);
    WriteBound(bFrom, v);
    if (bFrom ? m_dEquityTo < v : m_dEquityFrom > v)
        WriteBound(!bFrom, v);
    UpdateSlider();
    UpdateButtons();
    (bFrom ? m_pSpinFrom : m_pSpinTo)->SetFocus();
}

void CHandrangeCalculatorDialog::OnRangeChanged(CMessageEvent& event)
{
    event.SetResult(0);
    double dLeft = 0.0, dRight = 0.0;
    m_pSlider->GetRange(dLeft, dRight);
    // The slider moves in pixels and gives uneven values, so they are cut to half percents for the
    // fields. The slider itself is not written back, which would move its ends under the mouse.
    WriteBound(true, TruncateToHalfPercent(dLeft));
    WriteBound(false, TruncateToHalfPercent(dRight));
    UpdateButtons();
}

void CHandrangeCalculatorDialog::UpdateSlider()
{
    // Uses the stored numbers, so the bounds have to be written before this is called.
    m_pSlider->SetRange(m_dEquityFrom, m_dEquityTo);
}

void CHandrangeCalculatorDialog::OnEquityCalculator(bool bFrom)
{
    CXPStyleButtonST* pButton = bFrom ? m_pCallFrom : m_pCallTo;
    const wxRect rc = pButton->GetScreenRect();
    double dResult = 0.0;
    // Opens right beside the button. The two bounds pass different names, and when the call
    // returns false both stay untouched.
    if (!m_context.Services().AskEquity(this,
                                        bFrom ? "EquitycalculatorDialogFrom" : "EquitycalculatorDialogTo",
                                        wxPoint(rc.GetRight() + 1, rc.GetTop()), dResult))
        return;
    const double v = std::clamp(dResult, 0.0, 100.0);
    WriteBound(bFrom, v);
    // A result of 0 shows as an empty field, while the stored bound is 0. ChangeValue sends no
    // event, so the number is not parsed again.
    if (v <= 0.0)
        Edit(bFrom)->ChangeValue(wxString());
    // As when leaving a field, the other bound moves along if the new one has passed it.
    if (bFrom ? m_dEquityTo < v : m_dEquityFrom > v)
        WriteBound(!bFrom, v);
    UpdateSlider();
    UpdateButtons();
}

// ---- playability ----

void CHandrangeCalculatorDialog::OnUsePlayability()
{
    // The list and its edit button are usable just while the box is checked. The selected profile
    // is kept when it is unchecked.
    m_bUsePlayability = m_pUsePlayability->GetValue();
    m_context.Store().WriteInt(kSection, kKeyUsePlayability, m_bUsePlayability ? 1 : 0);
    m_pPlayability->Enable(m_bUsePlayability);
    m_pEditPlayability->Enable(m_bUsePlayability);
}

void CHandrangeCalculatorDialog::OnEditPlayability()
{
    CPlayabilityEditDialog dialog(this, m_context, m_nPlayability);
    dialog.DoModal();
    // Profiles may have been added, renamed or removed, so the list is read again and the index
    // selected anew if it still exists.
    FillPlayabilityCombo();
}

// Called from the destructor, so the values are kept however the dialog was closed.
void CHandrangeCalculatorDialog::SaveSettings()
{
    CIniProfile& ini = m_context.Store();
    // The bounds are stored as the texts in the fields; Initialize puts them back and parses them
    // there.
    ini.Write(Setting::HandrangeCalculatorFrom, ToUtf8(m_pEquityFrom->GetValue()));
    ini.Write(Setting::HandrangeCalculatorTo, ToUtf8(m_pEquityTo->GetValue()));
    ini.WriteInt(kSection, kKeyCurrentPlayability, m_nPlayability);
}
