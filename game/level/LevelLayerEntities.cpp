// What the missions' set-ups place on the level and set moving: people, power-ups and the
// nitro and shield they give, parked cars, check points with the arrow that points to the
// next one, and the lap count. Everything lives on the background, in its coordinates.
#include "game/level/LevelLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/look/SoundManager.h"
#include "game/objects/Car.h"
#include "game/objects/CarFactory.h"
#include "game/objects/ParticleManager.h"
#include "game/objects/Person.h"
#include "game/objects/PersonFactory.h"
#include "game/overlays/CheckPointLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {

// People, power-ups and parked cars share this layer, above the check points at 0 and below the
// shield's label and the arrow.
constexpr int EntityZOrder = 2;
constexpr int ShieldLabelZOrder = 3;
constexpr int ArrowZOrder = 4;
constexpr int ShieldSecondsPerPowerUp = 5;
// Starting and stopping the countdown must use the same key, or the timer would run on after the
// shield has gone.
constexpr const char* ShieldKey = "carshield";
constexpr float ArrowDistanceFromCar = 100.0f;
constexpr float RandomPowerUpMargin = 10.0f;

// pi as 22/7, as the turning of people and the arrow has always been measured.
constexpr float DegreesPerRadianApprox = 180.0f * 7.0f / 22.0f;

// Null marks a type that has no picture, and such a power-up is not placed at all.
const char* powerUpPicture(PowerUpType type)
{
    switch (type) {
    case PowerUpType::Tyre: return "powerups/tyre.png";
    case PowerUpType::Donut: return "icons/donuts.png";
    case PowerUpType::Nitro: return "powerups/flame.png";
    case PowerUpType::Shield: return "powerups/shield.png";
    default: return nullptr;
    }
}

// The part of [from, to) that lies inside a vector of that size.
struct IndexRange {
    int first;
    int end;
};

// With five entries, -2 to 8 becomes 0 to 5. A range past the end, such as 7 to 9, becomes 7 to 5,
// which the loops treat as empty.
IndexRange clampRange(int from, int to, std::size_t size)
{
    const int count = static_cast<int>(size);
    return IndexRange{std::max(from, 0), std::min(to, count)};
}

// Whole or fractional, x between r's x origin and its width field, y between its y origin
// and its height field: the size fields are upper bounds, not extents.
Vec2 randomPointBoundedBy(const Rect& r)
{
    // An origin of (10, 10) with size fields (790, 590) gives x from 10 to 790 and y from 10 to
    // 590.
    return Vec2(randomFloat(r.origin.x, r.size.width), randomFloat(r.origin.y, r.size.height));
}

// People [from, to) of the list, as far as it reaches, each at the place of its number k in
// the range (counted from `from`), turned and stopped.
template <class PlaceOfNumber>
void placeRangeInALine(std::vector<Person*>& people, int from, int to, float rotation, PlaceOfNumber placeOf)
{
    const IndexRange range = clampRange(from, to, people.size());
    for (int i = range.first; i < range.end; ++i) {
        Person* person = people[static_cast<std::size_t>(i)];
        // Old actions are stopped before placing, or a walk still running would carry the person
        // off from the new spot.
        person->stopAllActions();
        // The number is counted from the requested start, not the clamped one. With a start of -2,
        // the first person in the list gets number 2 and the places 0 and 1 stay empty.
        person->setPosition(placeOf(static_cast<float>(i - from)));
        person->setRotation(rotation);
    }
}

// Growing by a factor and then reversing it returns to the starting scale, so repeating does not
// drift. A duration of 0.3 and a factor of 2 double the size and bring it back in 0.6 seconds.
ActionInterval* pulse(float duration, float factor)
{
    auto* up = ScaleBy::create(duration, factor);
    return Sequence::create(up, up->reverse());
}

} // namespace

// --- People ---------------------------------------------------------------------------------

void LevelLayer::addSinglePerson(const PersonType& type, const std::string& name)
{
    Person* person = PersonFactory::getInstance()->create(type, gameType, name);
    if (person == nullptr || background == nullptr) {
        return;
    }
    people.emplace(nextPersonId, person);
    background->addChild(person, EntityZOrder);
    // The number moves on after a person has been added, so a failed creation does not use one up.
    nextPersonId += 1;
}

