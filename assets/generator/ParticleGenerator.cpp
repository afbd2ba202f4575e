/*
 * Writes one particle property list for each manifest entry whose file the output wants, and
 * returns how many were written. A single soft disc is drawn and encoded before the loop, and each
 * file embeds that same text. Motion, size and colour values come from the manifest, while the
 * radius, rotation and acceleration keys are fixed at zero.
 */
#include "assets/generator/ParticleGenerator.h"

#include "assets/generator/Base64.h"
#include "assets/generator/Canvas.h"
#include "assets/generator/Json.h"
#include "assets/generator/PlistWriter.h"

#include <stdexcept>

namespace assetgen {

namespace {

// OpenGL's own numbers for these blend factors, because the plist stores them as plain integers.
constexpr int kGlOne = 1;
constexpr int kGlSourceAlpha = 770;
constexpr int kGlOneMinusSourceAlpha = 771;

// Joins the prefix with each component's name, so "startColor" gives startColorRed and
// startColorVarianceRed. The variances are zero, so the particles of a system share their colours.
void colour(PlistNode& plist, const std::string& prefix, const std::vector<double>& rgba)
{
    if (rgba.size() != 4) {
        throw std::runtime_error("particle colour " + prefix + " needs four components");
    }
    const char* names[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        plist.real(prefix + names[i], rgba[static_cast<std::size_t>(i)]);
        plist.real(prefix + "Variance" + names[i], 0);
    }
}

}  // namespace

int ParticleGenerator::run()
{
    const rapidjson::Document manifest = Json::load(context_.manifest("particles.json"));
    Canvas texture(32, 32, 1.0);
    // Radius 16 around (16, 16) just reaches the edges of the 32 x 32 texture. White leaves the
    // tint to the particle colours.
    texture.softDisc({16, 16}, 16, Colour::rgba(255, 255, 255));
    const std::string embedded = Base64::encode(texture.pngBytes());
    int written = 0;
    for (const JsonValue& entry : Json::array(manifest, "particles").GetArray()) {
        const std::string relative = "particles/" + Json::string(entry, "file");
        if (!context_.output.wants(relative)) {
            continue;
        }
        // Checked before the writer exists, so a rejected entry leaves no file of its own; files
        // of earlier entries stay. An unwanted entry is skipped above without this check.
        const double duration = Json::number(entry, "duration");
        if (duration <= 0) {
            throw std::runtime_error(relative + ": a stand-in particle system must have a finite duration");
        }
        const double life = Json::number(entry, "life");
        const double maxParticles = Json::number(entry, "maxParticles");
        PlistWriter writer;
        PlistNode p = writer.root();
        p.real("angle", Json::number(entry, "angle"));
        p.real("angleVariance", Json::number(entry, "angleVariance"));
        // Keeping the destination whole makes overlapping particles add up and brighten; the other
        // factor lets them cover what lies behind according to their alpha.
        p.integer("blendFuncDestination", Json::boolean(entry, "additive", false) ? kGlOne : kGlOneMinusSourceAlpha);
        p.integer("blendFuncSource", kGlSourceAlpha);
        p.real("duration", duration);
        // At this rate births balance deaths at the limit: 100 particles that live 2 seconds need
        // 50 a second.
        p.real("emissionRate", maxParticles / life);
        p.integer("emitterType", 0);
        colour(p, "finishColor", Json::numbers(entry, "finishColor"));
        p.real("finishParticleSize", Json::number(entry, "finishSize"));
        p.real("finishParticleSizeVariance", 0);
        p.real("gravityx", 0);
        p.real("gravityy", 0);
        p.real("maxParticles", maxParticles);
        p.real("maxRadius", 0);
        p.real("maxRadiusVariance", 0);
        p.real("minRadius", 0);
        p.real("minRadiusVariance", 0);
        p.real("particleLifespan", life);
        p.real("particleLifespanVariance", Json::number(entry, "lifeVariance"));
        p.real("radialAccelVariance", 0);
        p.real("radialAcceleration", 0);
        p.real("rotatePerSecond", 0);
        p.real("rotatePerSecondVariance", 0);
        p.real("rotationEnd", 0);
        p.real("rotationEndVariance", 0);
        p.real("rotationStart", 0);
        p.real("rotationStartVariance", 0);
        p.real("sourcePositionVariancex", 4);
        p.real("sourcePositionVariancey", 4);
        p.real("sourcePositionx", 0);
        p.real("sourcePositiony", 0);
        p.real("speed", Json::number(entry, "speed"));
        p.real("speedVariance", Json::number(entry, "speedVariance"));
        colour(p, "startColor", Json::numbers(entry, "startColor"));
        p.real("startParticleSize", Json::number(entry, "startSize"));
        // A quarter of the start size either way: a size of 40 gets a variance of 10.
        p.real("startParticleSizeVariance", Json::number(entry, "startSize") * 0.25);
        p.real("tangentialAccelVariance", 0);
        p.real("tangentialAcceleration", 0);
        p.string("textureFileName", "fire.png");
        p.string("textureImageData", embedded);
        writer.save(context_.output.prepare(relative));
        ++written;
    }
    return written;
}

}  // namespace assetgen
