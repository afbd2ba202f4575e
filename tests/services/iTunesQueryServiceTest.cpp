/*
 * Drives the store query service against a fake transport, from the address it requests to the
 * result its callback receives. A test installs a script that answers each transfer, starts an
 * operation, and then drains the main thread's queue, which is where the callbacks run. The
 * service has to stay alive until that drain, because destroying it cancels its callbacks. The
 * HTTP client and the queue are shared by the whole process, so the fixture clears the queue
 * before each test and takes the transport away afterwards.
 */
#include "data/Services/iTunesQueryService.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "tests/http/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using QuindleStudios::Vellum2d::Client::Services::iTunesAppInfo;
using QuindleStudios::Vellum2d::Client::Services::iTunesAppsResult;
using QuindleStudios::Vellum2d::Client::Services::iTunesQueryService;
using QuindleStudios::Vellum2d::Client::Services::ServiceBase;
using testing_support::FakeHttpTransport;

namespace {

const std::string Base = "https://store.test/";

// Gives each test an empty queue and a transport that answers 200 with an empty list until the
// test installs a script of its own.
class iTunesQueryServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue is process-wide, so work left by an earlier test would otherwise run during
        // this test's drain.
        engine::MainThreadQueue::getInstance()->clear();
        useAnswers([](const engine::HttpTransfer&) { return testing_support::answer(200, R"({"results":[]})"); });
    }

    void TearDown() override
    {
        // Outstanding answers are drained before the transport is removed, so none is delivered
        // into the next test.
        EXPECT_TRUE(testing_support::drainUntilAnswered());
        engine::HttpClient::getInstance()->setTransport(nullptr);
    }

    // Replaces the transport that SetUp or an earlier call installed. The new one starts with its
    // own record of requests, and the member keeps it reachable for seen().
    void useAnswers(FakeHttpTransport::Script script)
    {
        transport = std::make_shared<FakeHttpTransport>(std::move(script));
        engine::HttpClient::getInstance()->setTransport(transport);
    }

    // The result the callback sees for one lookup answered by `answer`.
    iTunesAppsResult resultFor(const engine::HttpTransferResult& answer)
    {
        // The answer is captured by value because the transport stays installed after this
        // function returns and its parameter is gone.
        useAnswers([answer](const engine::HttpTransfer&) { return answer; });
        // Declared before the drain and destroyed after it; a service that went away earlier would
        // leave `seen` empty.
        iTunesQueryService service(Base);
        std::optional<iTunesAppsResult> seen;
        int calls = 0;
        service.GetCurrentAppVersion("42", [&](const iTunesAppsResult& result) {
            seen = result;
            ++calls;
        });
        EXPECT_TRUE(testing_support::drainUntilAnswered());
        // Exactly one callback is expected for one request, whether the answer is a success, a
        // failed transfer or unreadable text.
        EXPECT_EQ(calls, 1);
        // Falls back to a default result when no callback came, so the caller's comparisons report
        // failures instead of reading an empty optional.
        return seen.value_or(iTunesAppsResult{});
    }

    std::shared_ptr<FakeHttpTransport> transport;
};

