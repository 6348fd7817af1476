#pragma once

#include <string>

class CWindowContext;
struct FormatOptions;
struct RankingChoice;
class wxTextCtrl;
class wxWindow;

// The context menu of a one-line range input ("&Cut", "C&opy", "&Paste", "Select all") and its commands,
// shared by both node range dialogs. Cut and Copy need a selection, Paste a clipboard text, Select all a
// text. Paste converts foreign notations (CSV tables only with bConvertCsv), replaces the selection or
// inserts at the caret, removes line breaks and tabs and raises the input's change event.
class CRangeInputMenu
{
  public:
    // Binds the input's context menu and the four commands (on pOwner, the input's dialog); pasted ranges
    // are read with the format options of context's settings and the program's ranking choice.
    void Attach(wxWindow* pOwner, wxTextCtrl* pText, bool bConvertCsv, CWindowContext& context);
    // Opens the menu at the mouse when the input is shown and enabled (it takes the focus first).
    void Open();

  private:
    void Cut();
    void Paste();
    FormatOptions Options() const;
    RankingChoice Ranking() const;

    wxWindow* m_pOwner = nullptr;
    CWindowContext* m_pContext = nullptr;
    wxTextCtrl* m_pText = nullptr;
    bool m_bConvertCsv = false;
};
