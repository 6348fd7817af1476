// Entry of the brantel executable: the application object runs the program.
#include "app/BrantelApp.h"

wxIMPLEMENT_APP(CBrantelApp);
