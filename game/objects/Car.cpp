/*
 * Runs a car: a node with a lit sprite, a physics body, invisible markers and a canvas of tyre
 * marks laid on the parent. init builds these, and the parent needs its content size by then,
 * since the canvas is made to that size. Each update checks for full turns, paints tyre marks and
 * then clears the body's forces. The accelerating flag gates the marks, and together with the
 * breaking flag it gates the drift. reset ends sounds, lights and motion and restores the starting
 * heading for another attempt.
 */
#include "game/objects/Car.h"

#include "game/look/SoundManager.h"
#include "game/look/VisualizationManager.h"
#include "game/objects/EffectSprite.h"
#include "game/objects/Glow.h"
#include "game/objects/ObjectBodies.h"
#include "game/objects/PhysicsShapeCache.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/EffectsPlayer.h"
#include "engine/audio/EngineSoundPlayer.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <cmath>

using engine::Vec2;

namespace QuindleStudios::Vellum2d::Client::Model {

// One id for the class, not one per car: it names the idle loop started last. It comes from
// EffectsPlayer, while the burn id below comes from EngineSoundPlayer, so each must be stopped on
// its own player.
engine::SoundId Car::s_engineIdleSoundId = 0;
engine::SoundId Car::s_engineBurnSoundId = 0;

namespace {

constexpr int CarZ = 3;
constexpr int SpriteZ = 1;
constexpr int TyreMarksZ = 1;
constexpr int CentreMarkerZ = 10;
constexpr int MarkerZ = -1;
constexpr int HeadLightZ = -1;
constexpr int ShieldZ = 5;
constexpr float BodyDamping = 2.0f;
const engine::PhysicsMaterial CarMaterial(0.1f, 0.5f, 0.5f);
constexpr float TyreMarkSpacing = 1.0f; // distance below which nothing is painted
constexpr std::uint8_t TyreMarkOpacity = 90;
constexpr float EngineIdleGain = 0.5f;
constexpr float NitroMassFactor = 3.0f;
const Vec2 DriftImpulse(0.1f, 0.1f);

// An invisible marker; a plain node stands in when the marker picture is missing, so that the
// positions still work.
engine::Node* makeMarker(engine::Node* sprite, int tag, const Vec2& position, int z)
{
    engine::Node* marker = VisualizationManager::CreatePlaceHolderImageForCar();
    if (marker == nullptr) marker = engine::Node::create();
    marker->setVisible(false);
    marker->setTag(tag);
    marker->setPosition(position);
    sprite->addChild(marker, z);
    return marker;
}

} // namespace

Car* Car::createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    return createCar<Car>(parent, lightEffect, carInfo);
}

// Gives back the reference taken in init. The marks are cleared before the purge so that their
// sprites no longer keep a texture in use.
Car::~Car()
{
    if (_tyreMarks != nullptr) _tyreMarks->release();
    _leftMarks.clear();
    _rightMarks.clear();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool Car::init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    if (!engine::Node::init() || parent == nullptr) return false;
    _carInfo = carInfo;

    // The picture first: without it there is no car, and nothing is added anywhere.
    _sprite = EffectSprite::create(carInfo.ImageUrl());
    if (_sprite == nullptr) return false;
    _parent = parent;
    parent->addChild(this, CarZ);

    _sprite->setEffect(lightEffect, carInfo.DisplacementMapImageUrl());
    addChild(_sprite, SpriteZ);
    const engine::Size size = _sprite->getContentSize();
    setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    _sprite->setPosition(w / 2.0f, h / 2.0f);

    // The markers are children of the sprite, so they turn and scale with the car. Their positions
    // are in unscaled picture units: for a picture 120 high the front marker sits at 100.
    _centreMarker = makeMarker(_sprite, CentreMarkerTag, Vec2(w / 2.0f, h / 2.0f), CentreMarkerZ);
    _frontMarker = makeMarker(_sprite, FrontMarkerTag, Vec2(w / 2.0f, h - h / 6.0f), MarkerZ);
    _nitroMarker = makeMarker(_sprite, NitroMarkerTag, Vec2(w / 2.0f, h + _nitroMarkerDistance), MarkerZ);
    _rearMarker = makeMarker(_sprite, RearMarkerTag, Vec2(w / 2.0f, 0.0f), MarkerZ);
    _leftTyreMarker = makeMarker(_sprite, LeftTyreMarkerTag, Vec2(10.0f, 10.0f), MarkerZ);
    _rightTyreMarker = makeMarker(_sprite, RightTyreMarkerTag, Vec2(w - 10.0f, 10.0f), MarkerZ);
    _lastLeftTyrePosition = getPositionOfLeftTyrePlaceHolder();
    _lastRightTyrePosition = getPositionOfRightTyrePlaceHolder();

    createPhysicsBoundaryForCar(carInfo);

    const engine::Size ground = parent->getContentSize();
    _tyreMarks = engine::RenderTexture::create(std::trunc(ground.width), std::trunc(ground.height));
    if (_tyreMarks != nullptr) {
        // An extra reference beside the parent's, so that the pointer stays valid until the
        // destructor even if the parent drops the canvas.
        _tyreMarks->retain();
        _tyreMarks->setPosition(ground.width / 2.0f, ground.height / 2.0f);
        parent->addChild(_tyreMarks, TyreMarksZ);
    }

    _startingRotation = getRotation();
    setScale(static_cast<float>(carInfo.Scale()));
    return true;
}