// The vector is a snapshot of pointers: people added or removed later do not change it. The range
// methods count places in this vector, not the ids of the map.
std::vector<Person*> LevelLayer::getPersonMapAsVector() const
{
    std::vector<Person*> result;
    result.reserve(people.size());
    for (const auto& entry : people) {
        result.push_back(entry.second);
    }
    return result;
}

// An index outside the vector gives null, which lets callers skip missing people instead of
// reading past the end.
Person* LevelLayer::personAt(const std::vector<Person*>& people, int index)
{
    if (index < 0 || index >= static_cast<int>(people.size())) {
        return nullptr;
    }
    return people[static_cast<std::size_t>(index)];
}

// The end of the range is left out. With from 3, x0 100 and spacing 50, the person at index 5 has
// number 2 and stands at x 200.
void LevelLayer::positionRangeOfPeopleHorizonally(std::vector<Person*>& people, int from, int to, float spacing,
                                                  float rotation, float x0, float y)
{
    placeRangeInALine(people, from, to, rotation, [=](float k) { return Vec2(x0 + k * spacing, y); });
}

void LevelLayer::positionRangeOfPeopleVertically(std::vector<Person*>& people, int from, int to, float spacing,
                                                 float rotation, float x, float y0)
{
    placeRangeInALine(people, from, to, rotation, [=](float k) { return Vec2(x, y0 + k * spacing); });
}

void LevelLayer::positionRangeOfPeopleInABlock(std::vector<Person*>& people, int from, int to, int perRow,
                                               float rowGap, float spacing, float rotation, float x0, float y0)
{
    // A row length of zero would be a division by zero below, and an empty range has nobody to
    // place.
    if (perRow <= 0 || to <= from) {
        return;
    }
    // Whole rows only: the people past the last full row stay where they are.
    const int rows = (to - from) / perRow;
    // Ten people with four to a row make two rows: the first eight are placed and the last two are
    // not touched. Each row passes its own start, so the numbering begins again at x0, one rowGap
    // further along y.
    for (int row = 0; row < rows; ++row) {
        const int start = from + row * perRow;
        positionRangeOfPeopleHorizonally(people, start, start + perRow, spacing, rotation, x0,
                                         y0 + static_cast<float>(row) * rowGap);
    }
}

// The turn is a whole number of degrees from -360 to 360, drawn anew for each person, and two
// people may land on the same spot.
void LevelLayer::positionRangeOfPeopleRandomly(std::vector<Person*>& people, int from, int to, const Rect& r)
{
    const IndexRange range = clampRange(from, to, people.size());
    for (int i = range.first; i < range.end; ++i) {
        Person* person = people[static_cast<std::size_t>(i)];
        person->setPosition(randomPointBoundedBy(r));
        person->stopAllActions();
        person->setRotation(static_cast<float>(randomInt(-360, 360)));
    }
}

void LevelLayer::movePeopleBackAndForthFromPositions(std::vector<Person*>& people, int first, int last,
                                                     const Vec2& from, const Vec2& to, float duration,
                                                     float rotationTo, float rotationBack, int offsetMin,
                                                     int offsetMax)
{
    // Positions here count from 1 and include the last one, unlike the other range methods. First
    // 1 and last 3 mean the indexes 0, 1 and 2; places outside the list are skipped.
    for (int position = first; position <= last; ++position) {
        Person* person = personAt(people, position - 1);
        if (person == nullptr) {
            continue;
        }
        // One offset shifts both ends of the path, so people walk side by side on lines of equal
        // length and direction.
        const Vec2 offset(static_cast<float>(randomInt(offsetMin, offsetMax)),
                          static_cast<float>(randomInt(offsetMin, offsetMax)));
        person->playWalkingAnimation();
        // The delay staggers the walkers: position 3 waits 1.2 seconds. It is part of the repeated
        // sequence, so the wait returns in each round.
        playMoveToAndBackAnimation(person, static_cast<float>(position) * 0.4f, duration, from - offset, to - offset,
                                   rotationTo, rotationBack, true);
    }
}

