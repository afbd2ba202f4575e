/*
 * Builds an arena with a building, a row of parked cars and two gates, and sets out the missions
 * played there. Three functions each hand a table to addMissions, and a row names the set-up that
 * lays out its mission through the MissionSetUp it is given. Most set-ups only choose numbers and
 * places; race, survivalStart, demolitionStart and scatteredOnTheForecourt hold the steps they
 * share. People are addressed by index, so the ranges given to lineUp, lineAcross and scatter
 * depend on how many were added first. Bins are kept in a map of plain pointers, which a race
 * empties before adding its own two.
 */
#include "levels/arenas/ServiceStationLevelLayer.h"

#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Sprite.h"
#include "levels/frame/MissionSetUp.h"

namespace {

// The lambda runs once, so the fields can be set by name and the result is still const.
// lapsRequired is 1 here, while each race hands its own count, 3 or 1, to the lap course.
const LevelFrameSettings Settings = [] {
    LevelFrameSettings settings;
    settings.outlineFile = "physics/service-station.plist";
    settings.outlineBody = "service-station";
    settings.lapsRequired = 1;
    settings.light = LevelFrameSettings::Light::CreateAndMove;
    settings.lightZ = 100.0f;
    return settings;
}();

// Reversed, the two gates swap places and each keeps its own rotation.
const TwoGatePlacements Gates = {
    {{260.0f, 126.0f}, 180.0f},
    {{260.0f, 575.0f}, 0.0f},
    {{260.0f, 575.0f}, 180.0f},
    {{260.0f, 126.0f}, 0.0f},
};

const char* const BuildingImage = "levels/service-station/building.png";
const engine::Vec2 BuildingPoint(278.0f, 430.0f);
constexpr int BuildingZOrder = 3;

// The bay row, in the order the cars are parked; every car stands straight.
const engine::Vec2 ParkingBays[] = {
    {112.0f, 245.0f}, {162.0f, 245.0f}, {212.0f, 245.0f}, {320.0f, 245.0f},
    {370.0f, 245.0f}, {420.0f, 245.0f}, {470.0f, 245.0f},
};
constexpr float ParkedCarScale = 0.8f;

const char* const BinImage = "levels/service-station/bin.png";
constexpr int BinTag = 11;
constexpr int BinZOrder = 3;
// Taken off both the width and the height of the body's box: a picture of 30 by 40 gets a box of
// 25 by 35, so the drawn edge reaches a little past the part that collides.
constexpr float BinBodyInset = 5.0f;
constexpr float BinDamping = 2.0f;
const engine::Vec2 BinPoints[] = {{230.0f, 480.0f}, {302.0f, 480.0f}};

// The forecourt in front of the bays, where the time trials' people and most demolitions'
// stand, and the strip along the top of the station.
const MissionSetUp::Span ForecourtX = {10.0f, 450.0f};
const MissionSetUp::Span ForecourtY = {10.0f, 250.0f};
const MissionSetUp::Span TopStripX = {100.0f, 506.0f};
const MissionSetUp::Span TopStripY = {565.0f, 580.0f};
constexpr int Spectators = 20;

constexpr float RaceStartRotation = 270.0f;
// Taken from the y of gate 0: a start gate at (260, 126) puts the shield at (260, 96).
constexpr float ShieldBelowStart = 30.0f;
// The same spot as the lower gate in Gates. The two are written separately, so whoever moves the
// gate has to move this too.
const engine::Vec2 SurvivalStart(260.0f, 126.0f);
constexpr float SurvivalStartRotation = 0.0f;
constexpr float DemolitionStartY = 50.0f;
constexpr float DemolitionStartRotation = 0.0f;

// Columns and rows stand from y 30, 40 apart, everyone facing down.
constexpr float LineFoot = 30.0f;
// Five people in a column from LineFoot stand at y 30, 70, 110, 150 and 190.
constexpr float LineSpacing = 40.0f;
constexpr float FacingDown = 270.0f;
constexpr float ShieldBesideCar = 30.0f;

} // namespace

ServiceStationLevelLayer* ServiceStationLevelLayer::create(engine::PhysicsWorld* world, const engine::Color4B& color,
    const engine::Size& size, const GameType& gameType, const Level& level, const CarInfo& carInfo)
{
    return createFramedLevel<ServiceStationLevelLayer>(world, color, size, gameType, level, carInfo);
}

