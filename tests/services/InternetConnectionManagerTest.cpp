#include "data/Services/InternetConnectionManager.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

using QuindleStudios::Vellum2d::Client::InternetConnectionManager;

TEST(InternetConnectionManager, ReportsNoConnectionAndOutlivesEveryRelease)
{
    auto* manager = new InternetConnectionManager();
    EXPECT_FALSE(manager->IsInternetConnectionAvailable());

    manager->release();
    manager->autorelease();
    engine::AutoreleasePool::getInstance()->drain();

    // Still the one reference it was made with, and still usable.
    EXPECT_EQ(manager->getReferenceCount(), 1u);
    EXPECT_FALSE(manager->IsInternetConnectionAvailable());

    // No release frees it; the test gives the memory back itself.
    delete manager;
}
