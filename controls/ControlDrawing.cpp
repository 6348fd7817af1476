#include "controls/ControlDrawing.h"

const CControlDrawing& BuiltInControlDrawing()
{
    // Deliberately never destroyed: fonts must not outlive the toolkit, and the toolkit ends first.
    static const CFixedControlDrawing* s_pDrawing = new CFixedControlDrawing;
    return *s_pDrawing;
}