void Car::createPhysicsBoundaryForCar(const CarInfo& carInfo)
{
    const std::string& file = carInfo.PathToPhysicsFile();
    PhysicsShapeCache* shapes = PhysicsShapeCache::getInstance();
    bool shaped = false;
    if (!file.empty() && engine::FileUtils::getInstance()->fileExists(file)) {
        // A file without the named body falls back to the box below.
        shaped = shapes->addShapesWithFile(file, ObjectBodies::PhysicsFileScale) && shapes->setBodyOnSprite(carInfo.PhysicObjectName(), this);
    }
    if (!shaped) {
        engine::PhysicsBody* box =
            ObjectBodies::createInsetBox(getContentSize(), static_cast<float>(carInfo.Scale()), CarMaterial);
        if (box == nullptr) return;
        setAnchorPoint(Vec2(0.5f, 0.5f));
        setPhysicsBody(box);
    }
    ObjectBodies::makeSolid(getPhysicsBody(), BodyTag, BodyDamping);
}

void Car::setDamping(float linear, float angular)
{
    engine::PhysicsBody* body = getPhysicsBody();
    if (body == nullptr) return;
    body->setLinearDamping(linear);
    body->setAngularDamping(angular);
}

void Car::startAccelerating()
{
    // A repeated call does nothing; otherwise it would start another looping sound and lose the id
    // needed to stop the first.
    if (_isAccelerating) return;
    _isAccelerating = true;
    setDamping(_acceleratingLinearDamping, _acceleratingAngularDamping);
    onBurnOutCallback(true);
    playEngineFangingItSoundEffect(1.0f);
}

void Car::stopAccelerating()
{
    if (!_isAccelerating) return;
    _isAccelerating = false;
    setDamping(_coastingLinearDamping, _coastingAngularDamping);
    onBurnOutCallback(false);
    engine::EngineSoundPlayer* engineSounds = engine::EngineSoundPlayer::getInstance();
    engineSounds->play("engine_stop.mp3", false, 1.0f);
    engineSounds->stop(s_engineBurnSoundId);
    s_engineBurnSoundId = 0;
}

void Car::applyBreaks(bool pressed)
{
    _isBreaking = pressed;
    // In burnout mode, pressing the brake keeps the accelerating damping instead of the braking
    // one.
    if (pressed && !_burnOutMode) {
        setDamping(_brakingLinearDamping, _brakingAngularDamping);
    } else {
        setDamping(_acceleratingLinearDamping, _acceleratingAngularDamping);
    }
}

// Runs on each update. Forces gathered so far are cleared whether or not the car drifts; the small
// fixed impulse is added only while the car is accelerating and breaking at once.
void Car::applyDrift()
{
    engine::PhysicsBody* body = getPhysicsBody();
    if (body == nullptr) return;
    body->resetForces();
    if (_isAccelerating && _isBreaking) body->applyImpulse(DriftImpulse);
}

void Car::applyNitroBoost(const Vec2& direction)
{
    engine::PhysicsBody* body = getPhysicsBody();
    if (body == nullptr) return;
    // Scaling by the mass makes the change of speed the same for light and heavy cars: with mass 2
    // and direction (0, 10) the impulse is (0, 60), which adds 30.
    body->applyLocalImpulse(direction * (NitroMassFactor * body->getMass()));
}

void Car::playEngineFangingItSoundEffect(float volume)
{
    s_engineBurnSoundId = engine::EngineSoundPlayer::getInstance()->play("engine_burn.mp3", true, volume);
}