void LevelLayer::playMoveToAndBackAnimation(Node* node, float delay, float duration, const Vec2& from,
                                            const Vec2& to, float rotationTo, float rotationBack, bool repeat)
{
    if (node == nullptr) {
        return;
    }
    node->stopAllActions();
    // The walk ends where it starts, so a repeated round begins without a jump. With a delay of
    // 1.2 and a duration of 5, a round takes 12.2 seconds, including the two half-second turns.
    node->setPosition(from);
    auto* walk = Sequence::create(Delay::create(delay), RotateTo::create(0.5f, rotationTo),
                                  MoveTo::create(duration, to), RotateTo::create(0.5f, rotationBack),
                                  MoveTo::create(duration, from));
    if (repeat) {
        node->runAction(RepeatForever::create(walk));
    } else {
        node->runAction(walk);
    }
}

void LevelLayer::makeRangeOfPeopleMoveTowardsCar(std::vector<Person*>& people, int from, int to)
{
    const IndexRange range = clampRange(from, to, people.size());
    for (int i = range.first; i < range.end; ++i) {
        Person* person = people[static_cast<std::size_t>(i)];
        person->playWalkingAnimation();
        animatePersonMovingToCar(person);
    }
}

void LevelLayer::makeAllPeopleLookAtCar(std::vector<Person*>& people)
{
    for (Person* person : people) {
        animatePersonLookingAtCar(person);
    }
}

// The chase is a chain of short steps, each aimed afresh at where the car is now and queueing the
// next when it ends. It goes on until the person's actions are stopped or a step finds no car.
void LevelLayer::animatePersonMovingToCar(Person* person)
{
    if (person == nullptr || car == nullptr) {
        return;
    }
    const float angle = calculateAngleBetweenTwoNodes(car, person);
    // Normalizing makes the step's length depend on chaseSpeed and not on the distance. With the
    // car 30 right and 40 up and a speed of 10, the step is (6, 8).
    const Vec2 step = (car->getPosition() - person->getPosition()).getNormalized() * chaseSpeed;
    // One speed for every chaser: each step of any of them makes them all faster.
    chaseSpeed += chaseSpeedIncrement;
    // The turn and the move run together, so the next step starts after the longer of the two, 0.3
    // seconds.
    person->runAction(Sequence::create(Spawn::create(RotateTo::create(0.2f, angle), MoveBy::create(0.3f, step)),
                                       Call::create([this, person]() { animatePersonMovingToCar(person); })));
}

// Works as a chain like the chase, but turns the person without moving them and aims again after
// 0.2 seconds.
void LevelLayer::animatePersonLookingAtCar(Person* person)
{
    if (person == nullptr || car == nullptr) {
        return;
    }
    person->runAction(Sequence::create(RotateTo::create(0.2f, calculateAngleBetweenTwoNodes(car, person)),
                                       Call::create([this, person]() { animatePersonLookingAtCar(person); })));
}

void LevelLayer::startAnimatingThingsOnLevel()
{
    // In the other game types this call changes nothing.
    if (gameType != GameType::Survival) {
        return;
    }
    for (auto& entry : people) {
        entry.second->playWalkingAnimation();
        animatePersonMovingToCar(entry.second);
    }
}

void LevelLayer::removeAllPeopleFromLevel()
{
    for (auto& entry : people) {
        entry.second->removeFromParent();
    }
    // The map is emptied after the sprites have left the level, since its pointers are needed to
    // remove them. Numbering then starts at 0 again for the next set-up.
    people.clear();
    nextPersonId = 0;
}

void LevelLayer::removeAllPowerUpsFromLevel()
{
    for (auto& entry : powerUps) {
        if (entry.second.node != nullptr) {
            entry.second.node->removeFromParent();
        }
    }
    powerUps.clear();
    nextPowerUpId = 0;
}

// Nobody is brought back here: the level is emptied of people and power-ups, and the effects and
// the hit count are reset. Parked cars and check points stay.
void LevelLayer::resetPeopleWhoHaveBeenRemovedFromLevel()
{
    removeAllPeopleFromLevel();
    removeAllPowerUpsFromLevel();
    particleManager->reset();
    peopleHit = 0;
}

