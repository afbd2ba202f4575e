// The level and stage content of the first start: 21 levels and their 320 missions.
//
// Every code comes from the level classes' code constants, so a level row always names the
// class that plays it and every stage row a mission that class builds.

#include "data/DatabaseInitializer.h"

#include "data/Model/GameType.h"
#include "data/Model/Level.h"
#include "data/Model/Stage.h"
#include "data/Repository/ClientLevelRepository.h"

#include "codes/AirPortLevelCodes.h"
#include "codes/BaseballPitchLevelCodes.h"
#include "codes/BasketballLevelCodes.h"
#include "codes/CarPark1LevelCodes.h"
#include "codes/CarPark2LevelCodes.h"
#include "codes/CarPark3LevelCodes.h"
#include "codes/CarPark4LevelCodes.h"
#include "codes/CarPark5LevelCodes.h"
#include "codes/CarPark6LevelCodes.h"
#include "codes/CarPark7LevelCodes.h"
#include "codes/CricketPitchLevelCodes.h"
#include "codes/DrivingSchool1LevelCodes.h"
#include "codes/GolfFieldLevelCodes.h"
#include "codes/NightClubLevelCodes.h"
#include "codes/RaceTrack1LevelCodes.h"
#include "codes/RaceTrack2LevelCodes.h"
#include "codes/RaceTrack3LevelCodes.h"
#include "codes/Residentual1LevelCodes.h"
#include "codes/Residentual2LevelCodes.h"
#include "codes/ServiceStationLevelCodes.h"
#include "codes/TrackAndFieldLevelCodes.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client {

using Model::GameType;
using Model::Level;
using Model::Stage;
using Repository::ClientLevelRepository;

// Fills in the levels and their missions. Each create method saves its level first and, except for
// the school level, hands the id returned by SaveLevelToDevice to SaveStages, once for each game
// type the level offers. SaveStages turns every row of the list into a Stage tied to that level
// and type, and numbers it by its place in the list. The level has to be saved before its stages
// because they carry its id. The repository belongs to the caller and is passed by reference
// through all of these calls.
void DatabaseInitializer::SaveStages(ClientLevelRepository& repository, int levelId, int typeId,
    std::initializer_list<StageSeed> stages)
{
    // Counts within one call only, so numbering starts again for each game type: after seven
    // TimeTrial rows, the first Survival row of the same level is Mission 1 again.
    int k = 0;
    // The order of the list matters, since it decides both the title number and which row gets the
    // true from k == 1. Inserting a row in the middle renumbers the untitled rows behind it. An
    // empty list saves nothing.
    for (const StageSeed& seed : stages) {
        // Raised before it is used, so titles count from 1 and k == 1 holds for the first row.
        ++k;
        // A null title means the row is named by its position. A third row of {code, 10, 8, 6}
        // becomes "Mission 3", passes 10 twice (pass requirement and one star), then 8 and 6, and
        // gets false from k == 1. The test is on the pointer and not on the text, so an empty
        // title would be kept as given.
        const std::string title = seed.title ? seed.title : "Mission " + std::to_string(k);
        // The pass requirement is the one-star threshold; the stage's result starts at 0,
        // unplayed and unrated.
        repository.SaveStageToDevice(Stage(0, levelId, typeId, seed.code, title,
            seed.oneStarThreshold, seed.oneStarThreshold, seed.twoStarThreshold,
            seed.threeStarThreshold, 0.0, k == 1, 0, 0, 0, maxNumberOfTimesNeededToBePlayed));
    }
}

// Saves the only level with the School mode set. It has no mission lists, so this method does not
// call SaveStages.
void DatabaseInitializer::createBurnoutSchoolLevels(ClientLevelRepository& repository)
{
    // The returned id is dropped because no stage row refers to this level. The two groups of
    // flags do not line up: the first has five values and begins with School, the second has four
    // and begins with TimeTrial, so the same position means a different mode in each.
    repository.SaveLevelToDevice(Level(0, DrivingSchool1LevelCodes::LevelCode,
        "Burnout School 1", "Learn how to be a Grubble",
        "levels/driving-school1.png", "button.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ true, false, false, false, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ true, false, false, false,
        /* Score: */ 1));
}

