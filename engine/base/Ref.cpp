/*
 * Counts references and deletes the object from inside release when the count reaches zero.
 */
#include "engine/base/Ref.h"

#include "engine/base/Assert.h"
#include "engine/base/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain()
{
    ENGINE_ASSERT(_referenceCount > 0, "retain on an object that was already freed");
    ++_referenceCount;
}

void Ref::release()
{
    ENGINE_ASSERT(_referenceCount > 0, "release on an object whose count is already zero");
    if (--_referenceCount == 0) {
        // No member may be touched after this.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count stays as it is, because the pool takes over the caller's reference.
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

} // namespace engine
