#pragma once

// Drivers of the main dialog's parts for tests: each finds the part's controls below the dialog by their
// fixed ids, as a user's click or keystroke reaches them, so that no test needs the dialog's members.
// A driver holds only the dialog window; it is cheap to make for each use.
#include "app/BrantelDlgIds.h"
#include "common/ui/BrowserHtmlWindow.h"
#include "controls/EditWithBackground.h"
#include "controls/InputWithBackground.h"
#include "controls/OwnerDrawCardButton.h"
#include "controls/OwnerdrawedBoldText.h"
#include "controls/OwnerdrawedCombobox.h"
#include "controls/SpezialComboBox.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <string>

// Two hands of each class from fives up, suited in clubs and in spades (with bOffsuit also the two offsuit
// ones of those suits): a range text no notation shortens, which wraps over many lines in the result panel.
inline std::string LongRangeText(bool bOffsuit)
{
    const std::string strRanks = "AKQJT98765";
    std::string strRange;
    const auto add = [&](char chHigh, char chHighSuit, char chLow, char chLowSuit) {
        strRange += std::string(strRange.empty() ? "" : ",") + chHigh + chHighSuit + chLow + chLowSuit;
    };
    for (size_t i = 0; i < strRanks.size(); ++i)
        for (size_t j = i + 1; j < strRanks.size(); ++j) {
            add(strRanks[i], 'c', strRanks[j], 'c');
            add(strRanks[i], 's', strRanks[j], 's');
            if (bOffsuit) {
                add(strRanks[i], 'c', strRanks[j], 's');
                add(strRanks[i], 's', strRanks[j], 'c');
            }
        }
    return strRange;
}

// The control with the id below the dialog, of the kind asked for; a test failure and null when none is.
template <typename T> T* FindDialogControl(const wxWindow& dlg, int nId)
{
    T* pControl = dynamic_cast<T*>(dlg.FindWindow(nId));
    EXPECT_NE(pControl, nullptr) << "no control " << nId << " of the kind asked for";
    return pControl;
}

// What the part drivers share: the dialog, and its control by id.
class CDialogPartDriver
{
  public:
    explicit CDialogPartDriver(const wxWindow& dlg) : m_dlg(dlg) {}

  protected:
    template <typename T> T* Find(int nId) const { return FindDialogControl<T>(m_dlg, nId); }
    // The control of a player row (0-9): the row-0 id plus the row.
    template <typename T> T* Find(int nFirstId, size_t nRow) const
    {
        EXPECT_LT(nRow, static_cast<size_t>(kPlayerRows));
        return FindDialogControl<T>(m_dlg, nFirstId + static_cast<int>(nRow));
    }

  private:
    const wxWindow& m_dlg;
};

// The board line and the dead cards: street fields, their boxes, pictures and buttons, the flop filter.
class CBoardEntryDriver : public CDialogPartDriver
{
  public:
    using CDialogPartDriver::CDialogPartDriver;

    CInputWithBackground* Flop() const { return Find<CInputWithBackground>(IDC_FLOP); }
    CInputWithBackground* Turn() const { return Find<CInputWithBackground>(IDC_TURN); }
    CInputWithBackground* River() const { return Find<CInputWithBackground>(IDC_RIVER); }
    CInputWithBackground* Dead() const { return Find<CInputWithBackground>(IDC_DEAD); }
    wxCheckBox* FlopBox() const { return Find<wxCheckBox>(IDC_FLOP_CHECK); }
    wxCheckBox* TurnBox() const { return Find<wxCheckBox>(IDC_TURN_CHECK); }
    wxCheckBox* RiverBox() const { return Find<wxCheckBox>(IDC_RIVER_CHECK); }
    wxCheckBox* DeadBox() const { return Find<wxCheckBox>(IDC_DEAD_CHECK); }
    wxCheckBox* FlopFilterBox() const { return Find<wxCheckBox>(IDC_FLOP_FILTER_CHECK); }
    COwnerDrawCardButton* FlopCards() const { return Find<COwnerDrawCardButton>(IDC_FLOP_CARDS); }
    COwnerDrawCardButton* TurnCards() const { return Find<COwnerDrawCardButton>(IDC_TURN_CARDS); }
    COwnerDrawCardButton* RiverCards() const { return Find<COwnerDrawCardButton>(IDC_RIVER_CARDS); }
    COwnerDrawCardButton* DeadCards() const { return Find<COwnerDrawCardButton>(IDC_DEAD_CARDS); }
    wxBitmapButton* BoardManagerButton() const { return Find<wxBitmapButton>(IDC_BOARD_MANAGER); }
    wxBitmapButton* FlopSelectButton() const { return Find<wxBitmapButton>(IDC_FLOP_SELECT); }
    wxBitmapButton* FlopClearButton() const { return Find<wxBitmapButton>(IDC_FLOP_CLEAR); }
    wxBitmapButton* FlopRandomButton() const { return Find<wxBitmapButton>(IDC_FLOP_RANDOM); }
    wxBitmapButton* FlopFilterButton() const { return Find<wxBitmapButton>(IDC_FLOP_FILTER); }
    wxBitmapButton* TurnSelectButton() const { return Find<wxBitmapButton>(IDC_TURN_SELECT); }
    wxBitmapButton* TurnClearButton() const { return Find<wxBitmapButton>(IDC_TURN_CLEAR); }
    wxBitmapButton* TurnRandomButton() const { return Find<wxBitmapButton>(IDC_TURN_RANDOM); }
    wxBitmapButton* RiverSelectButton() const { return Find<wxBitmapButton>(IDC_RIVER_SELECT); }
    wxBitmapButton* RiverClearButton() const { return Find<wxBitmapButton>(IDC_RIVER_CLEAR); }
    wxBitmapButton* RiverRandomButton() const { return Find<wxBitmapButton>(IDC_RIVER_RANDOM); }
    wxBitmapButton* DeadSelectButton() const { return Find<wxBitmapButton>(IDC_DEAD_SELECT); }
    wxBitmapButton* DeadClearButton() const { return Find<wxBitmapButton>(IDC_DEAD_CLEAR); }
};

