#pragma once

// The shared helper lives in tests/support; this path is still included from tests/engine_render.
#include "tests/support/TempFolder.h"