// Saves seven levels in one pattern: the level, then its TimeTrial, Survival and Demolition lists.
// Each level sits in its own braces, so every block has a constant levelId of its own, and a list
// cannot pick up the id of the level before it.
void DatabaseInitializer::createCarParkLevels(ClientLevelRepository& repository)
{
    {
        // The only level here with three modes unlocked from the start; the six car parks after it
        // pass false in all four places. BurnOut is false in both groups, which matches the
        // absence of a BurnOut list. The flags are plain positional booleans, so swapping two of
        // them still compiles.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark1LevelCodes::LevelCode,
            "School Car Park", "Your local school car park",
            "levels/carpark1/carpark1.jpg", "levels/carpark1/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ true, true, true, false,
            /* Score: */ 1));
        // After the code come the one, two and three star thresholds. For TimeTrial they fall,
        // here from 10 to 8 to 6, so the smaller figure is the harder one. All seven missions
        // share the same figures and differ only in code and position.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark1LevelCodes::TimeTrialStage1Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage2Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage3Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage4Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage5Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage6Code, 10, 8, 6},
            {CarPark1LevelCodes::TimeTrialStage7Code, 10, 8, 6},
        });
        // For Survival the figures rise towards three stars, the other way round from TimeTrial.
        // SaveStages does not compare or sort them, so the direction is set purely by how the row
        // is written. Mission 6 is saved with 2 as its pass requirement, then 2, 5 and 10 for the
        // stars.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark1LevelCodes::SurvivalStage1Code, 10, 20, 30},
            {CarPark1LevelCodes::SurvivalStage2Code, 6, 30, 60},
            {CarPark1LevelCodes::SurvivalStage3Code, 10, 20, 35},
            {CarPark1LevelCodes::SurvivalStage4Code, 10, 20, 37},
            {CarPark1LevelCodes::SurvivalStage5Code, 10, 20, 32},
            {CarPark1LevelCodes::SurvivalStage6Code, 2, 5, 10},
        });
        // Demolition figures fall like those of TimeTrial. Missions 1 to 6 all need 20 to pass;
        // only the last asks for 8 instead of 12 for three stars.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark1LevelCodes::DemolitionStage1Code, 20, 15, 12},
            {CarPark1LevelCodes::DemolitionStage2Code, 20, 15, 12},
            {CarPark1LevelCodes::DemolitionStage3Code, 20, 15, 12},
            {CarPark1LevelCodes::DemolitionStage4Code, 20, 15, 12},
            {CarPark1LevelCodes::DemolitionStage5Code, 20, 15, 12},
            {CarPark1LevelCodes::DemolitionStage6Code, 20, 15, 8},
        });
    }

    {
        // All four unlock flags are false, yet the first row of each list below still gets true
        // from k == 1. The level's flags and the stage's flag are separate values, and changing
        // one here does not change the other.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark2LevelCodes::LevelCode,
            "Street Car Park", "Car parking down the road",
            "levels/carpark2/carpark2.jpg", "levels/carpark2/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // The first five missions share 10, 8 and 6, while the sixth has 30, 20 and 17. Because
        // the one star figure is also the pass requirement, Mission 6 is saved with 30 for both.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark2LevelCodes::TimeTrialStage1Code, 10, 8, 6},
            {CarPark2LevelCodes::TimeTrialStage2Code, 10, 8, 6},
            {CarPark2LevelCodes::TimeTrialStage3Code, 10, 8, 6},
            {CarPark2LevelCodes::TimeTrialStage4Code, 10, 8, 6},
            {CarPark2LevelCodes::TimeTrialStage5Code, 10, 8, 6},
            {CarPark2LevelCodes::TimeTrialStage6Code, 30, 20, 17},
        });
        // The scale differs from row to row: Mission 1 starts at 30 and Mission 2 at 7. Each row
        // stands alone, so a figure can be tuned without touching its neighbours.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark2LevelCodes::SurvivalStage1Code, 30, 33, 35},
            {CarPark2LevelCodes::SurvivalStage2Code, 7, 8, 10},
            {CarPark2LevelCodes::SurvivalStage3Code, 10, 20, 30},
            {CarPark2LevelCodes::SurvivalStage4Code, 10, 20, 23},
            {CarPark2LevelCodes::SurvivalStage5Code, 10, 20, 30},
            {CarPark2LevelCodes::SurvivalStage6Code, 10, 20, 27},
        });
        // Missions 1 to 5 agree on 20 and 15 and differ only in the last figure, from 9 to 13.
        // Editing that figure changes what three stars take but leaves the pass requirement alone.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark2LevelCodes::DemolitionStage1Code, 20, 15, 10},
            {CarPark2LevelCodes::DemolitionStage2Code, 20, 15, 11},
            {CarPark2LevelCodes::DemolitionStage3Code, 20, 15, 13},
            {CarPark2LevelCodes::DemolitionStage4Code, 20, 15, 11},
            {CarPark2LevelCodes::DemolitionStage5Code, 20, 15, 9},
            {CarPark2LevelCodes::DemolitionStage6Code, 30, 25, 17},
        });
    }

    {
        // The image paths follow a pattern: the folder repeats the short name of the level, the
        // picture is named after the folder, and the icon is icon.png in each of them. Only the
        // folder tells the icons apart, so a copied block needs both paths changed.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark3LevelCodes::LevelCode,
            "Underground Car Park", "Car park in a building",
            "levels/carpark3/carpark3.jpg", "levels/carpark3/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // The longest list here, with titles running up to Mission 12. The number in a title comes
        // from the row's position and not from the number in the constant's name, so the two agree
        // only while the rows stay in order. Figures such as 12.6 show that thresholds may have
        // fractions.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark3LevelCodes::TimeTrialStage1Code, 60, 20, 15},
            {CarPark3LevelCodes::TimeTrialStage2Code, 10, 8, 6},
            {CarPark3LevelCodes::TimeTrialStage3Code, 10, 8, 6},
            {CarPark3LevelCodes::TimeTrialStage4Code, 30, 15, 14},
            {CarPark3LevelCodes::TimeTrialStage5Code, 15, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage6Code, 15, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage7Code, 15, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage8Code, 20, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage9Code, 20, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage10Code, 20, 13, 12.6},
            {CarPark3LevelCodes::TimeTrialStage11Code, 60, 45, 40},
            {CarPark3LevelCodes::TimeTrialStage12Code, 60, 50, 43},
        });
        // The direction varies inside this list: Missions 2, 3 and 6 rise towards three stars,
        // while 1, 4 and 5 fall, as in 45, 40, 35. The type alone therefore does not tell which
        // way a row runs, and the pass requirement is simply the first figure in either case.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark3LevelCodes::SurvivalStage1Code, 45, 40, 35},
            {CarPark3LevelCodes::SurvivalStage2Code, 30, 40, 60},
            {CarPark3LevelCodes::SurvivalStage3Code, 30, 40, 60},
            {CarPark3LevelCodes::SurvivalStage4Code, 45, 35, 31},
            {CarPark3LevelCodes::SurvivalStage5Code, 45, 35, 31},
            {CarPark3LevelCodes::SurvivalStage6Code, 3, 5, 11},
        });
        // The pass requirement doubles from 30 to 60 at Mission 4. Missions 4 and 6 have identical
        // figures, which is allowed because the code and the position tell them apart.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark3LevelCodes::DemolitionStage1Code, 30, 20, 13},
            {CarPark3LevelCodes::DemolitionStage2Code, 30, 25, 19},
            {CarPark3LevelCodes::DemolitionStage3Code, 30, 26, 24},
            {CarPark3LevelCodes::DemolitionStage4Code, 60, 40, 33},
            {CarPark3LevelCodes::DemolitionStage5Code, 60, 40, 36},
            {CarPark3LevelCodes::DemolitionStage6Code, 60, 40, 33},
        });
    }

    {
        // Offers the same three modes as the other car parks, so it needs the same three lists.
        // The mode flags and the lists are written separately, and nothing in this method checks
        // one against the other.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark4LevelCodes::LevelCode,
            "Night Car Park", "Big, vast and dark",
            "levels/carpark4/carpark4.jpg", "levels/carpark4/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Missions 1 and 2 both have 12 and 8 for two and three stars but start from 60 and 20.
        // The first figure is also the pass requirement, so Mission 1 has the looser pass while
        // the higher ratings are the same.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark4LevelCodes::TimeTrialStage1Code, 60, 12, 8},
            {CarPark4LevelCodes::TimeTrialStage2Code, 20, 12, 8},
            {CarPark4LevelCodes::TimeTrialStage3Code, 20, 15, 10},
            {CarPark4LevelCodes::TimeTrialStage4Code, 30, 12, 10},
            {CarPark4LevelCodes::TimeTrialStage5Code, 15, 15, 11},
            {CarPark4LevelCodes::TimeTrialStage6Code, 15, 12, 9},
            {CarPark4LevelCodes::TimeTrialStage7Code, 15, 12, 9},
            {CarPark4LevelCodes::TimeTrialStage8Code, 90, 74, 60},
            {CarPark4LevelCodes::TimeTrialStage9Code, 90, 74, 60},
        });
        // In the first three rows two stars lie just above the pass figure, 33 against 30, while
        // three stars take 60. The steps between stars need not be even.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark4LevelCodes::SurvivalStage1Code, 30, 33, 60},
            {CarPark4LevelCodes::SurvivalStage2Code, 30, 33, 60},
            {CarPark4LevelCodes::SurvivalStage3Code, 30, 33, 60},
            {CarPark4LevelCodes::SurvivalStage4Code, 10, 26, 38},
            {CarPark4LevelCodes::SurvivalStage5Code, 5, 20, 40},
            {CarPark4LevelCodes::SurvivalStage6Code, 5, 20, 34},
        });
        // The last two missions pass at 90 and give two stars at 80; only the three star figure,
        // 65 or 55, separates them.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark4LevelCodes::DemolitionStage1Code, 20, 18, 17},
            {CarPark4LevelCodes::DemolitionStage2Code, 25, 19, 17},
            {CarPark4LevelCodes::DemolitionStage3Code, 60, 35, 33},
            {CarPark4LevelCodes::DemolitionStage4Code, 60, 30, 24},
            {CarPark4LevelCodes::DemolitionStage5Code, 90, 80, 65},
            {CarPark4LevelCodes::DemolitionStage6Code, 90, 80, 55},
        });
    }

    {
        // The id argument is 0 here as for every level, and the id the stages need is the one
        // returned. Passing 0 on to SaveStages would not tie the missions to this level.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark5LevelCodes::LevelCode,
            "Police Car Park", "The local cop shop",
            "levels/carpark5/carpark5.jpg", "levels/carpark5/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Mission 2 has the tightest steps of this list: 4, 3.6 and 3.4. Rounded to whole numbers
        // they would be 4, 4 and 3, and the pass and two star figures would coincide, so the
        // fractions have to survive any change of type.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark5LevelCodes::TimeTrialStage1Code, 60, 8, 6},
            {CarPark5LevelCodes::TimeTrialStage2Code, 4, 3.6, 3.4},
            {CarPark5LevelCodes::TimeTrialStage3Code, 10, 8, 6.7},
            {CarPark5LevelCodes::TimeTrialStage4Code, 20, 15, 7},
            {CarPark5LevelCodes::TimeTrialStage5Code, 15, 10, 5},
            {CarPark5LevelCodes::TimeTrialStage6Code, 15, 10, 5},
            {CarPark5LevelCodes::TimeTrialStage7Code, 30, 25, 17},
            {CarPark5LevelCodes::TimeTrialStage8Code, 30, 25, 17},
            {CarPark5LevelCodes::TimeTrialStage9Code, 40, 36, 22},
        });
        // Mission 6 passes at 10 and reaches two stars at 11, but needs 30 for three. Raising its
        // first figure above 11 would put the pass requirement beyond the two star threshold.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark5LevelCodes::SurvivalStage1Code, 30, 33, 40},
            {CarPark5LevelCodes::SurvivalStage2Code, 10, 33, 50},
            {CarPark5LevelCodes::SurvivalStage3Code, 10, 33, 45},
            {CarPark5LevelCodes::SurvivalStage4Code, 12, 19, 26},
            {CarPark5LevelCodes::SurvivalStage5Code, 10, 20, 30},
            {CarPark5LevelCodes::SurvivalStage6Code, 10, 11, 30},
        });
        // Missions 1 and 2 share one set of figures, and 5 and 6 another. Each row is still saved
        // as its own stage, so retuning one of a pair does not carry over to the other.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark5LevelCodes::DemolitionStage1Code, 20, 15, 10},
            {CarPark5LevelCodes::DemolitionStage2Code, 20, 15, 10},
            {CarPark5LevelCodes::DemolitionStage3Code, 20, 18, 15},
            {CarPark5LevelCodes::DemolitionStage4Code, 20, 17, 13},
            {CarPark5LevelCodes::DemolitionStage5Code, 30, 25, 20},
            {CarPark5LevelCodes::DemolitionStage6Code, 30, 25, 20},
        });
    }

    {
        // The later car parks use the same call as the first, with only the code, the texts and
        // the two paths changed, and the unlock flags all false.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark6LevelCodes::LevelCode,
            "Hospital Car Park", "Big, tight corners and packed",
            "levels/carpark6/carpark6.jpg", "levels/carpark6/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Mission 1 passes at 60 but asks for 8 and 6 for the higher ratings, a far wider gap than
        // in Mission 2 with 15, 14 and 13. A loose pass does not make the stars loose.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark6LevelCodes::TimeTrialStage1Code, 60, 8, 6},
            {CarPark6LevelCodes::TimeTrialStage2Code, 15, 14, 13},
            {CarPark6LevelCodes::TimeTrialStage3Code, 18, 17, 10},
            {CarPark6LevelCodes::TimeTrialStage4Code, 30, 15, 14},
            {CarPark6LevelCodes::TimeTrialStage5Code, 80, 70, 45},
            {CarPark6LevelCodes::TimeTrialStage6Code, 80, 70, 45},
            {CarPark6LevelCodes::TimeTrialStage7Code, 80, 70, 45},
            {CarPark6LevelCodes::TimeTrialStage8Code, 80, 72, 55},
            {CarPark6LevelCodes::TimeTrialStage9Code, 80, 72, 55},
        });
        // The first two rows leave little room, 30, 33 and 35. An edit to the middle figure has to
        // stay between its neighbours to keep the rising order.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark6LevelCodes::SurvivalStage1Code, 30, 33, 35},
            {CarPark6LevelCodes::SurvivalStage2Code, 30, 33, 35},
            {CarPark6LevelCodes::SurvivalStage3Code, 15, 20, 30},
            {CarPark6LevelCodes::SurvivalStage4Code, 15, 20, 30},
            {CarPark6LevelCodes::SurvivalStage5Code, 10, 20, 30},
            {CarPark6LevelCodes::SurvivalStage6Code, 15, 22, 28},
        });
        // Pass requirements grow down the list, 60, then 90 three times, then 120 twice. 120 is
        // the highest pass requirement of any mission set up here.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark6LevelCodes::DemolitionStage1Code, 60, 50, 30},
            {CarPark6LevelCodes::DemolitionStage2Code, 90, 80, 50},
            {CarPark6LevelCodes::DemolitionStage3Code, 90, 80, 50},
            {CarPark6LevelCodes::DemolitionStage4Code, 90, 80, 60},
            {CarPark6LevelCodes::DemolitionStage5Code, 120, 90, 85},
            {CarPark6LevelCodes::DemolitionStage6Code, 120, 110, 95},
        });
    }

    {
        // Closes the car parks. Another level of this kind needs its own braces, its own code
        // constants and a list for every mode it flags as offered.
        const int levelId = repository.SaveLevelToDevice(Level(0, CarPark7LevelCodes::LevelCode,
            "Fast Food Car Park", "So hungry",
            "levels/carpark7/carpark7.jpg", "levels/carpark7/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Missions 5 and 7 have equal figures with a different mission between them, so equal rows
        // are not a sign that they belong together. Only the code links a row to its mission.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {CarPark7LevelCodes::TimeTrialStage1Code, 60, 8, 6},
            {CarPark7LevelCodes::TimeTrialStage2Code, 10, 8, 6},
            {CarPark7LevelCodes::TimeTrialStage3Code, 15, 11, 9},
            {CarPark7LevelCodes::TimeTrialStage4Code, 10, 8, 6},
            {CarPark7LevelCodes::TimeTrialStage5Code, 15, 13, 12.6},
            {CarPark7LevelCodes::TimeTrialStage6Code, 30, 27, 24},
            {CarPark7LevelCodes::TimeTrialStage7Code, 15, 13, 12.6},
            {CarPark7LevelCodes::TimeTrialStage8Code, 35, 30, 26},
            {CarPark7LevelCodes::TimeTrialStage9Code, 35, 30, 25},
        });
        // Six missions, as in the Survival list of every car park, although the number is not
        // fixed: SaveStages takes however many rows it is given.
        SaveStages(repository, levelId, GameType::Survival, {
            {CarPark7LevelCodes::SurvivalStage1Code, 30, 33, 60},
            {CarPark7LevelCodes::SurvivalStage2Code, 30, 33, 60},
            {CarPark7LevelCodes::SurvivalStage3Code, 30, 33, 60},
            {CarPark7LevelCodes::SurvivalStage4Code, 20, 25, 30},
            {CarPark7LevelCodes::SurvivalStage5Code, 20, 25, 30},
            {CarPark7LevelCodes::SurvivalStage6Code, 10, 20, 32},
        });
        // The figures do not have to grow along the list. Mission 5 passes at 90, and Mission 6
        // goes back to 45.
        SaveStages(repository, levelId, GameType::Demolition, {
            {CarPark7LevelCodes::DemolitionStage1Code, 30, 15, 12},
            {CarPark7LevelCodes::DemolitionStage2Code, 30, 28, 25},
            {CarPark7LevelCodes::DemolitionStage3Code, 45, 35, 31},
            {CarPark7LevelCodes::DemolitionStage4Code, 45, 35, 31},
            {CarPark7LevelCodes::DemolitionStage5Code, 90, 70, 50},
            {CarPark7LevelCodes::DemolitionStage6Code, 45, 36, 30},
        });
    }
}

