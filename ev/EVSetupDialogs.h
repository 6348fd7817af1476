#pragma once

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
constexpr double kMaxSetupAmount = 1e9;
// Reads a stack or payout: a whole number text up to kMaxSetupAmount, above 0 (bZeroAllowed: from 0;
// an empty text then reads 0). Anything else is refused with a message naming the field (strField,
// such as "The stack of SB"), the edit gets the focus, and dValue is left unchanged.
bool ReadCheckedAmount(wxWindow& dialog, wxTextCtrl& edit, const wxString& strField, bool bZeroAllowed,
                       double& dValue);
