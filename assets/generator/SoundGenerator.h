#pragma once
// Sounds of sounds.json in audio/: one WAV per tone, encoded to MP3 by lame (all tones at
// once, in parallel), then copied to every file name of that tone. Voice lines are spoken
// by espeak-ng instead, each file its own words, when the synthesiser is there.

#include "assets/generator/GeneratorContext.h"

namespace assetgen {

class SoundGenerator {
public:
    explicit SoundGenerator(GeneratorContext& context) : context_(context) {}
    int run();

private:
    GeneratorContext& context_;
};

}  // namespace assetgen
