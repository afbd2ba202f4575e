/*
 * Tests how FileUtils finds, reads and removes files, against a temporary asset folder that is new
 * for each test. A lookup tries the search paths in order, then the asset root, and otherwise
 * hands the name back. FileUtils is one shared object, so SetUp points it at the folder and
 * TearDown resets it. The last tests cover concurrent use and the compiled-in version.
 */
#include "engine/platform/ApplicationVersion.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files = FileUtils::getInstance();
        files->setAssetRoot(assets.path());
        files->setSearchPaths({});
    }
    // Runs before the assets member is destroyed, so the singleton does not keep pointing at this
    // test's folder.
    void TearDown() override { files->reset(); }

    TempFolder assets;
    FileUtils* files = nullptr;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheAssetRoot)
{
    assets.write("ipadhd/car.png", "hd");
    assets.write("ipad/car.png", "sd");
    assets.write("car.png", "root");
    assets.write("audio/ENGINE SOUND 1.mp3", "engine");

    files->setSearchPaths({"ipadhd", "ipad", "audio"});
    EXPECT_EQ(files->fullPathFor("car.png"), assets.file("ipadhd/car.png"));
    EXPECT_EQ(files->fullPathFor("ENGINE SOUND 1.mp3"), assets.file("audio/ENGINE SOUND 1.mp3"));

    // Reversing the order must change the answer for a name that was already looked up, so a
    // result remembered from the old paths would fail here.
    files->setSearchPaths({"ipad", "ipadhd"});
    EXPECT_EQ(files->fullPathFor("car.png"), assets.file("ipad/car.png"));

    // audio holds no car.png, so the copy in the asset root is found, although the root is not
    // listed among the search paths.
    files->setSearchPaths({"audio"});
    EXPECT_EQ(files->fullPathFor("car.png"), assets.file("car.png"));
    EXPECT_EQ(files->searchPaths(), std::vector<std::string>{"audio"});
}

// A name that is not found comes back as it was, so the result of fullPathFor does not tell
// whether the file exists. fileExists answers that.
TEST_F(FileUtilsTest, AbsoluteAndMissingNamesComeBackUnchanged)
{
    assets.write("Scripts/DatabaseScript.sql", "x");
    files->setSearchPaths({"Scripts"});
    // Scripts does hold a file of this name, but an absolute name must not be searched for by its
    // last part.
    EXPECT_EQ(files->fullPathFor("/nowhere/DatabaseScript.sql"), "/nowhere/DatabaseScript.sql");
    EXPECT_EQ(files->fullPathFor("missing.sql"), "missing.sql");
    EXPECT_EQ(files->fullPathFor(""), "");
}

TEST_F(FileUtilsTest, AbsoluteSearchPathIsUsedAsGiven)
{
    TempFolder other;
    other.write("font.ttf", "f");
    files->setSearchPaths({other.path()});
    // Putting the asset root in front of an absolute search path would give a folder that does not
    // exist.
    EXPECT_EQ(files->fullPathFor("font.ttf"), other.file("font.ttf"));
}

TEST_F(FileUtilsTest, ExistsForAbsoluteAndRelativeNames)
{
    const std::string script = assets.write("Scripts/Rating.sql", "CREATE TABLE x (a)");
    files->setSearchPaths({"Scripts"});
    EXPECT_TRUE(files->fileExists(script));
    EXPECT_TRUE(files->fileExists("Rating.sql"));
    EXPECT_FALSE(files->fileExists("Other.sql"));
    EXPECT_FALSE(files->fileExists(assets.file("Scripts")));  // a folder is not a file
    EXPECT_FALSE(files->fileExists(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAndEmptyForMissingOnes)
{
    // The length is given because a string built from the bare literal would end at the NUL, after
    // 18 characters. The parts are 10 for the first line, 8 for "line two", 1 for the NUL and 10
    // for the rest, 29 in all.
    const std::string content = std::string("line one;\nline two\0with a nul", 29);
    assets.write("data.txt", content);
    EXPECT_EQ(files->readText("data.txt"), content);
    EXPECT_EQ(files->readBytes(assets.file("data.txt")).size(), content.size());
    // A missing file reads the same as an empty one, so a caller that needs to tell them apart has
    // to ask fileExists.
    EXPECT_EQ(files->readText("missing.txt"), "");
    EXPECT_TRUE(files->readBytes("missing.txt").empty());
}

TEST_F(FileUtilsTest, RemovesFilesAndReportsMissingOnes)
{
    const std::string image = assets.write("profileImage.png", "png");
    EXPECT_TRUE(files->removeFile(image));
    EXPECT_FALSE(files->fileExists(image));
    EXPECT_FALSE(files->removeFile(image));
}

TEST_F(FileUtilsTest, WritableFolderEndsInSlashAndIsCreated)
{
    // Neither of the two folder levels exists yet, so the parent has to be created as well.
    const std::string folder = assets.file("nested/writable");
    files->setWritableFolder(folder);
    EXPECT_EQ(files->writableFolder(), folder + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A slash that is already there must not be doubled.
    files->setWritableFolder(folder + "/");
    EXPECT_EQ(files->writableFolder(), folder + "/");
}

TEST_F(FileUtilsTest, DefaultAssetRootIsTheBuildAssetsFolder)
{
    files->reset();
    // equivalent asks whether both paths lead to the same folder, so a trailing slash or another
    // spelling makes no difference.
    EXPECT_TRUE(std::filesystem::equivalent(files->assetRoot(), VELLUM_ASSET_DIR));
}

// One thread keeps switching the search path while three read. The asset root has no file.txt, so
// a lookup that met a half-changed list could not fall back on it and would yield text that is
// neither "a" nor "b".
TEST_F(FileUtilsTest, SafeToUseFromSeveralThreads)
{
    assets.write("a/file.txt", "a");
    assets.write("b/file.txt", "b");
    files->setSearchPaths({"a"});
    // Atomic because several readers may set it at the same time.
    std::atomic<bool> wrong{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (t == 0) {
                    files->setSearchPaths(i % 2 ? std::vector<std::string>{"a"} : std::vector<std::string>{"b"});
                } else {
                    const std::string text = files->readText("file.txt");
                    if (text != "a" && text != "b")
                        wrong = true;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_FALSE(wrong);
}

TEST(ApplicationVersionTest, IsTheCompiledInVersionAndNeverBlank)
{
    EXPECT_EQ(engine::ApplicationVersion::name(), VELLUM_APP_VERSION);
    // Needed beside the comparison above, which would also hold if the macro were an empty string.
    EXPECT_FALSE(engine::ApplicationVersion::name().empty());
}
