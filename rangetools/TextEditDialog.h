#pragma once

#include "rangetools/TextInputDialogBase.h"

#include <string>

// "Edit hand ranking as text": a whole hand ranking of 169 classes. The caller puts the ranking in
// editing form (class names separated by ",") into m_strText; after IDOK it holds the stored form (169
// three-character classes, concatenated). "&OK" judges the tokens in order and shows the first fault (or
// the count when it is not 169) in a message box, leaving the dialog open with the text unchanged.
class CTextEditDialog : public CTextInputDialogBase
{
  public:
    explicit CTextEditDialog(wxWindow* pParent);

    // Input and output (UTF-8).
    std::string m_strText;

    // The ranking into the field, with one blank after each comma.
    bool TransferDataToWindow() override;

  private:
    void OnOK(wxCommandEvent& event) override;
};
