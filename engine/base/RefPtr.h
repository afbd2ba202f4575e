/*
 * Owns one counted reference through a raw pointer: copying retains, moving passes the reference
 * on, and destruction releases it. Building from a raw pointer adds a reference and leaves the
 * caller's own one for the caller to give back.
 */
#pragma once

#include <utility>

namespace engine {

// Holds one reference to a Ref-derived object for the lifetime of the holder.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { retainObject(); }
    RefPtr(const RefPtr& other) : _object(other._object) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : _object(other._object) { other._object = nullptr; }
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other)
    {
        if (this != &other) {
            // The new object is retained before the old one is released at the end of this block,
            // so it survives even if only the old one held it.
            RefPtr copy(other);
            swap(copy);
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            releaseObject();
            _object = other._object;
            other._object = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        RefPtr copy(object);
        swap(copy);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }

    void swap(RefPtr& other) noexcept { std::swap(_object, other._object); }
    void reset() { releaseObject(); }

private:
    void retainObject()
    {
        if (_object != nullptr) {
            _object->retain();
        }
    }
    void releaseObject()
    {
        if (_object != nullptr) {
            T* object = _object;
            // Cleared before the release, which may run a destructor that reaches this holder
            // again; it then finds null and does not release twice.
            _object = nullptr;
            object->release();
        }
    }

    T* _object = nullptr;
};

} // namespace engine
