#pragma once

#include "data/Services/HttpError.h"
#include "data/Services/ParserBase.h"

namespace QuindleStudios::Vellum2d::Client::Services {

// Reads the error document of a failed request: { "Message": ..., "ModelState": { key: [..] } },
// under a root member "HttpError" when the flag is true.
class HttpErrorParser : public ParserBase<HttpError> {
public:
    std::string ToJson(const HttpError& value, const bool& flag) override;
    std::string Name() const override;

protected:
    HttpError Parse(const rapidjson::Document& document, const bool& flag) override;
};

} // namespace QuindleStudios::Vellum2d::Client::Services
