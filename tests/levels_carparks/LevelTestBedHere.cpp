// The levels' test bed, built into this test program too.
#include "tests/levels/LevelTestBed.cpp"