// The ten player rows (0 UTG ... 9 BB) and their headings.
class CPlayerRowsDriver : public CDialogPartDriver
{
  public:
    using CDialogPartDriver::CDialogPartDriver;

    CInputWithBackground* Range(size_t nRow) const { return Find<CInputWithBackground>(IDC_RANGE, nRow); }
    CEditWithBackground* Equity(size_t nRow) const { return Find<CEditWithBackground>(IDC_EQUITY, nRow); }
    wxCheckBox* ActiveBox(size_t nRow) const { return Find<wxCheckBox>(IDC_ACTIVE, nRow); }
    wxCheckBox* FoldedBox(size_t nRow) const { return Find<wxCheckBox>(IDC_FOLDED, nRow); }
    COwnerdrawedBoldText* PositionLabel(size_t nRow) const
    {
        return Find<COwnerdrawedBoldText>(IDC_POSITION_LABEL, nRow);
    }
    COwnerdrawedCombobox* StoredRanges(size_t nRow) const
    {
        return Find<COwnerdrawedCombobox>(IDC_STORED_RANGES, nRow);
    }
    CSpezialComboBox* RecentInput(size_t nRow) const
    {
        return Find<CSpezialComboBox>(IDC_RECENT_INPUT, nRow);
    }
    wxBitmapButton* RangeSelectButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_RANGE_SELECT, nRow);
    }
    wxBitmapButton* CardSelectButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_CARD_SELECT, nRow);
    }
    wxBitmapButton* RandomButton(size_t nRow) const { return Find<wxBitmapButton>(IDC_RANDOM, nRow); }
    wxBitmapButton* ClearButton(size_t nRow) const { return Find<wxBitmapButton>(IDC_CLEAR, nRow); }
    wxBitmapButton* PreflopActionButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_PREFLOP_ACTION, nRow);
    }
    wxBitmapButton* HandStrengthButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_HAND_STRENGTH, nRow);
    }
    wxBitmapButton* RangeCalculatorButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_RANGE_CALCULATOR, nRow);
    }
    wxBitmapButton* EquityGraphButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_EQUITY_GRAPH, nRow);
    }
    wxBitmapButton* HeatmapButton(size_t nRow) const { return Find<wxBitmapButton>(IDC_HEATMAP, nRow); }
    wxBitmapButton* ScenarioAnalyserButton(size_t nRow) const
    {
        return Find<wxBitmapButton>(IDC_SCENARIO_ANALYSER, nRow);
    }
    COwnerdrawedBoldText* RangeHeading() const { return Find<COwnerdrawedBoldText>(IDC_HEADING_RANGE); }
};

// The evaluation block and the result panel: calculation mode, "Evaluate", "Clear all", "Results", the
// result page and its copy button.
class CResultsDriver : public CDialogPartDriver
{
  public:
    using CDialogPartDriver::CDialogPartDriver;

    wxRadioButton* EnumerateAllRadio() const { return Find<wxRadioButton>(IDC_ENUMERATE_ALL); }
    wxRadioButton* MonteCarloRadio() const { return Find<wxRadioButton>(IDC_MONTE_CARLO); }
    wxButton* EvaluateButton() const { return Find<wxButton>(IDC_EVALUATE); }
    wxButton* ClearAllButton() const { return Find<wxButton>(IDC_CLEAR_ALL); }
    wxBitmapButton* ResultsButton() const { return Find<wxBitmapButton>(IDC_RESULTS); }
    CBrowserHtmlWindow* Browser() const { return Find<CBrowserHtmlWindow>(IDC_RESULT_PANEL); }
    wxButton* CopyButton() const { return Find<wxButton>(IDC_COPY); }
};

// The drivers of a dialog given by reference or pointer.
inline CBoardEntryDriver BoardEntryOf(const wxWindow& dlg)
{
    return CBoardEntryDriver(dlg);
}
inline CBoardEntryDriver BoardEntryOf(const wxWindow* pDlg)
{
    return CBoardEntryDriver(*pDlg);
}
inline CPlayerRowsDriver RowsOf(const wxWindow& dlg)
{
    return CPlayerRowsDriver(dlg);
}
inline CPlayerRowsDriver RowsOf(const wxWindow* pDlg)
{
    return CPlayerRowsDriver(*pDlg);
}
inline CResultsDriver ResultsOf(const wxWindow& dlg)
{
    return CResultsDriver(dlg);
}
inline CResultsDriver ResultsOf(const wxWindow* pDlg)
{
    return CResultsDriver(*pDlg);
}