// Gives the direction from b to a in degrees, clockwise from straight up. The order of the
// arguments matters: swapping them turns the result round.
float LevelLayer::calculateAngleBetweenTwoNodes(Node* a, Node* b)
{
    if (a == nullptr || b == nullptr) {
        return 0.0f;
    }
    const float dx = a->getPositionX() - b->getPositionX();
    const float dy = a->getPositionY() - b->getPositionY();
    // A shared x would mean a division by zero, and a shared y is answered with 0 as well. The
    // arrow's update looks for this 0 and chooses a side itself.
    if (dx == 0.0f || dy == 0.0f) {
        return 0.0f;
    }
    const float t = std::atan(dy / dx) * DegreesPerRadianApprox;
    float base = 90.0f;
    // The arc tangent cannot tell opposite directions apart, so the signs choose the base. With a
    // up and right of b by equal amounts the result is about 90 - 45 = 45; up and left it is about
    // -90 + 45 = -45; down and left about 270 - 45 = 225.
    if (dx < 0.0f) {
        base = dy > 0.0f ? -90.0f : 270.0f;
    }
    return base - t;
}

// --- Power-ups ------------------------------------------------------------------------------

void LevelLayer::addPowerUpToLevelAndAnimate(const PowerUpType& type, const Vec2& position)
{
    const char* picture = powerUpPicture(type);
    if (picture == nullptr || background == nullptr) {
        return;
    }
    Sprite* sprite = Sprite::create(picture);
    if (sprite == nullptr) {
        return;
    }
    // One id serves as the map key, the entry's id and the sprite's name, so the entry can be
    // found from the sprite. A type without a picture or a failed sprite returns before using a
    // number.
    const int id = nextPowerUpId;
    nextPowerUpId += 1;
    sprite->setPosition(position);

    PhysicsBody* body = PhysicsBody::createBox(sprite->getContentSize());
    if (body != nullptr) {
        // Damping lets a power-up that has been pushed slow down and come to rest.
        body->setLinearDamping(2.0f);
        body->setAngularDamping(2.0f);
        // The same value is the tag, the category and both masks, so another body's category and
        // masks have to match it for the two to collide or be reported.
        body->setTag(powerUpTag);
        body->setContactTestBitmask(powerUpTag);
        body->setCollisionBitmask(powerUpTag);
        body->setCategoryBitmask(powerUpTag);
        sprite->setPhysicsBody(body);
    }
    sprite->setTag(powerUpTag);
    sprite->setName(std::to_string(id));
    // The scales are absolute, so the sprite swings between 0.6 and full size every two seconds
    // without drifting.
    sprite->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1.0f, 0.6f), ScaleTo::create(1.0f, 1.0f))));

    powerUps.emplace(id, PowerUpTypeInfo{id, type, sprite});
    background->addChild(sprite, EntityZOrder);
}

// A count of zero or less adds nothing. The size fields of r are upper bounds, as in
// randomPointBoundedBy.
void LevelLayer::addPowerUpsRandomlyToBackGround(PowerUpType type, int count, const Rect& r)
{
    for (int i = 0; i < count; ++i) {
        addPowerUpToLevelAndAnimate(type, randomPointBoundedBy(r));
    }
}

void LevelLayer::addPowerUpsRandomlyToBackGround(PowerUpType type, int count)
{
    const Size size = getSizeOfLevel();
    // The right and top limits are passed as bounds, not as a width and height. A level of 1000 by
    // 800 gives x from 10 to 990 and y from 10 to 790, a margin of 10 on each side.
    addPowerUpsRandomlyToBackGround(type, count,
                                    Rect(RandomPowerUpMargin, RandomPowerUpMargin,
                                         size.width - RandomPowerUpMargin, size.height - RandomPowerUpMargin));
}

void LevelLayer::applyNitroBoostToCar()
{
    // The sound leads the push by half a second. The direction is worked out when the push comes,
    // so it follows any steering done in between.
    runAction(Sequence::create(Call::create([]() {
                                   SoundManager::PlayEffect("nitro.mp3", 1.0f, 1.0f);
                               }),
                               Delay::create(0.5f), Call::create([this]() { boostCarTowards(); })));
}