// The base is built before _course, so its constructor could not use the course yet; the body
// hands it over once it exists. The pointer leads to a member, so it is good for as long as this
// layer lives and no longer.
ServiceStationLevelLayer::ServiceStationLevelLayer()
    : FramedLevelLayer(Settings)
    , _course(*this, Gates)
{
    useLapCourse(&_course);
}

// The building is a picture only and gets no physics body here. If its image cannot be loaded, the
// level goes on without it.
void ServiceStationLevelLayer::addPropsOverOutline()
{
    if (engine::Sprite* building = engine::Sprite::create(BuildingImage)) {
        // With the anchor in the middle, BuildingPoint is the centre of the picture and not a
        // corner.
        building->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        building->setPosition(BuildingPoint);
        background->addChild(building, BuildingZOrder);
    }
}

// The sprite is made first because the body takes its size from it. If the body cannot be made,
// the bin is still drawn, tagged and kept in the map, but has nothing to collide with; a missing
// picture ends the call before a key is used up.
engine::Sprite* ServiceStationLevelLayer::createBinAndAddToBackground(float, const engine::Vec2& point, float)
{
    engine::Sprite* bin = engine::Sprite::create(BinImage);
    if (bin == nullptr) {
        return nullptr;
    }
    const engine::Size size = bin->getContentSize();
    engine::PhysicsBody* body =
        engine::PhysicsBody::createBox(engine::Size(size.width - BinBodyInset, size.height - BinBodyInset));
    if (body != nullptr) {
        // Heavy enough going that a push moves it a little and it soon comes to rest.
        body->setLinearDamping(BinDamping);
        body->setAngularDamping(BinDamping);
        // -1 has every bit set, so no category of body is left out of the bin's contact test.
        body->setContactTestBitmask(-1);
        bin->setPhysicsBody(body);
    }
    bin->setTag(BinTag);
    bin->setPosition(point);
    background->addChild(bin, BinZOrder);
    // The background holds the bin in the scene; the map just remembers it for removal. As race
    // resets the counter first, its two bins get the keys 0 and 1.
    _bins.emplace(_nextBinKey, bin);
    _nextBinKey += 1;
    return bin;
}

// A missing picture never enters the map, so the entries are used without a null check. The map is
// cleared right after the loop because its pointers may no longer be valid once the sprites are
// removed with cleanup.
void ServiceStationLevelLayer::removeObjectsFromBackground()
{
    for (const auto& [key, bin] : _bins) {
        bin->removeFromParentAndCleanup(true);
    }
    _bins.clear();
    _nextBinKey = 0;
}

// --- Missions ------------------------------------------------------------------------------

void ServiceStationLevelLayer::createTimeTrialStageRules()
{
    // The table is built on the first call and shared by every layer of this class, which works
    // because a row points to a member function and not to a layer. A row's text, pass test and
    // set-up have to agree: mission 4 promises one lap with nobody hit, so it joins
    // UnderLimitNobodyHit to a set-up that passes 1 lap. Missions 1 and 3 share setUpRace and
    // differ in text, test and demonstration.
    static const Mission missions[] = {
        {TimeTrialStage1Code, "Mission 1 - Pass Finish Line", literalText("Complete 3 Laps. Who cares what you hit!"),
            0, "1111", PassTest::Always, ContactHook::LapGates, &ServiceStationLevelLayer::setUpRace},
        {TimeTrialStage2Code, "Mission 2 - Pass Finish Line",
            literalText("Reverse Grid. Complete 3 Laps. Who cares what you hit!"), 0, "1111", PassTest::Always,
            ContactHook::LapGates, &ServiceStationLevelLayer::setUpReverseGridRace},
        {TimeTrialStage3Code, "Mission 3 - Pass Finish Line",
            literalText("Complete 3 Laps using only your finger to drag the car. Who cares what you hit!"), 0,
            "1111", PassTest::FingerOnly, ContactHook::LapGates, &ServiceStationLevelLayer::setUpRace,
            Demonstration::dragCar()},
        {TimeTrialStage4Code, "Mission 4 - Pass Finish Line",
            withPassRequirement("Complete 1 Lap, but don't hit anyone within %d seconds"), 0, "1011",
            PassTest::UnderLimitNobodyHit, ContactHook::LapGates, &ServiceStationLevelLayer::setUpLapAgainstTheClock},
        {TimeTrialStage5Code, "Mission 5 - Pass Finish Line",
            withPassRequirement("Reverse Grid. Complete 1 Lap, but don't hit anyone within %d seconds"), 0, "1011",
            PassTest::UnderLimitNobodyHit, ContactHook::LapGates,
            &ServiceStationLevelLayer::setUpReverseGridLapAgainstTheClock},
    };
    addMissions(missions);
}

