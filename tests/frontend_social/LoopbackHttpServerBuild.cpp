// The HTTP tests' loopback server, built into this test program too.
#include "tests/http/LoopbackHttpServer.cpp"
