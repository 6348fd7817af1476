/*
 * Keeps one program-wide services pointer, null until registered and not owned here.
 */
#include "sharedobjects/WindowServices.h"

namespace {
CWindowServices* s_pServices = nullptr;
} // namespace

CWindowServices* GetWindowServices()
{
    return s_pServices;
}

void RegisterWindowServices(CWindowServices* pServices)
{
    s_pServices = pServices;
}
