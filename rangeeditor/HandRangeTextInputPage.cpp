/*
 * Lets the user type or paste a range as text, checks it and hands it out as a selection. Each
 * change of the field is judged by how much its length jumped: a large jump is run through the
 * converter for foreign notations, a small one counts as typing. A conversion can leave a stored
 * range beside the visible text, and GetSelectionText prefers it until typing discards it. The
 * choice between absolute and relative weights is kept in the settings store.
 */
#include "rangeeditor/HandRangeTextInputPage.h"

#include "common/Clipboard.h"
#include "common/IniProfile.h"
#include "controls/InputWithBackground.h"
#include "core/range/HandRangeBase.h"
#include "platform/ui/WxText.h"
#include "rangeeditor/HandRangeDialogIds.h"
#include "rangeeditor/HandRangeHost.h"
#include "rangetools/model/PastedRangeFormats.h"
#include "sharedobjects/WindowContext.h"
#include "sharedobjects/model/SharedObjects.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

constexpr const char* kKeyAbsolute = "Absolute"; // 1

} // namespace

CHandRangeTextInputPage::CHandRangeTextInputPage(wxWindow* pParent, CHandRangeHost& host)
    : wxPanel(pParent), m_host(host)
{
    auto* pTextSizer = new wxBoxSizer(wxVERTICAL);
    pTextSizer->Add(new wxStaticText(this, IDC_HR_RANGE_TEXT_LABEL, "Please enter a range:"), 0, wxALL, 4);
    auto* pTextRow = new wxBoxSizer(wxHORIZONTAL);
    m_editRangeText = new wxTextCtrl(this, IDC_HR_RANGE_TEXT);
    pTextRow->Add(m_editRangeText, 1, wxALIGN_CENTER_VERTICAL);
    pTextRow->Add(new wxButton(this, IDC_HR_CLEAR_RANGE_TEXT, "Delete", wxDefaultPosition, wxDefaultSize,
                               wxBU_EXACTFIT),
                  0, wxLEFT, 4);
    pTextSizer->Add(pTextRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    // wxRB_GROUP starts a new group that the next radio button joins, so choosing one of the two
    // clears the other.
    m_radioAbsolute = new wxRadioButton(this, IDC_HR_ABSOLUTE, "Treat weighted input as absolute weights",
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radioRelative = new wxRadioButton(this, IDC_HR_RELATIVE, "Treat weighted input relative to parent");
    pTextSizer->Add(m_radioAbsolute, 0, wxLEFT | wxTOP, 4);
    pTextSizer->Add(m_radioRelative, 0, wxLEFT | wxTOP, 4);
    SetSizer(pTextSizer);

    Bind(wxEVT_BUTTON, &CHandRangeTextInputPage::OnClearRangeText, this, IDC_HR_CLEAR_RANGE_TEXT);
    // Binds the whole id range from the first to the last id, so the two ids must stay in this
    // order with no other radio button's id between them.
    Bind(wxEVT_RADIOBUTTON, &CHandRangeTextInputPage::OnAbsolute, this, IDC_HR_ABSOLUTE, IDC_HR_RELATIVE);
    Bind(wxEVT_TEXT, &CHandRangeTextInputPage::OnRangeTextChanged, this, IDC_HR_RANGE_TEXT);
    m_editRangeText->Bind(wxEVT_CHAR, &CHandRangeTextInputPage::OnRangeTextChar, this);
    // Clipboard text that is not UTF-8 would paste as nothing: say so, as the main window does.
    m_editRangeText->Bind(wxEVT_TEXT_PASTE, [this](wxClipboardTextEvent& event) {
        // When the text is refused, the event is not skipped, and the field therefore does not
        // carry out the paste.
        if (!RefuseUnreadableClipboardText(wxGetTopLevelParent(this)))
            event.Skip();
    });
}

void CHandRangeTextInputPage::LoadSettings()
{
    m_bAbsolute = m_host.Context().Store().GetInt(CHandRangeHost::kSection, kKeyAbsolute, 1) != 0;
    // SetValue sends no radio event, so loading does not write the setting back.
    m_radioAbsolute->SetValue(m_bAbsolute);
    m_radioRelative->SetValue(!m_bAbsolute);
}

// The stored range wins over what the field shows, so callers should use this method and not read
// the field.
std::string CHandRangeTextInputPage::GetSelectionText() const
{
    return m_strPastedCsv.empty() ? ToUtf8(m_editRangeText->GetValue()) : m_strPastedCsv;
}

// Judges the visible text, not the stored range. An empty field is not valid.
bool CHandRangeTextInputPage::HasValidText() const
{
    const std::string strText = ToUtf8(m_editRangeText->GetValue());
    CHandRangeBase check;
    return !strText.empty() && check.IsValidText(strText, m_host.Context().Shared().GetRankingChoice());
}

int CHandRangeTextInputPage::CountSelectedHands() const
{
    // The text is parsed into a temporary range, so counting leaves the edited range alone.
    CHandRangeBase typed;
    typed.SetText(GetSelectionText(), m_host.Context().Shared().GetRankingChoice());
    return typed.CountCombos();
}

void CHandRangeTextInputPage::FocusText()
{
    m_editRangeText->SetFocus();
}

bool CHandRangeTextInputPage::HasTextFocus() const
{
    return wxWindow::FindFocus() == m_editRangeText;
}

void CHandRangeTextInputPage::OnRangeTextChanged(wxCommandEvent&)
{
    if (m_bWritingRangeText)
        return;
    const std::string strText = ToUtf8(m_editRangeText->GetValue());
    const long nDifference = long(strText.size()) - long(m_strPreviousRangeText.size());
    // The lengths are in UTF-8 bytes. Going from 3 to 20 is a jump of 17 and is converted; going
    // from 12 to 13 is typing.
    if (std::labs(nDifference) > 5) {
        // A paste or a large deletion: a foreign notation is converted.
        std::string strSource = strText;
        const std::string strClipboard = GetClipboardText();
        // A single-line field may keep only the first line of a pasted table. If its whole text is
        // the beginning of a longer clipboard text, the clipboard is converted in full instead.
        if (strClipboard.size() > strText.size() && strClipboard.compare(0, strText.size(), strText) == 0)
            strSource = strClipboard;
        const PastedRangeText pasted =
            ConvertPastedRangeText(strSource, false, FormatOptionsOf(m_host.Context().Settings()),
                                   m_host.Context().Shared().GetRankingChoice());
        m_strPastedCsv = pasted.strStoredRange;
        if (pasted.strText != strText) {
            std::string strClean;
            // Line breaks and tabs are dropped because the field holds a single line.
            for (char ch : pasted.strText)
                if (ch != '\r' && ch != '\n' && ch != '\t')
                    strClean += ch;
            // ChangeValue sends no text event of its own; the flag makes the handler return at
            // once should one arrive while the field is being written.
            m_bWritingRangeText = true;
            m_editRangeText->ChangeValue(ToWx(strClean));
            m_editRangeText->SetInsertionPointEnd();
            m_bWritingRangeText = false;
        }
    } else if (nDifference != 0) {
        // Typing makes the stored range outdated, so the visible text counts again. A change that
        // keeps the length does not come here and leaves it stored.
        m_strPastedCsv.clear();
    }
    m_strPreviousRangeText = strText;
    m_host.UpdateControls();
}

void CHandRangeTextInputPage::OnRangeTextChar(wxKeyEvent& event)
{
    const int nChar = event.GetUnicodeKey();
    // Small rank letters are written as capitals: 'k' - 'a' + 'A' is 'K'. An a stays small when
    // the field holds just "r", so that "ra" can be typed. Returning without Skip keeps the small
    // letter from being inserted as well.
    if (nChar == 't' || nChar == 'j' || nChar == 'q' || nChar == 'k' ||
        (nChar == 'a' && m_editRangeText->GetValue() != "r")) {
        m_editRangeText->WriteText(wxString(wxUniChar(nChar - 'a' + 'A')));
        return;
    }
    event.Skip();
}

void CHandRangeTextInputPage::OnClearRangeText(wxCommandEvent&)
{
    m_editRangeText->Clear();
    m_strPastedCsv.clear();
}

void CHandRangeTextInputPage::OnAbsolute(wxCommandEvent&)
{
    // Either button leads here, so the state is read from the absolute button and not from the
    // event. It is saved at once for the next LoadSettings.
    m_bAbsolute = m_radioAbsolute->GetValue();
    m_host.Context().Store().WriteInt(CHandRangeHost::kSection, kKeyAbsolute, m_bAbsolute ? 1 : 0);
}
