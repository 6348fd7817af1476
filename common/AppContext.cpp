#include "common/AppContext.h"

CAppContext& GetAppContext()
{
    static CAppContext s_context;
    return s_context;
}