void Car::startEngine()
{
    s_engineIdleSoundId = engine::EffectsPlayer::getInstance()->play(
        "engine_idle.mp3", true, static_cast<float>(_carInfo.Pitch()), SoundManager::EffectPan, EngineIdleGain);
}

void Car::stopEngine()
{
    engine::EffectsPlayer::getInstance()->stop(s_engineIdleSoundId);
    s_engineIdleSoundId = 0;
}

void Car::update(float)
{
    raiseRotationEvent();
    drawTyreMarks();
    applyDrift();
}

// Floor keeps negative headings in turns of their own: -10 is turn -1, where truncation would give
// 0.
void Car::raiseRotationEvent()
{
    // The rotation is never wrapped, so every full turn moves it to another multiple of 360.
    const int turn = static_cast<int>(std::floor(getRotation() / 360.0f));
    if (turn == _lastTurnIndex) return;
    // Going back and forth over one boundary counts once. From 350 to 365 the index goes from 0 to
    // 1 and the callback runs; back to 355 and on to 365 again it stays silent, because the new
    // index equals the previous one. Reaching 720 gives index 2, and the callback runs again.
    if (turn != _previousTurnIndex) onCarRotatedCallback();
    _previousTurnIndex = _lastTurnIndex;
    _lastTurnIndex = turn;
}

void Car::drawTyreMarks()
{
    if (!_isAccelerating || _tyreMarks == nullptr) {
        // Following the tyres while nothing is painted makes the next marks start under the car,
        // not with a line from where the last ones ended.
        _lastLeftTyrePosition = getPositionOfLeftTyrePlaceHolder();
        _lastRightTyrePosition = getPositionOfRightTyrePlaceHolder();
        return;
    }
    // What is visited between begin and end is drawn into the canvas, which keeps it from frame to
    // frame until reset clears it.
    _tyreMarks->begin();
    drawRightTypeMarks();
    drawLeftTypeMarks();
    _tyreMarks->end();
}

void Car::drawLeftTypeMarks() { paintTyreMarks(_leftTyreMarker, _lastLeftTyrePosition, _leftMarks); }

void Car::drawRightTypeMarks() { paintTyreMarks(_rightTyreMarker, _lastRightTyrePosition, _rightMarks); }

// Fills the stretch covered since the last painted point with brush marks one unit apart, from the
// present position backwards. For a move of 5.4 units count is 5, and the marks lie 0, 1, 2, 3 and
// 4 units behind the tyre.
void Car::paintTyreMarks(const engine::Node* tyre, Vec2& lastPosition, std::vector<engine::RefPtr<engine::Sprite>>& marks)
{
    const Vec2 p = markerPositionInParent(tyre);
    const Vec2 q = lastPosition;
    const float d = p.distance(q);
    // lastPosition is left as it was, so slow movement adds up until it exceeds the spacing. The
    // return also keeps d above zero for the division below.
    if (d <= TyreMarkSpacing) return;

    marks.clear();
    const int count = static_cast<int>(d);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* brush = VisualizationManager::CreateTypeMarksImage();
        if (brush == nullptr) break;
        brush->setColor(engine::Color3B::BLACK);
        brush->setOpacity(TyreMarkOpacity);
        brush->setPosition(p + (q - p) * (static_cast<float>(i) / d));
        brush->setRotation(static_cast<float>(engine::randomInt(0, 359)));
        brush->setScale(static_cast<float>(engine::randomInt(0, 49)) / 50.0f + 0.25f);
        // The list holds a reference to each brush until this tyre is next painted, the car is
        // reset or it is destroyed.
        marks.emplace_back(brush);
        brush->visit();
    }
    lastPosition = p;
}

void Car::reset()
{
    setVisible(true);
    turnOffHeadLights();
    turnOffShield();
    // Virtual, so that a derived car's own sounds and schedules end here too.
    stopEngine();
    if (_isAccelerating) {
        // An attempt must not inherit the last one's acceleration: its looping sound, its
        // smoke and the burnout scoring all end with it.
        _isAccelerating = false;
        // Done here rather than through stopAccelerating, which would also play the engine stop
        // sound.
        engine::EngineSoundPlayer::getInstance()->stop(s_engineBurnSoundId);
        s_engineBurnSoundId = 0;
        onBurnOutCallback(false);
    }
    _isBreaking = false;
    _burnOutMode = false;
    if (engine::PhysicsBody* body = getPhysicsBody()) {
        body->setVelocity(Vec2(0.0f, 0.0f));
        body->setAngularVelocity(0.0f);
        body->resetForces();
    }
    _lastTurnIndex = 0;
    _previousTurnIndex = 0;
    _lastLeftTyrePosition = getPositionOfLeftTyrePlaceHolder();
    _lastRightTyrePosition = getPositionOfRightTyrePlaceHolder();
    if (_tyreMarks != nullptr) _tyreMarks->clear(0.0f, 0.0f, 0.0f, 0.0f);
    _leftMarks.clear();
    _rightMarks.clear();
    setRotation(_startingRotation);
}

