#pragma once

#include "game/objects/Car.h"
#include "game/objects/EmergencyLights.h"

namespace QuindleStudios::Vellum2d::Client::Model {

// A car with flashing red and blue lights whose siren sounds once when the engine starts and
// then again every 10 / Pitch seconds (Pitch x 10 for a pitch of 1 or less).
class AmbulanceCar : public Car {
public:
    static constexpr const char* SirenScheduleKey = "siren";

    static AmbulanceCar* createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo);

    bool init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo) override;
    void startEngine() override;
    void stopEngine() override;
    void playSiren(float unused);

    // Seconds between two sirens for the row's pitch.
    static float sirenInterval(double pitch);
    const EmergencyLights& lights() const { return _lights; }
    static engine::SoundId sirenSoundId() { return s_sirenSoundId; }

protected:
    AmbulanceCar() = default;

private:
    EmergencyLights _lights;
    static engine::SoundId s_sirenSoundId;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
