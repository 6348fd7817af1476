/*
 * Cross-casts the program's main window to its link, giving null when it implements none.
 */
#include "sharedobjects/MainWindowLink.h"

#include "platform/ui/MainWindow.h"

#include <wx/window.h>

CMainWindowLink* GetMainWindowLink()
{
    return dynamic_cast<CMainWindowLink*>(GetMainWindow());
}