// Saves three tracks in the same pattern as the car parks, again with one pair of braces per level
// so that each levelId stays with its own lists. The easy, medium and advanced grading exists only
// in the texts and in the thresholds, as the flags are the same for all three.
void DatabaseInitializer::createRaceTrackLevels(ClientLevelRepository& repository)
{
    {
        // Being first in its group opens nothing: the four unlock flags are false here too, unlike
        // those of the School Car Park.
        const int levelId = repository.SaveLevelToDevice(Level(0, RaceTrack1LevelCodes::LevelCode,
            "Race Track 1", "Easy Race Track",
            "levels/racetrack1/racetrack1.jpg", "levels/racetrack1/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Five rows against six in each of the other two lists. The types are numbered
        // independently, so the lists of a level need not have the same length.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {RaceTrack1LevelCodes::TimeTrialStage1Code, 60, 30, 25},
            {RaceTrack1LevelCodes::TimeTrialStage2Code, 45, 30, 25},
            {RaceTrack1LevelCodes::TimeTrialStage3Code, 45, 30, 25},
            {RaceTrack1LevelCodes::TimeTrialStage4Code, 30, 25, 22},
            {RaceTrack1LevelCodes::TimeTrialStage5Code, 30, 25, 22},
        });
        // Mission 6 uses half steps, 10, 10.5 and 11.7. Cut to whole numbers, its first two
        // thresholds would both be 10.
        SaveStages(repository, levelId, GameType::Survival, {
            {RaceTrack1LevelCodes::SurvivalStage1Code, 30, 33, 35},
            {RaceTrack1LevelCodes::SurvivalStage2Code, 10, 16, 20},
            {RaceTrack1LevelCodes::SurvivalStage3Code, 10, 20, 30},
            {RaceTrack1LevelCodes::SurvivalStage4Code, 10, 15, 20},
            {RaceTrack1LevelCodes::SurvivalStage5Code, 10, 14, 16},
            {RaceTrack1LevelCodes::SurvivalStage6Code, 10, 10.5, 11.7},
        });
        // The pass requirement stays at 20 for all six missions. The difficulty shows in the star
        // figures, which close in on it from 10 and 8 to 18 and 16.
        SaveStages(repository, levelId, GameType::Demolition, {
            {RaceTrack1LevelCodes::DemolitionStage1Code, 20, 10, 8},
            {RaceTrack1LevelCodes::DemolitionStage2Code, 20, 10, 8},
            {RaceTrack1LevelCodes::DemolitionStage3Code, 20, 13, 10},
            {RaceTrack1LevelCodes::DemolitionStage4Code, 20, 15, 12},
            {RaceTrack1LevelCodes::DemolitionStage5Code, 20, 18, 16},
            {RaceTrack1LevelCodes::DemolitionStage6Code, 20, 18, 16},
        });
    }

    {
        // The track number appears in the code constant, the title and both paths, and each is
        // written by hand. When a block is copied for a new track, all of them have to move
        // together.
        const int levelId = repository.SaveLevelToDevice(Level(0, RaceTrack2LevelCodes::LevelCode,
            "Race Track 2", "Medium Race Track",
            "levels/racetrack2/racetrack2.jpg", "levels/racetrack2/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Missions 1 and 2 are equal; from there the three star figure loosens from 38 to 40, 42
        // and 49 while the pass moves only from 50 to 60.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {RaceTrack2LevelCodes::TimeTrialStage1Code, 50, 40, 38},
            {RaceTrack2LevelCodes::TimeTrialStage2Code, 50, 40, 38},
            {RaceTrack2LevelCodes::TimeTrialStage3Code, 50, 45, 40},
            {RaceTrack2LevelCodes::TimeTrialStage4Code, 60, 50, 42},
            {RaceTrack2LevelCodes::TimeTrialStage5Code, 60, 55, 49},
        });
        // Missions 3 and 4 share 10, 32 and 40, so more than three times the pass figure is needed
        // for two stars. Mission 6, with 20, 25 and 32, is much closer together.
        SaveStages(repository, levelId, GameType::Survival, {
            {RaceTrack2LevelCodes::SurvivalStage1Code, 10, 20, 32},
            {RaceTrack2LevelCodes::SurvivalStage2Code, 30, 45, 60},
            {RaceTrack2LevelCodes::SurvivalStage3Code, 10, 32, 40},
            {RaceTrack2LevelCodes::SurvivalStage4Code, 10, 32, 40},
            {RaceTrack2LevelCodes::SurvivalStage5Code, 20, 32, 37},
            {RaceTrack2LevelCodes::SurvivalStage6Code, 20, 25, 32},
        });
        // All six rows have the same figures, so the saved stages differ only in code, title and
        // the true that Mission 1 gets from k == 1. The rows are still needed one by one, because
        // each code stands for a separate mission.
        SaveStages(repository, levelId, GameType::Demolition, {
            {RaceTrack2LevelCodes::DemolitionStage1Code, 60, 45, 30},
            {RaceTrack2LevelCodes::DemolitionStage2Code, 60, 45, 30},
            {RaceTrack2LevelCodes::DemolitionStage3Code, 60, 45, 30},
            {RaceTrack2LevelCodes::DemolitionStage4Code, 60, 45, 30},
            {RaceTrack2LevelCodes::DemolitionStage5Code, 60, 45, 30},
            {RaceTrack2LevelCodes::DemolitionStage6Code, 60, 45, 30},
        });
    }

    {
        // Saved last of the three tracks. The order of the blocks is the order in which the levels
        // reach the repository, so moving a block changes the order of the saves.
        const int levelId = repository.SaveLevelToDevice(Level(0, RaceTrack3LevelCodes::LevelCode,
            "Race Track 3", "Advanced Race Track",
            "levels/racetrack3/racetrack3.jpg", "levels/racetrack3/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Every mission has 60 and 50, and only the last figure varies, from 38 to 49. At 49,
        // Mission 5 places three stars just one step past two.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {RaceTrack3LevelCodes::TimeTrialStage1Code, 60, 50, 38},
            {RaceTrack3LevelCodes::TimeTrialStage2Code, 60, 50, 38},
            {RaceTrack3LevelCodes::TimeTrialStage3Code, 60, 50, 38},
            {RaceTrack3LevelCodes::TimeTrialStage4Code, 60, 50, 41},
            {RaceTrack3LevelCodes::TimeTrialStage5Code, 60, 50, 49},
        });
        // The spread differs widely: Mission 2 runs from 25 to 90, while Mission 6 goes 30, 31, 32
        // with a single unit between ratings.
        SaveStages(repository, levelId, GameType::Survival, {
            {RaceTrack3LevelCodes::SurvivalStage1Code, 25, 45, 60},
            {RaceTrack3LevelCodes::SurvivalStage2Code, 25, 60, 90},
            {RaceTrack3LevelCodes::SurvivalStage3Code, 25, 30, 70},
            {RaceTrack3LevelCodes::SurvivalStage4Code, 25, 35, 43},
            {RaceTrack3LevelCodes::SurvivalStage5Code, 25, 50, 65},
            {RaceTrack3LevelCodes::SurvivalStage6Code, 30, 31, 32},
        });
        // Missions 1 to 5 pass at 60 and Mission 6 at 30. Its other figures shrink with it, to 25
        // and 10, which keeps the falling order; lowering the first alone would have put it below
        // the usual 50 for two stars.
        SaveStages(repository, levelId, GameType::Demolition, {
            {RaceTrack3LevelCodes::DemolitionStage1Code, 60, 50, 20},
            {RaceTrack3LevelCodes::DemolitionStage2Code, 60, 50, 22},
            {RaceTrack3LevelCodes::DemolitionStage3Code, 60, 50, 32},
            {RaceTrack3LevelCodes::DemolitionStage4Code, 60, 50, 33},
            {RaceTrack3LevelCodes::DemolitionStage5Code, 60, 50, 25},
            {RaceTrack3LevelCodes::DemolitionStage6Code, 30, 25, 10},
        });
    }
}

