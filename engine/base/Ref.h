#pragma once

#include <cstdint>
#include <new>

namespace engine {

// Base of every reference-counted engine object. An object starts with one reference owned
// by its creator; `autorelease` hands that reference to the pool, which gives it back at the
// end of the frame. `release` is virtual so that a subclass may keep itself alive for the whole
// run by making it a no-op; the pool honours that, since it calls `release` like anyone else.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    virtual void release();
    Ref* autorelease();

    std::uint32_t getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    std::uint32_t _referenceCount = 1;
};

// Two-phase creation as the game writes it: allocate without throwing, run the initialiser on
// the new object, hand it to the pool; when the initialiser returns false the object is
// deleted and null returned. Called from a class's own create functions, whose lambdas may
// reach its protected initialisers.
template <class T, class Init>
T* createWith(Init&& init)
{
    T* object = new (std::nothrow) T();
    if (object != nullptr && init(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// The same for a class whose constructors are protected, so that only its create functions
// build it: a local subclass reaches the constructor.
template <class T, class Init>
T* createProtected(Init&& init)
{
    struct Access : T {
    };
    return createWith<Access>(static_cast<Init&&>(init));
}

// The same with the class's public `init`, given the arguments.
template <class T, class... Args>
T* createWithInit(Args&&... args)
{
    return createWith<T>([&](T& object) { return object.init(static_cast<Args&&>(args)...); });
}

} // namespace engine
