#pragma once

#include <mutex>
#include <string>

namespace engine {

// A text that any thread may set and read, such as the reason the last load of a kind of
// asset failed (loads run on the task-pool worker, the message is shown on the main thread).
class SharedText {
public:
    void set(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _text = text;
    }
    std::string get() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _text;
    }

private:
    mutable std::mutex _mutex;
    std::string _text;
};

} // namespace engine
