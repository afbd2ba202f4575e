/*
 * Adds emergency lights and a siren to Car. The base class runs first in init, startEngine and
 * stopEngine, and the siren's sound id links its start to its stop.
 */
#include "game/objects/PoliceCar.h"

#include "game/look/SoundManager.h"

#include "engine/audio/EffectsPlayer.h"

namespace QuindleStudios::Vellum2d::Client::Model {

// Static, so all police cars share it: it holds the siren started last, and 0 after a stop.
engine::SoundId PoliceCar::s_sirenSoundId = 0;

PoliceCar* PoliceCar::createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    return createCar<PoliceCar>(parent, lightEffect, carInfo);
}

bool PoliceCar::init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    if (!Car::init(parent, lightEffect, carInfo)) return false;
    // Reached only when the base set-up succeeded.
    _lights.addTo(this);
    return true;
}

void PoliceCar::startEngine()
{
    Car::startEngine();
    playSiren(0.0f);
}

void PoliceCar::playSiren(float)
{
    s_sirenSoundId = engine::EffectsPlayer::getInstance()->play(
        "policecar.mp3", true, 1.0f, SoundManager::EffectPan, static_cast<float>(_carInfo.Gain()));
}

void PoliceCar::stopEngine()
{
    Car::stopEngine();
    engine::EffectsPlayer::getInstance()->stop(s_sirenSoundId);
    s_sirenSoundId = 0;
}

} // namespace QuindleStudios::Vellum2d::Client::Model
