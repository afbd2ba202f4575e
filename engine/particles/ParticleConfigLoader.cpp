#include "engine/particles/ParticleConfigLoader.h"

#include "engine/base/Value.h"
#include "engine/particles/EmbeddedImageData.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyListReader.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace {

// Far more than any effect uses (the game's have a few hundred at most).
constexpr int MaxParticlesInFile = 100000;

// The flat dictionary of a particle file.
class PlistDict {
public:
    explicit PlistDict(const ValueMap& entries)
        : _entries(entries)
    {
    }

    bool has(const std::string& key) const { return _entries.count(key) != 0; }

    // Missing: fallback. Present but not a finite number (also "nan", "inf" or a value too
    // big for a float, which would poison every particle): throws with the key's name.
    float number(const std::string& key, float fallback = 0.0f) const
    {
        auto it = _entries.find(key);
        if (it == _entries.end())
            return fallback;
        const Value& value = it->second;
        double v = 0.0;
        switch (value.getType()) {
        case Value::Type::Bool:
            return value.asBool() ? 1.0f : 0.0f;
        case Value::Type::Integer:
        case Value::Type::Double:
            v = value.asDouble();
            break;
        case Value::Type::String:
            // Number text the reader could not take, or a number written as a <string>.
            if (!numberFromText(value.asString(), v))
                throw notANumber(key);
            break;
        default:
            throw notANumber(key);
        }
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX))
            throw notANumber(key);
        return static_cast<float>(v);
    }

    // A number used as a count, mode or GL constant: it must lie in [low, high] before it is
    // turned into an integer (out of range the conversion is undefined).
    long whole(const std::string& key, long low, long high) const
    {
        const float v = number(key);
        if (v < static_cast<float>(low) || v > static_cast<float>(high))
            throw std::runtime_error("the value of \"" + key + "\" is out of range");
        return static_cast<long>(v);
    }

    std::string text(const std::string& key) const
    {
        auto it = _entries.find(key);
        return it == _entries.end() ? std::string() : it->second.asString();
    }

private:
    static std::runtime_error notANumber(const std::string& key)
    {
        return std::runtime_error("the value of \"" + key + "\" is not a number");
    }

    static bool numberFromText(const std::string& text, double& v)
    {
        const char* begin = text.c_str();
        char* end = nullptr;
        errno = 0;
        v = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r'))
            ++end;
        return end != begin && end && *end == '\0' && errno != ERANGE;
    }

    const ValueMap& _entries;
};

Color4F colour(const PlistDict& d, const std::string& prefix)
{
    return Color4F(d.number(prefix + "Red"), d.number(prefix + "Green"), d.number(prefix + "Blue"), d.number(prefix + "Alpha"));
}

