/*
 * Gathers the level and stage codes of 21 headers into one table, so that code can loop over
 * levels and missions instead of naming each constant. The table is built on the first call and
 * the same read-only vector is handed out afterwards, each entry pairing one level code with four
 * lists of stage codes. A reader picks a level by its position, then a game type by its field,
 * then a mission by its position in that list. No code text is held here, just pointers to the
 * constants of the included headers. A full walk visits 21 level codes and 322 stage codes: 130
 * time trial, 84 survival, 102 demolition and 6 burn-out.
 */
#pragma once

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

#include <vector>

// Every stage-code constant of one level class, by game type, in mission-number order.
struct LevelCodeTable {
    // Borrowed, like the pointers in the four lists below: copying an entry copies the address and
    // not the characters, and nothing here frees them. Compare codes by their text, for example
    // through std::string or strcmp, because == on two const char* compares addresses, and equal
    // texts may lie at different ones. This field must stay first, since the table fills the
    // struct by position and not by field name. It has no default value, so a local LevelCodeTable
    // declared without an initializer holds an indeterminate pointer here, while its four vectors
    // start out empty.
    const char* levelCode;
    // The position in the list is the mission number minus one, so timeTrial[0] holds the Stage1
    // code and, for CarPark3, timeTrial[11] holds the Stage12 code. The length differs from level
    // to level, so loop to size() and not to a fixed number: CarPark3 has 12, CarPark2 has 6, the
    // other five car parks and AirPort 9, the race tracks and ServiceStation 5, the two
    // Residentual levels 7, and Basketball, BaseballPitch and TrackAndField 8. The list is empty
    // for DrivingSchool1, CricketPitch, GolfField and NightClub, and front() or [0] on it would
    // then be undefined behaviour.
    std::vector<const char*> timeTrial;
    // Holds either six codes or none, which gives 14 levels times 6, or 84 codes. Besides the four
    // levels without time trials it is empty for Residentual1, Residentual2 and BaseballPitch, so
    // a level with time trials need not have survival missions. An empty list here says nothing
    // about the next one: those three levels still carry six demolition codes. Test each list on
    // its own instead of stopping at the first empty one.
    std::vector<const char*> survival;
    // Six codes for each of the 17 levels that have time trials, 102 in all, and none for the
    // other four. The last position is therefore 5, for Stage6, even where the time trial list
    // runs further: AirPort has nine time trials but six demolition missions. A mission number has
    // a meaning just together with its game type, so a position found in one list must not be used
    // to index another without checking that list's size.
    std::vector<const char*> demolition;
    // Filled for CricketPitch, GolfField and NightClub alone, with two codes each, and these three
    // have no other missions. DrivingSchool1 has an empty list here as well, so it contributes a
    // level code and no stage codes at all; a check that expects at least one stage per level
    // would fail on it. The two pointers in braces become two elements, because brace
    // initialisation prefers the initializer_list constructor of std::vector over the one taking a
    // pair of iterators.
    std::vector<const char*> burnOut;
};

