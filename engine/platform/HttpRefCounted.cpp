/*
 * Counts references atomically; the release that drops the last one deletes the object.
 */
#include "engine/platform/HttpRefCounted.h"

#include <cassert>

namespace engine {

void HttpRefCounted::retain()
{
    _referenceCount.fetch_add(1, std::memory_order_relaxed);
}

void HttpRefCounted::release()
{
    // Acquire-release ordering makes other threads' earlier writes visible before the destructor
    // runs.
    const unsigned int before = _referenceCount.fetch_sub(1, std::memory_order_acq_rel);
    assert(before > 0 && "released more often than retained");
    if (before == 1) {
        delete this;
    }
}

unsigned int HttpRefCounted::getReferenceCount() const
{
    return _referenceCount.load(std::memory_order_relaxed);
}

} // namespace engine
