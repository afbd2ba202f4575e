#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by `autorelease` until the director drains it at the end
// of a frame. An object autoreleased while a drain runs stays for the next drain.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

    // Gives every held reference back (through the virtual `release`); returns how many.
    std::size_t drain();

private:
    AutoreleasePool() = default;

    std::vector<Ref*> _objects;
};

} // namespace engine
