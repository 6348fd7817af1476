#pragma once

#include <wx/choice.h>

// The program's native drop-down list. Its height does not depend on what it holds: the toolkit measures an
// empty list, or one with nothing chosen, by its arrow alone, which with larger desktop text is lower than
// a line of text, so a list filled or set after its window was fitted would grow once shown. Its text part
// keeps the height of a line of its font instead, from its creation on and after each change of font.
class CChoiceCtl : public wxChoice
{
  public:
    CChoiceCtl() = default;
    CChoiceCtl(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
    bool Create(wxWindow* pParent, wxWindowID nId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    bool SetFont(const wxFont& font) override;

  private:
    // Gives the text part the height of a line of its font (of pFont, when given, the font just set);
    // false where the toolkit's calls are missing.
    bool KeepLineHeight(const wxFont* pFont = nullptr);
};
