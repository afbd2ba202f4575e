/*
 * Keeps autoreleased references in one process-wide list, where an object added twice is held
 * twice, and gives them back in the order they came.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    // Never destroyed: objects may still be autoreleased while the process shuts down.
    static AutoreleasePool* instance = new AutoreleasePool();
    return instance;
}

void AutoreleasePool::addObject(Ref* object)
{
    if (object != nullptr) {
        _objects.push_back(object);
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

std::size_t AutoreleasePool::drain()
{
    std::vector<Ref*> batch;
    // Swapping first keeps the loop valid: a release may run a destructor that autoreleases
    // something, which would otherwise grow the vector being walked.
    batch.swap(_objects);
    for (Ref* object : batch) {
        object->release();
    }
    return batch.size();
}

} // namespace engine
