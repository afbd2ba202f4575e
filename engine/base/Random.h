#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// The shared random generator behind every random choice of the game. Tests seed it, or
// replace it with a scripted subclass through `Random::replace`.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 5489u);
    virtual ~RandomGenerator() = default;

    virtual void seed(std::uint32_t value);
    // Uniform in [a, b], both ends included; reversed bounds draw between the two values.
    virtual int nextInt(int a, int b);
    // Uniform in [a, b); reversed bounds draw between the two values; a == b gives a.
    virtual double nextReal(double a, double b);

private:
    std::mt19937 _engine;
};

class Random {
public:
    static RandomGenerator& shared();
    static void seed(std::uint32_t value) { shared().seed(value); }
    // Takes over the given generator (null puts a fresh default one back).
    static void replace(std::unique_ptr<RandomGenerator> generator);

private:
    static std::unique_ptr<RandomGenerator>& slot();
};

// Shorthands used by game code.
inline int randomInt(int a, int b) { return Random::shared().nextInt(a, b); }
inline float randomFloat(float a, float b) { return static_cast<float>(Random::shared().nextReal(a, b)); }
inline double randomReal(double a, double b) { return Random::shared().nextReal(a, b); }
inline float random01() { return static_cast<float>(Random::shared().nextReal(0.0, 1.0)); }

} // namespace engine
