#pragma once
// The screens as a player sees them, on a seeded database, started the way the game starts:
// each screen or popup is built, its opening animations run out, and it is checked by
// expectReadable.
#include "tests/frontend_wizard/WizardTestBed.h"
#include "tests/layout/ReadableScreens.h"

#include "engine/ui/Layout.h"

class LayoutTestBed : public ReadableScreens<WizardTestBed> {};
