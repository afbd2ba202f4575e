// The HTTP client end to end over libcurl against a server the test runs on 127.0.0.1.

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "tests/http/FakeHttpTransport.h"
#include "tests/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// Holds copies of what the response said, so the tests can check it after the callback has
// returned. The defaults describe a request never answered: called stays false and the status
// stays -1, which no server sends.
struct Outcome {
    bool called = false;
    bool success = false;
    long status = -1;
    std::string body;
    std::string errorText;
    std::thread::id thread;
};

class HttpClientLoopbackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The queue and the client are singletons shared by all tests of the program. Clearing the
        // queue drops deliveries left by an earlier test, which would otherwise be counted by
        // waitUntilQueued. The null transport takes out any fake set before, so that requests
        // really go to the network.
        engine::MainThreadQueue::getInstance()->clear();
        HttpClient::getInstance()->setTransport(nullptr);
    }

    // Sends a GET and runs frames until its answer has been delivered.
    static Outcome get(const std::string& url, std::vector<std::string> headers = {})
    {
        Outcome outcome;
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setHeaders(std::move(headers));
        // The callback writes into a local through a reference, so it has to run before this
        // method returns; the drain below sees to that.
        request->setResponseCallback([&outcome](HttpClient*, HttpResponse* response) {
            outcome.called = true;
            outcome.success = response->isSuccess();
            outcome.status = response->getStatusCode();
            outcome.body.assign(response->getBody().begin(), response->getBody().end());
            outcome.errorText = response->getErrorText();
            outcome.thread = std::this_thread::get_id();
        });
        HttpClient::getInstance()->send(request);
        // Gives up the sender's reference straight after sending; the request stays alive until
        // its answer has been delivered.
        request->release();
        // A fatal ASSERT cannot be used in a function that returns a value, so a timeout is only
        // recorded here and each caller asserts outcome.called before it trusts the rest.
        EXPECT_TRUE(testing_support::drainUntilAnswered());
        return outcome;
    }

    // Builds a whole HTTP/1.1 answer with the length taken from the body: "200 OK" with "ok"
    // announces Content-Length: 2. The status line is pasted in as given, so a case can add header
    // lines to it after a line break, as the 302 case does with its Location.
    static std::string reply(const std::string& statusLine, const std::string& body)
    {
        return "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/json\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
};

TEST_F(HttpClientLoopbackTest, A200AnswerBringsItsBodyAndTheServerSeesTheHeaders)
{
    const std::string body = "{\"resultCount\":0,\"results\":[]}";
    // The handler refers to body, which is declared first and so outlives the server.
    LoopbackHttpServer server([&](const std::string&) { return reply("200 OK", body); });
    ASSERT_TRUE(server.isListening());

    const Outcome outcome = get(server.url("/lookup?id=42"), {"Content-Type: application/json; charset=utf-8"});
    ASSERT_TRUE(outcome.called);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.status, 200);
    EXPECT_EQ(outcome.body, body);
    EXPECT_TRUE(outcome.errorText.empty());

    const auto heads = server.requestHeads();
    ASSERT_EQ(heads.size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so 0 means that the
    // head starts with this request line, query included.
    EXPECT_EQ(heads[0].rfind("GET /lookup?id=42 HTTP/1.1\r\n", 0), 0u) << heads[0];
    // The line breaks on both sides make this match a whole header line, not a part of a longer
    // one.
    EXPECT_NE(heads[0].find("\r\nContent-Type: application/json; charset=utf-8\r\n"), std::string::npos);
}

