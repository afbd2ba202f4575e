/*
 * Tests the social and analytics plugins in two forms: fakes that a test scripts and inspects, and
 * desktop versions that answer by themselves and keep files. A request goes to the plugin and its
 * result comes back through a listener. The fakes can deliver on the calling thread, on another
 * thread or when told to, while the desktop plugins post their answers to MainThreadQueue, which
 * the test drains in place of a frame. That queue is shared by the whole process, so tests that
 * count its tasks clear it first. The last test covers swapping the installed plugins.
 */
#include "tests/support/TempFolder.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/plugin/DesktopAnalyticsPlugin.h"
#include "engine/plugin/DesktopSocialPlugin.h"
#include "engine/plugin/FakeAnalyticsPlugin.h"
#include "engine/plugin/FakeSocialPlugin.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

using namespace engine;

namespace {

// Writes each callback as text, with the thread it came on.
class RecordingListener : public SocialListener {
public:
    struct Heard {
        std::string what;
        std::thread::id thread;
    };

    void onLogin(bool ok, const std::string& m) override { hear("onLogin(" + flag(ok) + "," + m + ")"); }
    void onSharedSuccess(const std::string& m) override { hear("onSharedSuccess(" + m + ")"); }
    void onSharedFailed(const std::string& m) override { hear("onSharedFailed(" + m + ")"); }
    void onSharedCancel() override { hear("onSharedCancel()"); }
    void onAPI(const std::string& tag, const std::string& json) override { hear("onAPI(" + tag + "," + json + ")"); }
    void onPermission(bool ok, const std::string& m) override { hear("onPermission(" + flag(ok) + "," + m + ")"); }
    void onInviteFriendsResult(bool ok, const std::string& m) override
    {
        hear("onInviteFriendsResult(" + flag(ok) + "," + m + ")");
    }

    // Returns a copy made under the lock, so a test can go through it without holding up a plugin
    // thread that is adding entries.
    std::vector<Heard> heard() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _heard;
    }
    // Takes no lock of its own: heard() does that, and locking the same std::mutex twice on one
    // thread is not allowed.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const Heard& h : heard())
            out.push_back(h.what);
        return out;
    }

private:
    static std::string flag(bool b) { return b ? "true" : "false"; }
    // Runs on whichever thread made the callback, so the thread id must be taken here and not when
    // the entry is read.
    void hear(std::string what)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _heard.push_back({std::move(what), std::this_thread::get_id()});
    }

    mutable std::mutex _mutex;
    std::vector<Heard> _heard;
};

// The game's pattern: results from any thread go to the main thread before they act.
class HandingOverListener : public SocialListener {
public:
    void onLogin(bool ok, const std::string&) override
    {
        callbackThread = std::this_thread::get_id();
        // The task keeps a pointer to this listener, so the listener has to live until the queue
        // has been drained.
        MainThreadQueue::getInstance()->post([this, ok] {
            actedOn = std::this_thread::get_id();
            loggedIn = ok;
        });
    }
    std::thread::id callbackThread;
    std::thread::id actedOn;
    bool loggedIn = false;
};

TEST(FakeSocialPlugin, AnswersFromAForeignThreadThatTheListenerHandsToTheMainThread)
{
    // Tasks left by an earlier test would spoil the count that drain() returns below.
    MainThreadQueue::getInstance()->clear();
    FakeSocialPlugin fake;
    HandingOverListener listener;
    fake.setListener(&listener);
    fake.setDeliveryMode(DeliveryMode::ForeignThread);
    // Queued before the request, so that login() finds its answer ready.
    fake.queueAnswer(SocialRequestKind::Login, SocialAnswer::success("welcome"));

    fake.login();
    // The listener's fields are plain members written by the other thread, so they may be read
    // only after this wait.
    fake.waitForDeliveries();
    // A default id belongs to no thread. This check proves that the callback came at all, which
    // the next comparison alone would not.
    EXPECT_NE(listener.callbackThread, std::thread::id());
    EXPECT_NE(listener.callbackThread, std::this_thread::get_id());
    // The plugin's own state changes with the delivery, while the listener's flag waits for the
    // main thread.
    EXPECT_TRUE(fake.isLoggedIn());
    EXPECT_FALSE(listener.loggedIn); // not acted on yet

    // Running the queue on the test's thread makes that thread the main one here, and exactly one
    // task had been posted.
    EXPECT_EQ(MainThreadQueue::getInstance()->drain(), 1u);
    EXPECT_TRUE(listener.loggedIn);
    EXPECT_EQ(listener.actedOn, std::this_thread::get_id());
}

