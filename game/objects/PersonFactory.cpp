/*
 * Picks a sheet frame for a PersonType and builds the matching figure from it. The frame is chosen
 * first, and an empty name ends the creation with null. The figure is then scaled, named and
 * parked off the level.
 */
#include "game/objects/PersonFactory.h"

#include "game/look/VisualizationManager.h"
#include "game/objects/Person.h"

#include "engine/base/Random.h"

#include <cstdio>

using QuindleStudios::Vellum2d::Client::Model::GameType;

namespace {

// The format must hold exactly one %d. A result longer than 99 characters would be cut to fit the
// buffer.
std::string numberedFrame(const char* format, int highest)
{
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, format, engine::randomInt(1, highest));
    return buffer;
}

} // namespace

PersonFactory* PersonFactory::getInstance()
{
    static PersonFactory* instance = new PersonFactory();
    return instance;
}

std::string PersonFactory::frameNameFor(const PersonType& type, const GameType& gameType)
{
    // There is no default case: a value outside the enum leaves the switch and gives the empty
    // name that create turns into null.
    switch (type) {
    case PersonType::Pedestrian:
        return VisualizationManager::GetDefaultPersonImageNameFromSpriteSheetForGameType(gameType, true);
    case PersonType::SecurityGuard:
        return "security-guard-1.png";
    case PersonType::PoliceOfficer:
        return numberedFrame("police-%d.png", 1);
    case PersonType::Paramedic:
    case PersonType::Medic:
        return VisualizationManager::GetParamedicImageNameFromSpriteSheetForGameType(true);
    case PersonType::Cheerleader:
        return numberedFrame("cheerleader-%d.png", 2);
    case PersonType::Mascot:
        return numberedFrame("mascot-%d.png", 1);
    case PersonType::Doctor:
        return numberedFrame("doctor-%d.png", 1);
    }
    return std::string();
}

Person* PersonFactory::create(const PersonType& type, const GameType& gameType, const std::string& name)
{
    const std::string frame = frameNameFor(type, gameType);
    if (frame.empty()) return nullptr;
    // Guards need their own class because it overrides the walk and the physics body; the other
    // types share Person. Either may return null, so the result is checked before use.
    Person* person = type == PersonType::SecurityGuard ? SecurityGuard::create(frame) : Person::create(frame);
    if (person == nullptr) return nullptr;
    person->setScale(PersonScale);
    person->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    person->setName(name);
    person->setPosition(-100.0f, -100.0f);
    return person;
}
