/*
 * Posts functions to one shared queue and checks that they wait for drain, which runs them in
 * posting order and returns how many ran; each test clears the queue first so that leftovers
 * cannot upset its counts.
 */
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::MainThreadQueue;

TEST(MainThreadQueue, RunsPostedFunctionsInOrderOnDrain)
{
    auto* queue = MainThreadQueue::getInstance();
    queue->clear();
    std::vector<int> seen;
    queue->post([&] { seen.push_back(1); });
    queue->post([&] { seen.push_back(2); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(queue->drain(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueue, FunctionPostedDuringDrainWaitsForNextDrain)
{
    auto* queue = MainThreadQueue::getInstance();
    queue->clear();
    int runs = 0;
    queue->post([&] {
        ++runs;
        queue->post([&] { ++runs; });
    });
    EXPECT_EQ(queue->drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue->drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, AcceptsPostsFromOtherThreads)
{
    auto* queue = MainThreadQueue::getInstance();
    queue->clear();
    int runs = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                // The counter needs no lock: posting only stores the function, and the increments
                // run in the single drain after all four threads are joined, 4 x 100 = 400.
                queue->post([&] { ++runs; });
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    queue->drain();
    EXPECT_EQ(runs, 400);
}