// Holds a single level, so the body needs no inner braces: there is one levelId, and all three
// lists use it.
void DatabaseInitializer::createAirPortLevels(ClientLevelRepository& repository)
{
    // Starts with every mode locked. The first mission of each list nevertheless gets its own true
    // in SaveStages, independent of these flags.
    const int levelId = repository.SaveLevelToDevice(Level(0, AirPortLevelCodes::LevelCode,
        "Airport", "Small air craft hangout",
        "levels/airport/airport.jpg", "levels/airport/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
        /* Score: */ 1));
    // Nine missions with pass requirements between 35 and 45. Missions 5 to 9 all pass at 40, but
    // their three star figures run from 23 to 35.
    SaveStages(repository, levelId, GameType::TimeTrial, {
        {AirPortLevelCodes::TimeTrialStage1Code, 35, 28, 22},
        {AirPortLevelCodes::TimeTrialStage2Code, 35, 30, 24},
        {AirPortLevelCodes::TimeTrialStage3Code, 35, 25, 19},
        {AirPortLevelCodes::TimeTrialStage4Code, 45, 40, 34},
        {AirPortLevelCodes::TimeTrialStage5Code, 40, 36, 32},
        {AirPortLevelCodes::TimeTrialStage6Code, 40, 26, 23},
        {AirPortLevelCodes::TimeTrialStage7Code, 40, 30, 24},
        {AirPortLevelCodes::TimeTrialStage8Code, 40, 33, 31},
        {AirPortLevelCodes::TimeTrialStage9Code, 40, 38, 35},
    });
    // The pass requirement falls along the list, 60, 60, 45, 40, 18 and 10, while within each row
    // the figures still rise. The direction inside a row and the trend across rows are separate
    // matters.
    SaveStages(repository, levelId, GameType::Survival, {
        {AirPortLevelCodes::SurvivalStage1Code, 60, 96, 100},
        {AirPortLevelCodes::SurvivalStage2Code, 60, 85, 90},
        {AirPortLevelCodes::SurvivalStage3Code, 45, 60, 70},
        {AirPortLevelCodes::SurvivalStage4Code, 40, 45, 47},
        {AirPortLevelCodes::SurvivalStage5Code, 18, 23, 31},
        {AirPortLevelCodes::SurvivalStage6Code, 10, 23, 25},
    });
    // The first four missions pass at 60 and the last two at 90, where two and three stars lie
    // only 5 apart, at 70 and 65.
    SaveStages(repository, levelId, GameType::Demolition, {
        {AirPortLevelCodes::DemolitionStage1Code, 60, 50, 30},
        {AirPortLevelCodes::DemolitionStage2Code, 60, 50, 30},
        {AirPortLevelCodes::DemolitionStage3Code, 60, 31, 25},
        {AirPortLevelCodes::DemolitionStage4Code, 60, 25, 25},
        {AirPortLevelCodes::DemolitionStage5Code, 90, 70, 65},
        {AirPortLevelCodes::DemolitionStage6Code, 90, 70, 65},
    });
}

