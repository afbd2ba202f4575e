#include "assets/generator/SoundGenerator.h"

#include "assets/generator/Json.h"
#include "assets/generator/ToneSynth.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace assetgen {

namespace {

// Starts the encoder without a shell; the file names are passed as plain arguments.
pid_t startEncoder(const std::string& lame, const std::string& wave, const std::string& mp3)
{
    std::vector<std::string> arguments{lame, "--quiet", "--noreplaygain", "-m", "m", "-b", "64", wave, mp3};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, lame.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        throw std::runtime_error("cannot start the MP3 encoder " + lame + ": " + std::strerror(error));
    }
    return pid;
}

void waitForEncoder(pid_t pid, const std::string& tone)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("lost the MP3 encoder of tone " + tone);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the MP3 encoder failed on tone " + tone);
    }
}

}  // namespace

int SoundGenerator::run()
{
    namespace fs = std::filesystem;
    const rapidjson::Document manifest = Json::load(context_.manifest("sounds.json"));
    const JsonValue& tones = Json::member(manifest, "tones");

    std::map<std::string, std::vector<std::string>> filesByTone;
    for (const JsonValue& sound : Json::array(manifest, "sounds").GetArray()) {
        const std::string relative = "audio/" + Json::string(sound, "file");
        if (context_.output.wants(relative)) {
            filesByTone[Json::string(sound, "tone")].push_back(relative);
        }
    }
    if (filesByTone.empty()) {
        return 0;
    }

    const fs::path scratch = context_.output.scratch();
    std::map<std::string, pid_t> encoders;
    for (const auto& entry : filesByTone) {
        const std::string& tone = entry.first;
        if (!tones.HasMember(tone.c_str())) {
            throw std::runtime_error("sound tone \"" + tone + "\" is not defined under \"tones\"");
        }
        const JsonValue& recipe = tones[tone.c_str()];
        const std::string wave = (scratch / (tone + ".wav")).string();
        ToneSynth::writeWave(wave, ToneSynth::render(Json::string(recipe, "voice"), Json::number(recipe, "seconds"),
                                                     Json::number(recipe, "pitch", 440)));
        encoders[tone] = startEncoder(context_.lamePath, wave, (scratch / (tone + ".mp3")).string());
    }
    for (const auto& [tone, pid] : encoders) {
        waitForEncoder(pid, tone);
    }

    int written = 0;
    for (const auto& [tone, files] : filesByTone) {
        const fs::path encoded = scratch / (tone + ".mp3");
        for (const std::string& relative : files) {
            fs::copy_file(encoded, context_.output.prepare(relative), fs::copy_options::overwrite_existing);
            ++written;
        }
    }
    return written;
}

}  // namespace assetgen
