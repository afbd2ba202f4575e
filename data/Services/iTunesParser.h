#pragma once

#include "data/Services/ParserBase.h"
#include "data/Services/iTunesAppInfo.h"

#include <vector>

namespace QuindleStudios::Vellum2d::Client::Services {

// Reads the app list of a search or lookup answer: the objects of its "results" array that
// carry an app name, in array order.
class iTunesParser : public ParserBase<std::vector<iTunesAppInfo>> {
public:
    std::string ToJson(const std::vector<iTunesAppInfo>& value, const bool& flag) override;
    std::string Name() const override;

protected:
    std::vector<iTunesAppInfo> Parse(const rapidjson::Document& document, const bool& flag) override;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
