#pragma once

#include "rangetools/TextInputDialogBase.h"

class COwnerdrawedStatic;
class CWindowContext;

// "Input boards via text": boards and dead cards for the board manager, one board per line ("2d3h4s",
// "2d 3h 4s 5c/Ac"). The field never keeps blanks or commas and shows rank letters in upper case;
// "&Add to board manager list" is enabled exactly while the text is not empty and every line is a valid
// board. After IDOK, m_strBoards holds the text without blanks and commas, lines ended by "\r\n". Keeps
// its placement and size in section "AddBoardsViaText".
class CTextEditBoardsDialog : public CTextInputDialogBase
{
  public:
    enum
    {
        IDC_BOARDS_HELP = 1534,
    };

    CTextEditBoardsDialog(wxWindow* pParent, CWindowContext& context);

    // Output: the accepted boards (UTF-8).
    std::string m_strBoards;

    // The field's text without blanks and commas.
    wxString GetBoardsText() const;
    // Enables "&Add to board manager list" for a valid, non-empty text and gives the field the focus.
    void UpdateOKButton();

  private:
    void OnChar(wxKeyEvent& event);
    void OnEditChange(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event) override;

    COwnerdrawedStatic* m_pHelp = nullptr;
};
