#pragma once

#include "data/Model/CarInfo.h"

#include "engine/audio/AudioTypes.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <vector>

namespace engine {
class RenderTexture;
} // namespace engine
class EffectSprite;
class LightEffect;

namespace QuindleStudios::Vellum2d::Client::Model {

// The player's car on a level: the lit car picture with six invisible markers, a rigid body,
// head lights, a shield, engine sounds and the tyre marks it paints on the ground. The level
// layer pulls it with a pin joint; the car itself switches its damping between accelerating,
// coasting and braking, applies the drift and nitro impulses, paints tyre marks while
// accelerating and reports full turns (donuts) and acceleration changes through callbacks.
//
// The picture points up (its front at high y). Marker positions are given in the space of the
// node the car was added to (the level's background).
class Car : public engine::Node {
public:
    // Tags of the markers (children of the car picture) and of the lights on it.
    static constexpr int CentreMarkerTag = 998;
    static constexpr int FrontMarkerTag = 999;
    static constexpr int RearMarkerTag = 1000;
    static constexpr int LeftTyreMarkerTag = 1001;
    static constexpr int RightTyreMarkerTag = 1002;
    static constexpr int NitroMarkerTag = 1003;
    static constexpr int HeadLightTag = 2;
    static constexpr int ShieldTag = 3;
    static constexpr int BodyTag = 128;
    static constexpr int NitroMarkerDistance = 250;

    // Creates the car, adds it to the parent at z 3 and schedules its per-frame update; null
    // (nothing added) when its picture cannot be loaded.
    static Car* createAndAddToParent(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo);

    using engine::Node::init;
    virtual bool init(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo);
    virtual void startEngine();
    virtual void stopEngine();
    void update(float dt) override;
    ~Car() override;

    // Back to the start of an attempt: lights, shield and engine off, acceleration ended (its
    // sound stopped and the callback told), marks wiped, starting heading restored.
    void reset();

    void startAccelerating();
    void stopAccelerating();
    void applyBreaks(bool pressed);
    void applyDrift();
    // An impulse along the direction, given in the car's own frame, scaled by 3 x the mass.
    void applyNitroBoost(const engine::Vec2& direction);

    bool isAccelerating() const { return _isAccelerating; }
    bool isBreaking() const { return _isBreaking; }
    bool isCarIsInBurnOutMode() const { return _burnOutMode; }
    // While on, the brake leaves the damping as when accelerating.
    void setBurnOutMode(bool on) { _burnOutMode = on; }

    // The record's Mass, which scales the force the level pulls the car with.
    void setMassOfCar(float mass);
    void setDirectionCarFacesWhenStarting(float angle);
    float getStartingRotation() const { return _startingRotation; }

    void turnOnHeadLights();
    void turnOffHeadLights();
    void turnOnShield();
    void turnOffShield();
    bool areHeadLightsOn() const { return _headLight != nullptr; }
    bool isShieldOn() const { return _shield != nullptr; }

    void setAcceleratingCallback(const std::function<void(bool)>& callback) { _acceleratingCallback = callback; }
    void onBurnOutCallback(bool accelerating);
    void setCarRotatedCallback(const std::function<void()>& callback) { _rotatedCallback = callback; }
    void onCarRotatedCallback();

    CarInfo& getCarInfo() { return _carInfo; }
    const CarInfo& getCarInfo() const { return _carInfo; }
    EffectSprite* getSprite() const { return _sprite; }
    // Content size times the node's scale.
    float getWidth() const;
    float getHeight() const;

    engine::Vec2 getPositionOfCarCenter() const;
    engine::Vec2 getPositionOfFrontlaceHolder() const;
    engine::Vec2 getPositionOfNitroPlaceHolder() const;
    engine::Vec2 getPositionOfPlaceHolder() const; // the rear
    engine::Vec2 getPositionOfLeftTyrePlaceHolder() const;
    engine::Vec2 getPositionOfRightTyrePlaceHolder() const;

    // Steps of the algorithms above, open for the emergency cars and tests.
    void createPhysicsBoundaryForCar(const CarInfo& carInfo);
    void raiseRotationEvent();
    void drawTyreMarks();
    void drawLeftTypeMarks();
    void drawRightTypeMarks();
    void playEngineFangingItSoundEffect(float volume);

    engine::RenderTexture* getTyreMarksTexture() const { return _tyreMarks; }
    // The brushes of the last painting step of each tyre.
    const std::vector<engine::RefPtr<engine::Sprite>>& getLeftMarks() const { return _leftMarks; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getRightMarks() const { return _rightMarks; }

    // The program-wide ids of the running idle and burn sounds (0 when none).
    static engine::SoundId engineIdleSoundId() { return s_engineIdleSoundId; }
    static engine::SoundId engineBurnSoundId() { return s_engineBurnSoundId; }

protected:
    Car() = default;

    // Two-phase creation for the car classes.
    template <class T>
    static T* createCar(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo);

    engine::Vec2 markerPositionInParent(const engine::Node* marker) const;
    void paintTyreMarks(const engine::Node* tyre, engine::Vec2& lastPosition, std::vector<engine::RefPtr<engine::Sprite>>& marks);
    void setDamping(float linear, float angular);

    int _acceleratingLinearDamping = 2;
    int _acceleratingAngularDamping = 2;
    int _coastingLinearDamping = 3;
    int _coastingAngularDamping = 3;
    int _brakingLinearDamping = 4;
    int _brakingAngularDamping = 3;
    int _nitroMarkerDistance = NitroMarkerDistance;
    std::function<void()> _rotatedCallback;
    std::function<void(bool)> _acceleratingCallback;
    CarInfo _carInfo;
    EffectSprite* _sprite = nullptr;
    engine::Node* _parent = nullptr; // the node the car was added to
    bool _isAccelerating = false;
    bool _isBreaking = false;
    engine::Node* _nitroMarker = nullptr;
    engine::Node* _frontMarker = nullptr;
    engine::Node* _rearMarker = nullptr;
    engine::Node* _centreMarker = nullptr;
    engine::Node* _leftTyreMarker = nullptr;
    engine::Node* _rightTyreMarker = nullptr;
    engine::Sprite* _headLight = nullptr;
    engine::Sprite* _shield = nullptr;
    float _startingRotation = 0.0f;
    int _lastTurnIndex = 0;
    int _previousTurnIndex = 0;
    bool _burnOutMode = false;
    engine::RenderTexture* _tyreMarks = nullptr; // retained
    std::vector<engine::RefPtr<engine::Sprite>> _leftMarks;
    std::vector<engine::RefPtr<engine::Sprite>> _rightMarks;
    engine::Vec2 _lastLeftTyrePosition;
    engine::Vec2 _lastRightTyrePosition;

    static engine::SoundId s_engineIdleSoundId;
    static engine::SoundId s_engineBurnSoundId;
};

template <class T>
T* Car::createCar(engine::Node* parent, LightEffect* lightEffect, const CarInfo& carInfo)
{
    T* car = engine::createProtected<T>([&](T& made) { return made.init(parent, lightEffect, carInfo); });
    if (car != nullptr) car->scheduleUpdate();
    return car;
}

} // namespace QuindleStudios::Vellum2d::Client::Model