// Follows the one-level form: save the level, keep its id, then one SaveStages call for each of
// the three offered modes.
void DatabaseInitializer::createServiceStationLevels(ClientLevelRepository& repository)
{
    // The paths spell the name with a hyphen, service-station, while the code constants write it
    // as one word. The path cannot be derived from the class name, so it is given in full.
    const int levelId = repository.SaveLevelToDevice(Level(0, ServiceStationLevelCodes::LevelCode,
        "Service Station", "Your local service station",
        "levels/service-station/service-station.jpg", "levels/service-station/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
        /* Score: */ 1));
    SaveStages(repository, levelId, GameType::TimeTrial, {
        {ServiceStationLevelCodes::TimeTrialStage1Code, 60, 50, 47},
        {ServiceStationLevelCodes::TimeTrialStage2Code, 60, 50, 51},
        {ServiceStationLevelCodes::TimeTrialStage3Code, 60, 50, 47},
        {ServiceStationLevelCodes::TimeTrialStage4Code, 30, 23, 18},
        {ServiceStationLevelCodes::TimeTrialStage5Code, 30, 23, 21},
    });
    // Passing and excelling lie far apart here: Mission 2 passes at 10 but takes 90 for two stars
    // and 120 for three. Missions 4 and 5 share one set of figures.
    SaveStages(repository, levelId, GameType::Survival, {
        {ServiceStationLevelCodes::SurvivalStage1Code, 30, 90, 120},
        {ServiceStationLevelCodes::SurvivalStage2Code, 10, 90, 120},
        {ServiceStationLevelCodes::SurvivalStage3Code, 10, 60, 90},
        {ServiceStationLevelCodes::SurvivalStage4Code, 10, 39, 46},
        {ServiceStationLevelCodes::SurvivalStage5Code, 10, 39, 46},
        {ServiceStationLevelCodes::SurvivalStage6Code, 30, 37, 47},
    });
    // Mission 1 has 10, 7 and 6, with a single unit between two and three stars. Later rows are
    // looser, up to 40, 33 and 30 in Mission 5.
    SaveStages(repository, levelId, GameType::Demolition, {
        {ServiceStationLevelCodes::DemolitionStage1Code, 10, 7, 6},
        {ServiceStationLevelCodes::DemolitionStage2Code, 20, 16, 13},
        {ServiceStationLevelCodes::DemolitionStage3Code, 15, 10, 8},
        {ServiceStationLevelCodes::DemolitionStage4Code, 30, 20, 15},
        {ServiceStationLevelCodes::DemolitionStage5Code, 40, 33, 30},
        {ServiceStationLevelCodes::DemolitionStage6Code, 30, 20, 14},
    });
}

