#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

// Autoreleased objects are given back after every test, as the director does after every
// frame, so that a reference the physics code forgot to take shows up under the sanitizers.
class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->drain(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

} // namespace
