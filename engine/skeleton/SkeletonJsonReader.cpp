/*
 * Turns skeleton JSON into a SkeletonData. loadFile finds the file and hands its text to loadText,
 * which parses it and runs the readers in a fixed order: bones, slots, default skin, animations.
 * The order matters because slots and timelines refer to bones by name, and skins to slots, and
 * the names are resolved to indices as they are read. Bad content is thrown as an exception and
 * ends as a false return with a message. Lengths and positions are multiplied by the load scale
 * while reading; angles and scale factors are not.
 */
#include "engine/skeleton/SkeletonJsonReader.h"

#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Json = rapidjson::Value;

// Carries the reason from a nested reader up to loadText, which catches it and adds the file name.
struct BadSkeleton : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A missing key gives the fallback, but a key that is present must hold a finite number: even null
// throws. where names the object being read, for the message.
float number(const Json& obj, const char* key, float fallback, const std::string& where)
{
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd())
        return fallback;
    // Beyond a float's range (1e300) the value would turn into infinity and spread to every
    // bone below it.
    if (!it->value.IsNumber() || !std::isfinite(it->value.GetFloat()))
        throw BadSkeleton(where + ": \"" + key + "\" is not a number");
    return it->value.GetFloat();
}

// Unlike number, an explicit null counts as missing. An empty string is returned as it is, without
// the fallback.
std::string text(const Json& obj, const char* key, const std::string& fallback, const std::string& where)
{
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd() || it->value.IsNull())
        return fallback;
    if (!it->value.IsString())
        throw BadSkeleton(where + ": \"" + key + "\" is not a text");
    return it->value.GetString();
}

// Gives a shared null value when the key is missing, so callers test IsNull for both a missing key
// and an explicit null. The null is static because it is returned by reference.
const Json& member(const Json& obj, const char* key)
{
    static const Json none;
    auto it = obj.FindMember(key);
    return it == obj.MemberEnd() ? none : it->value;
}

