#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxWindow;

// The two dialogs the range tree opens: the progress window of long file reads and writes, and the name
// prompt of "save as". Both go through replaceable openers, so tests can answer them.

// A progress window in use: the bar's range and position and the Stop request.
class CRangeTreeProgress
{
  public:
    virtual ~CRangeTreeProgress() = default;
    virtual void SetRange(int nLower, int nUpper) = 0;
    // Empties the message queue, moves the bar; returns the previous position.
    virtual int SetPos(int nPos) = 0;
    // Empties the message queue; returns and clears a Stop request.
    virtual bool CheckCancelButton() = 0;
};

struct RangeTreeProgressRequest
{
    wxWindow* pParent = nullptr; // null: no parent
    int nCaptionId = 0;          // string-table id of the caption
    int nPlaceX = -1;            // screen point the window is centred on; -1 = not placed
    int nPlaceY = -1;
    bool bTopmost = false;
};

// Opens a progress window; null when none could be created (the caller then works without one).
using RangeTreeProgressOpener =
    std::function<std::unique_ptr<CRangeTreeProgress>(const RangeTreeProgressRequest&)>;
std::unique_ptr<CRangeTreeProgress> OpenRangeTreeProgress(const RangeTreeProgressRequest& request);
// Replaces the opener (empty: the program's progress dialog, CProgressDialog); returns the one replaced.
// For tests.
RangeTreeProgressOpener SetRangeTreeProgressOpener(RangeTreeProgressOpener opener);

struct RangeTreeNameRequest
{
    wxWindow* pParent = nullptr;
    wxString strCaption;
    wxString strPrompt;
    wxString strName; // in: the proposed name; out: the entered name
    int nPlaceX = -1; // screen point of the prompt; -1 = not placed
    int nPlaceY = -1;
};

// Asks for a name modally; true when the user confirmed (the name is in the request).
using RangeTreeNameAsker = std::function<bool(RangeTreeNameRequest&)>;
bool AskRangeTreeName(RangeTreeNameRequest& request);
// Replaces the prompt (empty: the program's name dialog, CNameInputDialog); returns the one replaced. For
// tests.
RangeTreeNameAsker SetRangeTreeNameAsker(RangeTreeNameAsker asker);
