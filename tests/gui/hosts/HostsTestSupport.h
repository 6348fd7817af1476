#pragma once
// Helpers of the host tests: the control tests' canvas and pixel reads, and waits on the event loop.

#include "tests/gui/controls/ControlTestSupport.h"
#include "tests/support/WindowTestSupport.h"

