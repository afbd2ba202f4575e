#pragma once

#include <atomic>

namespace engine {

// Intrusive reference count shared by the HTTP request and response. A new object starts
// with one reference held by its creator; the last release deletes it.
// Stand-in until the engine's common reference-counted base exists; then the HTTP types
// derive from that instead and this file goes away.
class HttpRefCounted {
public:
    HttpRefCounted(const HttpRefCounted&) = delete;
    HttpRefCounted& operator=(const HttpRefCounted&) = delete;

    void retain();
    virtual void release();
    unsigned int getReferenceCount() const;

protected:
    HttpRefCounted() = default;
    virtual ~HttpRefCounted() = default;

private:
    std::atomic<unsigned int> _referenceCount{1};
};

} // namespace engine