// "rrggbbaa" (alpha may be left out).
Color4F colour(const Json& obj, const std::string& where)
{
    const std::string hex = text(obj, "color", "", where);
    if (hex.empty())
        return Color4F();
    // Must come before stoi, which stops at the first bad digit without complaint ("1g" reads as
    // 1) and throws when there is no digit at all.
    if ((hex.size() != 8 && hex.size() != 6) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw BadSkeleton(where + ": colour \"" + hex + "\" is not rrggbbaa");
    // Reads the two digits at i: "80" is 128, and 128 / 255 is about 0.502.
    auto channel = [&](std::size_t i) { return static_cast<float>(std::stoi(hex.substr(i, 2), nullptr, 16)) / 255.0f; };
    return Color4F(channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.0f);
}

void readBones(const Json& root, float scale, SkeletonData& data)
{
    const Json& bones = member(root, "bones");
    // At least one bone is required; a missing list arrives here as null and fails too.
    if (!bones.IsArray() || bones.Empty())
        throw BadSkeleton("no \"bones\" list");
    for (const Json& b : bones.GetArray()) {
        if (!b.IsObject())
            throw BadSkeleton("a bone is not an object");
        BoneData bone;
        bone.name = text(b, "name", "", "bone");
        if (bone.name.empty())
            throw BadSkeleton("a bone has no name");
        const std::string where = "bone \"" + bone.name + "\"";
        const std::string parent = text(b, "parent", "", where);
        if (!parent.empty()) {
            // findBone sees only the bones read so far, so a parent must stand before its
            // children, and one that comes later is reported as unknown. This keeps each parent
            // index below the bone's own, which rules out cycles. When names repeat, the first
            // bone of that name is taken.
            bone.parent = data.findBone(parent);
            if (bone.parent < 0)
                throw BadSkeleton(where + ": unknown parent \"" + parent + "\"");
        }
        // With a load scale of 0.5, an x of 50 is stored as 25.
        bone.length = number(b, "length", 0.0f, where) * scale;
        bone.x = number(b, "x", 0.0f, where) * scale;
        bone.y = number(b, "y", 0.0f, where) * scale;
        bone.rotation = number(b, "rotation", 0.0f, where);
        bone.scaleX = number(b, "scaleX", 1.0f, where);
        bone.scaleY = number(b, "scaleY", 1.0f, where);
        data.bones.push_back(bone);
    }
}

void readSlots(const Json& root, SkeletonData& data)
{
    const Json& slots = member(root, "slots");
    // The list may be left out; the skeleton then has no slots.
    if (slots.IsNull())
        return;
    if (!slots.IsArray())
        throw BadSkeleton("\"slots\" is not a list");
    for (const Json& s : slots.GetArray()) {
        if (!s.IsObject())
            throw BadSkeleton("a slot is not an object");
        SlotData slot;
        slot.name = text(s, "name", "", "slot");
        const std::string where = "slot \"" + slot.name + "\"";
        const std::string bone = text(s, "bone", "", where);
        // A slot without a "bone" looks up an empty name, which no bone has because readBones
        // refuses it, so it fails as an unknown bone.
        slot.bone = data.findBone(bone);
        if (slot.bone < 0)
            throw BadSkeleton(where + ": unknown bone \"" + bone + "\"");
        // Kept as a name and not checked against the skin, which is read later; SkinData::find
        // gives null for a name it does not hold.
        slot.attachment = text(s, "attachment", "", where);
        slot.color = colour(s, where);
        data.slots.push_back(slot);
    }
}

// attachments: { slotName: { attachmentName: {...} } }
void readSkinAttachments(const Json& attachments, float scale, SkeletonData& data, SkinData& skin)
{
    if (!attachments.IsObject())
        throw BadSkeleton("skin \"" + skin.name + "\" is not an object");
    for (const auto& slotEntry : attachments.GetObject()) {
        const std::string slotName = slotEntry.name.GetString();
        // Slots must be read already: the index found here becomes part of the attachment's key.
        const int slot = data.findSlot(slotName);
        if (slot < 0)
            throw BadSkeleton("skin \"" + skin.name + "\": unknown slot \"" + slotName + "\"");
        if (!slotEntry.value.IsObject())
            throw BadSkeleton("skin \"" + skin.name + "\", slot \"" + slotName + "\" is not an object");
        for (const auto& entry : slotEntry.value.GetObject()) {
            const std::string name = entry.name.GetString();
            const std::string where = "attachment \"" + name + "\"";
            const Json& a = entry.value;
            if (!a.IsObject())
                throw BadSkeleton(where + " is not an object");
            // A missing type means a region. Other types are skipped before their remaining fields
            // are looked at, so nothing else in them can fail the load.
            if (text(a, "type", "region", where) != "region")
                continue; // meshes, bounding boxes, ...: not drawn
            RegionAttachment r;
            // The fallbacks chain: under the key "hand", a "name" of "hand-left" and no "path"
            // give the path "hand-left". With neither field, both are "hand".
            r.name = text(a, "name", name, where);
            r.path = text(a, "path", r.name, where);
            r.x = number(a, "x", 0.0f, where) * scale;
            r.y = number(a, "y", 0.0f, where) * scale;
            r.rotation = number(a, "rotation", 0.0f, where);
            r.scaleX = number(a, "scaleX", 1.0f, where);
            r.scaleY = number(a, "scaleY", 1.0f, where);
            // The default of 32 is scaled like a given value: at a load scale of 0.5 it becomes
            // 16.
            r.width = number(a, "width", 32.0f, where) * scale;
            r.height = number(a, "height", 32.0f, where) * scale;
            r.color = colour(a, where);
            // Filed under the JSON key, not r.name, so the two may differ. The slot is part of the
            // key, so two slots can use the same name; a repeated pair replaces the earlier one.
            skin.attachments[{slot, name}] = r;
        }
    }
}

// Accepts two layouts: an object that maps skin names straight to their attachments, and a list of
// objects with "name" and "attachments". Only the skin called "default" is read, and having none
// is no error: the skin then stays empty.
void readDefaultSkin(const Json& root, float scale, SkeletonData& data)
{
    const Json& skins = member(root, "skins");
    data.defaultSkin.name = "default";
    if (skins.IsNull())
        return;
    if (skins.IsObject()) {
        const Json& def = member(skins, "default");
        if (!def.IsNull())
            readSkinAttachments(def, scale, data, data.defaultSkin);
        return;
    }
    if (!skins.IsArray())
        throw BadSkeleton("\"skins\" is neither an object nor a list");
    for (const Json& skin : skins.GetArray()) {
        if (!skin.IsObject())
            throw BadSkeleton("a skin is not an object");
        if (text(skin, "name", "", "skin") != "default")
            continue;
        const Json& attachments = member(skin, "attachments");
        // If several entries are called "default", their attachments are merged into one skin,
        // later ones winning.
        if (!attachments.IsNull())
            readSkinAttachments(attachments, scale, data, data.defaultSkin);
    }
}

// Reads the keys of one timeline. a is the JSON name of the first value and altA, when not null, a
// second name for it; b names the second value, or is null for a timeline with only one. fallback
// replaces a missing value and is multiplied by scale like a given one.
std::vector<Keyframe> readKeys(const Json& keys, const std::string& where, const char* a, const char* altA,
                               const char* b, float fallback, float scale)
{
    if (!keys.IsArray())
        throw BadSkeleton(where + " is not a list of keys");
    std::vector<Keyframe> out;
    for (const Json& k : keys.GetArray()) {
        if (!k.IsObject())
            throw BadSkeleton(where + ": a key is not an object");
        Keyframe key;
        key.time = number(k, "time", 0.0f, where);
        // The altA value serves as the fallback for a: a rotate key {"value": 30} has no "angle",
        // so it gets 30. The inner call runs even when a is present, so a malformed altA fails the
        // load either way.
        key.a = number(k, a, altA ? number(k, altA, fallback, where) : fallback, where) * scale;
        key.b = b ? number(k, b, fallback, where) * scale : 0.0f;
        const Json& curve = member(k, "curve");
        // Only the text "stepped" gives a stepped key; a missing curve, a list of control values
        // or another text becomes linear.
        key.curve = curve.IsString() && std::string(curve.GetString()) == "stepped" ? CurveType::Stepped : CurveType::Linear;
        out.push_back(key);
    }
    // readAnimations takes the last key's time as the timeline's end, so the keys must be in time
    // order. The sort is stable, so keys at the same time keep their order in the file.
    std::stable_sort(out.begin(), out.end(), [](const Keyframe& l, const Keyframe& r) { return l.time < r.time; });
    return out;
}

void readAnimations(const Json& root, float scale, SkeletonData& data)
{
    const Json& animations = member(root, "animations");
    if (animations.IsNull())
        return;
    if (!animations.IsObject())
        throw BadSkeleton("\"animations\" is not an object");
    for (const auto& entry : animations.GetObject()) {
        AnimationData anim;
        anim.name = entry.name.GetString();
        const std::string where = "animation \"" + anim.name + "\"";
        if (!entry.value.IsObject())
            throw BadSkeleton(where + " is not an object");
        const Json& bones = member(entry.value, "bones");
        // "bones" may be missing; the animation is still added, with no timelines and a duration
        // of 0.
        if (!bones.IsNull() && !bones.IsObject())
            throw BadSkeleton(where + ": \"bones\" is not an object");
        if (bones.IsObject()) {
            for (const auto& boneEntry : bones.GetObject()) {
                const std::string boneName = boneEntry.name.GetString();
                BoneTimeline timeline;
                timeline.bone = data.findBone(boneName);
                if (timeline.bone < 0)
                    throw BadSkeleton(where + ": unknown bone \"" + boneName + "\"");
                if (!boneEntry.value.IsObject())
                    throw BadSkeleton(where + ", bone \"" + boneName + "\" is not an object");
                const std::string at = where + ", bone \"" + boneName + "\"";
                for (const auto& t : boneEntry.value.GetObject()) {
                    const std::string kind = t.name.GetString();
                    // Rotation accepts "angle" or "value" and is not scaled. Translation is a
                    // length, so it takes the load scale. Scale keys are factors: a missing axis
                    // is 1, and the load scale is not applied.
                    if (kind == "rotate")
                        timeline.rotate = readKeys(t.value, at + " rotate", "angle", "value", nullptr, 0.0f, 1.0f);
                    else if (kind == "translate")
                        timeline.translate = readKeys(t.value, at + " translate", "x", nullptr, "y", 0.0f, scale);
                    else if (kind == "scale")
                        timeline.scale = readKeys(t.value, at + " scale", "x", nullptr, "y", 1.0f, 1.0f);
                    // shear and others: not animated
                }
                // The longest timeline sets the duration: rotate keys ending at 1.0 and translate
                // keys ending at 1.5 give 1.5. Empty lists are passed over because back() needs an
                // element.
                for (const auto* keys : {&timeline.rotate, &timeline.translate, &timeline.scale})
                    if (!keys->empty())
                        anim.duration = std::max(anim.duration, keys->back().time);
                anim.bones.push_back(std::move(timeline));
            }
        }
        data.animations.push_back(std::move(anim));
    }
}

} // namespace

