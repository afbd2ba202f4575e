#pragma once

#include "game/objects/Car.h"
#include "game/objects/EmergencyLights.h"

namespace QuindleStudios::Vellum2d::Client::Model {

// A player's car with flashing red and blue lights and a siren that runs with the engine.
class PoliceCar : public Car {
public:
    static PoliceCar* createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo);

    bool init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo) override;
    void startEngine() override;
    void stopEngine() override;
    // Starts the siren once (the argument is not used).
    void playSiren(float unused);

    const EmergencyLights& lights() const { return _lights; }
    static engine::SoundId sirenSoundId() { return s_sirenSoundId; }

protected:
    PoliceCar() = default;

private:
    EmergencyLights _lights;
    static engine::SoundId s_sirenSoundId;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
