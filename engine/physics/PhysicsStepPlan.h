#pragma once

namespace engine {

// How one frame's simulated time is cut into equal substeps of at most 1/60 s, at most 6 of
// them. Time beyond 6 / 60 s in one frame is dropped (the simulation slows down rather than
// taking steps too long to stay stable). Non-finite or non-positive time gives no step.
struct PhysicsStepPlan {
    static constexpr double MAX_SUBSTEP = 1.0 / 60.0;
    static constexpr int MAX_SUBSTEPS = 6;

    int count = 0;
    double step = 0.0;

    static PhysicsStepPlan forTime(double seconds);
};

} // namespace engine
