#pragma once

#include <fstream>
#include <sstream>
#include <string>

// Files under tests/engine_render/fixtures.
inline std::string fixturePath(const std::string& name)
{
    return std::string(VELLUM_TEST_SOURCE_DIR) + "/fixtures/" + name;
}

inline std::string fixtureText(const std::string& name)
{
    std::ifstream file(fixturePath(name), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A real TrueType font from the system (fonts-dejavu-core), for metric tests.
inline std::string systemFontPath()
{
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}
