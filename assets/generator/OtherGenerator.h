#pragma once
// The rest of other.json: text placeholders and the skeleton (JSON, text atlas, page
// image), below both resolution folders. The SQL scripts are ours and are not generated.

#include "assets/generator/GeneratorContext.h"
#include "assets/generator/Json.h"

namespace assetgen {

class OtherGenerator {
public:
    explicit OtherGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    int skeleton(const JsonValue& recipe, const std::string& folder);

    GeneratorContext& context_;
};

}  // namespace assetgen
