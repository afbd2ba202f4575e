/*
 * Checks the device singleton with two kinds of URL opener: the headless services, which just
 * record what was asked, and a desktop opener that starts an external program. The fixture returns
 * the device to headless services before and after each of its tests. A generated shell script
 * plays the external program, and the file it writes shows exactly which arguments reached it. The
 * last test covers the log writer on its own, first through a replaced sink and then on standard
 * error.
 */
#include "tests/support/TempFolder.h"

#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Device::getInstance()->useHeadlessServices();
        // The singleton outlives each test, so its log is emptied here for the exact-count checks
        // below to hold.
        Device::getInstance()->clearLog();
    }
    // Replaces an opener that a test installed, so that a later test does not start a program
    // through it.
    void TearDown() override { Device::getInstance()->useHeadlessServices(); }
};

TEST_F(DeviceTest, HeadlessServicesOnlyKeepALog)
{
    Device* device = Device::getInstance();
    device->vibrate(0.1f);
    device->vibrate(0.1f);
    device->showMessageBox("Sorry", "Unexpected Error");
    EXPECT_TRUE(device->openUrl("https://example.com/store"));

    EXPECT_EQ(device->vibrations(), (std::vector<float>{0.1f, 0.1f}));
    ASSERT_EQ(device->messageBoxes().size(), 1u);
    // The first argument of showMessageBox is the message and the second the title, the reverse of
    // the order one might expect.
    EXPECT_EQ(device->messageBoxes()[0].title, "Unexpected Error");
    EXPECT_EQ(device->messageBoxes()[0].message, "Sorry");
    EXPECT_EQ(device->openedUrls(), std::vector<std::string>{"https://example.com/store"});
}

// A stand-in opener program that writes the arguments it got, one per line.
std::string writeArgumentDumper(const TempFolder& folder)
{
    // The argument count is written first, so one argument with spaces can be told from several.
    // The output goes to a .tmp name and is renamed at the end, so a reader polling for the final
    // name does not find a half-written file.
    const std::string script = folder.write("fake-opener",
        "#!/bin/sh\n"
        "out=\"$VELLUM_OPENER_OUT\"\n"
        "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.tmp\"; done\n"
        "mv \"$out.tmp\" \"$out\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Polls at most 500 times, 10 ms apart, so for about five seconds. After a timeout it still goes
// on to read, leaving it to the caller's comparison to notice.
std::string waitForFile(const TempFolder& folder, const std::string& name)
{
    // The opener runs detached; give it a moment to start and write.
    for (int i = 0; i < 500 && !std::filesystem::exists(folder.file(name)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return folder.read(name);
}

TEST_F(DeviceTest, TheOpenerGetsTheAddressAsOneArgumentAndNoShellRunsIt)
{
    TempFolder folder;
    const std::string program = writeArgumentDumper(folder);
    // Set before the opener starts, because the script reads the variable from the environment it
    // inherits.
    setenv("VELLUM_OPENER_OUT", folder.file("args.txt").c_str(), 1);
    const std::string pwned = folder.file("pwned");
    // Each of the separators and substitutions in this address would create the marker file if a
    // shell interpreted it, and the spaces and unpaired quotes would split or break the argument.
    const std::string url = "https://example.com/a b?x=1&y=2;touch " + pwned + " $(touch " + pwned +
                            ") `touch " + pwned + "` | touch " + pwned + " 'q\"";

    Device* device = Device::getInstance();
    device->setUrlOpener(std::make_unique<DesktopUrlOpener>(program));
    ASSERT_TRUE(device->openUrl(url)) << device->lastError();

    EXPECT_EQ(waitForFile(folder, "args.txt"), "1\n" + url + "\n");
    // The missing marker means something only after the wait above, once the opener has run.
    EXPECT_FALSE(std::filesystem::exists(pwned));
    unsetenv("VELLUM_OPENER_OUT");
}

TEST_F(DeviceTest, OpenerFailuresAreReportedNotHidden)
{
    DesktopUrlOpener missing("/no/such/opener-program");
    EXPECT_FALSE(missing.open("https://example.com"));
    EXPECT_NE(missing.errorText().find("/no/such/opener-program"), std::string::npos);

    DesktopUrlOpener opener("true");
    // An address that starts with a dash could be read as an option by the opener program, so it
    // is refused before the program matters: the same opener accepts a proper address below.
    EXPECT_FALSE(opener.open("--help"));
    EXPECT_NE(opener.errorText().find("--help"), std::string::npos);
    EXPECT_FALSE(opener.open(""));
    EXPECT_TRUE(opener.open("itms-apps://example.com/app"));

    Device* device = Device::getInstance();
    device->setUrlOpener(std::make_unique<DesktopUrlOpener>("/no/such/opener-program"));
    std::vector<std::string> lines;
    PlatformLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(device->openUrl("https://example.com"));
    // The sink holds a reference to the local vector, so it is taken out before that vector goes
    // away.
    PlatformLog::setSink(nullptr);
    EXPECT_FALSE(device->lastError().empty());
    EXPECT_EQ(device->openedUrls().size(), 1u); // still logged
    // One clear line names the page and the opener that could not run.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("E/engine: cannot open the web page https://example.com: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("/no/such/opener-program"), std::string::npos) << lines[0];
}

TEST(PlatformLog, WritesOneLineWithPriorityLetterAndTag)
{
    EXPECT_EQ(PlatformLog::formatLine(PlatformLog::Debug, "main", "startUp"), "D/main: startUp");
    EXPECT_EQ(PlatformLog::formatLine(PlatformLog::Error, "x", ""), "E/x: ");
    // A priority without a known letter gets a question mark, and the line is still formatted.
    EXPECT_EQ(PlatformLog::formatLine(42, "x", "y"), "?/x: y");

    std::vector<std::string> lines;
    PlatformLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    PlatformLog::write(PlatformLog::Debug, "main", "startUp");
    PlatformLog::setSink(nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{"D/main: startUp"});

    testing::internal::CaptureStderr();
    // With no sink set, the line goes to standard error with a newline added. The plain number 3
    // gives the same letter as PlatformLog::Debug.
    PlatformLog::write(3, "main", "startUp");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/main: startUp\n");
}

} // namespace