// Saves two levels that offer TimeTrial and Demolition but no Survival. The third mode flag is
// false in both, and there is no Survival list; adding that mode takes a change in both places.
void DatabaseInitializer::createResidentialLevels(ClientLevelRepository& repository)
{
    {
        // The code constants are spelled Residentual and the image folders residential. Both
        // spellings are in use, so a search for one of them finds only part of what belongs to
        // this level.
        const int levelId = repository.SaveLevelToDevice(Level(0, Residentual1LevelCodes::LevelCode,
            "Resdentual 1", "Simple surburban street",
            "levels/residential1/residential1.jpg", "levels/residential1/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, false, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Missions 4 to 6 share 60 and 55, and only the three star figure moves, from 50 to 40.
        // Mission 7 tightens the middle figure to 50 instead.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {Residentual1LevelCodes::TimeTrialStage1Code, 35, 28, 24},
            {Residentual1LevelCodes::TimeTrialStage2Code, 45, 30, 27},
            {Residentual1LevelCodes::TimeTrialStage3Code, 45, 30, 28},
            {Residentual1LevelCodes::TimeTrialStage4Code, 60, 55, 50},
            {Residentual1LevelCodes::TimeTrialStage5Code, 60, 55, 40},
            {Residentual1LevelCodes::TimeTrialStage6Code, 60, 55, 40},
            {Residentual1LevelCodes::TimeTrialStage7Code, 60, 50, 43},
        });
        // The second and last list of this level. Its numbering starts at Mission 1, as the
        // TimeTrial count ended with the previous call.
        SaveStages(repository, levelId, GameType::Demolition, {
            {Residentual1LevelCodes::DemolitionStage1Code, 60, 30, 25},
            {Residentual1LevelCodes::DemolitionStage2Code, 60, 40, 30},
            {Residentual1LevelCodes::DemolitionStage3Code, 60, 50, 35},
            {Residentual1LevelCodes::DemolitionStage4Code, 90, 70, 55},
            {Residentual1LevelCodes::DemolitionStage5Code, 90, 70, 60},
            {Residentual1LevelCodes::DemolitionStage6Code, 90, 80, 70},
        });
    }

    {
        // The same modes and flags as the level above, and the same description text. The code,
        // title and paths are what set it apart.
        const int levelId = repository.SaveLevelToDevice(Level(0, Residentual2LevelCodes::LevelCode,
            "Residentual 2", "Simple surburban street",
            "levels/residential2/residential2.jpg", "levels/residential2/icon.png",
            /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, false, true, false,
            /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
            /* Score: */ 1));
        // Seven missions like the first street, but with figures of their own; no thresholds are
        // shared between the two levels through a constant.
        SaveStages(repository, levelId, GameType::TimeTrial, {
            {Residentual2LevelCodes::TimeTrialStage1Code, 50, 40, 33},
            {Residentual2LevelCodes::TimeTrialStage2Code, 60, 55, 45},
            {Residentual2LevelCodes::TimeTrialStage3Code, 50, 46, 38},
            {Residentual2LevelCodes::TimeTrialStage4Code, 60, 50, 40},
            {Residentual2LevelCodes::TimeTrialStage5Code, 65, 50, 40},
            {Residentual2LevelCodes::TimeTrialStage6Code, 65, 60, 45},
            {Residentual2LevelCodes::TimeTrialStage7Code, 65, 60, 45},
        });
        // All six pass at 90. Mission 3 is the narrowest, with two stars at 80 and three at 77.
        SaveStages(repository, levelId, GameType::Demolition, {
            {Residentual2LevelCodes::DemolitionStage1Code, 90, 70, 65},
            {Residentual2LevelCodes::DemolitionStage2Code, 90, 75, 70},
            {Residentual2LevelCodes::DemolitionStage3Code, 90, 80, 77},
            {Residentual2LevelCodes::DemolitionStage4Code, 90, 80, 70},
            {Residentual2LevelCodes::DemolitionStage5Code, 90, 80, 70},
            {Residentual2LevelCodes::DemolitionStage6Code, 90, 80, 70},
        });
    }
}

