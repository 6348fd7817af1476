#pragma once

#include "app/BrantelDlgIds.h"
#include "app/model/MainDialogInput.h"
#include "app/model/MainDialogLayout.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

class CBrantelDlg;
class CEditWithBackground;
class CInputWithBackground;
class COwnerdrawedBoldText;
class COwnerdrawedCombobox;
class CPPToolTip;
class CSpezialComboBox;
class wxBitmapButton;
class wxCheckBox;
class wxCommandEvent;
class wxFocusEvent;
class wxStaticBitmap;
class wxWindow;

// The main dialog's ten player rows (0 UTG ... 9 BB) and their headings: each row's position label, active
// box, entry buttons (hand range selection, card selection, random, clear, preflop action), stored-range
// list, range field, recent-input list, tool buttons (hand strength, range calculator, equity graph, heat
// map, scenario analyser), folded box and equity field. Owns the typing rules of the range fields (shortcut
// keys, pasted notations, cards used elsewhere, the text read back when a field is left), the rows' lists,
// the grouped and stored ranges behind the texts, the greying of inactive rows and the equity fields. Its
// controls are children of the dialog (they carry the ids of BrantelDlgIds.h); the dialog reaches them only
// through this class. Lives as long as the dialog. User-interface thread only. Rows outside 0-9 are ignored
// (or read as empty) everywhere.
class CMainPlayerRows
{
  public:
    explicit CMainPlayerRows(CBrantelDlg& dlg);

    // Construction and geometry.
    // The headings, then the rows one after the other (the order Tab visits them).
    void CreateControls();
    // The sizes the rows are built from: a range field's height, a picture button, a check box, a label's
    // height and the row pitch (the tallest control of a row plus the gap).
    struct Metrics
    {
        int nEditHeight;
        wxSize szButton;
        wxSize szCheck;
        int nLabelHeight;
        int nPitch;
    };
    Metrics Measure() const;
    // The width of the headings and rows with the range fields at their template width, margins included;
    // the y below the last row.
    int GetTemplateWidth() const;
    int GetBottom() const;
    // Places the heading line and the rows below the top margin, the range fields nExtra pixels wider than
    // their template width and everything right of them nExtra pixels further right.
    void Place(int nExtra);
    // The controls that follow the right edge, stretch with it, or follow the list of the row above
    // (RightChained, in row order).
    std::vector<std::pair<wxWindow*, LayoutAnchor>> GetAnchoredControls() const;
    // The drop-down widths of the rows' lists for the current geometry.
    void PlaceListDropDowns();
    // Every control of a row, for the short-handed layout.
    std::vector<wxWindow*> GetRowControls(int nRow) const;
    void ShowRow(int nRow, bool bShow);
    // Rows 4 and 5 are named for the short-handed table.
    void NameShorthandedRows();
    // Accessible names: each says its row ("MP2 hand range").
    void NameControlsForReaders();
    // The range fields and the folded-range picture get their tips from the dialog's HTML tooltip.
    void AddTooltipTools(CPPToolTip& tooltip, const wxString& strFoldedTip);
    void BindHandlers();

    // The range fields.
    CInputWithBackground* GetRangeField(int nRow) const;
    const std::array<CInputWithBackground*, kPlayerRows>& GetRangeFields() const { return m_editRange; }
    // The row of a range field, -1 when the window is none.
    int FindRangeRow(const wxWindow* pWindow) const;
    wxString GetText(int nRow) const;
    // Sets the text as the program does (the typing rules leave it alone); true when the text changed.
    bool SetText(int nRow, const wxString& strText);
    // Empties a row's field without its change handling, and forgets its grouped and stored range.
    void EmptyRow(int nRow);
    // A row the short-handed layout hides: forgets its grouped range, empties its field and its equity
    // without their change handling.
    void EmptyHiddenRow(int nRow);
    // Forgets what each field showed last (a paste is told from typing by it).
    void ForgetLastTexts();