TEST(FakeSocialPlugin, MapsEachScriptedAnswerToItsListenerCall)
{
    struct Case {
        SocialRequestKind kind;
        SocialAnswer answer;
        std::string heard;
    };
    // Cancelling has a callback of its own only for sharing. For a login or an invitation it
    // arrives as a false result with an empty text, which sets it apart from a failure with a
    // reason. A dialog answers through the same callbacks as a share.
    const Case cases[] = {
        {SocialRequestKind::Login, SocialAnswer::success("hi"), "onLogin(true,hi)"},
        {SocialRequestKind::Login, SocialAnswer::failure("denied"), "onLogin(false,denied)"},
        {SocialRequestKind::Login, SocialAnswer::cancel(), "onLogin(false,)"},
        {SocialRequestKind::PublishPermissions, SocialAnswer::success(), "onPermission(true,)"},
        {SocialRequestKind::PublishPermissions, SocialAnswer::failure("no"), "onPermission(false,no)"},
        {SocialRequestKind::Api, SocialAnswer::json(R"({"picture":{}})"), R"(onAPI(/me,{"picture":{}}))"},
        {SocialRequestKind::Share, SocialAnswer::success("posted"), "onSharedSuccess(posted)"},
        {SocialRequestKind::Share, SocialAnswer::failure("offline"), "onSharedFailed(offline)"},
        {SocialRequestKind::Share, SocialAnswer::cancel(), "onSharedCancel()"},
        {SocialRequestKind::Dialog, SocialAnswer::failure("x"), "onSharedFailed(x)"},
        {SocialRequestKind::InviteFriends, SocialAnswer::success("sent"), "onInviteFriendsResult(true,sent)"},
        {SocialRequestKind::InviteFriends, SocialAnswer::cancel(), "onInviteFriendsResult(false,)"},
    };
    for (const Case& c : cases) {
        FakeSocialPlugin fake;
        RecordingListener listener;
        fake.setListener(&listener);
        // The delivery mode is left as it is, and the callback has then arrived by the time the
        // request returns, so no wait is needed before the texts are read.
        fake.queueAnswer(c.kind, c.answer);
        ShareInfo info;
        switch (c.kind) {
        case SocialRequestKind::Login: fake.login(); break;
        case SocialRequestKind::PublishPermissions: fake.requestPublishPermissions({"publish_actions"}); break;
        // The last argument is the tag that onAPI hands back, which lets a listener tell its
        // requests apart.
        case SocialRequestKind::Api: fake.api("/me", "GET", {{"fields", "picture"}}, "/me"); break;
        case SocialRequestKind::Share: fake.share(info); break;
        case SocialRequestKind::Dialog: fake.dialog(info); break;
        case SocialRequestKind::InviteFriends: fake.inviteFriends("app", "pic"); break;
        default: break;
        }
        EXPECT_EQ(listener.texts(), std::vector<std::string>{c.heard});
    }
}

TEST(FakeSocialPlugin, UnansweredRequestsWaitAndRecordTheirArguments)
{
    FakeSocialPlugin fake;
    RecordingListener listener;
    fake.setListener(&listener);
    // No answer has been queued for either request, so both are kept and the listener hears
    // nothing.
    fake.api("/me", "GET", {{"fields", "picture"}}, "/me");
    fake.requestPublishPermissions({"publish_actions"});
    EXPECT_EQ(fake.unansweredCount(), 2u);
    EXPECT_TRUE(listener.heard().empty());

    const auto api = fake.requests(SocialRequestKind::Api);
    ASSERT_EQ(api.size(), 1u);
    EXPECT_EQ(api[0].path, "/me");
    EXPECT_EQ(api[0].method, "GET");
    EXPECT_EQ(api[0].params.at("fields"), "picture");
    EXPECT_EQ(api[0].tag, "/me");

    // A late answer still goes to its waiting request; a granted permission is then listed.
    fake.queueAnswer(SocialRequestKind::PublishPermissions, SocialAnswer::success());
    EXPECT_EQ(fake.getPermissionList(), std::vector<std::string>{"publish_actions"});
    // Answers are matched by kind, so the API request made earlier is still waiting.
    EXPECT_EQ(fake.unansweredCount(), 1u);
    fake.logout();
    // Logging out also drops the permissions that had been granted.
    EXPECT_TRUE(fake.getPermissionList().empty());
    EXPECT_FALSE(fake.isLoggedIn());
}