void LevelLayer::boostCarTowards()
{
    // Half a second has passed since the boost was requested, so the car is checked again.
    if (car == nullptr || background == nullptr) {
        return;
    }
    // Towards the finger or the wheel's target when one pulls the car, else straight ahead.
    const Vec2 targetWorld = dragNodes.empty() ? background->convertToWorldSpace(car->getPositionOfNitroPlaceHolder())
                                               : convertToWorldSpace(dragNodes.begin()->second->getPosition());
    // Both points are taken to world coordinates first, so that the same conversion into the car's
    // space fits either kind of target.
    const Vec2 centreWorld = background->convertToWorldSpace(car->getPositionOfCarCenter());
    // In the car's own coordinates: the car pushes itself along its own axes, so a turned car
    // goes where it points rather than sideways.
    car->applyNitroBoost(car->convertToNodeSpace(targetWorld) - car->convertToNodeSpace(centreWorld));
}

void LevelLayer::applyShieldToCar()
{
    // Time is added before looking at whether a shield is on, so a second power-up extends the
    // first: with 3 seconds left the count becomes 8.
    shieldSeconds += ShieldSecondsPerPowerUp;
    const std::string seconds = std::to_string(shieldSeconds);
    if (shieldActive) {
        if (shieldLabel != nullptr) {
            shieldLabel->setString(seconds);
        }
        // The countdown is already running, so leaving here keeps it from being scheduled a second
        // time.
        return;
    }
    shieldActive = true;
    if (car != nullptr) {
        car->turnOnShield();
    }
    // The label is made for the first shield and kept. Later shields change its text and show it
    // again, with its pulse still running.
    if (shieldLabel == nullptr && background != nullptr) {
        shieldLabel = Label::createWithBMFont("timer.fnt", seconds);
        if (shieldLabel != nullptr) {
            if (car != nullptr) {
                shieldLabel->setPosition(car->getPosition());
            }
            background->addChild(shieldLabel, ShieldLabelZOrder);
            shieldLabel->runAction(RepeatForever::create(pulse(0.3f, 2.0f)));
        }
    } else if (shieldLabel != nullptr) {
        shieldLabel->setString(seconds);
    }
    if (shieldLabel != nullptr) {
        shieldLabel->setVisible(true);
    }
    // One tick a second: five seconds count down through 4, 3, 2 and 1, and the tick that reaches
    // 0 takes the shield off.
    schedule([this](float dt) { tickShield(dt); }, 1.0f, ShieldKey);
}

void LevelLayer::tickShield(float /*dt*/)
{
    shieldSeconds -= 1;
    if (shieldLabel != nullptr) {
        shieldLabel->setString(std::to_string(shieldSeconds));
    }
    if (shieldSeconds <= 0) {
        removeShieldFromCar();
    }
}

void LevelLayer::removeShieldFromCar()
{
    if (car != nullptr) {
        car->turnOffShield();
    }
    if (shieldLabel != nullptr) {
        // Hidden and not removed, because applyShieldToCar uses the same label again.
        shieldLabel->setVisible(false);
    }
    unschedule(ShieldKey);
    shieldActive = false;
}

void LevelLayer::updatePositionOfShieldLabel(float /*dt*/)
{
    if (shieldLabel != nullptr && car != nullptr) {
        // The label hangs on the background and not on the car, so it stays upright when the car
        // turns, 30 below the car's position.
        shieldLabel->setPosition(car->getPositionX(), car->getPositionY() - 30.0f);
    }
}

// --- Parked cars ----------------------------------------------------------------------------

Sprite* LevelLayer::createStandardCarForUseOnLevel(StandardCarType type, float rotation, const Vec2& position,
                                                   float scale, LightEffect* light, bool plain)
{
    if (background == nullptr) {
        return nullptr;
    }
    Sprite* parked =
        CarFactory::getInstance()->create(type, light, rotation, scale, std::to_string(nextCarId), plain);
    // On failure the caller gets null, and the number is still free for the next car.
    if (parked == nullptr) {
        return nullptr;
    }
    parked->setPosition(position);
    background->addChild(parked, EntityZOrder);
    standardCars.emplace(nextCarId, parked);
    nextCarId += 1;
    return parked;
}

// The numbers start at 0 again, so the names given to parked cars are repeated after a clearing.
void LevelLayer::removeCarsAddedToLevel()
{
    for (auto& entry : standardCars) {
        entry.second->removeFromParent();
    }
    standardCars.clear();
    nextCarId = 0;
}