    // The group record behind a row's text (a text with "°"), and the stored range a paste brought.
    const wxString& GetGroupedRange(int nRow) const;
    void SetGroupedRange(int nRow, const wxString& strRecord);
    const wxString& GetStoredRange(int nRow) const;
    void ClearStoredRange(int nRow);
    // Forgets the row's grouped range and empties its stored-range list.
    void ResetGroupedRange(int nRow);
    // Each row's stored-range list shows the parts of its grouped range and is enabled while it has one.
    void FillStoredRangeLists();
    // "$n", n the item data of the first stored-range item holding the field's text; "" when none does.
    wxString FindStoredGroupOfText(int nRow) const;
    // Chooses the stored-range item with the data and returns its text; "" when none has it.
    wxString ChooseStoredItem(int nRow, int nData);
    // The recent inputs of a row's list, newest first; the list is enabled while it has any.
    void FillRecentList(int nRow, const std::vector<std::string>& aTexts);

    // The rows' part of the dialog's input: texts, grouped and stored ranges, boxes, whether a text reads.
    void ReadInput(MainDialogInput& input) const;
    // The row part of the control refresh: shown active boxes, folded boxes, enabled tools and lists.
    void UpdateControlStates(const MainDialogControlStates& states, bool bHandStrengthUsed);
    void MarkConflicts(const CardConflictMarks& marks);
    // Sets a row's boxes as stored (no handler runs).
    void SetBoxes(int nRow, bool bActive, bool bFolded);
    // Sets the active box and greys the text of an inactive row (no handler runs).
    void SetActive(int nRow, bool bActive);
    // The screen rectangle of the row's "Card selection" button.
    wxRect GetCardSelectScreenRect(int nRow) const;

    // The equity fields. ClearEquities empties them; EmptyEquitiesNow also repaints them at once (a run
    // starts). ShowEquity sets one text (percent, formatted), with bPaintNow repainted at once.
    void ClearEquities();
    void EmptyEquitiesNow();
    void SetEquityPlayers(int nPlayers);
    void ShowEquity(int nRow, const wxString& strText, bool bPaintNow);

  private:
    struct Columns;
    Columns ComputeColumns() const;
    void CreateRow(int nRow);
    void OnRangeText(wxCommandEvent& event);
    void CheckRangeField(int nRow);
    void WriteRangeField(int nRow, const wxString& strText);
    void OnRangeKillFocus(wxFocusEvent& event);
    void OnListSelect(wxCommandEvent& event);
    void OnActiveBox(wxCommandEvent& event);
    void GreyByActiveBox(int nRow);

    CBrantelDlg& m_dlg;
    COwnerdrawedBoldText* m_labelHandRange = nullptr;
    COwnerdrawedBoldText* m_labelEquity = nullptr;
    wxStaticBitmap* m_picFoldHeader = nullptr;
    std::array<COwnerdrawedBoldText*, kPlayerRows> m_labelPosition{};
    std::array<wxCheckBox*, kPlayerRows> m_checkActive{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnRangeSelect{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnCardSelect{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnRandom{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnClear{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnPreflopAction{};
    std::array<COwnerdrawedCombobox*, kPlayerRows> m_comboStoredRanges{};
    std::array<CInputWithBackground*, kPlayerRows> m_editRange{};
    std::array<CSpezialComboBox*, kPlayerRows> m_comboRecentInput{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnHandStrength{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnRangeCalculator{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnEquityGraph{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnHeatmap{};
    std::array<wxBitmapButton*, kPlayerRows> m_btnScenarioAnalyser{};
    std::array<wxCheckBox*, kPlayerRows> m_checkFolded{};
    std::array<CEditWithBackground*, kPlayerRows> m_editEquity{};

    std::array<wxString, kPlayerRows> m_strGroupedRange;
    std::array<wxString, kPlayerRows> m_strStoredRange;
    // The last text of each range field, to tell a paste from typing.
    std::array<wxString, kPlayerRows> m_strLastText;
    // Set while the program writes a range field: the typing rules leave the text alone.
    bool m_bProgramWrite = false;
};
