/*
 * Sets up the surroundings of each social test: PopupTest's set-up runs first, then the writable
 * folder and the database go into a TempFolder and the two fake plug-ins are installed. The
 * plug-ins and the HTTP transport are reached through static calls and outlive a fixture, so
 * TearDown clears them before the next test. A test either scripts its network with useNetwork or
 * lets the client reach a real server, starts its transfer, and calls waitForNetwork before it
 * checks the outcome.
 */
#pragma once
// The social popups' tests: the popup fixture with the scripted social and analytics
// plug-ins installed, a writable folder with a real game database, and a fake network.

#include "tests/data/TestSupport.h"
#include "tests/http/FakeHttpTransport.h"
#include "tests/support/PopupTestSupport.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/plugin/AnalyticsPlugin.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/plugin/FakeSocialPlugin.h"
#include "engine/plugin/SocialPlugin.h"
#include "engine/render/ImageCodec.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

class SocialTest : public PopupTest {
protected:
    void SetUp() override
    {
        PopupTest::SetUp();
        engine::FileUtils::getInstance()->setWritableFolder(folder.path() + "/");
        databasePath = folder.file("Database.db");
        testsupport::RunScript(databasePath, "DatabaseScript.sql");
        // install takes over the plug-in and returns it as its base type. The fixture's pointer
        // owns nothing and must not be used once TearDown has installed null.
        social = static_cast<engine::FakeSocialPlugin*>(
            engine::SocialPlugin::install(std::make_unique<engine::FakeSocialPlugin>()));
        analytics = static_cast<engine::FakeAnalyticsPlugin*>(
            engine::AnalyticsPlugin::install(std::make_unique<engine::FakeAnalyticsPlugin>()));
    }

    void TearDown() override
    {
        PopupTest::TearDown();
        engine::HttpClient::getInstance()->setTransport(nullptr);
        engine::SocialPlugin::install(nullptr);
        engine::AnalyticsPlugin::install(nullptr);
    }

    // A PNG of that size, as bytes.
    std::string pngBytes(int width, int height)
    {
        engine::PixelBuffer image;
        image.allocate(width, height);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            // Blue and alpha of each four-byte pixel; alpha 255 makes the picture opaque.
            image.rgba[i + 2] = 200;
            image.rgba[i + 3] = 255;
        }
        // The file name is the same for each call, so a later picture overwrites the earlier file;
        // callers keep the bytes, not the path.
        const std::string path = folder.file("picture-source.png");
        EXPECT_TRUE(engine::ImageCodec::savePng(image, path));
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Answers every transfer with the script's result.
    std::shared_ptr<testing_support::FakeHttpTransport> useNetwork(testing_support::FakeHttpTransport::Script script)
    {
        auto transport = std::make_shared<testing_support::FakeHttpTransport>(std::move(script));
        engine::HttpClient::getInstance()->setTransport(transport);
        return transport;
    }

    // Frames until the network's answers are in and handled.
    void waitForNetwork()
    {
        EXPECT_TRUE(testing_support::drainUntilAnswered());
        harness().step();
    }

    TempFolder folder;
    std::string databasePath;
    engine::FakeSocialPlugin* social = nullptr;
    engine::FakeAnalyticsPlugin* analytics = nullptr;
};