void readConfig(const PlistDict& d, ParticleConfig& c)
{
    const float maxParticles = d.number("maxParticles");
    if (maxParticles < 1.0f)
        throw std::runtime_error("maxParticles must be at least 1");
    // A corrupt count would have the emitter allocate without bound.
    if (maxParticles > static_cast<float>(MaxParticlesInFile))
        throw std::runtime_error("maxParticles is above " + std::to_string(MaxParticlesInFile));
    c.maxParticles = static_cast<int>(maxParticles);
    c.duration = d.number("duration");
    c.mode = d.whole("emitterType", INT_MIN, INT_MAX) == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    const long positionType = d.whole("positionType", INT_MIN, INT_MAX);
    c.positionType = positionType == 1 ? ParticlePositionType::Relative
                   : positionType == 2 ? ParticlePositionType::Grouped
                                       : ParticlePositionType::Free;

    c.angle = d.number("angle");
    c.angleVar = d.number("angleVariance");
    c.life = d.number("particleLifespan");
    c.lifeVar = d.number("particleLifespanVariance");
    c.positionVar = Vec2(d.number("sourcePositionVariancex"), d.number("sourcePositionVariancey"));

    c.gravity = Vec2(d.number("gravityx"), d.number("gravityy"));
    c.speed = d.number("speed");
    c.speedVar = d.number("speedVariance");
    c.radialAccel = d.number("radialAcceleration");
    c.radialAccelVar = d.number("radialAccelVariance");
    c.tangentialAccel = d.number("tangentialAcceleration");
    c.tangentialAccelVar = d.number("tangentialAccelVariance");

    c.startRadius = d.number("maxRadius");
    c.startRadiusVar = d.number("maxRadiusVariance");
    c.endRadius = d.number("minRadius");
    c.endRadiusVar = d.number("minRadiusVariance");
    c.rotatePerSecond = d.number("rotatePerSecond");
    c.rotatePerSecondVar = d.number("rotatePerSecondVariance");

    c.startSize = d.number("startParticleSize");
    c.startSizeVar = d.number("startParticleSizeVariance");
    c.endSize = d.number("finishParticleSize");
    c.endSizeVar = d.number("finishParticleSizeVariance");
    c.startSpin = d.number("rotationStart");
    c.startSpinVar = d.number("rotationStartVariance");
    c.endSpin = d.number("rotationEnd");
    c.endSpinVar = d.number("rotationEndVariance");

    c.startColor = colour(d, "startColor");
    c.startColorVar = colour(d, "startColorVariance");
    c.endColor = colour(d, "finishColor");
    c.endColorVar = colour(d, "finishColorVariance");

    // A file without blend keys would otherwise draw with {ZERO, ZERO}, i.e. nothing.
    if (d.has("blendFuncSource") || d.has("blendFuncDestination"))
        c.blendFunc = BlendFunc{static_cast<std::uint32_t>(d.whole("blendFuncSource", 0, 0xffff)),
                                static_cast<std::uint32_t>(d.whole("blendFuncDestination", 0, 0xffff))};

    c.emissionRate = d.has("emissionRate") ? d.number("emissionRate") : c.defaultEmissionRate();
    // A tiny but positive lifespan (1e-40) makes the rate that follows from it infinite.
    if (!std::isfinite(c.emissionRate))
        throw std::runtime_error("the emission rate maxParticles / particleLifespan is not a finite number");
    if (c.emissionRate < 0.0f)
        c.emissionRate = 0.0f;
}

} // namespace

bool ParticleConfigLoader::loadText(const std::string& xml, const std::string& sourceName, const std::string& folder,
                                    ParticleConfig& config, std::string* error)
{
    auto fail = [&](const std::string& reason) {
        if (error)
            *error = "Particle file \"" + sourceName + "\": " + reason;
        return false;
    };
    Value root;
    std::string reason;
    if (!PropertyListReader::parse(xml, root, &reason))
        return fail(reason);
    if (root.getType() != Value::Type::Map)
        return fail("no property-list dictionary");

    ParticleConfig result;
    try {
        const PlistDict d(root.asValueMap());
        readConfig(d, result);
        result.textureFileName = d.text("textureFileName");
        if (!result.textureFileName.empty()) {
            // Only a picture that is really there: a bare name left here would be looked up on
            // the search paths before the embedded image is tried.
            std::error_code ec;
            const std::string beside = FileUtils::isAbsolute(result.textureFileName) || folder.empty()
                                     ? result.textureFileName
                                     : folder + "/" + result.textureFileName;
            if (std::filesystem::is_regular_file(beside, ec))
                result.texturePath = beside;
        }
        const std::string embedded = d.text("textureImageData");
        std::string reason;
        if (!embedded.empty() && !EmbeddedImageData::decode(embedded, result.textureImageData, &reason))
            throw std::runtime_error(reason);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    config = std::move(result);
    return true;
}

bool ParticleConfigLoader::loadFile(const std::string& name, ParticleConfig& config, std::string* error)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathFor(name);
    if (!files->fileExists(path)) {
        if (error)
            *error = "Particle file \"" + name + "\": not found";
        return false;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return loadText(files->readText(path), name, folder, config, error);
}

} // namespace engine
