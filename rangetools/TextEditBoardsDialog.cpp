/*
 * Turns typed or pasted lines into a checked list of boards. Each change of the field runs through
 * OnEditChange, which rewrites the text into its normal form, and then UpdateOKButton, which
 * enables the button only for a valid text; OnOK tests again and stores the result. The
 * constructor first measures the help text, because its height in the current font decides where
 * the field starts and whether the window must grow. The text rules work on UTF-8 strings, so
 * values are converted on the way in and out of the controls.
 */
#include "rangetools/TextEditBoardsDialog.h"

#include "controls/MainBitmaps.h"
#include "controls/OwnerdrawedStatic.h"
#include "platform/ui/DialogIds.h"
#include "platform/ui/ResourceCatalogue.h"
#include "platform/ui/WxText.h"
#include "rangetools/model/TextInputRules.h"
#include "sharedobjects/WindowContext.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/textctrl.h>

namespace {
const char* const s_pszSection = "AddBoardsViaText";
constexpr int s_nAddPicture = 4333;
constexpr int s_nMinimumHeight = 450;
constexpr int s_nHelpHeight = 340; // opening guess, corrected by the measured text
constexpr int s_nLeastEditHeight = 60;

// The help text in the styled-text mark-up: ESC "E"/"F" bold, ESC "C9" the examples' colour, "C0" back.
wxString HelpText()
{
    // The literal is split because a hex escape takes in all hex digits that follow: E, F and C
    // directly after \x1b would be read as part of the number.
    const std::string strBold = "\x1b"
                                "E";
    const std::string strPlain = "\x1b"
                                 "F";
    // The colour is switched on and off around each item, so the " or " between them stays in the
    // normal colour.
    const auto examples = [](std::initializer_list<const char*> aItems) {
        std::string str;
        for (const char* pszItem : aItems) {
            if (!str.empty())
                str += " or ";
            str += std::string("\x1b"
                               "C9") +
                   pszItem +
                   "\x1b"
                   "C0";
        }
        return str;
    };
    const std::string strExample = "\x1b"
                                   "C9";
    const std::string strEnd = "\x1b"
                               "C0";
    const std::string aLines[] = {
        strBold + "Please enter the boards to add in the following syntax:" + strPlain,
        "- only a flop: " + examples({"2d3h4s", "2d 3h 4s", "2d,3h,4s"}),
        "- flop + turn: " + examples({"2d3h4s5c", "2d 3h 4s 5c", "2d,3h,4s,5c"}),
        "- flop + turn + river: " + examples({"2d3h4s5c6d", "2d 3h 4s 5c 6d", "2d,3h,4s,5c,6d"}),
        " ",
        strBold + "If you like to add dead cards, please append them by a separating slash:" + strPlain,
        "- " + examples({"/AdAhAsAc", "/Ad Ah As Ac", "/Ad,Ah,As,Ac"}),
        " ",
        strBold + "Examples:" + strPlain,
        strExample + "2d3h4s5c6d" + strEnd,
        strExample + "2d3h4s5c6d/7h8s9c" + strEnd,
        strExample + "Ad,Ah,As / Ac" + strEnd,
        strExample + "Td 8d 7d / 2d,2h,2s,2c" + strEnd,
        " ",
        "To add multiple boards, simply type each board in a new line",
        "If you want to change the categories of the boards, it must be done manually.",
        "\t\t",
    };
    std::string strText;
    for (const std::string& strLine : aLines) {
        if (!strText.empty())
            strText += "\r\n";
        strText += strLine;
    }
    return ToWx(strText);
}
} // namespace