TEST(FakeSocialPlugin, HeldAnswersGoToTheListenerSetWhenTheyArrive)
{
    FakeSocialPlugin fake;
    RecordingListener popup;
    RecordingListener next;
    // In this mode an answer is paired with its request but kept back until the test asks for
    // delivery.
    fake.setDeliveryMode(DeliveryMode::Held);
    fake.setListener(&popup);
    fake.queueAnswer(SocialRequestKind::Share, SocialAnswer::failure("late"));
    fake.queueAnswer(SocialRequestKind::Share, SocialAnswer::success("later"));
    fake.share(ShareInfo{});
    fake.share(ShareInfo{});
    EXPECT_EQ(fake.heldCount(), 2u);

    // The popup closed before the answers came: it must hear nothing.
    fake.setListener(nullptr);
    // Both held answers count as delivered although no listener was there to hear them, so they do
    // not turn up later at the next one.
    EXPECT_EQ(fake.deliverHeld(), 2u);
    EXPECT_TRUE(popup.heard().empty());

    fake.setListener(&next);
    fake.queueAnswer(SocialRequestKind::Share, SocialAnswer::cancel());
    fake.share(ShareInfo{});
    // Setting the same listener again leaves the held answer in place, as the delivery count below
    // shows.
    fake.setListener(&next);
    // The callback is over when this call returns, so the result can be read at once.
    EXPECT_EQ(fake.deliverHeldFromOtherThread(), 1u);
    ASSERT_EQ(next.heard().size(), 1u);
    EXPECT_EQ(next.heard()[0].what, "onSharedCancel()");
    EXPECT_NE(next.heard()[0].thread, std::this_thread::get_id());
}

TEST(DesktopSocialPlugin, AnswersEveryRequestOnTheMainThreadNextFrame)
{
    MainThreadQueue* queue = MainThreadQueue::getInstance();
    queue->clear();
    TempFolder folder;
    // The login file lies in a fresh temporary folder, so the plugin begins logged out whatever
    // other runs have stored.
    DesktopSocialPlugin plugin(folder.file(DesktopSocialPlugin::LoginFileName));
    RecordingListener listener;
    plugin.setListener(&listener);
    plugin.init();
    EXPECT_FALSE(plugin.isLoggedIn());

    plugin.login();
    plugin.requestPublishPermissions({"publish_actions"});
    plugin.api("/me", "GET", {{"fields", "picture"}}, "/me");
    ShareInfo photo;
    photo.type = ShareType::Photo;
    EXPECT_FALSE(plugin.canPresentWithApp(photo));
    plugin.share(photo);
    plugin.dialog(photo);
    plugin.inviteFriends("app-link", "preview");
    EXPECT_TRUE(listener.heard().empty()); // nothing during the request itself

    // Each of the six requests posted one task, and the answers arrive in the order of the
    // requests.
    EXPECT_EQ(queue->drain(), 6u);
    const auto heard = listener.texts();
    ASSERT_EQ(heard.size(), 6u);
    // Finding the text at position 0 means that it begins this way. The wording after the prefix
    // is left open.
    EXPECT_EQ(heard[0].rfind("onLogin(true,", 0), 0u);
    EXPECT_EQ(heard[1].rfind("onPermission(true,", 0), 0u);
    EXPECT_EQ(heard[2], R"(onAPI(/me,{"id":"0","name":"Desktop Player"}))");
    EXPECT_EQ(heard[3].rfind("onSharedSuccess(", 0), 0u);
    EXPECT_EQ(heard[4].rfind("onSharedSuccess(", 0), 0u);
    EXPECT_EQ(heard[5].rfind("onInviteFriendsResult(true,", 0), 0u);
    EXPECT_TRUE(plugin.isLoggedIn());
    const auto perms = plugin.getPermissionList();
    EXPECT_NE(std::find(perms.begin(), perms.end(), "publish_actions"), perms.end());

    // The "/me" answer carries no picture.
    rapidjson::Document me;
    me.Parse(DesktopSocialPlugin::graphAnswer("/me").c_str());
    ASSERT_FALSE(me.HasParseError());
    EXPECT_FALSE(me.HasMember("picture"));

    // An answer queued for a listener that went away reaches nobody.
    plugin.share(photo);
    plugin.setListener(nullptr);
    queue->drain();
    // The count is still the six from before. The listener is looked up when the answer arrives,
    // not when the request is made.
    EXPECT_EQ(listener.heard().size(), 6u);
    plugin.logout();
    EXPECT_FALSE(plugin.isLoggedIn());
}

