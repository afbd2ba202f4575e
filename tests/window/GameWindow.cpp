/*
 * Runs the game as a child process on one X display and plays it from outside: taps and drags
 * become argument lists for the input tool, while progress is read from pictures, the log or a
 * condition the caller polls. The display name ties these together, so the display must be up
 * before construction. The process id doubles as state: positive while the game is held, -1 once
 * closed.
 */
#include "tests/window/GameWindow.h"

#include "tests/support/ChildProcess.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <csignal>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The input tool's smallest step of a drag, in design points, and its pause.
constexpr float DragStep = 8;

std::string seconds(float value) { return std::to_string(value); }

} // namespace

// The asset folder's parent holds both bin and screens; a trailing slash in the macro would make
// parent_path return the asset folder itself.
fs::path GameWindow::game() { return fs::path(VELLUM_ASSET_DIR).parent_path() / "bin" / "game"; }

fs::path GameWindow::screens() { return fs::path(VELLUM_ASSET_DIR).parent_path() / "screens"; }

GameWindow::GameWindow(const std::string& displayName, const std::string& dataFolder, int frames)
    : _display(displayName)
    , _log(std::filesystem::path(dataFolder) / "game.log")
{
    _pid = ChildProcess::start({game().string(), "--frames", std::to_string(frames), "--data-dir", dataFolder},
                               {"DISPLAY=" + displayName, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                // the X and D-Bus client libraries keep allocations to the end
                                "ASAN_OPTIONS=detect_leaks=0"},
                               _log.string());
}

GameWindow::~GameWindow() { close(); }

void GameWindow::input(const std::vector<std::string>& commands) const
{
    std::vector<std::string> arguments{InputTool};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    const pid_t tool = ChildProcess::start(arguments, {"DISPLAY=" + _display});
    // Waiting here keeps gestures in order and makes a tap's settle time count from after the
    // release.
    if (tool > 0)
        ChildProcess::waitFor(tool, std::chrono::seconds(120));
}

void GameWindow::tap(DesignPoint point, std::chrono::milliseconds settle) const
{
    const ScreenPoint at = DesignPositions::onScreen(point);
    input({"mousemove", std::to_string(at.x), std::to_string(at.y), "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    std::this_thread::sleep_for(settle);
}

void GameWindow::drag(const std::vector<DesignPoint>& path, float pointsPerSecond, std::chrono::milliseconds hold) const
{
    if (path.empty())
        return;
    const ScreenPoint first = DesignPositions::onScreen(path.front());
    std::vector<std::string> commands{"mousemove", std::to_string(first.x), std::to_string(first.y), "mousedown", "1"};
    // Seconds per step, so the speed must be above zero: at 150 points a second, 8 / 150 gives
    // about 0.053.
    const std::string pause = seconds(DragStep / pointsPerSecond);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const DesignPoint from = path[i - 1], to = path[i];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        // Rounding up keeps each step within 8 points: 415 points make 52 steps of about 7.98. A
        // repeated point still gets one step, which avoids dividing by zero below.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / DragStep)));
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const ScreenPoint at = DesignPositions::onScreen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            commands.insert(commands.end(), {"mousemove", std::to_string(at.x), std::to_string(at.y), "sleep", pause});
        }
    }
    commands.insert(commands.end(), {"sleep", seconds(static_cast<float>(hold.count()) / 1000), "mouseup", "1"});
    input(commands);
}

std::string GameWindow::lastLog(std::size_t lines) const
{
    std::ifstream file(_log);
    std::deque<std::string> last;
    for (std::string line; std::getline(file, line);) {
        last.push_back(line);
        if (last.size() > lines)
            last.pop_front();
    }
    std::string text;
    for (const std::string& line : last)
        text += "\n  " + line;
    return text.empty() ? " (the game printed nothing)" : text;
}

XScreen::Picture GameWindow::picture() const { return XScreen::grab(_display); }

int GameWindow::shot(const std::string& name) const { return XScreen::save(picture(), screens() / ("window-" + name + ".png")); }

bool GameWindow::waitUntil(const std::function<bool()>& done, std::chrono::seconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so even a zero limit tries it once; a slow
    // condition can overrun the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

int GameWindow::close()
{
    if (_pid <= 0)
        return -1;
    kill(_pid, SIGTERM);
    const int status = ChildProcess::waitFor(_pid, std::chrono::seconds(60));
    // Forgetting the id makes a second close, such as the destructor's after an explicit one,
    // return -1 without signalling a process that may have reused the number.
    _pid = -1;
    return status;
}
