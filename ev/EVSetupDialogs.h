#pragma once

#include "ev/model/EVTreeData.h"
#include "ev/model/EVTreeGameFit.h"
#include "ev/model/PayoutStructures.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class COwnerdrawedCombobox;
class wxDialog;
class wxTextCtrl;
class wxWindow;

// What the set-up dialogs of the EV window share: their placement at a button, the payout-structure list
// and the payout rows.

// Moves the dialog to the screen point: with bExact its top-left corner goes there; otherwise it stands
// above the point (its bottom-left corner there), pushed left and down so that it stays inside the
// virtual screen. A point with a negative coordinate leaves the dialog where it is.
void MoveDialogToAnchor(wxDialog& dialog, const wxPoint& ptAnchor, bool bExact);
// The top-left corner for a dialog of that size above the anchor, kept inside rcScreen (right, top and
// bottom edges).
wxPoint PlaceAboveAnchor(const wxPoint& ptAnchor, const wxSize& size, const wxRect& rcScreen);

// Fills the combo with the entries of ICMPayoutStructures.ini (a structure's name drawn as a sub-entry, a
// heading in bold), selects entry 0 and returns the entries in list order. A missing file leaves the
// list empty.
std::vector<PayoutStructureEntry> LoadPayoutStructures(COwnerdrawedCombobox& combo);

// The structure of entry nIndex that a choice applies; null for entry 0 (never applied), a heading or an
// index outside the list.
const PayoutStructure* GetAppliedStructure(const std::vector<PayoutStructureEntry>& aEntries, int nIndex);

// "1st:", "2nd:", "3rd:", "4th:" ... "10th:" for places 1-10.
wxString GetPlaceLabel(int nPlace);

// A number typed into a set-up edit: text that is no number gives 0 (no other check).
double ReadAmountField(const wxTextCtrl& edit);

// The largest stack or payout the set-up dialogs take.
constexpr double kMaxSetupAmount = CEVTreeGameFit::kMaxGameAmount;

// What a checked number field takes: numbers from 0 (bZeroAllowed) or above 0, up to dMax; an empty
// text reads 0 only with bEmptyIsZero.
struct NumberFieldLimits
{
    double dMax = kMaxSetupAmount;
    bool bZeroAllowed = true;
    bool bEmptyIsZero = false;
};
// The message for a text the field does not take, naming the field (strField, such as "The rake"): "The
// rake must be a number from 0 to 100."; empty when the field takes the text, whose number is then in
// dValue.
wxString CheckNumberField(const wxString& strText, const wxString& strField, const NumberFieldLimits& limits,
                          double& dValue);
// Reads the edit as CheckNumberField does; a text it refuses is shown in a message box, the edit gets the
// focus with its text selected, dValue is left unchanged and the result is false.
bool ReadCheckedNumber(wxWindow& dialog, wxTextCtrl& edit, const wxString& strField,
                       const NumberFieldLimits& limits, double& dValue);
// What the paid places' payouts mean when they do not add up to 100 (percent of the prize pool): they are
// then amounts, and the results are shares of their sum in the same unit. Empty when they add up to 100.
wxString DescribePayoutSum(const double* adPayouts, int nPaid);

// Shows the message about the edit's value in a message box, then gives the edit the focus with its text
// selected.
void RefuseField(wxWindow& dialog, wxTextCtrl& edit, const wxString& strMessage);
// Reads a stack or payout: up to kMaxSetupAmount, above 0 (bZeroAllowed: from 0; an empty text then
// reads 0), as ReadCheckedNumber.
bool ReadCheckedAmount(wxWindow& dialog, wxTextCtrl& edit, const wxString& strField, bool bZeroAllowed,
                       double& dValue);