TEST(DesktopSocialPlugin, KeepsItsLoginAcrossARestartInTheWritableFolder)
{
    TempFolder folder;
    // Set before any plugin is made, because the plugins below are given no path and keep their
    // login in this folder.
    FileUtils::getInstance()->setWritableFolder(folder.path());
    {
        DesktopSocialPlugin plugin;
        plugin.init();
        EXPECT_FALSE(plugin.isLoggedIn()) << "a first start is logged out";
        plugin.login();
        plugin.requestPublishPermissions({"publish_actions"});
    }
    // The answers are thrown away undelivered, so the login found after the restart must have been
    // saved without waiting for them.
    MainThreadQueue::getInstance()->clear();
    {
        DesktopSocialPlugin restarted;
        restarted.init();
        EXPECT_TRUE(restarted.isLoggedIn());
        const auto perms = restarted.getPermissionList();
        EXPECT_NE(std::find(perms.begin(), perms.end(), "publish_actions"), perms.end());
        // The logout has to be stored too, since the third plugin starts from the same file.
        restarted.logout();
    }
    DesktopSocialPlugin afterLogout;
    afterLogout.init();
    EXPECT_FALSE(afterLogout.isLoggedIn());
    FileUtils::getInstance()->reset();
}

TEST(DesktopSocialPlugin, ACorruptOrUnreadableLoginFileMeansLoggedOut)
{
    TempFolder folder;
    const std::string corrupt = folder.write("corrupt.json", R"({"loggedIn": tru)");
    // This is valid JSON, but a text in place of a boolean does not count as logged in.
    const std::string wrongType = folder.write("wrong.json", R"({"loggedIn": "yes"})");
    const std::string aFolder = folder.file("a-folder");
    // A directory at the login file's path can be neither read as a file nor overwritten by one,
    // which stands for a failed read and a failed save together.
    std::filesystem::create_directories(aFolder);
    for (const std::string& file : {corrupt, wrongType, aFolder}) {
        DesktopSocialPlugin plugin(file);
        plugin.init();
        EXPECT_FALSE(plugin.isLoggedIn()) << file;
        plugin.login(); // a file that cannot be written keeps the login for this run
        EXPECT_TRUE(plugin.isLoggedIn()) << file;
    }
    MainThreadQueue::getInstance()->clear();
    // The failed save left the directory in place and did not put a file there.
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
}

TEST(DesktopSocialPlugin, LateAnswersOutliveAReplacedPlugin)
{
    MainThreadQueue* queue = MainThreadQueue::getInstance();
    queue->clear();
    RecordingListener listener;
    {
        DesktopSocialPlugin plugin;
        plugin.setListener(&listener);
        plugin.login();
    } // destroyed with its answer still queued
    // The task has to run without touching the plugin, which no longer exists. It still reaches
    // the listener, because nobody unset it and it is still alive.
    EXPECT_EQ(queue->drain(), 1u);
    EXPECT_EQ(listener.heard().size(), 1u);
}

// Keeps the session details and the thread they came on. The lock covers the callback alone, so
// tests read the fields only after draining the queue or waiting for deliveries.
class SessionListener : public AnalyticsListener {
public:
    void onSessionCreated(const std::map<std::string, std::string>& info) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        infos.push_back(info);
        thread = std::this_thread::get_id();
    }
    std::mutex mutex;
    std::vector<std::map<std::string, std::string>> infos;
    std::thread::id thread;
};

