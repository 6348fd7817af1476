/*
 * Builds the wizard page on which the user picks a predefined quiz or enters a range for hero, and
 * hands the resulting training to the sheet. Buttons, dialogs and the list of range parts change
 * the hero field through SetHeroText, which keeps the control and m_strHero equal; typed text
 * reaches m_strHero through OnHeroChanged. The range dialog's answer travels as a private message
 * to OnSetRangeText, which fills both the field and the parts list. The sheet's training fields
 * stay untouched until OnKillActive has accepted the choice. The hero text itself lasts from one
 * page to the next through the settings profile.
 */
#include "trainers/EquityTrainerPage1.h"

#include "common/AppSettings.h"
#include "common/CardText.h"
#include "common/IniProfile.h"
#include "common/StringIds.h"
#include "common/ui/MessageBox.h"
#include "common/ui/RichEdit.h"
#include "controls/CardSelectDialog.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/Accessible.h"
#include "controls/RichEditCtrlWithBorder.h"
#include "core/range/HandRangeBase.h"
#include "core/range/PercentageTokens.h"
#include "platform/ui/MessageEvent.h"
#include "platform/ui/PrivateMessages.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "platform/ui/XPStyleButtonST.h"
#include "rangeeditor/HandRangeDialog.h"
#include "rangetools/model/RangePartList.h"
#include "sharedobjects/MainWindowLink.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"
#include "trainers/EquityTrainerIds.h"
#include "trainers/EquityTrainerSheet.h"
#include "trainers/model/EquityTrainerSetup.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {
// Tags the hero range of this page: OnEditHeroRange gives it to the dialog and sends it as the
// message's wParam, and OnSetRangeText ignores messages with another number. Both sides must use
// the same value.
constexpr int s_nTrainerPlayer = 15;
// A COLORREF holds its bytes as 0x00BBGGRR, so 0x0000C0 is red 192 with no green or blue; read as
// a web colour it would be blue.
constexpr COLORREF s_crVersus = 0x0000C0;

// The pointer is borrowed from the shared objects and may be null, so callers test it before
// reading or writing a setting.
CIniProfile* PageOneProfile(CWindowContext& context)
{
    return context.Shared().m_pIniProfile.get();
}

} // namespace

// The ranges between "{ " and " }", joined by a bold red " vs. ".
void AppendVersusRanges(CRichEditCtrlWithBorder* pControl, const std::string* pRanges, int nCount)
{
    // Clearing first makes a repeated call replace the old text instead of adding to it; with
    // nCount 0 the control ends up empty. Two ranges "AA" and "KK" give "{ AA } vs. { KK }".
    pControl->Clear();
    for (int i = 0; i < nCount; ++i) {
        if (i >= 1)
            AppendRichEditText(pControl, LoadResourceString(IDS_VERSUS), true, s_crVersus, 0, 0);
        AppendRichEditText(pControl, "{ ", false, 0, 0, 0);
        AppendRichEditLabelledText(pControl, ToWx(pRanges[i]));
        AppendRichEditText(pControl, " }", false, 0, 0, 0);
    }
}

