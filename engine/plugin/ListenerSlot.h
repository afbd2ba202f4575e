#pragma once

#include <mutex>

namespace engine {

// A listener pointer that may be set and called from different threads. The call happens
// under the slot's lock, so once set() returns the previous listener is never called again;
// a listener may set the slot from inside its own callback (the lock is recursive).
template <class Listener>
class ListenerSlot {
public:
    void set(Listener* listener)
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        _listener = listener;
    }

    Listener* get() const
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        return _listener;
    }

    // Calls fn(listener) when one is set; returns whether it was called.
    template <class Fn>
    bool call(Fn&& fn)
    {
        std::lock_guard<std::recursive_mutex> lock(_mutex);
        if (!_listener)
            return false;
        fn(*_listener);
        return true;
    }

private:
    mutable std::recursive_mutex _mutex;
    Listener* _listener = nullptr;
};

} // namespace engine
