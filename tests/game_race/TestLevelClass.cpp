// The level layer's own test level, built into this test program too: the race scene plays it.
#include "tests/game_level/TestLevelLayer.cpp"
