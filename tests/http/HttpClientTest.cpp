/*
 * Checks how the HTTP client keeps, sends and answers requests, with a scripted transport in place
 * of the network. A test creates a request, sends it and releases its own reference; the fake
 * answers, and the callback runs once the test drains the main-thread queue. The client and the
 * queue are singletons, so the fixture resets them around each test. Callbacks capture test locals
 * by reference, so a test has to drain before it ends.
 */
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "tests/http/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testing_support::FakeHttpTransport;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::MainThreadQueue::getInstance()->clear();
        // The body repeats the URL, so a test can tell which request an answer belongs to.
        transport = std::make_shared<FakeHttpTransport>([](const engine::HttpTransfer& transfer) {
            return testing_support::answer(200, "answer to " + transfer.url);
        });
        HttpClient::getInstance()->setTransport(transport);
    }

    // Waits for requests still in flight before taking the fake out, so that no answer spills over
    // into the next test.
    void TearDown() override
    {
        EXPECT_TRUE(testing_support::drainUntilAnswered());
        HttpClient::getInstance()->setTransport(nullptr);
    }

    // The caller owns the reference that comes with the new request and has to release it after
    // sending. The callback may be null.
    static HttpRequest* newRequest(const std::string& url, engine::HttpResponseCallback callback)
    {
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setResponseCallback(std::move(callback));
        return request;
    }

    // Builds the string from the body's range and not from a C string, so a zero byte would not
    // cut it short.
    static std::string text(const HttpResponse* response)
    {
        return std::string(response->getBody().begin(), response->getBody().end());
    }

    // Shared with the client, so a test can still ask it which transfers it has seen.
    std::shared_ptr<FakeHttpTransport> transport;
};

TEST_F(HttpClientTest, KeepsTheRequestUntilItsAnswerIsDeliveredAfterTheSenderReleasedIt)
{
    std::string seenUrl;
    std::string seenTag;
    std::string seenBody;
    HttpClient* seenClient = nullptr;
    auto* request = newRequest("https://example.test/a", [&](HttpClient* client, HttpResponse* response) {
        seenClient = client;
        // Read after the sender's release below, so this works only because the client holds a
        // reference of its own until delivery.
        seenUrl = response->getRequest()->getUrl();
        seenTag = response->getRequest()->getTag();
        seenBody = text(response);
        EXPECT_TRUE(response->isSuccess());
        EXPECT_EQ(response->getStatusCode(), 200);
    });
    request->setTag("picture");
    HttpClient::getInstance()->send(request);
    request->release();

    ASSERT_TRUE(testing_support::drainUntilAnswered());
    EXPECT_EQ(seenClient, HttpClient::getInstance());
    EXPECT_EQ(seenUrl, "https://example.test/a");
    EXPECT_EQ(seenTag, "picture");
    EXPECT_EQ(seenBody, "answer to https://example.test/a");
}

TEST_F(HttpClientTest, HandsMethodUrlAndHeadersAsSentToTheTransport)
{
    // Has no callback at all, and the answer must still count as delivered, or the drain below
    // would run into its time limit.
    auto* request = newRequest("https://example.test/b", nullptr);
    request->setHeaders({"Content-Type: application/json; charset=utf-8", "X-Extra: 1"});
    HttpClient::getInstance()->send(request);
    // Changes after sending belong to no transfer.
    request->setUrl("https://example.test/changed");
    request->release();
    ASSERT_TRUE(testing_support::drainUntilAnswered());

    const auto seen = transport->seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, engine::HttpMethod::Get);
    // The worker may perform the transfer before or after the URL was changed above. The old URL
    // is certain only because send takes a copy of the request's data.
    EXPECT_EQ(seen[0].url, "https://example.test/b");
    EXPECT_EQ(seen[0].headers,
              (std::vector<std::string>{"Content-Type: application/json; charset=utf-8", "X-Extra: 1"}));
}

