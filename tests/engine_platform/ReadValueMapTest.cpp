// Property lists read through the file utilities: search paths, and the files that give an
// empty dictionary (quietly when there is simply nothing to read, with one line otherwise).
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using engine::FileUtils;
using engine::PlatformLog;
using engine::ValueMap;

namespace {

// The closing tags are the last 15 characters; the truncated case below relies on that.
const std::string Sheet = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                          "<key>maxParticles</key><integer>14</integer></dict></plist>";

// The log sink and the file utilities are shared by the whole process, so each test sets both up
// and puts both back.
class ReadValueMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        PlatformLog::setSink([this](const std::string& line) { lines.push_back(line); });
        FileUtils::getInstance()->setSearchPaths({folder.file("particles")});
    }
    void TearDown() override
    {
        // The sink captures this, so it must go before the fixture does, or a later log line would
        // write into a destroyed vector.
        PlatformLog::setSink(nullptr);
        FileUtils::getInstance()->reset();
    }

    ValueMap read(const std::string& name) { return FileUtils::getInstance()->readValueMap(name); }

    TempFolder folder;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(ReadValueMap, FindsTheFileThroughTheSearchPaths)
{
    folder.write("particles/explosion 3.plist", Sheet);
    EXPECT_EQ(read("explosion 3.plist").at("maxParticles").asInt(), 14);
    // A full path is read as given, without the search folder being put in front.
    EXPECT_EQ(read(folder.file("particles/explosion 3.plist")).size(), 1u);
    EXPECT_TRUE(lines.empty());
}

TEST_F(ReadValueMap, NothingToReadGivesAnEmptyDictionaryQuietly)
{
    folder.write("particles/empty.plist", "");
    folder.write("particles/blank.plist", " \n\t\r\n");
    std::filesystem::create_directories(folder.file("particles/folder.plist"));
    // The reader itself calls empty text invalid XML, so the absence of log lines shows that empty
    // and blank files are caught before they count as errors. A folder with a matching name and an
    // empty name are also nothing to read.
    for (const char* name : {"missing.plist", "empty.plist", "blank.plist", "folder.plist", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(read(name).empty());
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(ReadValueMap, BrokenFilesGiveAnEmptyDictionaryAndOneLineNamingThem)
{
    std::string deep = "<plist>";
    for (int i = 0; i < 50000; ++i)
        deep += "<array>";
    for (int i = 0; i < 50000; ++i)
        deep += "</array>";
    struct Case {
        const char* name;
        std::string text;
    };
    // Cutting 12 of the 15 closing characters leaves the first file ending in "</d". The list and
    // the html page are well-formed XML, but neither yields a dictionary, so they are reported as
    // well.
    const Case cases[] = {
        {"truncated.plist", Sheet.substr(0, Sheet.size() - 12)},
        {"not xml.plist", "maxParticles = 14"},
        {"list.plist", "<plist><array><integer>1</integer></array></plist>"},
        {"html.plist", "<html><body>maxParticles</body></html>"},
        {"deep.plist", deep + "</plist>"}, // well formed, but nested beyond reason
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that the count of one below belongs to this file alone.
        lines.clear();
        folder.write(std::string("particles/") + c.name, c.text);
        EXPECT_TRUE(read(c.name).empty());
        ASSERT_EQ(lines.size(), 1u);
        // rfind() with position 0 can match only at the start, so a result of 0 means the line
        // begins with "E/".
        EXPECT_EQ(lines[0].rfind("E/", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(folder.file(std::string("particles/") + c.name)), std::string::npos) << lines[0];
    }
}

TEST_F(ReadValueMap, AnUnreadableFileIsReported)
{
    // Permission bits do not stop root, so the file would be read and the test would fail for the
    // wrong reason.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = folder.write("particles/locked.plist", Sheet);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_TRUE(read("locked.plist").empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot be read"), std::string::npos) << lines[0];
}

TEST_F(ReadValueMap, EveryShippedPropertyListReads)
{
    int physicsFiles = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELLUM_ASSET_DIR)) {
        if (entry.path().extension() != ".plist")
            continue;
        SCOPED_TRACE(entry.path().string());
        const ValueMap root = read(entry.path().string());
        EXPECT_FALSE(root.empty());
        // Files directly inside a folder named "physics" must also have the shape that body files
        // need: format 1 and at least one body.
        if (entry.path().parent_path().filename() == "physics") {
            ++physicsFiles;
            EXPECT_EQ(root.at("metadata").asValueMap().at("format").asInt(), 1);
            EXPECT_FALSE(root.at("bodies").asValueMap().empty());
        }
    }
    // Without this count the test would pass when the walk found no physics files.
    EXPECT_GT(physicsFiles, 0);
    EXPECT_TRUE(lines.empty());
}