TEST(DesktopAnalyticsPlugin, AppendsSessionAndEventsAsJsonLinesInTheWritableFolder)
{
    TempFolder folder;
    FileUtils::getInstance()->setWritableFolder(folder.path());
    MainThreadQueue::getInstance()->clear();
    {
        // The scope ends the plugin's life before its file is read back.
        DesktopAnalyticsPlugin analytics;
        SessionListener listener;
        analytics.init();
        analytics.setDebugLogEnabled(true);
        analytics.setLogLevel(3);
        analytics.setListener(&listener);
        analytics.startSession();
        analytics.logEvent("GameOpened");
        // The quotes and the line break must be escaped when written. A raw line break would split
        // this event over two lines and upset the count of three below.
        analytics.logEvent("Downloading \"quoted\"\nlink");
        EXPECT_EQ(analytics.filePath(), folder.path() + "/analytics.jsonl");
        EXPECT_TRUE(analytics.lastError().empty());
        // Only the start of the session calls the listener. Logging events posts nothing to the
        // queue.
        EXPECT_EQ(MainThreadQueue::getInstance()->drain(), 1u);
        ASSERT_EQ(listener.infos.size(), 1u);
        EXPECT_EQ(listener.infos[0].count("sessionId"), 1u);
    }
    FileUtils::getInstance()->reset();

    std::istringstream lines(folder.read("analytics.jsonl"));
    std::vector<std::pair<std::string, std::string>> got;
    // Each line has to parse as a complete JSON document by itself.
    for (std::string line; std::getline(lines, line);) {
        rapidjson::Document doc;
        doc.Parse(line.c_str());
        ASSERT_FALSE(doc.HasParseError()) << line;
        ASSERT_TRUE(doc.HasMember("time") && doc["time"].IsString());
        // The closing Z marks the time as UTC.
        EXPECT_EQ(std::string(doc["time"].GetString()).back(), 'Z');
        const std::string type = doc["type"].GetString();
        // Events are recorded with their name and the session line with its id, so the second half
        // of the pair depends on the type.
        got.emplace_back(type, type == "event" ? doc["name"].GetString() : doc["sessionId"].GetString());
    }
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, "session");
    EXPECT_EQ(got[1], std::make_pair(std::string("event"), std::string("GameOpened")));
    EXPECT_EQ(got[2].second, "Downloading \"quoted\"\nlink");
}

TEST(DesktopAnalyticsPlugin, AnUnwritableFolderLosesTheLineButNothingElse)
{
    TempFolder folder;
    // A plain file stands where the folder should be, so no file can be created below it, whatever
    // rights the test runs with.
    const std::string blocker = folder.write("not-a-folder", "x");
    DesktopAnalyticsPlugin analytics(blocker);
    analytics.logEvent("GameOpened");
    EXPECT_NE(analytics.lastError().find("not-a-folder/analytics.jsonl"), std::string::npos);
}

TEST(FakeAnalyticsPlugin, RecordsCallsAndStartsTheSessionFromAForeignThread)
{
    FakeAnalyticsPlugin fake;
    SessionListener listener;
    fake.setDeliveryMode(DeliveryMode::ForeignThread);
    fake.setSessionInfo({{"sessionId", "abc"}});
    fake.init();
    fake.setDebugLogEnabled(true);
    fake.setLogLevel(3);
    fake.setListener(&listener);
    fake.startSession();
    fake.logEvent("GameOpened");
    // Makes sure the session callback is over before the listener's fields are read without its
    // lock.
    fake.waitForDeliveries();

    ASSERT_EQ(listener.infos.size(), 1u);
    EXPECT_EQ(listener.infos[0].at("sessionId"), "abc");
    EXPECT_NE(listener.thread, std::this_thread::get_id());
    EXPECT_EQ(fake.events(), std::vector<std::string>{"GameOpened"});
    const auto calls = fake.calls();
    // The calls are recorded in order, the listener being set among them: init, debug log, log
    // level, listener, session and event. Their values are kept as text.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1].op, "setDebugLogEnabled");
    EXPECT_EQ(calls[1].value, "true");
    EXPECT_EQ(calls[2].value, "3");
}

TEST(PluginRegistry, InstalledPluginsReplaceTheDesktopStandIns)
{
    // The registry takes over the object and returns a plain pointer to it. The cast holds because
    // the object passed in is of that type.
    auto* fake = static_cast<FakeSocialPlugin*>(SocialPlugin::install(std::make_unique<FakeSocialPlugin>()));
    EXPECT_EQ(SocialPlugin::getInstance(), fake);
    SocialPlugin::getInstance()->login();
    EXPECT_EQ(fake->requests(SocialRequestKind::Login).size(), 1u);
    // Installing null brings the desktop plugin back, so later tests do not meet the fake. The old
    // pointer is not used after this.
    EXPECT_NE(dynamic_cast<DesktopSocialPlugin*>(SocialPlugin::install(nullptr)), nullptr);

    auto* analytics = static_cast<FakeAnalyticsPlugin*>(AnalyticsPlugin::install(std::make_unique<FakeAnalyticsPlugin>()));
    AnalyticsPlugin::getInstance()->logEvent("Viewing Statistics");
    EXPECT_EQ(analytics->events(), std::vector<std::string>{"Viewing Statistics"});
    EXPECT_NE(dynamic_cast<DesktopAnalyticsPlugin*>(AnalyticsPlugin::install(nullptr)), nullptr);
}

} // namespace
