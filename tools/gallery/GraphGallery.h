#pragma once

#include <wx/frame.h>

// A frame with the equity-graph plot in both modes, drawn from real calculations.
wxFrame* CreateGraphGallery();
