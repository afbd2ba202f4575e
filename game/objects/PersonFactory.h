#pragma once

#include "data/Model/GameType.h"
#include "game/records/PersonType.h"

#include "engine/base/Ref.h"

#include <string>

class Person;

// Makes the people of a level from a PersonType; keeps nothing.
class PersonFactory : public engine::Ref {
public:
    static constexpr float PersonScale = 0.6f;

    static PersonFactory* getInstance();
    PersonFactory() = default;
    bool init() { return true; }

    // A person scaled 0.6, centred on its anchor, named as asked and placed at (-100, -100),
    // off every level until the caller places it. Null for a type outside 0 to 7.
    Person* create(const PersonType& type, const QuindleStudios::Vellum2d::Client::Model::GameType& gameType,
        const std::string& name);

    // The sheet frame a person of the type is made with (random where the type has several);
    // empty for an unknown type.
    static std::string frameNameFor(const PersonType& type, const QuindleStudios::Vellum2d::Client::Model::GameType& gameType);
};
