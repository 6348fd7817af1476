#include "controls/HtmlEscape.h"

#include <wx/wxcrt.h>

wxString EscapeHtmlText(const wxString& strText)
{
    wxString strOut;
    strOut.reserve(strText.length() + 16);
    for (size_t i = 0; i < strText.length(); ++i) {
        const wxUniChar c = strText[i];
        if (c == '<') {
            // "&lt;" becomes a doubled "<", which reads as one literal "<".
            strOut += "&lt;";
        } else if (c == '&' && i + 1 < strText.length() &&
                   (wxIsalpha(strText[i + 1]) || strText[i + 1] == '#')) {
            // Entities are replaced throughout the page before it is read, so an ampersand that could
            // start one is followed by an empty unknown tag, which draws nothing but splits the entity.
            strOut += "&<wbr>";
        } else {
            strOut += c;
        }
    }
    return strOut;
}