TEST_F(HttpClientLoopbackTest, ErrorStatusesAndRedirectsArriveAsCompletedTransfersWithTheirCode)
{
    struct Case {
        const char* statusLine;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"404 Not Found", 404, "{\"Message\":\"missing\"}"},
        {"500 Internal Server Error", 500, ""},
        // Not followed: the caller sees the redirect itself.
        {"302 Found\r\nLocation: http://127.0.0.1:1/elsewhere", 302, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statusLine);
        // A new server for each case keeps the count of request heads at the end of the loop to
        // this case alone.
        LoopbackHttpServer server([&](const std::string&) { return reply(c.statusLine, c.body); });
        ASSERT_TRUE(server.isListening());
        const Outcome outcome = get(server.url("/x"));
        ASSERT_TRUE(outcome.called);
        // Success means that the transfer completed, not that the status is good: a 404 or 500 is
        // a success here, and callers have to look at the status code themselves.
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.body, c.body);
        // A single head shows that the request was sent once and not repeated, even after a 500.
        EXPECT_EQ(server.requestHeads().size(), 1u);
    }
}

TEST_F(HttpClientLoopbackTest, AServerThatClosesEarlyGivesAFailedTransferWithItsReasonAndNoBody)
{
    // The answer is cut off at three points. The last one promises 100 bytes and sends 11, so some
    // of the body does arrive; the test still expects an empty body, so that nobody takes a
    // fragment for an answer.
    const char* cases[] = {
        "",                                                            // nothing at all
        "HTTP/1.1 200 OK\r\nContent-Le",                               // inside the head
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"results\":", // inside the body
    };
    for (const char* sent : cases) {
        SCOPED_TRACE(sent);
        LoopbackHttpServer server([&](const std::string&) { return std::string(sent); });
        ASSERT_TRUE(server.isListening());
        const Outcome outcome = get(server.url("/early"));
        ASSERT_TRUE(outcome.called);
        EXPECT_FALSE(outcome.success);
        EXPECT_FALSE(outcome.errorText.empty());
        EXPECT_TRUE(outcome.body.empty());
    }
}

TEST_F(HttpClientLoopbackTest, NoServerListeningGivesAFailedTransfer)
{
    // Take a free port and give it up again, so that nothing listens there.
    int port = 0;
    {
        LoopbackHttpServer server([](const std::string&) { return std::string(); });
        ASSERT_TRUE(server.isListening());
        // The port is copied out because the server is destroyed at the end of this block.
        port = server.port();
    }
    const Outcome outcome = get("http://127.0.0.1:" + std::to_string(port) + "/none");
    ASSERT_TRUE(outcome.called);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.errorText.empty());
}

TEST_F(HttpClientLoopbackTest, FetchesNothingButHttpAndHttps)
{
    // libcurl can itself read file URLs where that protocol is built in, so the limit to HTTP and
    // HTTPS has to be set by the client. The refusal still reaches the callback, as a failed
    // transfer with a reason.
    const Outcome outcome = get("file:///etc/hostname");
    ASSERT_TRUE(outcome.called);
    EXPECT_FALSE(outcome.success);
    EXPECT_TRUE(outcome.body.empty());
    EXPECT_FALSE(outcome.errorText.empty());
}

TEST_F(HttpClientLoopbackTest, AnswersAreDeliveredOnTheMainThreadOnlyWhenItDrainsTheQueue)
{
    LoopbackHttpServer server([&](const std::string&) { return reply("200 OK", "ok"); });
    ASSERT_TRUE(server.isListening());
    bool called = false;
    std::thread::id callbackThread;
    auto* request = new HttpRequest();
    request->setUrl(server.url("/main"));
    request->setResponseCallback([&](HttpClient*, HttpResponse*) {
        called = true;
        callbackThread = std::this_thread::get_id();
    });
    // Sent by hand and not through get(), which would drain the queue and hide the moment between
    // the end of the transfer and its delivery.
    HttpClient::getInstance()->send(request);
    request->release();

    // The transfer finishes on the worker; without a drain nothing is called.
    ASSERT_TRUE(testing_support::waitUntilQueued(1));
    EXPECT_FALSE(called);
    engine::MainThreadQueue::getInstance()->drain();
    EXPECT_TRUE(called);
    // The test's own thread did the draining, so the callback has to have run on it and not on the
    // worker.
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
}

} // namespace