// The order of the steps matters: the saved hero text is read before the field that shows it is
// created, and the quiz list and radio state are set before UpdateControls derives the enabled
// states from them.
CEquityTrainerPage1::CEquityTrainerPage1(wxWindow* pParent, CEquityTrainerSheet* pSheet)
    : CEquityTrainerPage(pParent, pSheet)
{
    if (CIniProfile* pSettings = PageOneProfile(GetSheet()->Context()))
        m_strHero = ToWx(pSettings->Read(Setting::EquityTrainerLastHero));

    m_pHeader = new COwnerdrawedStatic(this, GetSheet()->Context().Drawing(), IDC_TRAINER_HEADER);
    m_pHeader->m_bBorder = true;
    m_pHeader->m_bCenterVertically = false;
    // The literals are split after \x1B because a hex escape takes every hex digit that follows:
    // "\x1BE" would be read as the single code 0x1BE, and the F further down would be swallowed
    // the same way.
    m_pHeader->SetLabel(
        wxString("\x1B"
                 "E") +
        LoadResourceString(IDS_TRAINER_WELCOME) +
        "\x1B"
        "F" +
        " \r\n \r\nPlease choose one of the predefined quizzes or define heros range manually. If "
        "you like to define heros range manualy, the ranges of all villains will be taken from "
        "the main window.\r\n \r\nClick on \"Start training\" to start the equity training "
        "course. Good luck and have fun!");
    m_pHeader->SetMinSize(wxSize(560, 132));

    auto* pPredefinedBox = new wxStaticBoxSizer(wxVERTICAL, this);
    pPredefinedBox->GetStaticBox()->SetId(1277);
    // The two modes are one group of radio buttons, so both are the page's own children.
    m_pPredefined = new wxRadioButton(this, IDC_TRAINER_PREDEFINED, "predefined", wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    // Has no wxRB_GROUP of its own, so it joins the group opened by the button created just before
    // it; another radio button with that style between the two would break the pairing.
    m_pUserDefined = new wxRadioButton(this, IDC_TRAINER_USER_DEFINED, "user-defined");
    m_pQuizList = new COwnerdrawedCombobox(pPredefinedBox->GetStaticBox(), IDC_TRAINER_QUIZ_LIST);
    pPredefinedBox->Add(new wxStaticText(pPredefinedBox->GetStaticBox(), IDC_TRAINER_QUIZ_LABEL,
                                         "Please choose a predefined quiz:"),
                        0, wxLEFT | wxRIGHT | wxTOP, 4);
    pPredefinedBox->Add(m_pQuizList, 0, wxEXPAND | wxALL, 4);

    auto* pUserBox = new wxStaticBoxSizer(wxVERTICAL, this);
    wxWindow* pUser = pUserBox->GetStaticBox();
    pUser->SetId(1279);
    auto* pHeroLabel = new wxStaticText(pUser, IDC_TRAINER_HERO_LABEL, "Hero:");
    pHeroLabel->SetFont(pHeroLabel->GetFont().Bold());
    m_pHero = new CInputWithBackground(pUser, IDC_TRAINER_HERO, m_strHero);
    m_pSubranges = new COwnerdrawedCombobox(pUser, IDC_TRAINER_SUBRANGES);
    m_pSubranges->m_bGroupItems = true;
    SetAccessibleName(m_pSubranges, "Hero's range part"); // "Hero:" labels the range field
    auto* pHeroRow = new wxBoxSizer(wxHORIZONTAL);
    pHeroRow->Add(pHeroLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    pHeroRow->Add(m_pHero, 1, wxALIGN_CENTER_VERTICAL);
    // One row per button: the command id the page binds below, the bitmap resource and the tooltip
    // string. A new row also needs a Bind, and an entry in UpdateControls if it is to follow the
    // mode.
    const struct
    {
        int nId;
        int nBitmap;
        int nTooltip;
    } aButtons[] = {{IDC_TRAINER_HERO_RANGE, 3160, IDS_HERO_RANGE_SELECTION},
                    {IDC_TRAINER_HERO_CARDS, 3172, IDS_HERO_CARD_SELECTION},
                    {IDC_TRAINER_HERO_RANDOM, 3161, IDS_TRAINER_RANDOM},
                    {IDC_TRAINER_HERO_CLEAR, 3162, IDS_CLEAR_HERO}};
    for (const auto& button : aButtons)
        pHeroRow->Add(new CXPStyleButtonST(pUser, button.nId, wxString(), button.nBitmap,
                                           LoadResourceString(button.nTooltip), wxDefaultPosition,
                                           wxSize(28, 26)),
                      0, wxALIGN_CENTER_VERTICAL | wxLEFT, 2);
    m_pVillains = new CRichEditCtrlWithBorder(pUser, IDC_TRAINER_VILLAINS, wxString(), wxDefaultPosition,
                                              wxSize(-1, 60), wxRE_MULTILINE | wxRE_READONLY);
    pUserBox->Add(new wxStaticText(pUser, IDC_TRAINER_HERO_PROMPT,
                                   "Please select a hand range from which Hero's hands will be taken."),
                  0, wxLEFT | wxRIGHT | wxTOP, 4);
    pUserBox->Add(pHeroRow, 0, wxEXPAND | wxALL, 4);
    pUserBox->Add(m_pSubranges, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    pUserBox->Add(new wxStaticText(pUser, IDC_TRAINER_VILLAINS_LABEL,
                                   "Given ranges of all viilains you train against:"),
                  0, wxLEFT | wxRIGHT | wxTOP, 4);
    pUserBox->Add(m_pVillains, 1, wxEXPAND | wxALL, 4);

    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pHeader, 0, wxEXPAND | wxALL, 6);
    pSizer->Add(m_pPredefined, 0, wxLEFT | wxRIGHT, 10);
    pSizer->Add(pPredefinedBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    pSizer->Add(m_pUserDefined, 0, wxLEFT | wxRIGHT, 10);
    pSizer->Add(pUserBox, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(pSizer);

    // Command events climb from a control to its parents, so the page can catch them by id, even
    // from buttons that sit inside a static box.
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); }, IDC_TRAINER_PREDEFINED);
    Bind(
        wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); }, IDC_TRAINER_USER_DEFINED);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnEditHeroRange(); }, IDC_TRAINER_HERO_RANGE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSelectHeroCards(); }, IDC_TRAINER_HERO_CARDS);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnRandomHero(); }, IDC_TRAINER_HERO_RANDOM);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClearHero(); }, IDC_TRAINER_HERO_CLEAR);
    m_pHero->Bind(wxEVT_TEXT, &CEquityTrainerPage1::OnHeroChanged, this);
    // Focus and character events do not climb to the parent window, so these handlers have to be
    // bound to the field itself.
    m_pHero->Bind(wxEVT_KILL_FOCUS, &CEquityTrainerPage1::OnHeroKillFocus, this);
    m_pHero->Bind(wxEVT_CHAR, &CEquityTrainerPage1::OnHeroChar, this);
    m_pSubranges->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSubrangeChanged(); });
    Bind(WM_SET_RANGE_TEXT, &CEquityTrainerPage1::OnSetRangeText, this);

    LoadQuizzes();
    // SetValue sends no wxEVT_RADIOBUTTON, hence the explicit UpdateControls after it.
    m_pPredefined->SetValue(true);
    UpdateControls();
}