CTextEditBoardsDialog::CTextEditBoardsDialog(wxWindow* pParent, CWindowContext& context)
    : CTextInputDialogBase(pParent, "Input boards via text", "&Add to board manager list", wxSize(620, 560),
                           s_nHelpHeight + kMargin)
{
    m_pHelp = new COwnerdrawedStatic(this, context.Drawing(), IDC_BOARDS_HELP, wxString(),
                                     wxPoint(kMargin, kMargin),
                                     wxSize(GetClientSize().x - 2 * kMargin, s_nHelpHeight));
    m_pHelp->m_bCenterVertically = false;
    m_pHelp->SetLabel(HelpText());
    // The help text's height in the dialog's font decides where the field starts.
    {
        wxClientDC dc(m_pHelp);
        int nBottom = 0;
        // The lowest edge of all runs is the height the text needs.
        for (const StyledTextRun& run : m_pHelp->LayoutText(dc, wxRect(m_pHelp->GetSize())))
            nBottom = std::max(nBottom, run.m_nY + run.m_nHeight);
        // A text 400 high gives a shift of 66: the help area becomes 406 high, and the field
        // starts 66 lower and loses as much height. A shorter text gives a negative shift, and the
        // field gains height instead.
        const int nShift = nBottom + 6 - s_nHelpHeight;
        m_pHelp->SetSize(wxSize(m_pHelp->GetSize().x, s_nHelpHeight + nShift));
        // With larger text the window grows, so that the field keeps its least height above the buttons.
        const int nEditHeight = m_pEdit->GetSize().y - nShift;
        // If the field would be left with 34 pixels, the window grows by 26 and both buttons move
        // down by 26, which gives the field its 60.
        if (const int nGrow = s_nLeastEditHeight - nEditHeight; nGrow > 0) {
            SetClientSize(GetClientSize() + wxSize(0, nGrow));
            for (wxWindow* pButton : {static_cast<wxWindow*>(m_pOK), static_cast<wxWindow*>(m_pCancel)})
                pButton->Move(pButton->GetPosition() + wxPoint(0, nGrow));
        }
        m_pEdit->SetSize(m_pEdit->GetRect().x, m_pEdit->GetRect().y + nShift, m_pEdit->GetSize().x,
                         std::max(nEditHeight, s_nLeastEditHeight));
    }
    m_arranger.Add(IDC_BOARDS_HELP, {EAnchor::Stretch}, {EAnchor::Fixed});

    RegisterMainBitmaps();
    m_pOK->SetBitmap(LoadResourceBitmapMasked(s_nAddPicture));
    m_pOK->SetToolTip("Add boards to board manager");
    // The picture widens the button: place it again left of Cancel before the layout is recorded.
    const wxSize okSize = m_pOK->GetBestSize();
    // The right edge stays 6 pixels left of Cancel, so a wider button extends to the left.
    m_pOK->SetSize(m_pCancel->GetPosition().x - 6 - okSize.x, m_pCancel->GetPosition().y, okSize.x,
                   m_pCancel->GetSize().y);
    FinishLayout();

    // Minimum: the field's right edge plus twice its distance to the window's right edge, 450 pixels high.
    const int nEditRight = m_pEdit->GetRect().GetRight() + 1;
    const int nGap = GetSize().x - nEditRight;
    m_arranger.SetMinimumTrackingSize(wxSize(nEditRight + 2 * nGap, s_nMinimumHeight));

    // Key events do not travel up to the parent, so this one is bound on the field itself; the
    // text event is a command event and does reach the dialog.
    m_pEdit->Bind(wxEVT_CHAR, &CTextEditBoardsDialog::OnChar, this);
    Bind(wxEVT_TEXT, &CTextEditBoardsDialog::OnEditChange, this, IDC_TEXT_EDIT);

    CentreOnParent();
    SetPlacementSection(context.Store(), s_pszSection, true);
    // Sets the button's state for the text the dialog opens with, before any change event has
    // come.
    UpdateOKButton();
}

wxString CTextEditBoardsDialog::GetBoardsText() const
{
    return ToWx(NormalizeBoardsText(ToUtf8(m_pEdit->GetValue())));
}

void CTextEditBoardsDialog::UpdateOKButton()
{
    // The text is judged in its normal form, the same one OnOK uses, so the button and the
    // acceptance agree.
    const std::string strText = ToUtf8(GetBoardsText());
    m_pOK->Enable(!strText.empty() && ValidateBoardsText(strText));
    m_pEdit->SetFocus();
}

void CTextEditBoardsDialog::OnChar(wxKeyEvent& event)
{
    const int nKey = event.GetUnicodeKey();
    // These are the lower-case rank letters; 'q' becomes 'Q'. Suit letters and keys with a
    // modifier take the normal path.
    if (!event.HasAnyModifiers() &&
        (nKey == 'a' || nKey == 'j' || nKey == 'k' || nKey == 'q' || nKey == 't')) {
        m_pEdit->WriteText(wxString(wxUniChar(nKey - 'a' + 'A')));
        // Not skipped, or the field would insert the lower-case letter as well.
        return;
    }
    event.Skip();
}

void CTextEditBoardsDialog::OnEditChange(wxCommandEvent&)
{
    long nFrom = 0, nTo = 0;
    // Read before the text is replaced, which would lose the caret position.
    m_pEdit->GetSelection(&nFrom, &nTo);
    const wxString strOld = m_pEdit->GetValue();
    const wxString strNew = ToWx(UpperCaseRankLetters(NormalizeBoardsText(ToUtf8(strOld))));
    if (strNew != strOld) {
        // Unlike SetValue, ChangeValue sends no text event, so this handler does not call itself.
        m_pEdit->ChangeValue(strNew);
        const long nLast = m_pEdit->GetLastPosition();
        // The new text can be shorter: a blank typed after "2d" puts the caret at 3, and once the
        // blank is removed it is limited to 2.
        m_pEdit->SetSelection(std::min(nFrom, nLast), std::min(nTo, nLast));
        m_pEdit->ShowPosition(m_pEdit->GetInsertionPoint());
    }
    UpdateOKButton();
}

void CTextEditBoardsDialog::OnOK(wxCommandEvent&)
{
    const std::string strText = ToUtf8(GetBoardsText());
    if (strText.empty() || !ValidateBoardsText(strText))
        return;
    // Written only here, so a cancelled dialog leaves m_strBoards as it was.
    m_strBoards = GetBoardsOutputText(strText);
    EndDialog(IDOK);
}
