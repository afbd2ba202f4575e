/*
 * Runs a transfer against a loopback server that holds back its answer, and checks that an abort
 * flag set from another thread makes perform return an uncompleted result with an error text and
 * no body.
 */
#include "engine/platform/HttpCurlTransport.h"
#include "tests/http/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::HttpCurlTransport;

TEST(HttpCurlTransport, GivesUpATransferInProgressWhenAskedToAbort)
{
    // A server that takes the request and then says nothing until the test is over.
    std::atomic<bool> testOver{false};
    LoopbackHttpServer server([&](const std::string&) {
        while (!testOver) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::string();
    });
    ASSERT_TRUE(server.isListening());

    std::atomic<bool> abort{false};
    engine::HttpTransfer transfer;
    transfer.url = server.url("/silent");
    // Waiting for a recorded head puts the abort after the request has arrived, not before the
    // transfer began.
    std::thread aborter([&] {
        while (server.requestHeads().empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        abort = true;
    });
    const engine::HttpTransferResult result = HttpCurlTransport().perform(transfer, abort);
    // Must be set before the server is destroyed, since its destructor joins the thread that loops
    // in the handler.
    testOver = true;
    aborter.join();

    EXPECT_FALSE(result.completed);
    EXPECT_FALSE(result.errorText.empty());
    EXPECT_TRUE(result.body.empty());
}
