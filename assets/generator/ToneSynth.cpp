/*
 * Builds short sounds as 16-bit samples and stores them as RIFF/WAVE files. The renderer walks the
 * samples one by one, picks a formula by voice name and scales the result to an integer. Voices
 * with a moving frequency add up a running phase, while the others take the sine straight from the
 * time. The writer puts out header and samples through one byte-wise helper, so the file does not
 * depend on the machine's byte order. Nothing is kept between calls, so equal arguments give equal
 * samples.
 */
#include "assets/generator/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Short fades at both ends keep one-shot sounds free of clicks.
double edgeFade(double t, double seconds)
{
    // The fade lasts 10 ms, or a quarter of a shorter sound: 0.02 s gives 5 ms at each end, so the
    // two ramps never meet.
    const double fade = std::min(0.01, seconds / 4);
    return std::clamp(std::min(t, seconds - t) / fade, 0.0, 1.0);
}

// Lowest byte first, as RIFF wants: 22050 (0x5622) in four bytes becomes 22 56 00 00.
void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

}  // namespace

std::vector<std::int16_t> ToneSynth::render(const std::string& voice, double seconds, double pitch)
{
    const int count = static_cast<int>(std::lround(seconds * kSampleRate));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    std::uint32_t noise = 12345;
    // Sum of the phase steps so far. With a changing f, sin(2 * pi * f * t) would jump, because a
    // new f would also apply to the time already gone.
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double value = 0;
        if (voice == "melody") {
            // Eight notes of a pentatonic tune per bar, each with its own envelope.
            static const double notes[8] = {261.63, 293.66, 329.63, 392.0, 440.0, 392.0, 329.63, 293.66};
            // Sixteen notes fill the sound, so the tune plays twice: with 8 s a note lasts 0.5 s,
            // and t = 4.2 gives index 8, which is note 0 again.
            const double noteLength = seconds / 16;
            const int index = static_cast<int>(t / noteLength);
            const double local = t - index * noteLength;
            const double f = notes[index % 8];
            // A 5 ms rise from zero hides the step in the wave where one note replaces another.
            const double envelope = std::exp(-local * 6) * std::min(1.0, local / 0.005);
            value = 0.45 * envelope * (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t)) +
                    0.12 * std::sin(2 * kPi * 65.41 * t);
        } else if (voice == "hum") {
            // Whole periods of both the hum and its wobble fit the length: seamless loop.
            const double wobble = 0.5 + 0.5 * std::sin(2 * kPi * 4 * t);
            // The loop closes only if seconds * 4 and seconds * pitch are whole: 2 s at 110 Hz
            // hold 8 wobbles and 220 periods.
            value = 0.35 * (std::sin(2 * kPi * pitch * t) + 0.5 * std::sin(4 * kPi * pitch * t) +
                            0.25 * std::sin(6 * kPi * pitch * t)) *
                    (0.7 + 0.3 * wobble);
        } else if (voice == "siren") {
            // Two swings of 20 percent per sound: 600 Hz moves between 480 and 720.
            const double f = pitch * (1.0 + 0.2 * std::sin(2 * kPi * t / (seconds / 2)));
            phase += 2 * kPi * f / kSampleRate;
            value = 0.4 * std::sin(phase);
        } else if (voice == "ticks") {
            const double local = std::fmod(t, 1.0);
            value = local < 0.12 ? 0.5 * std::sin(2 * kPi * pitch * t) * edgeFade(local, 0.12) : 0;
        } else if (voice == "tone") {
            value = 0.5 * std::sin(2 * kPi * pitch * t) * edgeFade(t, seconds);
        } else if (voice == "chirp") {
            // Rises by an octave, from pitch at the start to twice that at the end.
            const double f = pitch * (1.0 + t / seconds);
            phase += 2 * kPi * f / kSampleRate;
            value = 0.5 * std::sin(phase) * std::exp(-t * 4 / seconds) * edgeFade(t, seconds);
        } else if (voice == "noise") {
            // Relies on unsigned overflow wrapping round; the fixed seed makes the noise
            // repeatable.
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits are used because the low bits of such a generator repeat in short
            // cycles.
            const double white = static_cast<double>(noise >> 8) / (1u << 24) * 2 - 1;
            value = 0.5 * (0.6 * white + 0.4 * std::sin(2 * kPi * pitch * t)) * std::exp(-t * 8 / seconds) *
                    edgeFade(t, seconds);
        } else if (voice == "speech") {
            // Three "syllables" of a buzzy tone with a moving pitch: reads as a voice line.
            const double syllable = std::fabs(std::sin(kPi * 3 * t / seconds));
            const double f = pitch * (1.0 + 0.15 * std::sin(2 * kPi * 2.5 * t));
            phase += 2 * kPi * f / kSampleRate;
            value = 0.4 * syllable * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase)) *
                    edgeFade(t, seconds);
        } else {
            throw std::runtime_error("unknown sound voice \"" + voice + "\"");
        }
        // Full scale is 30000, a little below the 16-bit limit of 32767.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::clamp(value, -1.0, 1.0) * 30000);
    }
    return samples;
}

void ToneSynth::writeWave(const std::string& path, const std::vector<std::int16_t>& samples)
{
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 is the header left after this field: 8 + 4 + 16 + 8 bytes.
    writeLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittleEndian(out, 16, 4);
    writeLittleEndian(out, 1, 2);  // PCM
    writeLittleEndian(out, 1, 2);  // mono
    writeLittleEndian(out, kSampleRate, 4);
    writeLittleEndian(out, kSampleRate * 2, 4);
    writeLittleEndian(out, 2, 2);
    writeLittleEndian(out, 16, 2);
    out.write("data", 4);
    writeLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples) {
        writeLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    // A stream stays failed after an error, so this one test also covers a failed open.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace assetgen