// Saves m_strHero rather than reading the control, whichever mode was chosen and however the
// wizard ended. A failed write is deliberately ignored. The sheet must still be alive here, since
// the profile is reached through it.
CEquityTrainerPage1::~CEquityTrainerPage1()
{
    if (CIniProfile* pSettings = PageOneProfile(GetSheet()->Context()))
        (void)pSettings->Write(Setting::EquityTrainerLastHero, ToUtf8(m_strHero));
}

void CEquityTrainerPage1::LoadQuizzes()
{
    m_quizzes.Load(GetSheet()->Context().Settings().m_strRandom);
    m_pQuizList->Clear();
    for (const EquityTrainerQuizItem& item : m_quizzes.m_items) {
        m_pQuizList->Append(ToWx(item.m_strText));
        // The quiz number is stored with the row just appended, at index count - 1. OnKillActive
        // uses it to get from the selected row back to the quiz, so the row's position need not
        // match the quiz number.
        m_pQuizList->SetItemData(static_cast<int>(m_pQuizList->GetCount()) - 1, item.m_nQuiz);
    }
    m_pQuizList->SetVisibleItemsAndWidth(20);
    m_pQuizList->SetSelection(0);
}

// With no ranges in the main window the villains' box keeps what it shows; it is not cleared.
void CEquityTrainerPage1::ShowMainRanges()
{
    const CEquityTrainerSheet* pSheet = GetSheet();
    if (pSheet->m_nMainRangeCount > 0)
        AppendVersusRanges(m_pVillains, pSheet->m_astrMainRanges.data(), pSheet->m_nMainRangeCount);
}

void CEquityTrainerPage1::OnSetActive()
{
    GetSheet()->UpdateWizardButtons();
    UpdateControls();
}

