#pragma once

#include <string>

// The progress window of a run: opened once the run starts, closed when it ends.
class CEVProgressSink
{
  public:
    virtual ~CEVProgressSink() = default;
    // Opens the window with its top-left corner at the screen point, showing the text; bar range 0-100.
    virtual void Open(int nX, int nY, const std::string& strText) = 0;
    virtual void SetPos(int nPos) = 0;
    // True once after the stop button was pressed (the request is cleared).
    virtual bool CheckCancel() = 0;
    // Handles the waiting events so the window repaints and the stop button works.
    virtual void Pump() = 0;
    virtual void Close() = 0;
    // The wait cursor around the preflop computation.
    virtual void SetBusy(bool /*bBusy*/) {}
};