void Car::setMassOfCar(float mass) { _carInfo.SetMass(mass); }

// Becomes the heading that reset returns to, replacing the one read in init.
void Car::setDirectionCarFacesWhenStarting(float angle)
{
    _startingRotation = angle;
    setRotation(angle);
}

void Car::turnOnHeadLights()
{
    if (_headLight != nullptr || _sprite == nullptr) return;
    _headLight = createGlow(engine::Color3B::YELLOW, 100, HeadLightTag);
    if (_headLight == nullptr) return;
    const engine::Size size = _sprite->getContentSize();
    // The glow is centred half a picture height beyond the front edge: y is 150 for a picture 100
    // high.
    _headLight->setPosition(size.width / 2.0f, 1.5f * size.height);
    _headLight->setRotation(_sprite->getRotation());
    _sprite->addChild(_headLight, HeadLightZ);
    _headLight->runAction(engine::ScaleTo::create(0.1f, 3.0f, 6.0f));
}

void Car::turnOffHeadLights()
{
    if (_sprite != nullptr) _sprite->removeChildByTag(HeadLightTag);
    // turnOnHeadLights makes a new glow only when this pointer is null.
    _headLight = nullptr;
}

void Car::turnOnShield()
{
    if (_shield != nullptr || _sprite == nullptr) return;
    _shield = engine::Sprite::create("shield.png");
    if (_shield == nullptr) return;
    const engine::Size size = _sprite->getContentSize();
    VisualizationManager::SetScaleForNode(_shield, size, false);
    _shield->setTag(ShieldTag);
    _shield->setColor(engine::Color3B::BLUE);
    _shield->setPosition(size.width / 2.0f, size.height / 2.0f);
    _shield->setAnchorPoint(Vec2(0.5f, 0.5f));
    _shield->setRotation(_sprite->getRotation());
    _shield->setOpacity(200);
    // Additive blending, so the shield brightens the car beneath it instead of covering it.
    _shield->setBlendFunc(engine::BlendFunc::ONE_ONE);
    _sprite->addChild(_shield, ShieldZ);
    _shield->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f), engine::ScaleTo::create(0.5f, 1.0f))));
}

void Car::turnOffShield()
{
    if (_sprite != nullptr) _sprite->removeChildByTag(ShieldTag);
    _shield = nullptr;
}

void Car::onBurnOutCallback(bool accelerating)
{
    if (_acceleratingCallback) _acceleratingCallback(accelerating);
}

void Car::onCarRotatedCallback()
{
    if (_rotatedCallback) _rotatedCallback();
}

float Car::getWidth() const { return getContentSize().width * getScaleX(); }

float Car::getHeight() const { return getContentSize().height * getScaleY(); }

// A marker's position is in the sprite's space, so it goes to world space and then into the
// parent's, where the car and the tyre canvas lie. Without a marker or sprite the car's own
// position is used.
Vec2 Car::markerPositionInParent(const engine::Node* marker) const
{
    if (marker == nullptr || _sprite == nullptr) return getPosition();
    const Vec2 world = _sprite->convertToWorldSpace(marker->getPosition());
    return _parent != nullptr ? _parent->convertToNodeSpace(world) : world;
}

Vec2 Car::getPositionOfCarCenter() const { return markerPositionInParent(_centreMarker); }
Vec2 Car::getPositionOfFrontlaceHolder() const { return markerPositionInParent(_frontMarker); }
Vec2 Car::getPositionOfNitroPlaceHolder() const { return markerPositionInParent(_nitroMarker); }
Vec2 Car::getPositionOfPlaceHolder() const { return markerPositionInParent(_rearMarker); }
Vec2 Car::getPositionOfLeftTyrePlaceHolder() const { return markerPositionInParent(_leftTyreMarker); }
Vec2 Car::getPositionOfRightTyrePlaceHolder() const { return markerPositionInParent(_rightTyreMarker); }

} // namespace QuindleStudios::Vellum2d::Client::Model
