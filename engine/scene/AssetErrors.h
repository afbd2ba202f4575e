#pragma once

#include <mutex>
#include <string>

namespace engine {

// Where the engine reports asset files it could not use (a sheet that does not parse, a font
// file that is broken): one line on stderr naming the file, and the last message kept for
// tests. Missing images are not reported here; their callers get null and decide.
class AssetErrors {
public:
    static AssetErrors* getInstance();

    void report(const std::string& message);
    std::string last() const;
    void clear();
    // Tests that provoke errors on purpose keep stderr quiet.
    void setQuiet(bool quiet);

private:
    AssetErrors() = default;

    mutable std::mutex _mutex;
    std::string _last;
    bool _quiet = false;
};

} // namespace engine
