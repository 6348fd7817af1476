#pragma once

#include "rangetools/TextInputDialogBase.h"
#include "sharedobjects/WindowContext.h"

#include <string>

// A free note of a user range or a decision-tree node, with the caller's caption and "&Save". An empty
// note shows the placeholder "<please type note here>", which comes back as an empty note when it is saved
// untouched. The note is shown with one blank after each comma. The caller may place the window: top-left
// corner m_nX, m_nY and size m_nWidth, m_nHeight in screen pixels (-1 = not given); a window that would
// pass the virtual screen's right or bottom edge is pulled back onto it.
class CTextEditRangeDialog : public CTextInputDialogBase
{
  public:
    CTextEditRangeDialog(wxWindow* pParent, CWindowContext& context);

    std::string m_strCaption; // input
    std::string m_strNote;    // input and output (UTF-8)
    int m_nX = -1;
    int m_nY = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;

    static constexpr const char* kPlaceholder = "<please type note here>";

    // The note (or the placeholder) into the field, the caption into the title.
    bool TransferDataToWindow() override;

  private:
    CWindowContext& m_context;
    void OnInitDialog(wxInitDialogEvent& event);
    void OnOK(wxCommandEvent& event) override;
};
