/*
 * Turns a parsed store answer into a list of apps. The base class parses the text and calls Parse,
 * which walks the result array and fills one record per object through the type-checked
 * JsonReading helpers. Bad fields therefore become 0 or empty text instead of failing the whole
 * answer.
 */
#include "data/Services/iTunesParser.h"

#include "data/Services/JsonReading.h"

namespace QuindleStudios::Vellum2d::Client::Services {

std::string iTunesParser::ToJson(const std::vector<iTunesAppInfo>&, const bool&)
{
    // Reading is the only direction supported; a call to write always throws.
    throw JsonException(Name(), "Not Implemented", "");
}

std::string iTunesParser::Name() const
{
    return "iTunesAppInfoParser";
}

std::vector<iTunesAppInfo> iTunesParser::Parse(const rapidjson::Document& document, const bool&)
{
    std::vector<iTunesAppInfo> apps;
    const rapidjson::Value* results = JsonReading::FindMember(document, "results");
    // An answer without a result array gives an empty list, not an exception, so callers see it as
    // no apps found.
    if (!results || !results->IsArray()) {
        return apps;
    }
    for (const auto& element : results->GetArray()) {
        if (!element.IsObject()) {
            continue;
        }
        iTunesAppInfo app;
        app.artistId = JsonReading::IntMember(element, "artistId");
        app.trackId = JsonReading::IntMember(element, "trackId");
        app.artistName = JsonReading::TextMember(element, "artistName");
        app.artistViewUrl = JsonReading::TextMember(element, "artistViewUrl");
        app.artworkUrl60 = JsonReading::TextMember(element, "artworkUrl60");
        app.currency = JsonReading::TextMember(element, "currency");
        app.trackName = JsonReading::TextMember(element, "trackName");
        app.formattedPrice = JsonReading::TextMember(element, "formattedPrice");
        app.description = JsonReading::TextMember(element, "description");
        app.version = JsonReading::TextMember(element, "version");
        app.trackViewUrl = JsonReading::TextMember(element, "trackViewUrl");
        // The name decides whether an entry counts: one whose trackName is missing, empty or not
        // text is dropped, whatever its other fields hold.
        if (!app.trackName.empty()) {
            apps.push_back(std::move(app));
        }
    }
    return apps;
}

} // namespace QuindleStudios::Vellum2d::Client::Services
