#pragma once

namespace engine {
class Node;
}

// The animated demonstration some missions show in their popup: how to drag the car, use
// the steering wheel, do a burnout or a donut, or cross the line with a given side first.
struct Demonstration {
    enum class Kind { None, DragCar, TouchSteeringWheel, BurnOut, Donut, DragCarOverFinishLine };

    Kind kind = Kind::None;
    float wheelSeconds = 0.0f;   // TouchSteeringWheel: the value the layer keeps
    bool carOrWheelVoice = false; // TouchSteeringWheel: "touch car or wheel" rather than "only the wheel"
    int carFacing = 0;           // DragCarOverFinishLine: 0 turns the car by -90, 3 by 180
    // The popup's message moves up this far to make room for the demonstration, and takes
    // this scale.
    float messageRaise = 30.0f;
    float messageScale = 1.0f;

    static constexpr Demonstration none() { return {}; }
    static constexpr Demonstration dragCar() { return {Kind::DragCar, 0.0f, false, 0}; }
    static constexpr Demonstration touchSteeringWheel(float seconds, bool carOrWheelVoice)
    {
        return {Kind::TouchSteeringWheel, seconds, carOrWheelVoice, 0};
    }
    static constexpr Demonstration burnOut() { return {Kind::BurnOut, 0.0f, false, 0}; }
    static constexpr Demonstration donut() { return {Kind::Donut, 0.0f, false, 0}; }
    static constexpr Demonstration dragCarOverFinishLine(int carFacing)
    {
        return {Kind::DragCarOverFinishLine, 0.0f, false, carFacing};
    }

    // The same demonstration with the message placed otherwise.
    constexpr Demonstration withMessage(float raise, float scale) const
    {
        Demonstration placed = *this;
        placed.messageRaise = raise;
        placed.messageScale = scale;
        return placed;
    }

    bool shown() const { return kind != Kind::None; }

    // A new demonstration layer (200 by 300), or null for none.
    engine::Node* createLayer() const;
};