// Derives the enabled states afresh from the radio buttons and the parts list, so it can be called
// at any time and must be called after either changes. FindWindow searches nested children too,
// which reaches the controls inside the static boxes.
void CEquityTrainerPage1::UpdateControls()
{
    const bool bPredefined = m_pPredefined->GetValue();
    for (int nId : {IDC_TRAINER_QUIZ_LABEL, IDC_TRAINER_QUIZ_LIST})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(bPredefined);
    for (int nId : {IDC_TRAINER_HERO_PROMPT, IDC_TRAINER_HERO_LABEL, IDC_TRAINER_HERO, IDC_TRAINER_HERO_RANGE,
                    IDC_TRAINER_HERO_CARDS, IDC_TRAINER_HERO_RANDOM, IDC_TRAINER_HERO_CLEAR,
                    IDC_TRAINER_VILLAINS_LABEL, IDC_TRAINER_VILLAINS})
        if (wxWindow* pWindow = FindWindow(nId))
            pWindow->Enable(!bPredefined);
    m_pSubranges->Enable(m_pSubranges->GetCount() > 0);
}

// OnHeroChanged returns early while m_bSettingHero is up, so what it would have done, storing
// m_strHero and updating the controls, is done here. The parts list is left alone: callers whose
// new text has nothing to do with it call ResetSubranges first.
void CEquityTrainerPage1::SetHeroText(const wxString& strText)
{
    m_bSettingHero = true;
    m_pHero->ChangeValue(strText);
    m_bSettingHero = false;
    m_pHero->UpdateColors();
    m_strHero = strText;
    UpdateControls();
}

void CEquityTrainerPage1::OnHeroChanged(wxCommandEvent& event)
{
    event.Skip();
    if (m_bSettingHero)
        return;
    m_strHero = m_pHero->GetValue();
    UpdateControls();
}

void CEquityTrainerPage1::OnHeroKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Only a readable text is rewritten in the range model's form; anything else stays as typed.
    CHandRangeBase range;
    // The keyword has to be in place before the text is checked and parsed, as it is a setting and
    // not a fixed word.
    range.m_strKeyword = GetSheet()->Context().Settings().m_strRandom;
    const std::string strText = ToUtf8(m_pHero->GetValue());
    const RankingChoice ranking = GetSheet()->Context().Shared().GetRankingChoice();
    if (strText.empty() || range.IsValidText(strText, ranking) != 1)
        return;
    range.SetText(strText, ranking);
    const std::string strNormal = range.GetText(0, GetSheet()->Context().Settings().m_nDecimals);
    // A text already in normal form is not set again, and an empty result never wipes what the
    // user typed.
    if (!strNormal.empty() && strNormal != strText)
        SetHeroText(ToWx(strNormal));
}

// Turns the lower-case rank letters a, j, k, q and t into capitals as they are typed: 'k' is 107,
// less 97 plus 65 gives 75, 'K'. Returning without Skip keeps the control from inserting the
// original letter as well. WriteText raises a text event, so m_strHero follows through
// OnHeroChanged.
void CEquityTrainerPage1::OnHeroChar(wxKeyEvent& event)
{
    const int nKey = event.GetUnicodeKey();
    if (nKey == 'a' || nKey == 'j' || nKey == 'k' || nKey == 'q' || nKey == 't') {
        m_pHero->WriteText(wxString(static_cast<wchar_t>(nKey - 'a' + 'A')));
        return;
    }
    event.Skip();
}

void CEquityTrainerPage1::OnRandomHero()
{
    ResetSubranges();
    SetHeroText(ToWx(GetSheet()->Context().Settings().m_strRandom));
}

void CEquityTrainerPage1::OnClearHero()
{
    ResetSubranges();
    SetHeroText(wxString());
    m_pHero->SetFocus();
}