TEST_F(HttpClientTest, CallsTheCallbackSetWhenTheAnswerArrives)
{
    // Table: what happens to the callback while the request is in flight.
    struct Case {
        const char* name;
        bool replace;
        bool empty;
        int expectedFirst;
        int expectedSecond;
    };
    // At most one of replace and empty is set in a case. For "replaced", the first callback stays
    // at 0 calls and the second gets 1, so the callback is looked up at delivery and not at
    // sending.
    const Case cases[] = {
        {"kept", false, false, 1, 0},
        {"replaced", true, false, 0, 1},
        {"emptied", false, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int first = 0;
        int second = 0;
        auto* request = newRequest("https://example.test/c", [&](HttpClient*, HttpResponse*) { ++first; });
        HttpClient::getInstance()->send(request);
        // Whether or not the worker has finished by now, nothing is delivered before the drain, so
        // the change always comes in time.
        if (c.replace) {
            request->setResponseCallback([&](HttpClient*, HttpResponse*) { ++second; });
        }
        if (c.empty) {
            request->setResponseCallback(nullptr);
        }
        request->release();
        ASSERT_TRUE(testing_support::drainUntilAnswered());
        EXPECT_EQ(first, c.expectedFirst);
        EXPECT_EQ(second, c.expectedSecond);
    }
}

TEST_F(HttpClientTest, DeliversOnlyWhenTheMainThreadDrainsItsQueueAndInTheOrderSent)
{
    std::vector<std::string> order;
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const char* url : {"https://example.test/1", "https://example.test/2", "https://example.test/3"}) {
        auto* request = newRequest(url, [&](HttpClient*, HttpResponse* response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            order.push_back(response->getRequest()->getUrl());
        });
        HttpClient::getInstance()->send(request);
        request->release();
    }
    // Waits without draining, so all three answers are ready while none has been delivered.
    ASSERT_TRUE(testing_support::waitUntilQueued(3));
    EXPECT_TRUE(order.empty());
    // A request counts as pending until its callback has been served, not just until its transfer
    // is done; drainUntilAnswered relies on this.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 3u);

    engine::MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(order, (std::vector<std::string>{"https://example.test/1", "https://example.test/2",
                                               "https://example.test/3"}));
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, PassesATransportFailureOnAsAnUnsuccessfulResponse)
{
    // Takes the place of the fixture's fake for this test and has to be set before sending.
    HttpClient::getInstance()->setTransport(std::make_shared<FakeHttpTransport>(
        [](const engine::HttpTransfer&) { return testing_support::failure("Connection refused"); }));
    bool called = false;
    auto* request = newRequest("https://example.test/d", [&](HttpClient*, HttpResponse* response) {
        called = true;
        EXPECT_FALSE(response->isSuccess());
        EXPECT_EQ(response->getErrorText(), "Connection refused");
        EXPECT_TRUE(response->getBody().empty());
    });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(testing_support::drainUntilAnswered());
    // The checks inside the callback prove nothing if it never runs, hence this flag.
    EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, AResponseKeptByItsCallbackKeepsItsRequest)
{
    HttpResponse* kept = nullptr;
    auto* request = newRequest("https://example.test/e", [&](HttpClient*, HttpResponse* response) {
        // Without this the response could be gone once the callback returns, and kept would point
        // to freed memory.
        response->retain();
        kept = response;
    });
    HttpClient::getInstance()->send(request);
    request->release();
    ASSERT_TRUE(testing_support::drainUntilAnswered());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getRequest()->getUrl(), "https://example.test/e");
    // The sender and the client have let go by now, so the one reference left is the response's.
    EXPECT_EQ(kept->getRequest()->getReferenceCount(), 1u);
    // Balances the retain made in the callback.
    kept->release();
}

TEST_F(HttpClientTest, IgnoresANullRequest)
{
    HttpClient::getInstance()->send(nullptr);
    // A null request must not be counted, as no answer would ever bring the count down and the
    // drain in TearDown would wait for its full 20 seconds.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

} // namespace