// A single level with all three of the timed and contact modes, in the order TimeTrial, Survival,
// Demolition that the other levels use.
void DatabaseInitializer::createBasketBallLevels(ClientLevelRepository& repository)
{
    // The court picture is a .png, while most other levels use .jpg. The extension is part of the
    // path given here, so replacing the picture with another format means editing this line's
    // arguments.
    const int levelId = repository.SaveLevelToDevice(Level(0, BasketballLevelCodes::LevelCode,
        "Basketball Court", "Indoor court",
        "levels/basketball-court/basketball-court.png", "levels/basketball-court/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
        /* Score: */ 1));
    // Mission 8 drops to 10, 8 and 6 after Mission 7 with 40, 39 and 26. In Mission 7 two stars
    // lie only one unit from the pass requirement.
    SaveStages(repository, levelId, GameType::TimeTrial, {
        {BasketballLevelCodes::TimeTrialStage1Code, 30, 23, 17},
        {BasketballLevelCodes::TimeTrialStage2Code, 30, 25, 23},
        {BasketballLevelCodes::TimeTrialStage3Code, 30, 25, 23},
        {BasketballLevelCodes::TimeTrialStage4Code, 25, 22, 16},
        {BasketballLevelCodes::TimeTrialStage5Code, 25, 22, 20},
        {BasketballLevelCodes::TimeTrialStage6Code, 30, 25, 20},
        {BasketballLevelCodes::TimeTrialStage7Code, 40, 39, 26},
        {BasketballLevelCodes::TimeTrialStage8Code, 10, 8, 6},
    });
    // Missions 1 to 4 all set two stars at 60, with passes of 30, 30, 15 and 20. Mission 6 is the
    // tight one, with 30, 33 and 34.
    SaveStages(repository, levelId, GameType::Survival, {
        {BasketballLevelCodes::SurvivalStage1Code, 30, 60, 90},
        {BasketballLevelCodes::SurvivalStage2Code, 30, 60, 90},
        {BasketballLevelCodes::SurvivalStage3Code, 15, 60, 67},
        {BasketballLevelCodes::SurvivalStage4Code, 20, 60, 75},
        {BasketballLevelCodes::SurvivalStage5Code, 15, 35, 54},
        {BasketballLevelCodes::SurvivalStage6Code, 30, 33, 34},
    });
    // The first three rows are equal, and five of the six pass at 20. Mission 5 is the exception
    // at 30, and its star figures of 26 and 22 move up with it.
    SaveStages(repository, levelId, GameType::Demolition, {
        {BasketballLevelCodes::DemolitionStage1Code, 20, 15, 12},
        {BasketballLevelCodes::DemolitionStage2Code, 20, 15, 12},
        {BasketballLevelCodes::DemolitionStage3Code, 20, 15, 12},
        {BasketballLevelCodes::DemolitionStage4Code, 20, 16, 15},
        {BasketballLevelCodes::DemolitionStage5Code, 30, 26, 22},
        {BasketballLevelCodes::DemolitionStage6Code, 20, 17, 15},
    });
}

// Offers TimeTrial and Demolition only, like the residential streets, so it makes two SaveStages
// calls.
void DatabaseInitializer::createBaseBallLevel(ClientLevelRepository& repository)
{
    // The third flag, Survival, is false here, which agrees with the two lists below.
    const int levelId = repository.SaveLevelToDevice(Level(0, BaseballPitchLevelCodes::LevelCode,
        "Baseball Pitch", "Lush green grass",
        "levels/baseball-pitch/baseball-pitch.jpg", "levels/baseball-pitch/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, false, true, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
        /* Score: */ 1));
    // Some three star figures have fractions, 12.6 in Mission 5 and 18.6 in Mission 7, next to
    // whole numbers in the same row. Both forms can stand side by side in a list.
    SaveStages(repository, levelId, GameType::TimeTrial, {
        {BaseballPitchLevelCodes::TimeTrialStage1Code, 60, 15, 12},
        {BaseballPitchLevelCodes::TimeTrialStage2Code, 20, 15, 14},
        {BaseballPitchLevelCodes::TimeTrialStage3Code, 25, 20, 15},
        {BaseballPitchLevelCodes::TimeTrialStage4Code, 25, 20, 15},
        {BaseballPitchLevelCodes::TimeTrialStage5Code, 20, 18, 12.6},
        {BaseballPitchLevelCodes::TimeTrialStage6Code, 30, 26, 20},
        {BaseballPitchLevelCodes::TimeTrialStage7Code, 30, 26, 18.6},
        {BaseballPitchLevelCodes::TimeTrialStage8Code, 15, 13, 2},
    });
    // Missions 1, 3, 4 and 6 share 15 and 12 with Mission 2; Mission 3 differs from them only by
    // its 8.6 for three stars.
    SaveStages(repository, levelId, GameType::Demolition, {
        {BaseballPitchLevelCodes::DemolitionStage1Code, 15, 12, 10},
        {BaseballPitchLevelCodes::DemolitionStage2Code, 15, 12, 10},
        {BaseballPitchLevelCodes::DemolitionStage3Code, 15, 12, 8.6},
        {BaseballPitchLevelCodes::DemolitionStage4Code, 15, 12, 10},
        {BaseballPitchLevelCodes::DemolitionStage5Code, 20, 15, 12},
        {BaseballPitchLevelCodes::DemolitionStage6Code, 15, 12, 10},
    });
}

