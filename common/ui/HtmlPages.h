#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

class wxHtmlWindow;
class wxWindow;

// HTML texts among the resources and HTML pages shown in wxHtmlWindow (the program's browser pages).

// HTML resource nId as text (8-bit resource bytes read as UTF-8, else Windows-1252), cut at a zero
// byte; "" when there is none.
wxString LoadHtmlResource(int nId);
// Data resource nId (such as 546, the HTML style block) as text the same way; "" when there is none.
wxString LoadDataResourceText(int nId);

// Card pictures for a page: blanks are removed, then trailing white space; each two characters name a
// card (an odd one at the end is ignored) and give a picture tag followed by "&nbsp;"; with bGaps the 3rd
// and 4th pictures get "&nbsp;&nbsp;" more, so turn and river stand apart from the flop; the text ends
// with "<br>\n". The tags name the resource pictures, <img src="res://brantel/bitmap_card_Ah.png">, or
// with bFromWeb the product's web server (string 5291) + "/cards/bitmap_card_Ah.png". Characters that
// HTML treats specially are escaped in the card texts.
wxString CardsToHtmlImages(const wxString& strCards, bool bGaps, bool bFromWeb);

// Shows the HTML text in the page; 0 when there is no page, else 1 (an empty text changes nothing).
int SetBrowserHtml(wxHtmlWindow* pBrowser, const wxString& strHtml);
// Shows a page given as bytes (read from a file or fetched from the web server: UTF-8, else
// Windows-1252); nothing happens without a page or bytes.
void SetBrowserDocumentText(wxHtmlWindow* pBrowser, const char* pBytes, std::size_t nCount);

// Sets the window's text to string-table text nId ("" when the string does not exist); nothing happens
// for a null window.
void SetWindowTextFromResource(wxWindow* pWindow, int nId);