bool SkeletonJsonReader::loadText(const std::string& json, const std::string& sourceName, float scale,
                                  SkeletonData& data, std::string* error)
{
    // Always returns false, so a caller can return its result directly; error may be null.
    auto fail = [&](const std::string& reason) {
        if (error)
            *error = "Skeleton file \"" + sourceName + "\": " + reason;
        return false;
    };
    rapidjson::Document doc;
    // Iterative: the recursive parser overflows the stack on a deeply nested (corrupt) file.
    doc.Parse<rapidjson::kParseIterativeFlag>(json.c_str(), json.size());
    if (doc.HasParseError())
        return fail(std::string("not valid JSON (") + rapidjson::GetParseError_En(doc.GetParseError()) +
                    " at offset " + std::to_string(doc.GetErrorOffset()) + ")");
    if (!doc.IsObject())
        return fail("not a JSON object");
    // Filled apart from the caller's data, so a failure halfway leaves that as it was.
    SkeletonData result;
    try {
        readBones(doc, scale, result);
        readSlots(doc, result);
        readDefaultSkin(doc, scale, result);
        // std::exception is caught rather than BadSkeleton alone, so an allocation failure while
        // reading also ends as a false return.
        readAnimations(doc, scale, result);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    // Replaces whatever the caller's data held; nothing is merged.
    data = std::move(result);
    return true;
}

bool SkeletonJsonReader::loadFile(const std::string& name, float scale, SkeletonData& data, std::string* error)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathFor(name);
    // Checked before reading, so that a missing file gets its own message.
    if (!files->fileExists(path)) {
        if (error)
            *error = "Skeleton file \"" + name + "\": not found";
        return false;
    }
    // Messages carry the name as the caller gave it, not the resolved path.
    return loadText(files->readText(path), name, scale, data, error);
}

} // namespace engine
