/*
 * Checks that the data layer's exceptions carry their message both in the Message field and
 * through what(), and that they refuse an empty one. The last test checks how the database path is
 * put together from the writable folder held by the FileUtils singleton.
 */
#include "data/ApplicationConfiguration.h"
#include "data/FileNotFoundException.h"
#include "data/JsonException.h"
#include "data/SqlException.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace QuindleStudios::Vellum2d::Client;

TEST(ExceptionsTest, WhatReturnsTheMessage)
{
    const FileNotFoundException missing("File Scripts/DatabaseScript.sql");
    EXPECT_EQ(missing.Message, "File Scripts/DatabaseScript.sql");
    EXPECT_STREQ(missing.what(), "File Scripts/DatabaseScript.sql");

    const SqlException sql("Multiple records returned");
    EXPECT_EQ(sql.Message, "Multiple records returned");
    // Calling through the base reference shows that what() is overridden, so a handler for
    // std::exception sees the message too.
    const std::exception& generic = sql;
    EXPECT_STREQ(generic.what(), "Multiple records returned");

    const JsonException json("iTunesParser", "Not Implemented", "{}");
    EXPECT_EQ(json.ParserName, "iTunesParser");
    EXPECT_EQ(json.Message, "Not Implemented");
    EXPECT_EQ(json.Json, "{}");
    EXPECT_STREQ(json.what(), "Not Implemented");
}

TEST(ExceptionsTest, EmptyMessageIsAnInvalidArgument)
{
    // Returns the text of the invalid_argument, or a marker that no expected text equals. An
    // exception of another type passes through and fails the test.
    auto message = [](auto&& build) -> std::string {
        try {
            build();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "<no exception>";
    };
    EXPECT_EQ(message([] { FileNotFoundException(""); }), "Message cannot be empty");
    EXPECT_EQ(message([] { SqlException(""); }), "Message cannot be empty");
    EXPECT_EQ(message([] { JsonException("facebook", "", "{}"); }), "message cannot be empty");
    // The message alone is mandatory: the parser name and the JSON text may both be empty.
    EXPECT_NO_THROW(JsonException("", "test", ""));
}

TEST(ApplicationConfigurationTest, DatabaseInTheWritableFolder)
{
    TempFolder folder;
    engine::FileUtils::getInstance()->setWritableFolder(folder.path());
    EXPECT_EQ(ApplicationConfiguration::DatabaseName(), "Database.db");
    // The writable folder already ends in a slash and another is added before the name. POSIX
    // treats the two as one, but comparisons of the text must expect both.
    EXPECT_EQ(ApplicationConfiguration::PathToDatabase(), folder.path() + "//Database.db");
    EXPECT_FALSE(ApplicationConfiguration::ApplicationVersion().empty());
    EXPECT_EQ(ApplicationConfiguration::ApplicationVersion(), VELLUM_APP_VERSION);
    // The singleton outlives this test, so its settings are put back before the temporary folder
    // is destroyed.
    engine::FileUtils::getInstance()->reset();
}