TEST_F(iTunesQueryServiceTest, TurnsEveryKindOfAnswerIntoTheResultTheCallbackSees)
{
    using testing_support::answer;
    using testing_support::failure;
    const std::string oneApp = R"({"resultCount":1,"results":[{"trackId":5,"trackName":"Parking Frenzy","version":"1.4.2"}]})";
    const std::string modelState =
        R"({"Message":"Not here","ModelState":{"id":["Unknown id.","Try another."]}})";
    struct Case {
        const char* name;
        engine::HttpTransferResult answer;
        int code;
        std::string message;
        std::size_t keys;
        std::size_t apps;
        std::string body;
    };
    // Code repeats the HTTP status when the body could be read as that status calls for, and is 0
    // otherwise. An unreadable body gives "Parsing Error: " followed by the parser's name, its
    // message and the text on separate lines, so an empty 204 ends in a bare line break. The 418
    // row has Code 0 although its app was read, and a failed transfer is reported as 503 with an
    // empty body.
    const Case cases[] = {
        {"failed transfer", failure("Connection refused"), 503, "Request did not succeed. Connection refused", 0, 0, ""},
        {"200 with one app", answer(200, oneApp), 200, "", 0, 1, oneApp},
        {"200 with nothing named", answer(200, R"({"results":[{"trackId":1},7]})"), 200, "", 0, 0,
         R"({"results":[{"trackId":1},7]})"},
        {"200 not json", answer(200, "<html>"), 0, "Parsing Error: iTunesAppInfoParser\ntest\n<html>", 0, 0, "<html>"},
        {"200 array root", answer(200, "[1,2]"), 200, "", 0, 0, "[1,2]"},
        {"204 empty", answer(204, ""), 0, "Parsing Error: iTunesAppInfoParser\ntest\n", 0, 0, ""},
        {"400 message", answer(400, R"({"Message":"Bad"})"), 400, "Bad", 0, 0, R"({"Message":"Bad"})"},
        {"404 model state", answer(404, modelState), 404, "Not here", 1, 0, modelState},
        {"404 readable without error", answer(404, R"({"results":[]})"), 404, "", 0, 0, R"({"results":[]})"},
        {"405 empty", answer(405, ""), 0, "Parsing Error: iTunesAppInfoParser\ntest\n", 0, 0, ""},
        {"500 text", answer(500, "Server Error"), 0, "Parsing Error: iTunesAppInfoParser\ntest\nServer Error", 0, 0,
         "Server Error"},
        {"503 keys only", answer(503, R"({"Message":null,"ModelState":{"k":["a"]}})"), 503, "", 1, 0,
         R"({"Message":null,"ModelState":{"k":["a"]}})"},
        {"302 empty", answer(302, ""), 0, "Parsing Error: iTunesAppInfoParser\ntest\n", 0, 0, ""},
        {"418 with apps", answer(418, R"({"results":[{"trackName":"A"}]})"), 0, "", 0, 1,
         R"({"results":[{"trackName":"A"}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const iTunesAppsResult result = resultFor(c.answer);
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(result.Error.Message, c.message);
        EXPECT_EQ(result.Error.Keys.size(), c.keys);
        // Either a message or a key is enough for an error. The readable 404 without either has
        // HasError() false, so a caller who needs to know about it has to look at Code as well.
        EXPECT_EQ(result.HasError(), !c.message.empty() || c.keys > 0);
        EXPECT_EQ(result.Data.size(), c.apps);
        EXPECT_EQ(result.Body, c.body);
    }
}

TEST_F(iTunesQueryServiceTest, KeepsTheErrorDetailsOfA404AndTheAppOfA200)
{
    const iTunesAppsResult notFound = resultFor(testing_support::answer(
        404, R"({"Message":"Not here","ModelState":{"id":["Unknown id.","Try another."]}})"));
    // The keys are indexed next, so a wrong count has to end the test.
    ASSERT_EQ(notFound.Error.Keys.size(), 1u);
    EXPECT_EQ(notFound.Error.Keys[0].Key, "id");
    EXPECT_EQ(notFound.Error.Keys[0].Messages, (std::vector<std::string>{"Unknown id.", "Try another."}));
    EXPECT_TRUE(notFound.Data.empty());

    const iTunesAppsResult found = resultFor(testing_support::answer(
        200, R"({"results":[{"trackId":5,"trackName":"Parking Frenzy","version":"1.4.2"}]})"));
    ASSERT_EQ(found.Data.size(), 1u);
    const iTunesAppInfo& app = found.Data[0];
    EXPECT_EQ(app.trackId, 5);
    EXPECT_EQ(app.trackName, "Parking Frenzy");
    EXPECT_EQ(app.version, "1.4.2");
    // Members absent from the answer keep 0 or an empty text.
    EXPECT_EQ(app.artistId, 0);
    for (const std::string* text : {&app.artworkUrl60, &app.artistViewUrl, &app.artistName, &app.formattedPrice,
                                    &app.description, &app.currency, &app.trackViewUrl}) {
        EXPECT_TRUE(text->empty());
    }
}

TEST(ServiceBaseTest, NoResponseObjectGivesNoResponseStream)
{
    // Calls the static step directly with no client and no response, a state the fake transport
    // does not produce. The code is 503 as for a failed transfer, but the message differs.
    const auto result = ServiceBase::ProcessServiceResponse<std::vector<iTunesAppInfo>>(nullptr, nullptr);
    EXPECT_EQ(result.Code, 503);
    EXPECT_EQ(result.Error.Message, "No response stream");
    EXPECT_TRUE(result.HasError());
}

TEST_F(iTunesQueryServiceTest, SendsAGetWithTheJsonHeaderToTheAddressOfEachOperation)
{
    struct Case {
        const char* base;
        // Selects the call in the loop below: 0 is GetAppsForCompany, 1 is GetAppsForCompanyName
        // and 2 is GetCurrentAppVersion.
        int operation;
        std::string value;
        std::string url;
    };
    // A base without a final slash gets one, and a path such as /api/ is kept. The version lookup
    // is the one operation that sends no entity parameter.
    const Case cases[] = {
        {"https://store.test/", 0, "284417353", "https://store.test/lookup?id=284417353&entity=software"},
        {"https://store.test", 1, "quindle-studios", "https://store.test/search?term=quindle-studios&entity=software"},
        {"https://store.test/api/", 2, "42", "https://store.test/api/lookup?id=42"},
        // Values are percent-encoded, so they cannot add parameters of their own.
        {"https://store.test/", 1, "a b&entity=movie", "https://store.test/search?term=a%20b%26entity%3Dmovie&entity=software"},
        {"https://store.test/", 0, "1#x", "https://store.test/lookup?id=1%23x&entity=software"},
        {"https://store.test/", 2, "7&country=xx", "https://store.test/lookup?id=7%26country%3Dxx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        iTunesQueryService service(c.base);
        auto ignore = [](const iTunesAppsResult&) {};
        if (c.operation == 0) {
            service.GetAppsForCompany(c.value, ignore);
        } else if (c.operation == 1) {
            service.GetAppsForCompanyName(c.value, ignore);
        } else {
            service.GetCurrentAppVersion(c.value, ignore);
        }
        // Drained inside the loop, while this round's service still exists.
        ASSERT_TRUE(testing_support::drainUntilAnswered());
        const auto seen = transport->seen();
        ASSERT_FALSE(seen.empty());
        // All rounds share the transport from SetUp, so its record grows with each request and the
        // last entry is the one of this round.
        EXPECT_EQ(seen.back().method, engine::HttpMethod::Get);
        EXPECT_EQ(seen.back().url, c.url);
        EXPECT_EQ(seen.back().headers, (std::vector<std::string>{"Content-Type: application/json; charset=utf-8"}));
    }
}

TEST_F(iTunesQueryServiceTest, RejectsABlankBaseAddress)
{
    // Blanks alone count as empty, and the exception comes from the constructor, before any
    // request can be made.
    for (const std::string blank : {"", "   "}) {
        try {
            iTunesQueryService service(blank);
            ADD_FAILURE() << "accepted '" << blank << "'";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "url cannot be empty");
        }
    }
}

TEST_F(iTunesQueryServiceTest, EachRequestAnswersItsOwnCallbackWhenTwoOfOneKindAreInFlight)
{
    useAnswers([](const engine::HttpTransfer& transfer) {
        // The ampersand keeps id=1 from matching a longer number such as id=10. It is there to
        // match because this operation puts the entity parameter after the id.
        const std::string name = transfer.url.find("id=1&") != std::string::npos ? "First" : "Second";
        return testing_support::answer(200, R"({"results":[{"trackName":")" + name + R"("}]})");
    });
    // Both requests start before anything is drained, so two of the same kind are open together. A
    // service that kept one callback per kind would put both names into one list or lose one.
    iTunesQueryService service(Base);
    std::vector<std::string> first;
    std::vector<std::string> second;
    service.GetAppsForCompany("1", [&](const iTunesAppsResult& result) {
        for (const auto& app : result.Data) {
            first.push_back(app.trackName);
        }
    });
    service.GetAppsForCompany("2", [&](const iTunesAppsResult& result) {
        for (const auto& app : result.Data) {
            second.push_back(app.trackName);
        }
    });
    ASSERT_TRUE(testing_support::drainUntilAnswered());
    EXPECT_EQ(first, (std::vector<std::string>{"First"}));
    EXPECT_EQ(second, (std::vector<std::string>{"Second"}));
}

TEST_F(iTunesQueryServiceTest, AServiceDestroyedBeforeItsAnswerIsNeverCalledBack)
{
    int calls = 0;
    auto service = std::make_unique<iTunesQueryService>(Base);
    service->GetAppsForCompanyName("quindle-studios", [&](const iTunesAppsResult&) { ++calls; });
    service->GetCurrentAppVersion("42", [&](const iTunesAppsResult&) { ++calls; });
    // Waits for both answers to be in the queue before the service goes, so the test covers
    // answers that have already arrived but are not yet delivered.
    ASSERT_TRUE(testing_support::waitUntilQueued(2));
    service.reset();
    // The queued deliveries still run here, and they have to notice that their service is gone.
    ASSERT_TRUE(testing_support::drainUntilAnswered());
    EXPECT_EQ(calls, 0);
}

TEST_F(iTunesQueryServiceTest, ACallbackMayDestroyItsService)
{
    // A raw pointer, because the callback itself ends the service's life while the service's
    // answer is being delivered. The delivery must therefore not touch the service once the
    // callback has returned.
    auto* service = new iTunesQueryService(Base);
    int calls = 0;
    service->GetAppsForCompany("1", [&](const iTunesAppsResult& result) {
        ++calls;
        EXPECT_EQ(result.Code, 200);
        delete service;
        service = nullptr;
    });
    ASSERT_TRUE(testing_support::drainUntilAnswered());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(service, nullptr);
}

TEST(iTunesQueryServiceLinks, TurnsAWebLinkIntoAStoreAppLink)
{
    struct Case {
        std::string link;
        std::string expected;
    };
    const Case cases[] = {
        {"https://apps.example/app/id5", "itms-apps://apps.example/app/id5"},
        {"http://apps.example/app/id5", "itms-apps://apps.example/app/id5"},
        {"itms-apps://apps.example/app/id5", "itms-apps://apps.example/app/id5"},
        {"ftp://apps.example", "ftp://apps.example"},
        // Only the first of each is replaced.
        {"http://a/?next=http://b", "itms-apps://a/?next=http://b"},
        {"http://a/?next=https://b", "itms-apps://a/?next=itms-apps://b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iTunesQueryService::CreateiTunesAppLinkFromHttpLink(c.link), c.expected) << c.link;
    }
}

} // namespace
