// The levels' shared test bed, built into this executable too.
#include "tests/levels/LevelTestBed.cpp"
