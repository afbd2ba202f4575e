/*
 * Runs per-frame updates and then interval callbacks, and lets callbacks add or remove entries
 * while the lists are being walked. The lists of unique pointers own the entries, while `_targets`
 * indexes them by target with raw pointers. During an update, new entries wait in the pending
 * lists and removed ones are only marked; once the walk ends, the pending ones are merged and the
 * marked ones freed. Outside an update both happen at once. `beginFrame` numbers the frames, which
 * is how a timer skips the frame it was scheduled in.
 */
#include "engine/director/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    const void* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    // True until the first call, which waits for `delay`; later calls wait for `interval`.
    bool useDelay = false;
    unsigned int repeat = REPEAT_FOREVER;
    // Counted only for timers with a finite repeat.
    unsigned int timesExecuted = 0;
    // Time gathered since the last call; it stands still while the timer is paused.
    double elapsed = 0.0;
    std::uint64_t frame = 0; // the frame it was scheduled in, which does not count
    bool paused = false;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    Callback callback;
    int priority = 0;
    // Breaks ties between equal priorities, so the entry scheduled earlier runs first.
    std::uint64_t sequence = 0;
    bool paused = false;
    bool removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetEntry* Scheduler::findTarget(const void* target)
{
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &it->second;
}

const Scheduler::TargetEntry* Scheduler::findTarget(const void* target) const
{
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : &it->second;
}

