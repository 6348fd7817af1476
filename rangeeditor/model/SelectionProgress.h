#pragma once

#include <string>

// What a long calculation of the range dialog tells its progress window, and how it learns that the user
// wants it to stop. Called on the calculating thread (the user-interface thread); a window implementation
// pumps messages in these calls.
class ISelectionProgress
{
  public:
    virtual ~ISelectionProgress() = default;
    // Step nPosition of nCount is under way ("%0.0lf %% complete" of the whole percentage). True when the
    // user asked to stop: the run ends after the current step.
    virtual bool Step(int nPosition, int nCount) = 0;
    // Interim results were stored (a pass ended). True when the user asked to stop.
    virtual bool Refresh() = 0;
};
