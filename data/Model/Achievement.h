/*
 * Carries the values of one achievement between callers, filled either in one go by the long
 * constructor or field by field through the setters on a default object. Nothing is checked on the
 * way in, so ranges and non-empty codes are up to the caller. Strings are copied in and handed out
 * by reference, so a caller that outlives the object must take its own copy.
 */
#pragma once

#include "data/Model/AchievementType.h"

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One achievement (table Achievement; earned ones are listed in PlayerAchievement). A plain value; Id 0 means no row.
class Achievement {
public:
    Achievement() = default;
    // The four strings and the two doubles are told apart by position alone: swapping title and
    // description, or the bonus and the threshold, still compiles and stores the values in the
    // wrong fields.
    Achievement(const int& id,
        const Model::AchievementType& type,
        const std::string& code,
        const std::string& title,
        const std::string& description,
        const double& bonusPercentage,
        const double& totalScoreThreshold,
        const std::string& boosterCode,
        const std::string& imageUrl)
        : _id(id)
        , _type(type)
        , _code(code)
        , _title(title)
        , _description(description)
        , _bonusPercentage(bonusPercentage)
        , _totalScoreThreshold(totalScoreThreshold)
        , _boosterCode(boosterCode)
        , _imageUrl(imageUrl)
    {
    }
    Achievement(const Achievement&) = default;
    // Moving takes over the strings but copies the numbers, so the source keeps its old Id and
    // must not be taken for an empty achievement.
    Achievement(Achievement&&) = default;
    Achievement& operator=(const Achievement&) = default;
    Achievement& operator=(Achievement&&) = default;
    ~Achievement() = default;

    int Id() const { return _id; }
    Model::AchievementType Type() const { return _type; }
    const std::string& Code() const { return _code; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    double BonusPercentage() const { return _bonusPercentage; }
    double TotalScoreThreshold() const { return _totalScoreThreshold; }
    const std::string& BoosterCode() const { return _boosterCode; }
    const std::string& ImageUrl() const { return _imageUrl; }

    void SetId(int value) { _id = value; }
    void SetType(const Model::AchievementType& value) { _type = value; }
    void SetCode(const std::string& value) { _code = value; }
    void SetTitle(const std::string& value) { _title = value; }
    void SetDescription(const std::string& value) { _description = value; }
    void SetBonusPercentage(double value) { _bonusPercentage = value; }
    void SetTotalScoreThreshold(double value) { _totalScoreThreshold = value; }
    void SetBoosterCode(const std::string& value) { _boosterCode = value; }
    void SetImageUrl(const std::string& value) { _imageUrl = value; }

private:
    int _id = 0;
    Model::AchievementType _type = Model::AchievementType::Ordinary;
    std::string _code;
    std::string _title;
    std::string _description;
    double _bonusPercentage = 0;
    double _totalScoreThreshold = 0;
    std::string _boosterCode;
    std::string _imageUrl;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
