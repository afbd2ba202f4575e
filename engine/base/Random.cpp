/*
 * Draws integers and reals from a seeded engine and keeps the shared generator in a replaceable
 * slot. Draws share the engine's state, so a seed repeats a run only when the same draws come in
 * the same order.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

RandomGenerator::RandomGenerator(std::uint32_t seed) : _engine(seed) {}

void RandomGenerator::seed(std::uint32_t value) { _engine.seed(value); }

int RandomGenerator::nextInt(int a, int b)
{
    if (b < a) {
        std::swap(a, b);
    }
    std::uniform_int_distribution<long long> dist(a, b);
    return static_cast<int>(dist(_engine));
}

double RandomGenerator::nextReal(double a, double b)
{
    if (b < a) {
        std::swap(a, b);
    }
    if (a == b) {
        return a;
    }
    // 53 random bits give a value in [0, 1) without the rounding to 1 of some library forms.
    const double unit = std::generate_canonical<double, 53>(_engine);
    const double value = a + (b - a) * unit;
    // Rounding in the sum can land on b itself; the nearest double on the side of a keeps that end
    // out.
    return value < b ? value : std::nextafter(b, a);
}

std::unique_ptr<RandomGenerator>& Random::slot()
{
    static std::unique_ptr<RandomGenerator> generator = std::make_unique<RandomGenerator>();
    return generator;
}

RandomGenerator& Random::shared() { return *slot(); }

void Random::replace(std::unique_ptr<RandomGenerator> generator)
{
    // The old generator is destroyed here, so a reference taken from shared() earlier must not be
    // used afterwards.
    slot() = generator ? std::move(generator) : std::make_unique<RandomGenerator>();
}

} // namespace engine
