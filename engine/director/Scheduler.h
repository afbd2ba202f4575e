#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame updates and interval callbacks, keyed by target (any object address) and key.
//
// - Per-frame updates run by priority (lower first), then in order of scheduling.
// - Interval callbacks get the real time elapsed since their last call (accumulated in
//   double; a 1e-4 s tolerance lets six 1/60 s frames fire a 0.1 s timer); at most one call
//   per frame; the first call comes once one interval (or the given delay) has passed after
//   the frame it was scheduled in, whether that was from a touch, an action, an update or
//   between frames: a 0.1 s timer at 60 Hz first fires in the sixth frame after.
// - Scheduling an existing key on the same target updates its interval and callback.
// - Unscheduling from inside a callback is safe: the running call completes.
// - Anything scheduled during a step runs from the next frame on.
class Scheduler {
public:
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max() - 1;
    static constexpr double INTERVAL_TOLERANCE = 1e-4;

    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `repeat` counts the calls after the first (0: one call only).
    void schedule(const Callback& callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, const void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(const Callback& callback, const void* target, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(const Callback& update, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool isUpdateScheduled(const void* target) const;

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();

    // Affects what the target has scheduled now; later schedules take their own flag.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // A new frame starts (the director calls it first thing in each frame). Without it,
    // each update counts as a frame.
    void beginFrame();
    // Per-frame updates, then interval callbacks.
    void update(float dt);

    std::size_t timerCount() const;
    std::size_t updateCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetEntry {
        std::vector<Timer*> timers;
        UpdateEntry* update = nullptr;
    };

    TargetEntry* findTarget(const void* target);
    const TargetEntry* findTarget(const void* target) const;
    Timer* findTimer(const TargetEntry& entry, const std::string& key) const;
    void removeTimer(Timer* timer);
    void removeUpdate(UpdateEntry* entry);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void purgeRemoved();

    std::vector<std::unique_ptr<Timer>> _timers;        // in order of scheduling
    std::vector<std::unique_ptr<UpdateEntry>> _updates;  // by priority, then order of scheduling
    std::vector<std::unique_ptr<Timer>> _pendingTimers;
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
    std::unordered_map<const void*, TargetEntry> _targets;
    std::uint64_t _sequence = 0;
    std::uint64_t _frame = 0;
    bool _frameUpdated = true;
    bool _updating = false;
    bool _needsPurge = false;
};

} // namespace engine
