/*
 * Carries the values of one car: its identity, images, sounds, driving figures, physics object and
 * unlocked flag. An object starts either from the defaults and the setters or from the long
 * constructor, which fills every field at once. Values are stored exactly as given, with no checks
 * and no field worked out from another. The object has no locking, so sharing one between threads
 * while a setter runs needs outside synchronisation.
 */
#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One car the player can drive (table Car). A plain value; Id 0 means no row.
class CarInfo {
public:
    CarInfo() = default;
    // Arguments are matched by position, and the six doubles from mass to gain are easy to mix up
    // without a compile error. The last two can be swapped as well, since bool and double convert
    // to each other: passing true, 0.5 in a parenthesised call stores scale 1 and unlocked true.
    CarInfo(const int& id,
        const std::string& code,
        const std::string& imageUrl,
        const std::string& displacementMapImageUrl,
        const std::string& make,
        const std::string& model,
        const std::string& engineSound,
        const std::string& burnOutSound,
        const double& mass,
        const double& speed,
        const double& weight,
        const double& power,
        const double& pitch,
        const double& gain,
        const std::string& pathToPhysicsFile,
        const std::string& physicObjectName,
        const double& scale,
        const bool& unlocked)
        : _id(id)
        , _code(code)
        , _imageUrl(imageUrl)
        , _displacementMapImageUrl(displacementMapImageUrl)
        , _make(make)
        , _model(model)
        , _engineSound(engineSound)
        , _burnOutSound(burnOutSound)
        , _mass(mass)
        , _speed(speed)
        , _weight(weight)
        , _power(power)
        , _pitch(pitch)
        , _gain(gain)
        , _pathToPhysicsFile(pathToPhysicsFile)
        , _physicObjectName(physicObjectName)
        , _scale(scale)
        , _unlocked(unlocked)
    {
    }
    CarInfo(const CarInfo&) = default;
    // The source's strings are left in an unspecified state while its numbers and unlocked flag
    // stay, so assign to it again before reading it.
    CarInfo(CarInfo&&) = default;
    CarInfo& operator=(const CarInfo&) = default;
    CarInfo& operator=(CarInfo&&) = default;
    ~CarInfo() = default;

    int Id() const { return _id; }
    // This and the other string getters return a reference to the field itself: a later setter
    // call changes what the caller sees, and destroying the car leaves the reference dangling.
    const std::string& Code() const { return _code; }
    const std::string& ImageUrl() const { return _imageUrl; }
    const std::string& DisplacementMapImageUrl() const { return _displacementMapImageUrl; }
    const std::string& Make() const { return _make; }
    const std::string& Model() const { return _model; }
    const std::string& EngineSound() const { return _engineSound; }
    const std::string& BurnOutSound() const { return _burnOutSound; }
    double Mass() const { return _mass; }
    double Speed() const { return _speed; }
    // Independent of Mass(): setting one leaves the other as it was, so a caller that changes both
    // must call both setters.
    double Weight() const { return _weight; }
    double Power() const { return _power; }
    double Pitch() const { return _pitch; }
    double Gain() const { return _gain; }
    const std::string& PathToPhysicsFile() const { return _pathToPhysicsFile; }
    const std::string& PhysicObjectName() const { return _physicObjectName; }
    double Scale() const { return _scale; }
    bool Unlocked() const { return _unlocked; }

    void SetId(int value) { _id = value; }
    void SetCode(const std::string& value) { _code = value; }
    void SetImageUrl(const std::string& value) { _imageUrl = value; }
    void SetDisplacementMapImageUrl(const std::string& value) { _displacementMapImageUrl = value; }
    void SetMake(const std::string& value) { _make = value; }
    void SetModel(const std::string& value) { _model = value; }
    void SetEngineSound(const std::string& value) { _engineSound = value; }
    void SetBurnOutSound(const std::string& value) { _burnOutSound = value; }
    void SetMass(double value) { _mass = value; }
    void SetSpeed(double value) { _speed = value; }
    void SetWeight(double value) { _weight = value; }
    void SetPower(double value) { _power = value; }
    void SetPitch(double value) { _pitch = value; }
    void SetGain(double value) { _gain = value; }
    void SetPathToPhysicsFile(const std::string& value) { _pathToPhysicsFile = value; }
    void SetPhysicObjectName(const std::string& value) { _physicObjectName = value; }
    void SetScale(double value) { _scale = value; }
    void SetUnlocked(bool value) { _unlocked = value; }

private:
    int _id = 0;
    std::string _code;
    std::string _imageUrl;
    std::string _displacementMapImageUrl;
    std::string _make;
    std::string _model;
    std::string _engineSound;
    std::string _burnOutSound;
    double _mass = 0;
    double _speed = 0;
    double _weight = 0;
    double _power = 0;
    double _pitch = 0;
    double _gain = 0;
    std::string _pathToPhysicsFile;
    std::string _physicObjectName;
    // Stays 0, not 1, on a default-built car, so code that multiplies by it gets 0 until SetScale
    // is called.
    double _scale = 0;
    bool _unlocked = false;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
