/*
 * Makes the wanted sound files by one of two routes, speech or synthesised tone, chosen per sound
 * from the manifest. Speech goes first, through a bounded queue that speaks and then encodes each
 * line. The remaining files are grouped by tone, so a tone shared by three files is rendered and
 * encoded once and copied three times. Both routes work in the scratch folder and copy to the
 * output only after their tools have exited successfully; a failing tool ends the run with an
 * exception.
 */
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

// POSIX leaves this declaration to the program; it passes our own environment on to the tools.
extern char** environ;

namespace assetgen {

namespace {

// Starts a tool without a shell; file names and words are passed as plain arguments.
pid_t startProgram(std::vector<std::string> arguments)
{
    // argv needs writable, null-terminated strings, so it points into the by-value arguments. That
    // vector must not grow or change until posix_spawn has returned, or the pointers would dangle.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be a path to the program. It
    // returns the error number itself, which is why errno is not read here.
    const int error = posix_spawn(&pid, arguments.front().c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(error));
    }
    return pid;
}

// Blocks until the tool ends and throws unless it exited by itself with status 0, so death by a
// signal counts as failure too. Each pid may be waited for only once.
void waitForProgram(pid_t pid, const std::string& what)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the tool is still running, so only other errors
        // are final.
        if (errno != EINTR) {
            throw std::runtime_error("lost the tool making " + what);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the tool making " + what + " failed");
    }
}

pid_t startEncoder(const std::string& lame, const std::string& wave, const std::string& mp3)
{
    // Mono at 64 kbit/s; speakVoiceLines spells out the same options, so change both to keep
    // speech and tones alike.
    return startProgram({lame, "--quiet", "--noreplaygain", "-m", "m", "-b", "64", wave, mp3});
}

// Runs the jobs with a bounded number of tool processes at once; each job is a chain of
// commands run one after another (speak, then encode).
using Job = std::pair<std::string, std::vector<std::vector<std::string>>>;
// Keeps a queue of running jobs and always waits for the oldest, then puts that job's next command
// at the back. With a limit of 2 and two-step jobs A, B and C, the order is A1, B1, A2, B2, and C1
// starts once A2 is done. inFlight must be at least 1, and each job needs at least one command.
void runJobs(const std::vector<Job>& jobs, std::size_t inFlight)
{
    struct Running {
        // Points into the caller's list, which has to stay unchanged until runJobs returns.
        const Job* job;
        std::size_t step;
        pid_t pid;
    };
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < inFlight) {
            const Job& job = jobs[next++];
            running.push_back({&job, 0, startProgram(job.second.front())});
        }
        Running current = running.front();
        running.erase(running.begin());
        waitForProgram(current.pid, current.job->first);
        if (++current.step < current.job->second.size()) {
            current.pid = startProgram(current.job->second[current.step]);
            running.push_back(current);
        }
    }
}

// "you_little_ripper.mp3" -> "You little ripper"
std::string wordsOfFileName(const std::string& file)
{
    std::string words = std::filesystem::path(file).stem().string();
    for (char& c : words) {
        if (c == '_' || c == '-') {
            c = ' ';
        }
    }
    // Only an ASCII small letter is raised; a name starting with a digit stays as it is.
    if (!words.empty() && words[0] >= 'a' && words[0] <= 'z') {
        words[0] = static_cast<char>(words[0] - 'a' + 'A');
    }
    return words;
}

// Voice lines are spoken by espeak-ng, each its own words, then encoded like the tones.
int speakVoiceLines(GeneratorContext& context, const std::vector<std::pair<std::string, std::string>>& lines)
{
    const std::filesystem::path scratch = context.output.scratch() / "spoken";
    std::filesystem::create_directories(scratch);
    std::vector<Job> jobs;
    std::vector<std::pair<std::filesystem::path, std::string>> results;
    int index = 0;
    for (const auto& [relative, words] : lines) {
        // Scratch files are numbered, not named after the sound, so equal file names in different
        // folders cannot overwrite each other.
        const std::string stem = (scratch / std::to_string(index++)).string();
        // The encoder reads the WAV that the first command writes, so the order matters. The "--"
        // ends the options, so words beginning with a dash are still spoken.
        jobs.push_back({relative,
                        {{context.espeakPath, "-v", "en", "-s", "150", "-w", stem + ".wav", "--", words},
                         {context.lamePath, "--quiet", "--noreplaygain", "-m", "m", "-b", "64", stem + ".wav",
                          stem + ".mp3"}}});
        results.emplace_back(stem + ".mp3", relative);
    }
    runJobs(jobs, 16);
    for (const auto& [encoded, relative] : results) {
        std::filesystem::copy_file(encoded, context.output.prepare(relative),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return static_cast<int>(results.size());
}

}  // namespace

int SoundGenerator::run()
{
    namespace fs = std::filesystem;
    const rapidjson::Document manifest = Json::load(context_.manifest("sounds.json"));
    const JsonValue& tones = Json::member(manifest, "tones");

    std::map<std::string, std::vector<std::string>> filesByTone;
    std::vector<std::pair<std::string, std::string>> spoken;
    for (const JsonValue& sound : Json::array(manifest, "sounds").GetArray()) {
        const std::string file = Json::string(sound, "file");
        const std::string relative = "audio/" + file;
        if (!context_.output.wants(relative)) {
            continue;
        }
        const std::string tone = Json::string(sound, "tone");
        // HasMember has to come before each lookup, because rapidjson's operator[] requires the
        // member to exist. An undefined tone therefore counts as not speech and is reported in the
        // tone loop below.
        const bool speech = tones.HasMember(tone.c_str()) && tones[tone.c_str()].HasMember("voice") &&
                            Json::string(tones[tone.c_str()], "voice") == "speech";
        if (speech && !context_.espeakPath.empty()) {
            spoken.emplace_back(relative, sound.HasMember("words") ? Json::string(sound, "words") : wordsOfFileName(file));
        } else {
            // Speech sounds land here too when there is no espeak-ng path, and are then rendered
            // through ToneSynth with the voice "speech".
            filesByTone[tone].push_back(relative);
        }
    }
    int written = spoken.empty() ? 0 : speakVoiceLines(context_, spoken);
    if (filesByTone.empty()) {
        return written;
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
        // Does not wait, so the encoders run side by side while the next tone is rendered.
        encoders[tone] = startEncoder(context_.lamePath, wave, (scratch / (tone + ".mp3")).string());
    }
    // An MP3 is complete only once its encoder has exited, so all are awaited before any copying.
    for (const auto& [tone, pid] : encoders) {
        waitForProgram(pid, "tone " + tone);
    }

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
