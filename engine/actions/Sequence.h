#pragma once

#include "engine/actions/ActionInterval.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs actions one after another; each starts (reading its start values) when reached. A long
// frame finishes every step it passes over, in order, so no call is skipped. Null actions are
// left out.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest)
    {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }

    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return _actions.size(); }

private:
    std::vector<FiniteTimeAction*> _actions; // retained
    std::vector<double> _ends;               // cumulative end time of each
    std::size_t _current = 0;
    bool _currentStarted = false;
};

} // namespace engine