// Another single level with three modes. The method takes nothing but the repository, since the id
// its lists need comes from the save inside it.
void DatabaseInitializer::createTrackAndFieldLevels(ClientLevelRepository& repository)
{
    // Has the same flag pattern as the airport and the basketball court: three modes offered, none
    // unlocked.
    const int levelId = repository.SaveLevelToDevice(Level(0, TrackAndFieldLevelCodes::LevelCode,
        "Track and Field", "Go you aussies",
        "levels/track-and-field/track-and-field.jpg", "levels/track-and-field/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, true, true, true, false,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false,
        /* Score: */ 1));
    // Missions 4 and 6 are equal at 60, 45 and 35, and 2 and 7 at 30, 25 and 20. Mission 8 keeps
    // the pass of 30 but stretches down to 8 for three stars.
    SaveStages(repository, levelId, GameType::TimeTrial, {
        {TrackAndFieldLevelCodes::TimeTrialStage1Code, 30, 25, 16},
        {TrackAndFieldLevelCodes::TimeTrialStage2Code, 30, 25, 20},
        {TrackAndFieldLevelCodes::TimeTrialStage3Code, 60, 50, 45},
        {TrackAndFieldLevelCodes::TimeTrialStage4Code, 60, 45, 35},
        {TrackAndFieldLevelCodes::TimeTrialStage5Code, 60, 50, 48},
        {TrackAndFieldLevelCodes::TimeTrialStage6Code, 60, 45, 35},
        {TrackAndFieldLevelCodes::TimeTrialStage7Code, 30, 25, 20},
        {TrackAndFieldLevelCodes::TimeTrialStage8Code, 30, 20, 8},
    });
    // Mission 3 passes at 15, the others at 30. Since the pass requirement is always the first
    // figure, a mission cannot pass at one value and earn its first star at another.
    SaveStages(repository, levelId, GameType::Survival, {
        {TrackAndFieldLevelCodes::SurvivalStage1Code, 30, 33, 49},
        {TrackAndFieldLevelCodes::SurvivalStage2Code, 30, 45, 60},
        {TrackAndFieldLevelCodes::SurvivalStage3Code, 15, 45, 80},
        {TrackAndFieldLevelCodes::SurvivalStage4Code, 30, 45, 80},
        {TrackAndFieldLevelCodes::SurvivalStage5Code, 30, 45, 65},
        {TrackAndFieldLevelCodes::SurvivalStage6Code, 30, 34, 35},
    });
    // The first three missions pass at 30 and the last three at 40, and the star figures shift
    // upwards with them.
    SaveStages(repository, levelId, GameType::Demolition, {
        {TrackAndFieldLevelCodes::DemolitionStage1Code, 30, 20, 15},
        {TrackAndFieldLevelCodes::DemolitionStage2Code, 30, 20, 15},
        {TrackAndFieldLevelCodes::DemolitionStage3Code, 30, 20, 15},
        {TrackAndFieldLevelCodes::DemolitionStage4Code, 40, 30, 25},
        {TrackAndFieldLevelCodes::DemolitionStage5Code, 40, 32, 29},
        {TrackAndFieldLevelCodes::DemolitionStage6Code, 40, 32, 27},
    });
}

// The first of three levels that offer BurnOut alone; the golf field and the night club repeat the
// pattern with the same thresholds.
void DatabaseInitializer::createCricketPitchLevels(ClientLevelRepository& repository)
{
    // BurnOut is last in both groups of flags, so it is the fifth value of the first and the
    // fourth of the second. It is true in both: the mode is offered and already open.
    const int levelId = repository.SaveLevelToDevice(Level(0, CricketPitchLevelCodes::LevelCode,
        "Cricket Pitch", "Go nuts and do what you want",
        "levels/cricket-pitch/cricket-pitch.jpg", "levels/cricket-pitch/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false, true,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, true,
        /* Score: */ 1));
    // BurnOut figures rise like those of Survival, from 10 to 18 to 19. The second row brings its
    // own title as a fifth value, so SaveStages uses that text and not the counted one, which
    // would have been "Mission 2". Only the title is affected; k is still 2, so the row gets false
    // from k == 1.
    SaveStages(repository, levelId, GameType::BurnOut, {
        {CricketPitchLevelCodes::BurnOutStage1Code, 10, 18, 19},
        {CricketPitchLevelCodes::BurnOutStage2Code, 10, 18, 19, "Mission 1"},
    });
}

// Same modes as the cricket pitch, with both missions titled by position.
void DatabaseInitializer::createGolfFieldLevels(ClientLevelRepository& repository)
{
    // Unlocked from the start like the other two BurnOut levels; the three unlock flags before it
    // are false because those modes are not offered.
    const int levelId = repository.SaveLevelToDevice(Level(0, GolfFieldLevelCodes::LevelCode,
        "Golf Field", "Go nuts and do what you want",
        "levels/golf-field/golf-field.jpg", "levels/golf-field/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false, true,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, true,
        /* Score: */ 1));
    // With no title given, these rows become "Mission 1" and "Mission 2". Their figures match
    // those of the other BurnOut levels but are written out again, so a change to one level does
    // not reach the others.
    SaveStages(repository, levelId, GameType::BurnOut, {
        {GolfFieldLevelCodes::BurnOutStage1Code, 10, 18, 19},
        {GolfFieldLevelCodes::BurnOutStage2Code, 10, 18, 19},
    });
}

// Repeats the golf field's form: one save for the level, then one BurnOut list of two rows.
void DatabaseInitializer::createNightClubLevels(ClientLevelRepository& repository)
{
    // The picture is a .png, as for the basketball court, and the folder writes nightclub as one
    // word without a hyphen.
    const int levelId = repository.SaveLevelToDevice(Level(0, NightClubLevelCodes::LevelCode,
        "Night Club", "Go nuts and do what you want",
        "levels/nightclub/nightclub.png", "levels/nightclub/icon.png",
        /* School, TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, false, true,
        /* unlocked TimeTrial, Survival, Demolition, BurnOut: */ false, false, false, true,
        /* Score: */ 1));
    // The first row is saved with 10 as pass requirement, then 10, 18 and 19, and true from k ==
    // 1; the second has the same figures and false.
    SaveStages(repository, levelId, GameType::BurnOut, {
        {NightClubLevelCodes::BurnOutStage1Code, 10, 18, 19},
        {NightClubLevelCodes::BurnOutStage2Code, 10, 18, 19},
    });
}
} // namespace QuindleStudios::Vellum2d::Client
