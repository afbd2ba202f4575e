#pragma once

#include "data/Model/CarInfo.h"
#include "data/Model/GameType.h"
#include "data/Model/Level.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class PhysicsWorld;
}

class LevelLayer;

// Turns a Level row into the level layer that plays it: the row's Code is matched, ignoring
// the case of ASCII letters, against the LevelCode of the game's 21 level classes in a fixed
// order, and the first match builds the layer (black, of the given size).
//
// The level classes live above the driving core, so they make themselves known here: each
// class adds ONE line, `LevelLayerFactory::registerLevelClass<CarPark1LevelLayer>();`, to
// `registerLevelClasses()` (levels/LevelClasses.cpp), which the game's start-up (app/start/GameStartUp) runs
// before the first scene. A code whose class is not registered (or that no class has) builds nothing:
// `create` returns null and `hasLevelClass` tells the caller so beforehand.
//
// A singleton kept for the whole run (never autoreleased); main thread only.
class LevelLayerFactory : public engine::Ref {
public:
    using GameType = QuindleStudios::Vellum2d::Client::Model::GameType;
    using Level = QuindleStudios::Vellum2d::Client::Model::Level;
    using CarInfo = QuindleStudios::Vellum2d::Client::Model::CarInfo;
    // A level class's static create: physics world, colour, size, game type, level, car.
    using Creator = std::function<LevelLayer*(engine::PhysicsWorld*, const engine::Color4B&, const engine::Size&,
                                              const GameType&, const Level&, const CarInfo&)>;

    static constexpr std::size_t NumberOfLevelClasses = 21;

    static LevelLayerFactory* getInstance();

    // The level codes in the order they are tried.
    static const std::array<const char*, NumberOfLevelClasses>& levelCodes();

    // Makes `creator` build the levels of `levelCode` (one of levelCodes(), any case),
    // replacing any class registered for it before. False, and nothing changes, for a code
    // that is not one of the game's levels or an empty creator.
    bool setLevelClass(const std::string& levelCode, Creator creator);
    // Forgets the class of `levelCode` (its levels build nothing again).
    void removeLevelClass(const std::string& levelCode);

    // The one line a level class adds to registerLevelClasses().
    template <class T>
    static bool registerLevelClass()
    {
        return getInstance()->setLevelClass(T::LevelCode,
            [](engine::PhysicsWorld* world, const engine::Color4B& color, const engine::Size& size,
               const GameType& type, const Level& level, const CarInfo& car) -> LevelLayer* {
                return T::create(world, color, size, type, level, car);
            });
    }

    // True when `levelCode` matches a level whose class is registered.
    bool hasLevelClass(const std::string& levelCode) const;

    // The level layer of the level's class, built black with a copy of the size; null when
    // the code matches no registered class or the class's init fails.
    LevelLayer* create(engine::PhysicsWorld* world, const engine::Size& size, const GameType& gameType,
                       const Level& level, const CarInfo& carInfo) const;

protected:
    LevelLayerFactory() = default;
    bool init() { return true; }

private:
    // The index in levelCodes() of the first code equal to `levelCode` ignoring case, or
    // NumberOfLevelClasses.
    static std::size_t indexOf(const std::string& levelCode);

    std::array<Creator, NumberOfLevelClasses> creators;
};
