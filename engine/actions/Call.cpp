#include "engine/actions/Call.h"

#include <new>

namespace engine {

Call* Call::create(std::function<void()> function)
{
    Call* action = new (std::nothrow) Call();
    if (action == nullptr) {
        return nullptr;
    }
    action->_function = std::move(function);
    action->autorelease();
    return action;
}

void Call::update(float)
{
    if (_function) {
        // A copy: the function may stop this action and so free what it captured.
        const std::function<void()> function = _function;
        function();
    }
}

Call* Call::clone() const { return create(_function); }

Call* Call::reverse() const { return clone(); }

} // namespace engine
