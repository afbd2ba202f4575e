/*
 * Loads sprite sheets into a map from name to retained frame, and remembers for each sheet path
 * which names it brought, so that a sheet can be unloaded as a group. The public loaders all end
 * in load, which resolves the path, parses the sheet, settles on a texture and only then touches
 * the two maps. Names are shared by all sheets, so a later frame replaces an earlier one of the
 * same name.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteSheetParser.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {

std::string folderOf(const std::string& path)
{
    // The slash is kept so that a file name can be appended directly: "ui/a.plist" gives "ui/",
    // and a path without a slash gives an empty folder.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, so "v1.2/hero" becomes "v1.2/hero.png",
    // while "ui/hero.plist" becomes "ui/hero.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + ".png";
    return path.substr(0, dot) + ".png";
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* instance = new SpriteFrameCache(); // lives for the run
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return load(plist, std::string(), nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return load(plist, textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture)
{
    return load(plist, std::string(), texture);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const
{
    return _framesOfFile.count(FileUtils::getInstance()->fullPathFor(plist)) != 0;
}

bool SpriteFrameCache::load(const std::string& plist, const std::string& textureFile, Texture* texture)
{
    FileUtils* files = FileUtils::getInstance();
    // The resolved path is the key, so a sheet already loaded returns at once, whatever texture or
    // texture file is passed this time.
    const std::string full = files->fullPathFor(plist);
    if (_framesOfFile.count(full) != 0)
        return true;

    SpriteSheetData sheet;
    std::string error;
    if (!files->fileExists(full)) {
        AssetErrors::getInstance()->report("sprite sheet \"" + plist + "\": file not found");
        return false;
    }
    if (!SpriteSheetParser::parse(files->readText(full), full, sheet, error)) {
        AssetErrors::getInstance()->report(error);
        return false;
    }

    // A texture passed in wins over a texture file name, which wins over the sheet's metadata.
    // Only the metadata name is taken relative to the sheet's folder.
    if (texture == nullptr) {
        std::string name = textureFile;
        if (name.empty()) {
            name = sheet.textureFileName.empty() ? withPngExtension(full) : folderOf(full) + sheet.textureFileName;
        }
        texture = TextureCache::getInstance()->addImage(name);
        if (texture == nullptr) {
            AssetErrors::getInstance()->report("sprite sheet \"" + full + "\": cannot load its texture \"" + name + "\"");
            return false;
        }
    }

    // Created only once the sheet and its texture are ready, so a failed load is not remembered
    // and can be tried again.
    std::set<std::string>& names = _framesOfFile[full];
    for (const SheetFrame& entry : sheet.frames) {
        SpriteFrame* frame = SpriteFrame::createWithTextureInPixels(texture, entry.rect, entry.rotated, entry.offset,
                                                                    entry.sourceSize);
        if (frame == nullptr)
            continue;
        addSpriteFrame(frame, entry.name);
        names.insert(entry.name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (frame == nullptr)
        return;
    // Retained before the old entry is released, so adding the same frame again under its name
    // cannot destroy it.
    frame->retain();
    auto found = _frames.find(name);
    if (found != _frames.end()) {
        found->second->release();
        found->second = frame;
    } else {
        _frames[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    // The pointer is borrowed: a caller that needs the frame after its removal from the cache must
    // retain it.
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    const auto found = _frames.find(name);
    if (found == _frames.end())
        return;
    SpriteFrame* frame = found->second;
    _frames.erase(found);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const auto found = _framesOfFile.find(FileUtils::getInstance()->fullPathFor(plist));
    if (found == _framesOfFile.end())
        return;
    for (const std::string& name : found->second)
        removeSpriteFrameByName(name);
    _framesOfFile.erase(found);
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Emptying the members before the first release means that nothing run by a frame's
    // destruction can find a dead pointer in them.
    std::map<std::string, SpriteFrame*> all;
    all.swap(_frames);
    _framesOfFile.clear();
    for (auto& entry : all)
        entry.second->release();
}

} // namespace engine
