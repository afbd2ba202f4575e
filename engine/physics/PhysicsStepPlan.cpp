#include "engine/physics/PhysicsStepPlan.h"

#include <cmath>

namespace engine {

PhysicsStepPlan PhysicsStepPlan::forTime(double seconds)
{
    PhysicsStepPlan plan;
    if (!std::isfinite(seconds) || seconds <= 0.0) return plan;
    // The tolerance keeps a frame of 1/60 s, summed in float, from asking for two substeps.
    double exact = seconds / MAX_SUBSTEP;
    int count = static_cast<int>(std::ceil(exact - 1e-4));
    if (count < 1) count = 1;
    if (count > MAX_SUBSTEPS) {
        plan.count = MAX_SUBSTEPS;
        plan.step = MAX_SUBSTEP;
        return plan;
    }
    plan.count = count;
    plan.step = seconds / count;
    return plan;
}

} // namespace engine