void ServiceStationLevelLayer::createTimeSurvivalStageRules()
{
    // The %d keeps a place for the seconds, so this text goes through withPassRequirement; texts
    // without one use literalText.
    constexpr MissionText text = withPassRequirement("Last a minimum of %d seconds");
    // The number after the text does not decide how many people are made, since each set-up passes
    // its own count to survivalStart. Mission 1 has 5 and makes ten people, mission 6 has 30 and
    // makes fifty.
    static const Mission missions[] = {
        {SurvivalStage1Code, "Mission 1 - Don't let the spectators get you", text, 5, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival1},
        {SurvivalStage2Code, "Mission 2 - Don't let the spectators get you", text, 15, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival2},
        {SurvivalStage3Code, "Mission 3 - Don't let the spectators get you", text, 15, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival3},
        {SurvivalStage4Code, "Mission 4 - Don't let the spectators get you", text, 40, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival4},
        {SurvivalStage5Code, "Mission 5 - Don't let the spectators get you", text, 25, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival5},
        {SurvivalStage6Code, "Mission 6 - Don't let the spectators get you", text, 30, "1011", PassTest::LastedLimit,
            ContactHook::None, &ServiceStationLevelLayer::setUpSurvival6},
    };
    addMissions(missions);
}

void ServiceStationLevelLayer::createDemolitionTrialStageRules()
{
    constexpr MissionText text = withPassRequirement("Hit everyone within %d seconds");
    // Here the number does decide the crowd, because demolitionStart makes numberOfPeople()
    // people. Missions 2 and 4 can share a set-up since it scatters however many there are, 20 or
    // 30; missions 3, 5 and 6 place fixed ranges and rely on their 20 and 40.
    static const Mission missions[] = {
        {DemolitionStage1Code, "Mission 1 - Hit Everyone", text, 5, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolition1},
        {DemolitionStage2Code, "Mission 2 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolitionScattered},
        {DemolitionStage3Code, "Mission 3 - Hit Everyone", text, 20, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolition3},
        {DemolitionStage4Code, "Mission 4 - Hit Everyone", text, 30, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolitionScattered},
        {DemolitionStage5Code, "Mission 5 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolition5},
        {DemolitionStage6Code, "Mission 6 - Hit Everyone", text, 40, "1110", PassTest::WithinLimit, ContactHook::None,
            &ServiceStationLevelLayer::setUpDemolition6},
    };
    addMissions(missions);
}

// --- Shared steps of the station -----------------------------------------------------------

// One car on each bay, of a random type, lit by the level's light (none before the first frame).
void ServiceStationLevelLayer::addCars(MissionSetUp& steps)
{
    // The bays are 50 apart except between x 212 and x 320, so no bay lies on x 260, the line of
    // both gates and of the survival start.
    for (const engine::Vec2& bay : ParkingBays) {
        steps.parkCar(MissionSetUp::randomCarType(), 0.0f, bay, ParkedCarScale);
    }
}

// Call this once the car has its place, as the spectators are turned towards it. The turn comes
// after the scatter because the direction depends on where each one stands. The range starts at 0,
// so the spectators must be the first people added.
void ServiceStationLevelLayer::addSpectators(MissionSetUp& steps)
{
    steps.addPeople(PersonType::Pedestrian, Spectators);
    steps.scatter(0, Spectators, ForecourtX, ForecourtY);
    steps.everybodyLooksAtCar();
}

// --- Set-ups -------------------------------------------------------------------------------

void ServiceStationLevelLayer::race(MissionSetUp& steps, int laps, bool reverseGrid, bool shieldByTheStart)
{
    // What an earlier mission left goes first; otherwise its parked cars and bins would stay among
    // the new ones.
    steps.clearParkedCars();
    removeObjectsFromBackground();
    _course.beginLaps(steps, laps);
    // The gates are laid before the shield, which takes its place from gate 0.
    _course.layLapGates(steps, reverseGrid, RaceStartRotation);
    addSpectators(steps);
    addCars(steps);
    if (shieldByTheStart) {
        // Without a gate 0 the shield is left out and the race is set up all the same.
        if (engine::Node* startFinish = steps.gate(0)) {
            steps.powerUpAt(PowerUpType::Shield, startFinish->getPosition() - engine::Vec2(0.0f, ShieldBelowStart));
        }
    }
    for (const engine::Vec2& point : BinPoints) {
        createBinAndAddToBackground(0.0f, point, 1.0f);
    }
}

void ServiceStationLevelLayer::setUpRace(MissionSetUp& steps)
{
    race(steps, 3, false, false);
}

void ServiceStationLevelLayer::setUpReverseGridRace(MissionSetUp& steps)
{
    race(steps, 3, true, false);
}

void ServiceStationLevelLayer::setUpLapAgainstTheClock(MissionSetUp& steps)
{
    // The one race that asks for the shield by the start; the reversed single lap goes without.
    race(steps, 1, false, true);
}

void ServiceStationLevelLayer::setUpReverseGridLapAgainstTheClock(MissionSetUp& steps)
{
    race(steps, 1, true, false);
}

// Every survival clears the parked cars and parks none; the car starts on the lower gate's spot.
void ServiceStationLevelLayer::survivalStart(MissionSetUp& steps, int people, int tyres, int shields, int nitros)
{
    steps.clearParkedCars();
    steps.carStart(SurvivalStart, SurvivalStartRotation);
    // This only makes the pedestrians. The calling set-up gives them their places afterwards, by
    // index from 0.
    steps.addPeople(PersonType::Pedestrian, people);
    steps.powerUpsAtRandom(PowerUpType::Tyre, tyres, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // Missions 1 to 3 pass 0 shields and skip this call.
    if (shields > 0) {
        steps.powerUpsAtRandom(PowerUpType::Shield, shields, steps.acrossInset(50.0f), steps.upInset(50.0f));
    }
    steps.powerUpsAtRandom(PowerUpType::Nitro, nitros, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

void ServiceStationLevelLayer::setUpSurvival1(MissionSetUp& steps)
{
    survivalStart(steps, 10, 10, 0, 5);
    const int n = steps.numberOfPeople();
    // The row is laid after the column, so people 5 to 9 end up in it, at x 50, 90, 130, 170 and
    // 210, wherever the column would have put them. The spacing divides by n, which therefore must
    // not be 0.
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx, steps.bottom);
    steps.lineAcross(5, 10, LineSpacing, FacingDown, 50.0f, LineFoot);
}

void ServiceStationLevelLayer::setUpSurvival2(MissionSetUp& steps)
{
    survivalStart(steps, 15, 10, 0, 5);
    const int n = steps.numberOfPeople();
    // The people share out steps.h evenly: at 600, fifteen of them would stand 40 apart.
    steps.lineUp(0, n, steps.h / n, FacingDown, steps.cx - 20.0f, steps.bottom);
}

void ServiceStationLevelLayer::setUpSurvival3(MissionSetUp& steps)
{
    survivalStart(steps, 15, 15, 0, 10);
    // The second index of a range is not included, so the groups are people 0 to 4, 5 to 9 and 10
    // to 14.
    for (const int first : {0, 5, 10}) {
        steps.lineUp(first, first + 5, LineSpacing, FacingDown, steps.cx - 20.0f, LineFoot);
    }
}

void ServiceStationLevelLayer::setUpSurvival4(MissionSetUp& steps)
{
    survivalStart(steps, 40, 15, 4, 10);
    // People 25 to 39 stay where the person factory put them, off the level.
    const float columns[] = {60.0f, 80.0f, 100.0f, -60.0f, -80.0f};
    // j picks the column and its five people together: j = 1 puts people 5 to 9 at steps.cx + 80.
    for (int j = 0; j < 5; ++j) {
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.cx + columns[j], LineFoot);
    }
}

namespace {

// Four columns of five either side of the level's middle.
void fourColumnsAroundTheMiddle(MissionSetUp& steps)
{
    // Places people 0 to 19, so a mission needs at least 20 before it calls this. With j = 2,
    // people 10 to 14 stand 100 left of the middle, from y 30 to y 190.
    const float columns[] = {100.0f, 120.0f, -100.0f, -120.0f};
    for (int j = 0; j < 4; ++j) {
        steps.lineUp(5 * j, 5 * j + 5, LineSpacing, FacingDown, steps.w / 2.0f + columns[j], LineFoot);
    }
}

} // namespace

void ServiceStationLevelLayer::setUpSurvival5(MissionSetUp& steps)
{
    survivalStart(steps, 20, 15, 5, 15);
    fourColumnsAroundTheMiddle(steps);
}

void ServiceStationLevelLayer::setUpSurvival6(MissionSetUp& steps)
{
    survivalStart(steps, 50, 15, 5, 15);
    // The car's place is read after survivalStart has set it: a car at (260, 126) gets this shield
    // at (290, 126), besides the five at random.
    steps.powerUpAt(PowerUpType::Shield, steps.carPosition() + engine::Vec2(ShieldBesideCar, 0.0f));
    steps.scatter(0, 50, steps.acrossInset(50.0f), steps.upInset(50.0f));
}

// Every demolition starts at the bottom middle with the same few power-ups, and adds as many
// people as the mission's target.
void ServiceStationLevelLayer::demolitionStart(MissionSetUp& steps)
{
    // The car is placed first because the callers later turn the people towards it.
    steps.carStart({steps.w / 2.0f, DemolitionStartY}, DemolitionStartRotation);
    steps.powerUpsAtRandom(PowerUpType::Tyre, 3, steps.acrossInset(50.0f), steps.upInset(50.0f));
    steps.powerUpsAtRandom(PowerUpType::Nitro, 5, steps.acrossInset(50.0f), steps.upInset(50.0f));
    // numberOfPeople() is read before anyone has been made, so it gives the mission's number and
    // not a count of people present.
    steps.addPeople(PersonType::Pedestrian, steps.numberOfPeople());
}

void ServiceStationLevelLayer::setUpDemolition1(MissionSetUp& steps)
{
    // The parked cars are left as the last mission had them.
    demolitionStart(steps);
    steps.scatter(0, steps.numberOfPeople(), ForecourtX, ForecourtY);
    steps.everybodyLooksAtCar();
}

void ServiceStationLevelLayer::setUpDemolitionScattered(MissionSetUp& steps)
{
    demolitionStart(steps);
    steps.scatter(0, steps.numberOfPeople(), ForecourtX, ForecourtY);
    steps.everybodyLooksAtCar();
    // Clearing has to come before addCars, or the newly parked cars would be taken away as well.
    steps.clearParkedCars();
    addCars(steps);
}

void ServiceStationLevelLayer::setUpDemolition3(MissionSetUp& steps)
{
    demolitionStart(steps);
    fourColumnsAroundTheMiddle(steps);
    steps.everybodyLooksAtCar();
    steps.clearParkedCars();
    addCars(steps);
}

// Thirty on the forecourt and ten along the top strip.
void ServiceStationLevelLayer::scatteredOnTheForecourt(MissionSetUp& steps, int chasers)
{
    demolitionStart(steps);
    // The two ranges together cover people 0 to 39, so a mission that comes here needs a target of
    // 40.
    steps.scatter(0, 30, ForecourtX, ForecourtY);
    steps.scatter(30, 40, TopStripX, TopStripY);
    // With 0 nobody is sent after the car, as in mission 5; mission 6 passes 40, which sets the
    // whole crowd on it, top strip included.
    if (chasers > 0) {
        steps.chaseCar(0, chasers);
    }
    steps.everybodyLooksAtCar();
    steps.clearParkedCars();
    addCars(steps);
}

void ServiceStationLevelLayer::setUpDemolition5(MissionSetUp& steps)
{
    scatteredOnTheForecourt(steps, 0);
}

void ServiceStationLevelLayer::setUpDemolition6(MissionSetUp& steps)
{
    scatteredOnTheForecourt(steps, 40);
}
