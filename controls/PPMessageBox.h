#pragma once

#include "common/ui/MessageBox.h"
#include "common/ui/MessageBoxDialog.h"

class CPPHtmlPanel;

// The program's HTML message box: the caller's text (HTML mark-up of CPPHtmlDrawer; line breaks break
// lines) in a Tahoma-like face beside the type's icon, drawn by the HTML engine on light grey
// RGB(245, 245, 245). Buttons, results, Escape, placement and the time-out count-down on the default
// button ("<label> = <seconds>", once a second) are those of CMessageBoxDialog.
class CPPMessageBoxTemplate : public CMessageBoxDialog
{
  public:
    CPPMessageBoxTemplate(wxWindow* pParent, const wxString& strCaption, const wxString& strText, long nType,
                          int nTimeoutSeconds = 0);

    // The text as the HTML engine receives it: the caller's text wrapped with the icon into
    // "<table cellpadding=%d><tr><td width=%d><icon idres=%d></td><td><font face=Tahoma>%s</font></td>
    // </tr></table>" (without an icon only the font part). A table cell does not wrap by itself, so a text
    // wider than the room beside the icon gets that room as its cell's width (nTextWidth, 0 = none).
    static wxString WrapText(const wxString& strText, long nType, int nTextWidth = 0);

    CPPHtmlPanel* GetHtmlPanel() const;
};

// Shows a request in a CPPMessageBoxTemplate and returns the pressed button's id.
int ShowHtmlMessageBox(const MessageBoxRequest& request);

// Makes ShowMessageBox and its relatives show the HTML box (SetMessageBoxPresenter); the application
// calls it once at start-up. Also registers the message-box icons among the resource bitmaps.
void InstallHtmlMessageBox();

// Resource ids of the message-box icons: error, question, warning, information (the Windows stock icon
// ids); 0 for a type without an icon.
int GetMessageBoxIconId(long nType);