// --- Check points, arrow, laps ----------------------------------------------------------------

CheckPointLayer* LevelLayer::addCheckPointToBackground(const std::string& name, int number, int categoryBitmask,
                                                       float scaleY, const Vec2& position, float rotation)
{
    if (background == nullptr) {
        return nullptr;
    }
    CheckPointLayer* gate = CheckPointLayer::create(name, number, categoryBitmask, scaleY);
    if (gate == nullptr) {
        return nullptr;
    }
    // Position and rotation both refer to the middle of the gate, so turning it does not shift it
    // off its place.
    gate->setAnchorPoint(Vec2(0.5f, 0.5f));
    gate->setIgnoreAnchorPointForPosition(false);
    gate->setPosition(position);
    gate->setRotation(rotation);
    background->addChild(gate, 0);
    // The list keeps the gates in the order they were added, whatever their numbers are.
    checkPoints.push_back(gate);
    return gate;
}

void LevelLayer::removeAllCheckPointsFromLevel()
{
    for (CheckPointLayer* gate : checkPoints) {
        gate->removeFromParent();
    }
    checkPoints.clear();
}

void LevelLayer::setTargetOnScreenWhereArrowWillShowPlayerDirectionItIs(Node* target)
{
    // Held, so that a target taken off the level (a person run over) cannot leave the arrow
    // pointing at freed memory.
    holdIn(arrowTarget, target);
}

void LevelLayer::updatePositionOfArrowPointingToObject(float /*dt*/)
{
    // The arrow is made on the first update that has a background. If the picture fails to load,
    // the next update tries again.
    if (arrow == nullptr) {
        if (background == nullptr) {
            return;
        }
        arrow = Sprite::create("arrow-to-object.png");
        if (arrow == nullptr) {
            return;
        }
        arrow->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->addChild(arrow, ArrowZOrder);
        arrow->runAction(RepeatForever::create(pulse(0.8f, 1.3f)));
    }
    // Without a target or a car the arrow is hidden but kept, so it can reappear as soon as both
    // are there.
    if (arrowTarget == nullptr || car == nullptr) {
        arrow->setVisible(false);
        return;
    }
    const Vec2 carPosition = car->getPosition();
    const Vec2 targetPosition = arrowTarget->getPosition();
    // The arrow stands 100 to one side of the car, however near the target is. With the car at x
    // 500 and the target at 520 it is at 600; a target at the same x counts as left.
    const float x = targetPosition.x > carPosition.x ? carPosition.x + ArrowDistanceFromCar
                                                     : carPosition.x - ArrowDistanceFromCar;
    // The height follows the target up to 100 away from the car. With the car at y 300, a target
    // at 340 puts the arrow at 340 and one at 900 puts it at 400.
    const float y = std::clamp(targetPosition.y, carPosition.y - ArrowDistanceFromCar,
                               carPosition.y + ArrowDistanceFromCar);
    arrow->setPosition(x, y);
    arrow->setVisible(true);

    // The arrow is passed first, so this is the direction from the target to the arrow, the
    // reverse of the line from arrow to target. The fallback values below follow the same
    // convention.
    float rotation = calculateAngleBetweenTwoNodes(arrow, arrowTarget);
    // This case is common, because the arrow takes the target's own height when that is within
    // reach. An arrow at (600, 340) and a target at (900, 340) give 0 at first, then 270.
    if (rotation == 0.0f) {
        if (targetPosition.x < arrow->getPositionX()) {
            rotation = 90.0f;
        } else if (targetPosition.x > arrow->getPositionX()) {
            rotation = 270.0f;
        }
    }
    arrow->setRotation(rotation);
}

void LevelLayer::onCrossingFinishLine(DirectionCarIsFacing /*direction*/, const Vec2& /*point*/)
{
    // Counted before the callback, so the first crossing reports lap 1. The comparison with
    // lapsRequired is left to the receiver, which gets both numbers.
    lapsDone += 1;
    setDirectionCarIsFacingAtTimeOfCrossingFinishLine(directionTolerance);
    onTimeTrialCallback(lapsDone, lapsRequired);
}