void CEquityTrainerPage1::OnSelectHeroCards()
{
    CCardSelectDialog dialog(this, GetSheet()->Context().Drawing());
    dialog.m_nTarget = CARD_TARGET_HERO;
    dialog.m_nCardsToSelect = 2;
    const wxRect rcHero = m_pHero->GetScreenRect();
    // The dialog opens flush with the field's left edge; GetBottom is the field's last pixel row,
    // so + 1 is the first row beneath it.
    dialog.m_nPlaceX = rcHero.GetLeft();
    dialog.m_nPlaceY = rcHero.GetBottom() + 1;
    const std::string strHero = ToUtf8(m_pHero->GetValue());
    // Only a single hand of two cards is preselected: "AhKd" is split into "Ah" and "Kd". Any
    // other text, such as a longer range, opens the dialog without a selection.
    if (strHero.size() == 4 && IsValidHandText(strHero)) {
        ParseCardText(strHero.substr(0, 2), dialog.m_nSelRanks[0], dialog.m_nSelSuits[0]);
        ParseCardText(strHero.substr(2, 2), dialog.m_nSelRanks[1], dialog.m_nSelSuits[1]);
    }
    if (dialog.DoModal() != IDOK)
        return;
    ResetSubranges();
    wxString strCards = dialog.GetSelectedCardsText();
    // Without spaces two cards make four characters again, the form the size test above accepts
    // when the dialog is next opened.
    strCards.Replace(" ", "");
    SetHeroText(strCards);
}

void CEquityTrainerPage1::OnEditHeroRange()
{
    CHandRangeDialog dialog(this, GetSheet()->Context());
    wxString astrRanges[CEquityTrainerSheet::kMaxRanges];
    GetSheet()->Context().MainWindow().GetPlayerRanges(astrRanges, false);
    // The loop runs over the dialog's slots, so astrRanges must have at least as many entries as
    // m_strOtherRanges.
    for (size_t i = 0; i < dialog.m_strOtherRanges.size(); ++i)
        dialog.m_strOtherRanges[i] = ToUtf8(astrRanges[i]);
    dialog.m_strKnownCards.clear();
    dialog.m_strRange = ToUtf8(m_pHero->GetValue());
    dialog.m_nPlayer = s_nTrainerPlayer;
    if (dialog.DoModal() != IDOK)
        return;
    GetSheet()->Raise();
    // The result goes through the message rather than straight to SetHeroText, so that
    // OnSetRangeText also splits it into parts for the list.
    SendPrivateMessage(this, WM_SET_RANGE_TEXT, s_nTrainerPlayer, 0, ToWx(dialog.m_strRange));
}

// Drops parts that belonged to an earlier range; UpdateControls then disables the emptied list.
void CEquityTrainerPage1::ResetSubranges()
{
    m_pSubranges->Clear();
    UpdateControls();
}

void CEquityTrainerPage1::OnSetRangeText(CMessageEvent& event)
{
    if (event.m_wParam != static_cast<std::uintptr_t>(s_nTrainerPlayer))
        return;
    event.SetResult(0);
    ResetSubranges();
    const RangePartList list =
        BuildRangePartList(ToUtf8(event.m_strText), GetSheet()->Context().RangeTreeItems());
    SetHeroText(ToWx(list.strFieldRange));
    // A range without parts leaves the list empty and disabled, as ResetSubranges set it.
    if (list.entries.empty())
        return;
    for (const RangePartEntry& entry : list.entries) {
        m_pSubranges->Append(ToWx(entry.strText));
        m_pSubranges->SetItemData(static_cast<int>(m_pSubranges->GetCount()) - 1, entry.nData);
    }
    if (list.nSelected >= 0)
        m_pSubranges->SetSelection(list.nSelected);
    // Needed a second time: when SetHeroText updated the controls the list was still empty and was
    // therefore disabled.
    UpdateControls();
}

// Puts the chosen part's range into the field but keeps the list, so the user can go on to another
// part.
void CEquityTrainerPage1::OnSubrangeChanged()
{
    const int nItem = m_pSubranges->GetSelection();
    if (nItem >= 0)
        SetHeroText(
            ToWx(GetRangePartEntryRange(ToUtf8(m_pSubranges->GetString(static_cast<unsigned>(nItem))))));
}

