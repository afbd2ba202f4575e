/*
 * Describes a level by its texts, its images, a score and two sets of flags. One set tells which
 * kinds of play the level offers, the other which of them are unlocked. The two sets are stored
 * separately and never checked against each other, so code deciding whether a mode can be played
 * has to read both. The school mode has an offer flag but no unlock flag.
 */
#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One arena of the game (table Level). A plain value; Id 0 means no row.
class Level {
public:
    Level() = default;
    // Nine bools stand in a row: five for the modes offered, then four for the unlocked ones in
    // the same order without school. That order, time trial, survival, demolition, burn out,
    // differs from the numbering in GameType, where Demolition is 2 and Survival is 4, so the
    // flags cannot be filled by counting through the enum. The score comes last and as an int,
    // although the field is a double: 250.5 passed here is kept as 250.
    Level(const int& id,
        const std::string& code,
        const std::string& name,
        const std::string& description,
        const std::string& imageUrl,
        const std::string& iconUrl,
        const bool& school,
        const bool& timeTrial,
        const bool& survival,
        const bool& demolition,
        const bool& burnOut,
        const bool& timeTrialUnlocked,
        const bool& survivalUnlocked,
        const bool& demolitionUnlocked,
        const bool& burnOutUnlocked,
        const int& score)
        : _id(id)
        , _code(code)
        , _name(name)
        , _description(description)
        , _imageUrl(imageUrl)
        , _iconUrl(iconUrl)
        , _score(static_cast<double>(score))
        , _school(school)
        , _timeTrial(timeTrial)
        , _survival(survival)
        , _demolition(demolition)
        , _burnOut(burnOut)
        , _timeTrialUnlocked(timeTrialUnlocked)
        , _survivalUnlocked(survivalUnlocked)
        , _demolitionUnlocked(demolitionUnlocked)
        , _burnOutUnlocked(burnOutUnlocked)
    {
    }
    Level(const Level&) = default;
    // Lets a level be handed on without copying its five strings. The source is left with
    // unspecified texts but with its old Id and flags.
    Level(Level&&) = default;
    Level& operator=(const Level&) = default;
    Level& operator=(Level&&) = default;
    ~Level() = default;

    int Id() const { return _id; }
    const std::string& Code() const { return _code; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const std::string& ImageUrl() const { return _imageUrl; }
    const std::string& IconUrl() const { return _iconUrl; }
    double Score() const { return _score; }
    bool School() const { return _school; }
    // Inside this class the name means the method. Code here that needs the enumerator of the same
    // name has to write Model::TimeTrial, and the same goes for Survival, Demolition and BurnOut.
    bool TimeTrial() const { return _timeTrial; }
    bool Survival() const { return _survival; }
    bool Demolition() const { return _demolition; }
    bool BurnOut() const { return _burnOut; }
    // Says nothing about whether the mode is offered: the flag can be true while TimeTrial() is
    // false.
    bool TimeTrialUnlocked() const { return _timeTrialUnlocked; }
    bool SurvivalUnlocked() const { return _survivalUnlocked; }
    bool DemolitionUnlocked() const { return _demolitionUnlocked; }
    bool BurnOutUnlocked() const { return _burnOutUnlocked; }

    void SetId(int value) { _id = value; }
    void SetCode(const std::string& value) { _code = value; }
    void SetName(const std::string& value) { _name = value; }
    void SetDescription(const std::string& value) { _description = value; }
    void SetImageUrl(const std::string& value) { _imageUrl = value; }
    void SetIconUrl(const std::string& value) { _iconUrl = value; }
    // Accepts fractions, unlike the constructor: 250.5 set here stays 250.5.
    void SetScore(double value) { _score = value; }
    void SetSchool(bool value) { _school = value; }
    void SetTimeTrial(bool value) { _timeTrial = value; }
    void SetSurvival(bool value) { _survival = value; }
    void SetDemolition(bool value) { _demolition = value; }
    void SetBurnOut(bool value) { _burnOut = value; }
    // Leaves the offer flag alone, so unlocking a mode does not add it to the level.
    void SetTimeTrialUnlocked(bool value) { _timeTrialUnlocked = value; }
    void SetSurvivalUnlocked(bool value) { _survivalUnlocked = value; }
    void SetDemolitionUnlocked(bool value) { _demolitionUnlocked = value; }
    void SetBurnOutUnlocked(bool value) { _burnOutUnlocked = value; }

private:
    int _id = 0;
    std::string _code;
    std::string _name;
    std::string _description;
    std::string _imageUrl;
    std::string _iconUrl;
    double _score = 0;
    bool _school = false;
    bool _timeTrial = false;
    bool _survival = false;
    bool _demolition = false;
    bool _burnOut = false;
    bool _timeTrialUnlocked = false;
    bool _survivalUnlocked = false;
    bool _demolitionUnlocked = false;
    bool _burnOutUnlocked = false;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
