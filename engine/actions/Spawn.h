#pragma once

#include "engine/actions/ActionInterval.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions at the same time; it lasts as long as the longest. Null actions are left out.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    // Each reversed part ends together with the others.
    Spawn* reverse() const override;

private:
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<bool> _finished;
};

} // namespace engine
