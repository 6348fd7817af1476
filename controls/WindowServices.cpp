/*
 * Keeps a pointer to the window services object built last, until that object is destroyed.
 */
#include "controls/WindowServices.h"

namespace {
CWindowServices* s_pServices = nullptr;
} // namespace

CWindowServices* GetWindowServices()
{
    return s_pServices;
}

CWindowServices::CWindowServices()
{
    s_pServices = this;
}

CWindowServices::~CWindowServices()
{
    if (s_pServices == this)
        s_pServices = nullptr;
}