Scheduler::Timer* Scheduler::findTimer(const TargetEntry& entry, const std::string& key) const
{
    for (Timer* timer : entry.timers) {
        if (!timer->removed && timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key)
{
    if (!callback || target == nullptr) {
        return;
    }
    TargetEntry& entry = _targets[target];
    if (Timer* existing = findTimer(entry, key)) {
        // The gathered time, repeat count, delay and paused state stay as they were, and the new
        // values for them are ignored. A timer that has gathered 0.3 s and goes from an interval
        // of 1.0 to 0.2 is therefore due on the next update it takes part in, unless it is still
        // waiting for its first delay.
        existing->interval = std::max(0.0f, interval);
        existing->callback = callback;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->useDelay = delay > 0.0f;
    timer->repeat = repeat;
    timer->frame = _frame;
    timer->paused = paused;
    entry.timers.push_back(timer.get());
    // Appending to `_timers` during the walk could reallocate the vector under the loop, so the
    // timer waits for the end of the update.
    if (_updating) {
        _pendingTimers.push_back(std::move(timer));
    } else {
        _timers.push_back(std::move(timer));
    }
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, const void* target, float delay, bool paused,
                             const std::string& key)
{
    // One call after `delay`: the delay plays the part of the interval.
    schedule(callback, target, delay, 0, 0.0f, paused, key);
}

// Unlinks the timer from its target at once, so lookups stop finding it, but during an update the
// object itself lives on because the loop may still be using it. Outside an update the purge frees
// it here, and the caller must not touch `timer` afterwards.
void Scheduler::removeTimer(Timer* timer)
{
    if (timer->removed) {
        return;
    }
    timer->removed = true;
    _needsPurge = true;
    if (TargetEntry* entry = findTarget(timer->target)) {
        auto& list = entry->timers;
        list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    }
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::unschedule(const std::string& key, const void* target)
{
    TargetEntry* entry = findTarget(target);
    if (entry == nullptr) {
        return;
    }
    if (Timer* timer = findTimer(*entry, key)) {
        removeTimer(timer);
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    const TargetEntry* entry = findTarget(target);
    return entry != nullptr && findTimer(*entry, key) != nullptr;
}

// Keeps `_updates` sorted by priority, then sequence. With priorities -1, 0 and 5 in the list, a
// new entry of priority 0 lands between the old 0 and the 5.
void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry)
{
    auto position = std::upper_bound(_updates.begin(), _updates.end(), entry,
                                     [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                                         if (a->priority != b->priority) {
                                             return a->priority < b->priority;
                                         }
                                         return a->sequence < b->sequence;
                                     });
    _updates.insert(position, std::move(entry));
}

void Scheduler::scheduleUpdate(const Callback& update, const void* target, int priority, bool paused)
{
    if (!update || target == nullptr) {
        return;
    }
    TargetEntry& target_entry = _targets[target];
    if (target_entry.update != nullptr && !target_entry.update->removed) {
        // With the same priority the entry keeps its place in the order and its paused state, and
        // only the callback changes. A new priority needs a new entry, since the position in the
        // list depends on it.
        if (target_entry.update->priority == priority) {
            target_entry.update->callback = update;
            return;
        }
        removeUpdate(target_entry.update);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->callback = update;
    entry->priority = priority;
    entry->sequence = ++_sequence;
    entry->paused = paused;
    target_entry.update = entry.get();
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::removeUpdate(UpdateEntry* entry)
{
    if (entry->removed) {
        return;
    }
    entry->removed = true;
    _needsPurge = true;
    if (TargetEntry* target = findTarget(entry->target)) {
        // Clears the link only if it still leads to this entry, so a newer update of the same
        // target would stay linked.
        if (target->update == entry) {
            target->update = nullptr;
        }
    }
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::unscheduleUpdate(const void* target)
{
    TargetEntry* entry = findTarget(target);
    if (entry != nullptr && entry->update != nullptr) {
        removeUpdate(entry->update);
    }
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    const TargetEntry* entry = findTarget(target);
    return entry != nullptr && entry->update != nullptr && !entry->update->removed;
}

void Scheduler::unscheduleAllForTarget(const void* target)
{
    TargetEntry* entry = findTarget(target);
    if (entry == nullptr) {
        return;
    }
    const bool wasUpdating = _updating;
    _updating = true; // defer the purge until every entry is marked
    // A copy, because `removeTimer` erases from the target's own list while this loop runs.
    const std::vector<Timer*> timers = entry->timers;
    for (Timer* timer : timers) {
        removeTimer(timer);
    }
    if (entry->update != nullptr) {
        removeUpdate(entry->update);
    }
    _updating = wasUpdating;
    if (!_updating) {
        purgeRemoved();
    }
}

// Marks the waiting entries as well as the active ones. Raising `_updating` holds back the purge,
// which would otherwise erase from the very vectors being looped over. When called from a
// callback, the flag stays raised and the purge is left to the end of the running update.
void Scheduler::unscheduleAll()
{
    const bool wasUpdating = _updating;
    _updating = true;
    for (auto& timer : _timers) {
        removeTimer(timer.get());
    }
    for (auto& timer : _pendingTimers) {
        removeTimer(timer.get());
    }
    for (auto& update : _updates) {
        removeUpdate(update.get());
    }
    for (auto& update : _pendingUpdates) {
        removeUpdate(update.get());
    }
    _updating = wasUpdating;
    if (!_updating) {
        purgeRemoved();
    }
}

void Scheduler::pauseTarget(const void* target)
{
    TargetEntry* entry = findTarget(target);
    if (entry == nullptr) {
        return;
    }
    for (Timer* timer : entry->timers) {
        timer->paused = true;
    }
    if (entry->update != nullptr) {
        entry->update->paused = true;
    }
}

// Timers go on from the time they had gathered: a 1.0 s timer paused at 0.3 s fires after another
// 0.7 s.
void Scheduler::resumeTarget(const void* target)
{
    TargetEntry* entry = findTarget(target);
    if (entry == nullptr) {
        return;
    }
    for (Timer* timer : entry->timers) {
        timer->paused = false;
    }
    if (entry->update != nullptr) {
        entry->update->paused = false;
    }
}

// The update's flag decides if there is one, otherwise that of the oldest timer. Entries of one
// target can differ, since those scheduled after a pause bring their own flag; an unknown target
// counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const
{
    const TargetEntry* entry = findTarget(target);
    if (entry == nullptr) {
        return false;
    }
    if (entry->update != nullptr) {
        return entry->update->paused;
    }
    return !entry->timers.empty() && entry->timers.front()->paused;
}

void Scheduler::beginFrame()
{
    ++_frame;
    _frameUpdated = false;
}

// `_frameUpdated` starts out true, so a first update without `beginFrame` opens frame 1, and
// timers scheduled before it in frame 0 already gather time.
void Scheduler::update(float dt)
{
    if (_frameUpdated) {
        // Driven without frames: each update is a frame of its own.
        beginFrame();
    }
    _frameUpdated = true;
    _updating = true;

    // Per-frame updates. The list does not change while it runs: additions wait in
    // `_pendingUpdates`, removals only mark.
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* entry = _updates[i].get();
        if (!entry->removed && !entry->paused) {
            // A copy: the update may schedule itself again, which replaces the stored one.
            const Callback callback = entry->callback;
            callback(dt);
        }
    }

    // Interval callbacks, in order of scheduling.
    const std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* timer = _timers[i].get();
        if (timer->removed || timer->paused || timer->frame == _frame) {
            continue;
        }
        timer->elapsed += dt;
        const double due = timer->useDelay ? timer->delay : timer->interval;
        if (timer->elapsed + INTERVAL_TOLERANCE < due) {
            continue;
        }
        const float elapsed = static_cast<float>(timer->elapsed);
        // Reset before the call, and time beyond the interval is not carried over: a 0.1 s timer
        // after a 0.25 s step gets one call with 0.25 and starts again from zero.
        timer->elapsed = 0.0;
        timer->useDelay = false;
        // Keep the callable alive even if the callback reschedules or removes this timer.
        const Callback callback = timer->callback;
        callback(elapsed);
        if (!timer->removed && timer->repeat != REPEAT_FOREVER) {
            // Compares before counting, so a repeat of 2 gives three calls: the count is 0, 1 and
            // then 2 at the check, and the third call removes the timer.
            if (timer->timesExecuted++ >= timer->repeat) {
                removeTimer(timer);
            }
        }
    }

    _updating = false;

    // Merged only now that both walks are over. Entries removed while still waiting are not moved,
    // and the clear destroys them.
    for (auto& entry : _pendingUpdates) {
        if (!entry->removed) {
            insertUpdate(std::move(entry));
        }
    }
    _pendingUpdates.clear();
    for (auto& timer : _pendingTimers) {
        if (!timer->removed) {
            _timers.push_back(std::move(timer));
        }
    }
    _pendingTimers.clear();
    purgeRemoved();
}

// Frees the marked entries and then drops targets left with neither timers nor an update. Must not
// run while a list is being walked, which is why callers check `_updating` first.
void Scheduler::purgeRemoved()
{
    if (!_needsPurge) {
        return;
    }
    _needsPurge = false;
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
    _pendingTimers.erase(
        std::remove_if(_pendingTimers.begin(), _pendingTimers.end(), [](const auto& t) { return t->removed; }),
        _pendingTimers.end());
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const auto& u) { return u->removed; }),
                   _updates.end());
    _pendingUpdates.erase(
        std::remove_if(_pendingUpdates.begin(), _pendingUpdates.end(), [](const auto& u) { return u->removed; }),
        _pendingUpdates.end());
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (it->second.timers.empty() && it->second.update == nullptr) {
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
}

// Counts waiting timers and leaves out marked ones, so the number is also right when asked for
// inside a callback.
std::size_t Scheduler::timerCount() const
{
    std::size_t count = 0;
    for (const auto& t : _timers) {
        count += t->removed ? 0 : 1;
    }
    for (const auto& t : _pendingTimers) {
        count += t->removed ? 0 : 1;
    }
    return count;
}

std::size_t Scheduler::updateCount() const
{
    std::size_t count = 0;
    for (const auto& u : _updates) {
        count += u->removed ? 0 : 1;
    }
    for (const auto& u : _pendingUpdates) {
        count += u->removed ? 0 : 1;
    }
    return count;
}

} // namespace engine