// The 21 level classes' constants, in the order the first start writes the levels.
inline const std::vector<LevelCodeTable>& AllLevelCodes()
{
    // Built once, on the first call, and C++ makes other threads wait until that is done. Fields
    // are matched by position, and the four lists share one type, so the compiler can't notice a
    // swap: the empty braces are placeholders that must stay. Without the second list of
    // Residentual1, for example, its six demolition codes would land in survival and demolition
    // would be empty, and it would still compile. The order of the entries matters too, as
    // positions follow the writing order: DrivingSchool1 is 0, CarPark1 to CarPark7 are 1 to 7,
    // RaceTrack1 is 8 and NightClub is 20.
    static const std::vector<LevelCodeTable> table = {
        {DrivingSchool1LevelCodes::LevelCode,
            {},
            {},
            {},
            {}},
        {CarPark1LevelCodes::LevelCode,
            {
                CarPark1LevelCodes::TimeTrialStage1Code, CarPark1LevelCodes::TimeTrialStage2Code,
                CarPark1LevelCodes::TimeTrialStage3Code, CarPark1LevelCodes::TimeTrialStage4Code,
                CarPark1LevelCodes::TimeTrialStage5Code, CarPark1LevelCodes::TimeTrialStage6Code,
                CarPark1LevelCodes::TimeTrialStage7Code, CarPark1LevelCodes::TimeTrialStage8Code,
                CarPark1LevelCodes::TimeTrialStage9Code
            },
            {
                CarPark1LevelCodes::SurvivalStage1Code, CarPark1LevelCodes::SurvivalStage2Code,
                CarPark1LevelCodes::SurvivalStage3Code, CarPark1LevelCodes::SurvivalStage4Code,
                CarPark1LevelCodes::SurvivalStage5Code, CarPark1LevelCodes::SurvivalStage6Code
            },
            {
                CarPark1LevelCodes::DemolitionStage1Code, CarPark1LevelCodes::DemolitionStage2Code,
                CarPark1LevelCodes::DemolitionStage3Code, CarPark1LevelCodes::DemolitionStage4Code,
                CarPark1LevelCodes::DemolitionStage5Code, CarPark1LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark2LevelCodes::LevelCode,
            {
                CarPark2LevelCodes::TimeTrialStage1Code, CarPark2LevelCodes::TimeTrialStage2Code,
                CarPark2LevelCodes::TimeTrialStage3Code, CarPark2LevelCodes::TimeTrialStage4Code,
                CarPark2LevelCodes::TimeTrialStage5Code, CarPark2LevelCodes::TimeTrialStage6Code
            },
            {
                CarPark2LevelCodes::SurvivalStage1Code, CarPark2LevelCodes::SurvivalStage2Code,
                CarPark2LevelCodes::SurvivalStage3Code, CarPark2LevelCodes::SurvivalStage4Code,
                CarPark2LevelCodes::SurvivalStage5Code, CarPark2LevelCodes::SurvivalStage6Code
            },
            {
                CarPark2LevelCodes::DemolitionStage1Code, CarPark2LevelCodes::DemolitionStage2Code,
                CarPark2LevelCodes::DemolitionStage3Code, CarPark2LevelCodes::DemolitionStage4Code,
                CarPark2LevelCodes::DemolitionStage5Code, CarPark2LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark3LevelCodes::LevelCode,
            {
                CarPark3LevelCodes::TimeTrialStage1Code, CarPark3LevelCodes::TimeTrialStage2Code,
                CarPark3LevelCodes::TimeTrialStage3Code, CarPark3LevelCodes::TimeTrialStage4Code,
                CarPark3LevelCodes::TimeTrialStage5Code, CarPark3LevelCodes::TimeTrialStage6Code,
                CarPark3LevelCodes::TimeTrialStage7Code, CarPark3LevelCodes::TimeTrialStage8Code,
                CarPark3LevelCodes::TimeTrialStage9Code, CarPark3LevelCodes::TimeTrialStage10Code,
                CarPark3LevelCodes::TimeTrialStage11Code, CarPark3LevelCodes::TimeTrialStage12Code
            },
            {
                CarPark3LevelCodes::SurvivalStage1Code, CarPark3LevelCodes::SurvivalStage2Code,
                CarPark3LevelCodes::SurvivalStage3Code, CarPark3LevelCodes::SurvivalStage4Code,
                CarPark3LevelCodes::SurvivalStage5Code, CarPark3LevelCodes::SurvivalStage6Code
            },
            {
                CarPark3LevelCodes::DemolitionStage1Code, CarPark3LevelCodes::DemolitionStage2Code,
                CarPark3LevelCodes::DemolitionStage3Code, CarPark3LevelCodes::DemolitionStage4Code,
                CarPark3LevelCodes::DemolitionStage5Code, CarPark3LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark4LevelCodes::LevelCode,
            {
                CarPark4LevelCodes::TimeTrialStage1Code, CarPark4LevelCodes::TimeTrialStage2Code,
                CarPark4LevelCodes::TimeTrialStage3Code, CarPark4LevelCodes::TimeTrialStage4Code,
                CarPark4LevelCodes::TimeTrialStage5Code, CarPark4LevelCodes::TimeTrialStage6Code,
                CarPark4LevelCodes::TimeTrialStage7Code, CarPark4LevelCodes::TimeTrialStage8Code,
                CarPark4LevelCodes::TimeTrialStage9Code
            },
            {
                CarPark4LevelCodes::SurvivalStage1Code, CarPark4LevelCodes::SurvivalStage2Code,
                CarPark4LevelCodes::SurvivalStage3Code, CarPark4LevelCodes::SurvivalStage4Code,
                CarPark4LevelCodes::SurvivalStage5Code, CarPark4LevelCodes::SurvivalStage6Code
            },
            {
                CarPark4LevelCodes::DemolitionStage1Code, CarPark4LevelCodes::DemolitionStage2Code,
                CarPark4LevelCodes::DemolitionStage3Code, CarPark4LevelCodes::DemolitionStage4Code,
                CarPark4LevelCodes::DemolitionStage5Code, CarPark4LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark5LevelCodes::LevelCode,
            {
                CarPark5LevelCodes::TimeTrialStage1Code, CarPark5LevelCodes::TimeTrialStage2Code,
                CarPark5LevelCodes::TimeTrialStage3Code, CarPark5LevelCodes::TimeTrialStage4Code,
                CarPark5LevelCodes::TimeTrialStage5Code, CarPark5LevelCodes::TimeTrialStage6Code,
                CarPark5LevelCodes::TimeTrialStage7Code, CarPark5LevelCodes::TimeTrialStage8Code,
                CarPark5LevelCodes::TimeTrialStage9Code
            },
            {
                CarPark5LevelCodes::SurvivalStage1Code, CarPark5LevelCodes::SurvivalStage2Code,
                CarPark5LevelCodes::SurvivalStage3Code, CarPark5LevelCodes::SurvivalStage4Code,
                CarPark5LevelCodes::SurvivalStage5Code, CarPark5LevelCodes::SurvivalStage6Code
            },
            {
                CarPark5LevelCodes::DemolitionStage1Code, CarPark5LevelCodes::DemolitionStage2Code,
                CarPark5LevelCodes::DemolitionStage3Code, CarPark5LevelCodes::DemolitionStage4Code,
                CarPark5LevelCodes::DemolitionStage5Code, CarPark5LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark6LevelCodes::LevelCode,
            {
                CarPark6LevelCodes::TimeTrialStage1Code, CarPark6LevelCodes::TimeTrialStage2Code,
                CarPark6LevelCodes::TimeTrialStage3Code, CarPark6LevelCodes::TimeTrialStage4Code,
                CarPark6LevelCodes::TimeTrialStage5Code, CarPark6LevelCodes::TimeTrialStage6Code,
                CarPark6LevelCodes::TimeTrialStage7Code, CarPark6LevelCodes::TimeTrialStage8Code,
                CarPark6LevelCodes::TimeTrialStage9Code
            },
            {
                CarPark6LevelCodes::SurvivalStage1Code, CarPark6LevelCodes::SurvivalStage2Code,
                CarPark6LevelCodes::SurvivalStage3Code, CarPark6LevelCodes::SurvivalStage4Code,
                CarPark6LevelCodes::SurvivalStage5Code, CarPark6LevelCodes::SurvivalStage6Code
            },
            {
                CarPark6LevelCodes::DemolitionStage1Code, CarPark6LevelCodes::DemolitionStage2Code,
                CarPark6LevelCodes::DemolitionStage3Code, CarPark6LevelCodes::DemolitionStage4Code,
                CarPark6LevelCodes::DemolitionStage5Code, CarPark6LevelCodes::DemolitionStage6Code
            },
            {}},
        {CarPark7LevelCodes::LevelCode,
            {
                CarPark7LevelCodes::TimeTrialStage1Code, CarPark7LevelCodes::TimeTrialStage2Code,
                CarPark7LevelCodes::TimeTrialStage3Code, CarPark7LevelCodes::TimeTrialStage4Code,
                CarPark7LevelCodes::TimeTrialStage5Code, CarPark7LevelCodes::TimeTrialStage6Code,
                CarPark7LevelCodes::TimeTrialStage7Code, CarPark7LevelCodes::TimeTrialStage8Code,
                CarPark7LevelCodes::TimeTrialStage9Code
            },
            {
                CarPark7LevelCodes::SurvivalStage1Code, CarPark7LevelCodes::SurvivalStage2Code,
                CarPark7LevelCodes::SurvivalStage3Code, CarPark7LevelCodes::SurvivalStage4Code,
                CarPark7LevelCodes::SurvivalStage5Code, CarPark7LevelCodes::SurvivalStage6Code
            },
            {
                CarPark7LevelCodes::DemolitionStage1Code, CarPark7LevelCodes::DemolitionStage2Code,
                CarPark7LevelCodes::DemolitionStage3Code, CarPark7LevelCodes::DemolitionStage4Code,
                CarPark7LevelCodes::DemolitionStage5Code, CarPark7LevelCodes::DemolitionStage6Code
            },
            {}},
        {RaceTrack1LevelCodes::LevelCode,
            {
                RaceTrack1LevelCodes::TimeTrialStage1Code, RaceTrack1LevelCodes::TimeTrialStage2Code,
                RaceTrack1LevelCodes::TimeTrialStage3Code, RaceTrack1LevelCodes::TimeTrialStage4Code,
                RaceTrack1LevelCodes::TimeTrialStage5Code
            },
            {
                RaceTrack1LevelCodes::SurvivalStage1Code, RaceTrack1LevelCodes::SurvivalStage2Code,
                RaceTrack1LevelCodes::SurvivalStage3Code, RaceTrack1LevelCodes::SurvivalStage4Code,
                RaceTrack1LevelCodes::SurvivalStage5Code, RaceTrack1LevelCodes::SurvivalStage6Code
            },
            {
                RaceTrack1LevelCodes::DemolitionStage1Code, RaceTrack1LevelCodes::DemolitionStage2Code,
                RaceTrack1LevelCodes::DemolitionStage3Code, RaceTrack1LevelCodes::DemolitionStage4Code,
                RaceTrack1LevelCodes::DemolitionStage5Code, RaceTrack1LevelCodes::DemolitionStage6Code
            },
            {}},
        {RaceTrack2LevelCodes::LevelCode,
            {
                RaceTrack2LevelCodes::TimeTrialStage1Code, RaceTrack2LevelCodes::TimeTrialStage2Code,
                RaceTrack2LevelCodes::TimeTrialStage3Code, RaceTrack2LevelCodes::TimeTrialStage4Code,
                RaceTrack2LevelCodes::TimeTrialStage5Code
            },
            {
                RaceTrack2LevelCodes::SurvivalStage1Code, RaceTrack2LevelCodes::SurvivalStage2Code,
                RaceTrack2LevelCodes::SurvivalStage3Code, RaceTrack2LevelCodes::SurvivalStage4Code,
                RaceTrack2LevelCodes::SurvivalStage5Code, RaceTrack2LevelCodes::SurvivalStage6Code
            },
            {
                RaceTrack2LevelCodes::DemolitionStage1Code, RaceTrack2LevelCodes::DemolitionStage2Code,
                RaceTrack2LevelCodes::DemolitionStage3Code, RaceTrack2LevelCodes::DemolitionStage4Code,
                RaceTrack2LevelCodes::DemolitionStage5Code, RaceTrack2LevelCodes::DemolitionStage6Code
            },
            {}},
        {RaceTrack3LevelCodes::LevelCode,
            {
                RaceTrack3LevelCodes::TimeTrialStage1Code, RaceTrack3LevelCodes::TimeTrialStage2Code,
                RaceTrack3LevelCodes::TimeTrialStage3Code, RaceTrack3LevelCodes::TimeTrialStage4Code,
                RaceTrack3LevelCodes::TimeTrialStage5Code
            },
            {
                RaceTrack3LevelCodes::SurvivalStage1Code, RaceTrack3LevelCodes::SurvivalStage2Code,
                RaceTrack3LevelCodes::SurvivalStage3Code, RaceTrack3LevelCodes::SurvivalStage4Code,
                RaceTrack3LevelCodes::SurvivalStage5Code, RaceTrack3LevelCodes::SurvivalStage6Code
            },
            {
                RaceTrack3LevelCodes::DemolitionStage1Code, RaceTrack3LevelCodes::DemolitionStage2Code,
                RaceTrack3LevelCodes::DemolitionStage3Code, RaceTrack3LevelCodes::DemolitionStage4Code,
                RaceTrack3LevelCodes::DemolitionStage5Code, RaceTrack3LevelCodes::DemolitionStage6Code
            },
            {}},
        {AirPortLevelCodes::LevelCode,
            {
                AirPortLevelCodes::TimeTrialStage1Code, AirPortLevelCodes::TimeTrialStage2Code,
                AirPortLevelCodes::TimeTrialStage3Code, AirPortLevelCodes::TimeTrialStage4Code,
                AirPortLevelCodes::TimeTrialStage5Code, AirPortLevelCodes::TimeTrialStage6Code,
                AirPortLevelCodes::TimeTrialStage7Code, AirPortLevelCodes::TimeTrialStage8Code,
                AirPortLevelCodes::TimeTrialStage9Code
            },
            {
                AirPortLevelCodes::SurvivalStage1Code, AirPortLevelCodes::SurvivalStage2Code,
                AirPortLevelCodes::SurvivalStage3Code, AirPortLevelCodes::SurvivalStage4Code,
                AirPortLevelCodes::SurvivalStage5Code, AirPortLevelCodes::SurvivalStage6Code
            },
            {
                AirPortLevelCodes::DemolitionStage1Code, AirPortLevelCodes::DemolitionStage2Code,
                AirPortLevelCodes::DemolitionStage3Code, AirPortLevelCodes::DemolitionStage4Code,
                AirPortLevelCodes::DemolitionStage5Code, AirPortLevelCodes::DemolitionStage6Code
            },
            {}},
        {ServiceStationLevelCodes::LevelCode,
            {
                ServiceStationLevelCodes::TimeTrialStage1Code,
                ServiceStationLevelCodes::TimeTrialStage2Code,
                ServiceStationLevelCodes::TimeTrialStage3Code,
                ServiceStationLevelCodes::TimeTrialStage4Code,
                ServiceStationLevelCodes::TimeTrialStage5Code
            },
            {
                ServiceStationLevelCodes::SurvivalStage1Code,
                ServiceStationLevelCodes::SurvivalStage2Code,
                ServiceStationLevelCodes::SurvivalStage3Code,
                ServiceStationLevelCodes::SurvivalStage4Code,
                ServiceStationLevelCodes::SurvivalStage5Code,
                ServiceStationLevelCodes::SurvivalStage6Code
            },
            {
                ServiceStationLevelCodes::DemolitionStage1Code,
                ServiceStationLevelCodes::DemolitionStage2Code,
                ServiceStationLevelCodes::DemolitionStage3Code,
                ServiceStationLevelCodes::DemolitionStage4Code,
                ServiceStationLevelCodes::DemolitionStage5Code,
                ServiceStationLevelCodes::DemolitionStage6Code
            },
            {}},
        {Residentual1LevelCodes::LevelCode,
            {
                Residentual1LevelCodes::TimeTrialStage1Code,
                Residentual1LevelCodes::TimeTrialStage2Code,
                Residentual1LevelCodes::TimeTrialStage3Code,
                Residentual1LevelCodes::TimeTrialStage4Code,
                Residentual1LevelCodes::TimeTrialStage5Code,
                Residentual1LevelCodes::TimeTrialStage6Code,
                Residentual1LevelCodes::TimeTrialStage7Code
            },
            {},
            {
                Residentual1LevelCodes::DemolitionStage1Code,
                Residentual1LevelCodes::DemolitionStage2Code,
                Residentual1LevelCodes::DemolitionStage3Code,
                Residentual1LevelCodes::DemolitionStage4Code,
                Residentual1LevelCodes::DemolitionStage5Code,
                Residentual1LevelCodes::DemolitionStage6Code
            },
            {}},
        {Residentual2LevelCodes::LevelCode,
            {
                Residentual2LevelCodes::TimeTrialStage1Code,
                Residentual2LevelCodes::TimeTrialStage2Code,
                Residentual2LevelCodes::TimeTrialStage3Code,
                Residentual2LevelCodes::TimeTrialStage4Code,
                Residentual2LevelCodes::TimeTrialStage5Code,
                Residentual2LevelCodes::TimeTrialStage6Code,
                Residentual2LevelCodes::TimeTrialStage7Code
            },
            {},
            {
                Residentual2LevelCodes::DemolitionStage1Code,
                Residentual2LevelCodes::DemolitionStage2Code,
                Residentual2LevelCodes::DemolitionStage3Code,
                Residentual2LevelCodes::DemolitionStage4Code,
                Residentual2LevelCodes::DemolitionStage5Code,
                Residentual2LevelCodes::DemolitionStage6Code
            },
            {}},
        {BasketballLevelCodes::LevelCode,
            {
                BasketballLevelCodes::TimeTrialStage1Code, BasketballLevelCodes::TimeTrialStage2Code,
                BasketballLevelCodes::TimeTrialStage3Code, BasketballLevelCodes::TimeTrialStage4Code,
                BasketballLevelCodes::TimeTrialStage5Code, BasketballLevelCodes::TimeTrialStage6Code,
                BasketballLevelCodes::TimeTrialStage7Code, BasketballLevelCodes::TimeTrialStage8Code
            },
            {
                BasketballLevelCodes::SurvivalStage1Code, BasketballLevelCodes::SurvivalStage2Code,
                BasketballLevelCodes::SurvivalStage3Code, BasketballLevelCodes::SurvivalStage4Code,
                BasketballLevelCodes::SurvivalStage5Code, BasketballLevelCodes::SurvivalStage6Code
            },
            {
                BasketballLevelCodes::DemolitionStage1Code, BasketballLevelCodes::DemolitionStage2Code,
                BasketballLevelCodes::DemolitionStage3Code, BasketballLevelCodes::DemolitionStage4Code,
                BasketballLevelCodes::DemolitionStage5Code, BasketballLevelCodes::DemolitionStage6Code
            },
            {}},
        {BaseballPitchLevelCodes::LevelCode,
            {
                BaseballPitchLevelCodes::TimeTrialStage1Code,
                BaseballPitchLevelCodes::TimeTrialStage2Code,
                BaseballPitchLevelCodes::TimeTrialStage3Code,
                BaseballPitchLevelCodes::TimeTrialStage4Code,
                BaseballPitchLevelCodes::TimeTrialStage5Code,
                BaseballPitchLevelCodes::TimeTrialStage6Code,
                BaseballPitchLevelCodes::TimeTrialStage7Code,
                BaseballPitchLevelCodes::TimeTrialStage8Code
            },
            {},
            {
                BaseballPitchLevelCodes::DemolitionStage1Code,
                BaseballPitchLevelCodes::DemolitionStage2Code,
                BaseballPitchLevelCodes::DemolitionStage3Code,
                BaseballPitchLevelCodes::DemolitionStage4Code,
                BaseballPitchLevelCodes::DemolitionStage5Code,
                BaseballPitchLevelCodes::DemolitionStage6Code
            },
            {}},
        {TrackAndFieldLevelCodes::LevelCode,
            {
                TrackAndFieldLevelCodes::TimeTrialStage1Code,
                TrackAndFieldLevelCodes::TimeTrialStage2Code,
                TrackAndFieldLevelCodes::TimeTrialStage3Code,
                TrackAndFieldLevelCodes::TimeTrialStage4Code,
                TrackAndFieldLevelCodes::TimeTrialStage5Code,
                TrackAndFieldLevelCodes::TimeTrialStage6Code,
                TrackAndFieldLevelCodes::TimeTrialStage7Code,
                TrackAndFieldLevelCodes::TimeTrialStage8Code
            },
            {
                TrackAndFieldLevelCodes::SurvivalStage1Code,
                TrackAndFieldLevelCodes::SurvivalStage2Code,
                TrackAndFieldLevelCodes::SurvivalStage3Code,
                TrackAndFieldLevelCodes::SurvivalStage4Code,
                TrackAndFieldLevelCodes::SurvivalStage5Code,
                TrackAndFieldLevelCodes::SurvivalStage6Code
            },
            {
                TrackAndFieldLevelCodes::DemolitionStage1Code,
                TrackAndFieldLevelCodes::DemolitionStage2Code,
                TrackAndFieldLevelCodes::DemolitionStage3Code,
                TrackAndFieldLevelCodes::DemolitionStage4Code,
                TrackAndFieldLevelCodes::DemolitionStage5Code,
                TrackAndFieldLevelCodes::DemolitionStage6Code
            },
            {}},
        {CricketPitchLevelCodes::LevelCode,
            {},
            {},
            {},
            {
                CricketPitchLevelCodes::BurnOutStage1Code, CricketPitchLevelCodes::BurnOutStage2Code
            }},
        {GolfFieldLevelCodes::LevelCode,
            {},
            {},
            {},
            {
                GolfFieldLevelCodes::BurnOutStage1Code, GolfFieldLevelCodes::BurnOutStage2Code
            }},
        {NightClubLevelCodes::LevelCode,
            {},
            {},
            {},
            {
                NightClubLevelCodes::BurnOutStage1Code, NightClubLevelCodes::BurnOutStage2Code
            }},
    };
    // Returned by reference, so a call after the first costs no copying, and references to entries
    // stay valid because the vector is const and never grows. Bind the result with const auto&,
    // since plain auto would copy the 21 entries and their lists, though still not the texts. As
    // the function is inline, the source files that include this header share one table in the
    // program. It is destroyed at program exit with the other static objects, so a destructor that
    // runs later must not read it.
    return table;
}
