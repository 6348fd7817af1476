#pragma once
// Makes outside text (names, notes, range texts, downloaded text) safe to put into a page drawn by
// CPPHtmlDrawer: it then shows literally, with no tags, entities or picture and link mark-up taking
// effect. Line breaks and tabs keep their meaning (a new line, the next tab stop).

#include <wx/string.h>

wxString EscapeHtmlText(const wxString& strText);
