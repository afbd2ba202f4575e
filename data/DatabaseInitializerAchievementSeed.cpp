// The achievement content of the first start: 60 achievements in five series of twelve.

#include "data/DatabaseInitializer.h"

#include "data/AchievementThresholds.h"
#include "data/Model/Achievement.h"
#include "data/Model/AchievementType.h"
#include "data/Repository/ClientAchievementRepository.h"

#include <cstddef>
#include <iterator>
#include <string>

namespace QuindleStudios::Vellum2d::Client {

namespace {

struct AchievementSeed {
    const char* title;
    const char* description;
    double coins; // stored as BonusPercentage: the coins the achievement pays
};

// Entry k belongs to entry k of AchievementThresholds, which gives its code. The texts are the
// game's own, spelling included.
const AchievementSeed Achievements[] = {
    {"One Hour Mark", "Played for 1 hour", 1000}, // XJQTTP1
    {"Two Hour Mark", "Played for 2 hours", 1000}, // XJQTTP2
    {"Three Hour Mark", "Played for 3 hours", 2000}, // XJQTTP3
    {"Four Hour Mark", "Played for 4 hours", 2000}, // XJQTTP4
    {"Five Hour Mark", "Played for 5 hours", 2000}, // XJQTTP5
    {"Six Hour Mark", "Played for 6 hours", 2000}, // XJQTTP6
    {"Seven Hour Mark", "Played for 7 hours", 2000}, // XJQTTP7
    {"Eight Hour Mark", "Played for 8 hours", 2000}, // XJQTTP8
    {"Nine Hour Mark", "Played for 9 hours", 2000}, // XJQTTP9
    {"Ten Hour Mark", "Played for 10 hour", 5000}, // XJQTTP10
    {"Eleven Hour Mark", "Played for 11 hour", 10000}, // XJQTTP11
    {"Twelve Hour Mark", "Played for 12 hour", 100000}, // XJQTTP12
    {"Burnout Grubble Rookie", "You did your first donut", 500}, // XJQNOD1
    {"Burnout Grubble Rookie I", "Achieved 50 donuts", 500}, // XJQNOD2
    {"Burnout Grubble Novice I", "Achieved 100 donuts", 500}, // XJQNOD3
    {"Burnout Grubble Novice II", "Achieved 200 donuts", 500}, // XJQNOD4
    {"Burnout Grubble Novice Pro", "Achieved 500 donuts", 1000}, // XJQNOD5
    {"Burnout Grubble Amature", "Achieved 800 donuts", 1000}, // XJQNOD6
    {"Burnout Grubble Amature Pro", "Achieved 1500 donuts", 1000}, // XJQNOD7
    {"Burnout Grubble Ace", "Achieved 3,000 donuts", 1000}, // XJQNOD8
    {"Burnout Grubble Veteran", "Achieved 5,000 donuts", 3000}, // XJQNOD9
    {"Burnout Grubble Master I", "Achieved 10,000 donuts", 5000}, // XJQNOD10
    {"Burnout Grubble Rookie II", "Achieved 25,000 donuts", 10000}, // XJQNOD11
    {"Burnout Grubble King", "Achieved 50,000 donuts", 100000}, // XJQNOD12
    {"Demolition Grubble Rookie", "You did your first hit", 500}, // XJQNOH1
    {"Demolition Grubble Rookie I", "Achieved 500 hits", 1000}, // XJQNOH2
    {"Demolition Grubble Novice I", "Achieved 1,000 hits", 2000}, // XJQNOH3
    {"Demolition Grubble Novice II", "Achieved 5,000 hits", 5000}, // XJQNOH4
    {"Demolition Grubble Novice Pro", "Achieved 10,000 hits", 5000}, // XJQNOH5
    {"Demolition Grubble Amature", "Achieved 15,000 hits", 5000}, // XJQNOH6
    {"Demolition Grubble Amature Pro", "Achieved 30,000 hits", 10000}, // XJQNOH7
    {"Demolition Grubble Ace", "Achieved 50,000 hits", 10000}, // XJQNOH8
    {"Demolition Grubble Veteran", "Achieved 70,000 hits", 10000}, // XJQNOH9
    {"Demolition Grubble Master I", "Achieved 100,000 hits", 10000}, // XJQNOH10
    {"Demolition Grubble Rookie II", "Achieved 200,000 hits", 50000}, // XJQNOH11
    {"Demolition Grubble King", "Achieved 300,000 hits", 100000}, // XJQNOH12
    {"Grubble Rookie", "Played 100 games", 1000}, // XJQNGP1
    {"Grubble Rookie I", "Played 200 games", 2000}, // XJQNGP2
    {"Grubble Novice I", "Played 400 games", 3000}, // XJQNGP3
    {"Grubble Novice II", "Played 600 games", 5000}, // XJQNGP4
    {"Grubble Novice Pro", "Played 800 games", 5000}, // XJQNGP5
    {"Grubble Amature", "Played 1,000 games", 1000}, // XJQNGP6
    {"Grubble Amature Pro", "Played 1,200 games", 5000}, // XJQNGP7
    {"Grubble Ace", "Played 1,400 games", 5000}, // XJQNGP8
    {"Grubble Veteran", "Played 1,600 games", 5000}, // XJQNGP9
    {"Grubble Master I", "Played 1,800 games", 5000}, // XJQNGP10
    {"Grubble Master II", "Played 2,000 games", 10000}, // XJQNGP11
    {"Grubble King", "Played 5,000 games", 100000}, // XJQNGP12
    {"Survival Grubble Rookie", "You had your first death", 500}, // XJQNODEATH1
    {"Survival Grubble Rookie I", "Achieved 50 deaths", 500}, // XJQNODEATH2
    {"Survival Grubble Novice I", "Achieved 100 deaths", 1000}, // XJQNODEATH3
    {"Survival Grubble Novice II", "Achieved 200 deaths", 2000}, // XJQNODEATH4
    {"Survival Grubble Novice Pro", "Achieved 300 deaths", 3000}, // XJQNODEATH5
    {"Survival Grubble Amature", "Achieved 400 deaths", 4000}, // XJQNODEATH6
    {"Survival Grubble Amature Pro", "Achieved 500 deaths", 5000}, // XJQNODEATH7
    {"Survival Grubble Ace", "Achieved 600 deaths", 6000}, // XJQNODEATH8
    {"Survival Grubble Veteran", "Achieved 700 deaths", 10000}, // XJQNODEATH9
    {"Survival Grubble Master I", "Achieved 800 deaths", 20000}, // XJQNODEATH10
    {"Survival Grubble Master II", "Achieved 900 deaths", 50000}, // XJQNODEATH11
    {"Survival Grubble King", "Achieved 1000 deaths", 100000}, // XJQNODEATH12
};

static_assert(std::size(Achievements) == AchievementThresholds.size(),
    "one achievement row per threshold entry");

} // namespace

void DatabaseInitializer::createDefaultAchievements(const std::string& databaseName,
    const std::string& databasePath)
{
    Repository::ClientAchievementRepository repository(databaseName, databasePath);
    for (std::size_t k = 0; k < AchievementThresholds.size(); ++k) {
        const AchievementSeed& seed = Achievements[k];
        repository.SaveAchievementToDevice(Model::Achievement(0, Model::AchievementType::Ordinary,
            AchievementThresholds[k].first, seed.title, seed.description, seed.coins,
            /* TotalScoreThreshold: */ 0.0, /* BoosterCode: */ "", "trophy.png"));
    }
}

} // namespace QuindleStudios::Vellum2d::Client