// Every refusal returns before the sheet is written, so a rejected choice leaves the previous
// training data as it was. A predefined quiz always has one villain; a user-defined training takes
// its villains from the main window's ranges.
bool CEquityTrainerPage1::OnKillActive()
{
    CEquityTrainerSheet* pSheet = GetSheet();
    if (m_pPredefined->GetValue()) {
        const int nItem = m_pQuizList->GetSelection();
        // No selection and a row that is not a quiz both end as a null quiz, so the item data is
        // looked up only for real quiz rows.
        const EquityTrainerQuiz* pQuiz =
            nItem >= 0 && IsQuizItemText(ToUtf8(m_pQuizList->GetString(static_cast<unsigned>(nItem))))
                ? m_quizzes.GetQuiz(static_cast<int>(m_pQuizList->GetItemData(nItem)))
                : nullptr;
        if (!pQuiz) {
            ShowMessageBoxText(this, "Please choose a predefined quiz.", MB_OK | MB_ICONEXCLAMATION);
            m_pQuizList->Popup();
            return false;
        }
        pSheet->m_nVillainCount = 1;
        pSheet->m_astrVillainRanges[0] = pQuiz->m_strVillain;
        pSheet->m_anVillainPositions[0] = pQuiz->m_nVillainPosition;
        pSheet->m_strHeroRange = NormaliseHeroRangeText(pQuiz->m_strHero);
        pSheet->m_nHeroPosition = pQuiz->m_nHeroPosition;
        return true;
    }
    const std::string strHero = ToUtf8(m_pHero->GetValue());
    switch (CheckUserDefinedTraining(strHero, pSheet->m_nMainRangeCount)) {
    case TrainingRefusal::NO_HERO_RANGE:
        ShowMessageBoxText(this, LoadResourceString(IDS_DEFINE_HERO), MB_OK | MB_ICONEXCLAMATION);
        m_pHero->SetFocus();
        return false;
    case TrainingRefusal::NO_VILLAINS:
        ShowMessageBoxText(
            this,
            "If you like to use a user-defined range for hero,\r\nyou have to define one ore more "
            "ranges for the opponents in the main window.\r\nThese ranges will be taken to the "
            "equity trainer.",
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    case TrainingRefusal::TOO_MANY_VILLAINS:
        ShowMessageBoxText(
            this,
            "It makes no sense to train against ten opponents.\nPlease define at most nine ranges "
            "in the main window\nand start the equity-trainer again.",
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    case TrainingRefusal::NONE:
        break;
    }
    const int nCount = pSheet->m_nMainRangeCount;
    // The deals and the engine read no rankings: the ranges' percentage tokens go in as the classes they
    // select, as the main window reads them.
    const RankingChoice ranking = pSheet->Context().Shared().GetRankingChoice();
    const std::string& strKeyword = pSheet->Context().Settings().m_strRandom;
    std::vector<std::string> villains;
    for (int i = 0; i < nCount; ++i)
        villains.push_back(
            ResolvePercentageTokens(pSheet->m_astrMainRanges[static_cast<size_t>(i)], ranking, strKeyword));
    // Villain ranges and positions are parallel: entry i of both belongs to the same opponent, so
    // only the first nCount positions are copied. The setup's lists are read back below with the
    // same indices.
    const EquityTrainerSetup setup = MakeUserDefinedSetup(
        ResolvePercentageTokens(strHero, ranking, strKeyword), villains,
        std::vector<int>(pSheet->m_anMainPositions.begin(), pSheet->m_anMainPositions.begin() + nCount));
    pSheet->m_strHeroRange = setup.m_strHeroRange;
    pSheet->m_nHeroPosition = setup.m_nHeroPosition;
    pSheet->m_nVillainCount = nCount;
    for (int i = 0; i < nCount; ++i) {
        pSheet->m_astrVillainRanges[static_cast<size_t>(i)] =
            setup.m_astrVillainRanges[static_cast<size_t>(i)];
        pSheet->m_anVillainPositions[static_cast<size_t>(i)] =
            setup.m_anVillainPositions[static_cast<size_t>(i)];
    }
    return true;
}
