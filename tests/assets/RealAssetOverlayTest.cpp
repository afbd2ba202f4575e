// A real file placed under assets/ takes the place of the stand-in at the same path; the
// manifest, the generator, build scripts, notes and SQL scripts are not taken for assets.

#include "assets/generator/RealAssetOverlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder under the system's temporary directory, with a random number in
// the name so that runs side by side do not meet. SetUp only names the paths; write() creates the
// folders.
class RealAssetOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = fs::temp_directory_path() / ("vellum-overlay-" + std::to_string(std::random_device{}()));
        source_ = root_ / "assets";
        output_ = root_ / "build";
    }
    // Removing a folder that was never created is not an error, so a test that writes nothing may
    // end here too.
    void TearDown() override { fs::remove_all(root_); }

    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(path) << text;
    }
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root_;
    fs::path source_;
    fs::path output_;
};

TEST_F(RealAssetOverlayTest, OnlyAssetFilesAreTakenAndTheyReplaceStandIns)
{
    write(source_ / "ipadhd/icons/back.png", "real picture");
    write(source_ / "audio/ENGINE SOUND 1.mp3", "real sound");
    write(source_ / "manifest/images.json", "{}");
    write(source_ / "generator/main.cpp", "");
    write(source_ / "CMakeLists.txt", "");
    write(source_ / "DatabaseScript.sql", "");
    write(source_ / "manifest/README.md", "");
    write(source_ / "ipadhd/.hidden", "");
    // Put at the same path as a real file, so the copy has to overwrite it.
    write(output_ / "ipadhd/icons/back.png", "stand-in");

    const assetgen::RealAssetOverlay overlay(source_);
    EXPECT_EQ(overlay.files(), (std::set<std::string>{"audio/ENGINE SOUND 1.mp3", "ipadhd/icons/back.png"}));
    EXPECT_TRUE(overlay.provides("ipadhd/icons/back.png"));
    EXPECT_FALSE(overlay.provides("ipad/icons/back.png"));  // file by file, resolution by resolution

    EXPECT_EQ(overlay.copyInto(output_), 2u);
    EXPECT_EQ(read(output_ / "ipadhd/icons/back.png"), "real picture");
    EXPECT_EQ(read(output_ / "audio/ENGINE SOUND 1.mp3"), "real sound");
    EXPECT_FALSE(fs::exists(output_ / "manifest"));
}

TEST_F(RealAssetOverlayTest, MissingSourceFolderProvidesNothing)
{
    // The folder is never created, so construction must cope with its absence.
    const assetgen::RealAssetOverlay overlay(source_ / "absent");
    EXPECT_TRUE(overlay.files().empty());
    EXPECT_EQ(overlay.copyInto(output_), 0u);
}

}  // namespace
