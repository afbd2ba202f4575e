/*
 * Checks when and on which thread the pool runs the two halves of a task. A body and its
 * continuation are queued together; bodies run inside runPending in manual mode or on a worker in
 * threaded mode, and the continuation waits for a harness step on the main thread. Each test
 * therefore drains the bodies first and steps second. Tests that switch the pool to threaded mode
 * switch it back before they end.
 */
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/TaskPool.h"
#include "engine/testing/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

class TaskPoolTest : public ::testing::Test {
protected:
    // Declared before pool, so it is built before getInstance runs.
    HeadlessHarness harness;
    TaskPool* pool = TaskPool::getInstance();
};

TEST_F(TaskPoolTest, BodiesRunInOrderAndContinuationsOnTheNextFrameWithTheirParameter)
{
    std::vector<std::string> log;
    int parameter = 42;
    pool->enqueue([&] { log.push_back("sounds"); },
                  [&](void* p) { log.push_back("after sounds " + std::to_string(*static_cast<int*>(p))); },
                  &parameter);
    pool->enqueue([&] { log.push_back("database"); }, [&](void*) { log.push_back("after database"); }, nullptr);
    EXPECT_EQ(pool->runPending(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"sounds", "database"}));
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"sounds", "database", "after sounds 42", "after database"}));
}

TEST_F(TaskPoolTest, WorkerThreadRunsBodiesOffTheMainThreadAndHandsBack)
{
    pool->setMode(TaskPool::Mode::Threaded);
    const auto mainThread = std::this_thread::get_id();
    // Atomic because the worker writes it; order and continuationThread can be plain because
    // continuations touch them only during the step.
    std::atomic<bool> bodyOnWorker{false};
    std::thread::id continuationThread;
    std::vector<int> order;
    for (int i = 0; i < 3; ++i) {
        pool->enqueue(
            [&, i] {
                bodyOnWorker = std::this_thread::get_id() != mainThread;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                (void)i;
            },
            [&, i](void*) {
                continuationThread = std::this_thread::get_id();
                order.push_back(i);
            },
            nullptr);
    }
    // Idle means the bodies are done, not the continuations, so order is still empty after this.
    pool->waitUntilIdle();
    EXPECT_TRUE(bodyOnWorker);
    EXPECT_TRUE(order.empty()) << "continuations wait for the main thread";
    harness.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(continuationThread, mainThread);
    pool->setMode(TaskPool::Mode::Manual);
}

TEST_F(TaskPoolTest, ThrowingBodyStillHandsItsContinuationBack)
{
    bool continued = false;
    pool->enqueue([] { throw std::runtime_error("File missing"); }, [&](void*) { continued = true; }, nullptr);
    // An exception leaving this call would end the test, so the pool has to catch it and still
    // queue the continuation.
    pool->runPending();
    harness.step();
    EXPECT_TRUE(continued);
}

TEST_F(TaskPoolTest, ContinuationMayQueueTheNextTask)
{
    std::vector<std::string> log;
    pool->enqueue([&] { log.push_back("one"); },
                  [&](void*) {
                      pool->enqueue([&] { log.push_back("two"); }, [&](void*) { log.push_back("done"); }, nullptr);
                  },
                  nullptr);
    pool->runPending();
    harness.step();
    // The first step ran the continuation that queued "two", so that body needs a second drain and
    // its continuation a second step.
    pool->runPending();
    harness.step();
    EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "done"}));
}

namespace {

// Counts the copies and destructions of itself that happen away from the thread that made it,
// as a capture holding a reference count would touch that count there.
struct ThreadWatcher {
    std::thread::id home = std::this_thread::get_id();
    std::atomic<int>* awayFromHome;

    explicit ThreadWatcher(std::atomic<int>* counter) : awayFromHome(counter) {}
    // Keeps the original's home, so a copy made on the worker is counted. Declaring this
    // constructor also suppresses the implicit move, so moving a closure copies the watcher and is
    // checked as well.
    ThreadWatcher(const ThreadWatcher& other) : home(other.home), awayFromHome(other.awayFromHome) { check(); }
    ~ThreadWatcher() { check(); }
    void check() const
    {
        if (std::this_thread::get_id() != home) {
            ++*awayFromHome;
        }
    }
};

} // namespace

TEST_F(TaskPoolTest, TheWorkerNeverCopiesOrDestroysAContinuationsCaptures)
{
    pool->setMode(TaskPool::Mode::Threaded);
    std::atomic<int> awayFromMain{0};
    bool continued = false;
    {
        // The block destroys this local on the main thread before the wait, leaving only the
        // copies that travel with the continuation.
        ThreadWatcher watcher(&awayFromMain);
        pool->enqueue([] {}, [watcher, &continued](void*) { continued = true; }, nullptr);
    }
    pool->waitUntilIdle();
    harness.step();
    pool->setMode(TaskPool::Mode::Manual);
    EXPECT_TRUE(continued);
    EXPECT_EQ(awayFromMain.load(), 0);
}
