/*
 * Adds a siren and flashing lights to the ordinary car. Starting the engine plays the siren at
 * once and schedules repeats under SirenScheduleKey; stopping it silences the latest siren and
 * removes the schedule.
 */
#include "game/objects/AmbulanceCar.h"

#include "game/look/SoundManager.h"

#include "engine/audio/EffectsPlayer.h"

namespace QuindleStudios::Vellum2d::Client::Model {

engine::SoundId AmbulanceCar::s_sirenSoundId = 0;

namespace {
constexpr float SirenPeriod = 10.0f;
}

AmbulanceCar* AmbulanceCar::createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    return createCar<AmbulanceCar>(parent, lightEffect, carInfo);
}

bool AmbulanceCar::init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    if (!Car::init(parent, lightEffect, carInfo)) return false;
    _lights.addTo(this);
    return true;
}

// Above 1 the period is divided by the pitch, otherwise multiplied: pitch 2 and pitch 0.5 both
// give 5 seconds. The negated test also sends NaN to the 10 second default.
float AmbulanceCar::sirenInterval(double pitch)
{
    // A pitch of 0 or less would replay the siren every frame.
    if (!(pitch > 0.0)) return SirenPeriod;
    return static_cast<float>(pitch > 1.0 ? SirenPeriod / pitch : pitch * SirenPeriod);
}

void AmbulanceCar::startEngine()
{
    Car::startEngine();
    playSiren(0.0f);
    schedule([this](float dt) { playSiren(dt); }, sirenInterval(_carInfo.Pitch()), SirenScheduleKey);
}

void AmbulanceCar::playSiren(float)
{
    s_sirenSoundId = engine::EffectsPlayer::getInstance()->play("ambulance.mp3", false,
        static_cast<float>(_carInfo.Pitch()), SoundManager::EffectPan, static_cast<float>(_carInfo.Gain()));
}

void AmbulanceCar::stopEngine()
{
    Car::stopEngine();
    engine::EffectsPlayer::getInstance()->stop(s_sirenSoundId);
    s_sirenSoundId = 0;
    // Without this the siren would sound again at the next interval.
    unschedule(SirenScheduleKey);
}

} // namespace QuindleStudios::Vellum2d::Client::Model
