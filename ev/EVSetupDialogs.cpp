#include "ev/EVSetupDialogs.h"

#include "common/Formatting.h"
#include "common/ui/MessageBox.h"
#include "controls/OwnerdrawedCombobox.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Screens.h"
#include "platform/ui/WxText.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <cmath>

wxPoint PlaceAboveAnchor(const wxPoint& ptAnchor, const wxSize& size, const wxRect& rcScreen)
{
    wxPoint pt(ptAnchor.x, ptAnchor.y - size.y);
    if (pt.x + size.x > rcScreen.GetRight())
        pt.x = rcScreen.GetRight() - size.x + 1;
    if (pt.y < rcScreen.GetTop())
        pt.y = rcScreen.GetTop();
    if (pt.y + size.y > rcScreen.GetBottom())
        pt.y = rcScreen.GetBottom() - size.y;
    return pt;
}

void MoveDialogToAnchor(wxDialog& dialog, const wxPoint& ptAnchor, bool bExact)
{
    if (ptAnchor.x < 0 || ptAnchor.y < 0)
        return;
    dialog.Move(bExact ? ptAnchor : PlaceAboveAnchor(ptAnchor, dialog.GetSize(), GetVirtualScreenRect()));
}

std::vector<PayoutStructureEntry> LoadPayoutStructures(COwnerdrawedCombobox& combo)
{
    std::vector<PayoutStructureEntry> aEntries = ReadPayoutStructures();
    for (const PayoutStructureEntry& entry : aEntries)
        combo.Append(ToWx(entry.m_strText) +
                     (entry.m_bStructure ? wxString("\u00B0\u00B0\u00B0") : wxString("\u00B0\u00B0")));
    if (!aEntries.empty())
        combo.SetSelection(0);
    return aEntries;
}

const PayoutStructure* GetAppliedStructure(const std::vector<PayoutStructureEntry>& aEntries, int nIndex)
{
    if (nIndex <= 0 || nIndex >= int(aEntries.size()) || !aEntries[size_t(nIndex)].m_bStructure)
        return nullptr;
    return &aEntries[size_t(nIndex)].m_structure;
}

wxString GetPlaceLabel(int nPlace)
{
    const char* pszSuffix = "th";
    if (nPlace == 1)
        pszSuffix = "st";
    else if (nPlace == 2)
        pszSuffix = "nd";
    else if (nPlace == 3)
        pszSuffix = "rd";
    return wxString::Format("%d%s:", nPlace, pszSuffix);
}

double ReadAmountField(const wxTextCtrl& edit)
{
    return LeadingDoubleC(std::string(edit.GetValue().utf8_str()));
}

wxString CheckNumberField(const wxString& strText, const wxString& strField, const NumberFieldLimits& limits,
                          double& dValue)
{
    const std::string strNumber(strText.utf8_str());
    double d = 0.0;
    bool bValid = ParseDoubleC(strNumber, d) ||
                  (limits.bEmptyIsZero && strNumber.find_first_not_of(" \t") == std::string::npos);
    bValid = bValid && (limits.bZeroAllowed ? d >= 0.0 : d > 0.0) && d <= limits.dMax;
    if (bValid) {
        dValue = d;
        return wxString();
    }
    const wxString strMax = wxString::Format("%.0f", limits.dMax);
    return strField + (limits.bZeroAllowed ? " must be a number from 0 to " + strMax + "."
                                           : " must be a number above 0 and at most " + strMax + ".");
}

wxString DescribePayoutSum(const double* adPayouts, int nPaid)
{
    double dSum = 0.0;
    for (int i = 0; i < nPaid; ++i)
        dSum += adPayouts[i];
    if (std::fabs(dSum - 100.0) < 1e-9)
        return wxString();
    const wxString strSum = ToWx(FormatDoubleOrExponent(dSum, 2));
    return "The payouts add up to " + strSum + ", not 100 %: the results are shares of these " + strSum +
           ", in the payouts' unit.";
}

bool ReadCheckedNumber(wxWindow& dialog, wxTextCtrl& edit, const wxString& strField,
                       const NumberFieldLimits& limits, double& dValue)
{
    const wxString strMessage = CheckNumberField(edit.GetValue(), strField, limits, dValue);
    if (strMessage.empty())
        return true;
    RefuseField(dialog, edit, strMessage);
    return false;
}

void RefuseField(wxWindow& dialog, wxTextCtrl& edit, const wxString& strMessage)
{
    ShowMessageBoxText(&dialog, strMessage, MB_OK | MB_ICONEXCLAMATION);
    edit.SetFocus();
    edit.SelectAll();
}

bool ReadCheckedAmount(wxWindow& dialog, wxTextCtrl& edit, const wxString& strField, bool bZeroAllowed,
                       double& dValue)
{
    return ReadCheckedNumber(dialog, edit, strField, {kMaxSetupAmount, bZeroAllowed, bZeroAllowed}, dValue);
}
