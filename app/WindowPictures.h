#pragma once

#include <wx/image.h>

// Pictures drawn by the program where no resource file provides them: the program icon (100, 32 x 32),
// the equity graph's and scenario analyser's button pictures (226 calculate, 4321 copy, 3452 save, 4281
// upload; 16 x 16) and the equity graph's tab pictures (4199: two 16 x 16 pictures side by side, the
// current-street curves and the next-street steps). All with transparency. Registering is done once.
void RegisterWindowPictures();

// The drawn picture of an id above; an invalid image for other ids.
wxImage DrawWindowPicture(int nId);
