// Every include in the source tree runs down the layers: engine/ and codes/ stand alone,
// data/ builds on them, game/ on data/, levels/ and frontend/ (beside each other) on game/,
// and only app/ may include everything. A file that includes upward is named with its line.
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads the includes of one source tree and reports those that run against the layers.
class LayerIncludes {
public:
    explicit LayerIncludes(fs::path root)
        : root(std::move(root))
    {
    }

    // "file:line includes target", one per include that runs upward, in file order.
    std::vector<std::string> upward() const
    {
        std::vector<std::string> found;
        for (const auto& [layer, mayInclude] : Layers) {
            if (!fs::is_directory(root / layer))
                continue;
            std::vector<fs::path> files;
            for (const auto& entry : fs::recursive_directory_iterator(root / layer))
                if (entry.is_regular_file() && isSource(entry.path()))
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files)
                check(file, layer, mayInclude, found);
        }
        return found;
    }

private:
    // Each layer and the layers it may include (itself among them).
    static inline const std::map<std::string, std::set<std::string>> Layers = {
        {"engine", {"engine"}},
        {"codes", {"codes"}},
        {"data", {"data", "codes", "engine"}},
        {"game", {"game", "data", "codes", "engine"}},
        {"levels", {"levels", "game", "data", "codes", "engine"}},
        {"frontend", {"frontend", "game", "data", "codes", "engine"}},
        {"app", {"app", "levels", "frontend", "game", "data", "codes", "engine"}},
    };

    static bool isSource(const fs::path& file)
    {
        const std::string extension = file.extension().string();
        return extension == ".h" || extension == ".hpp" || extension == ".cpp" || extension == ".inl";
    }

    void check(const fs::path& file, const std::string& layer, const std::set<std::string>& mayInclude,
               std::vector<std::string>& found) const
    {
        static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (line.find("include") == std::string::npos || !std::regex_search(line, match, include))
                continue;
            const std::string target = layerOf(file, match[2].str(), match[1].str() == "\"");
            if (!target.empty() && mayInclude.count(target) == 0)
                found.push_back(fs::relative(file, root).generic_string() + ":" + std::to_string(number)
                                + " includes " + match[2].str() + " (" + layer + " may not include " + target + ")");
        }
    }

    // The layer an include names: its first folder, or for a quoted path that exists beside
    // the including file, the layer of the file it reaches. Empty for headers outside the tree.
    std::string layerOf(const fs::path& file, const std::string& included, bool quoted) const
    {
        if (quoted) {
            const fs::path beside = (file.parent_path() / included).lexically_normal();
            if (fs::exists(beside))
                return topFolder(beside.lexically_relative(root));
        }
        const std::string first = topFolder(fs::path(included));
        return Layers.count(first) != 0 ? first : std::string();
    }

    static std::string topFolder(const fs::path& relative)
    {
        if (relative.empty() || relative.begin()->string() == "..")
            return std::string();
        return relative.begin()->string();
    }

    fs::path root;
};

TEST(IncludeDirection, UpwardIncludesAreFoundByLayerWithTheirFileAndLine)
{
    TempFolder tree;
    tree.write("codes/LevelCodes.h", "#pragma once\n");
    tree.write("engine/Node.h", "#pragma once\n#include <vector>\n#include \"data/Model/Level.h\"\n");
    tree.write("data/Model/Level.h", "#pragma once\n#include \"codes/LevelCodes.h\"\n#include \"engine/Node.h\"\n");
    tree.write("data/Seed.cpp", "#include \"data/Model/Level.h\"\n  #  include <game/Race.h>\n");
    tree.write("game/Race.h", "#pragma once\n#include \"Car.h\"\n#include \"../levels/CarPark.h\"\n");
    tree.write("game/Car.h", "#pragma once\n#include \"frontend/Store.h\"\n");
    tree.write("levels/CarPark.h", "#pragma once\n#include \"game/Race.h\"\n#include \"app/Main.h\"\n");
    tree.write("frontend/Store.h", "#pragma once\n#include \"game/Race.h\"\n#include \"levels/CarPark.h\"\n");
    tree.write("app/Main.h", "#pragma once\n#include \"levels/CarPark.h\"\n#include \"frontend/Store.h\"\n");

    EXPECT_EQ(LayerIncludes(tree.path()).upward(), (std::vector<std::string>{
        "data/Seed.cpp:2 includes game/Race.h (data may not include game)",
        "engine/Node.h:3 includes data/Model/Level.h (engine may not include data)",
        "frontend/Store.h:3 includes levels/CarPark.h (frontend may not include levels)",
        "game/Car.h:2 includes frontend/Store.h (game may not include frontend)",
        "game/Race.h:3 includes ../levels/CarPark.h (game may not include levels)",
        "levels/CarPark.h:3 includes app/Main.h (levels may not include app)",
    }));
}

TEST(IncludeDirection, NoIncludeInTheGameRunsUpward)
{
    const fs::path root = fs::path(VELLUM_TEST_SOURCE_DIR).parent_path().parent_path();
    ASSERT_TRUE(fs::is_directory(root / "engine")) << root;
    for (const std::string& include : LayerIncludes(root).upward())
        ADD_FAILURE() << include;
}

} // namespace
