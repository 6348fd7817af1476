#include "common/ui/CommonUi.h"

#include "common/ui/CardPictures.h"
#include "platform/ui/Accessible.h"
#include "platform/ui/AccessibleRepairs.h"
#include "platform/ui/FileChooserRepairs.h"
#include "platform/ui/FocusKeeper.h"
#include "platform/ui/ResourceFileSystem.h"
#include "platform/ui/WxClipboard.h"

void InitCommonUi()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    s_bDone = true;
    InstallResourceFileSystem();
    InstallCardPictures();
    InstallWxClipboard();
    InstallControlNames();
    InstallFocusKeeper();
    RepairToolkitAccessibles();
    RepairToolkitFileChoosers();
}
