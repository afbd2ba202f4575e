#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;
class Texture;

// Sprite frames by name, loaded from property-list sheets.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The texture named by the sheet's metadata (beside the sheet), else the sheet's name
    // with ".png". False, with an error naming the file, when the sheet is malformed or its
    // texture cannot be loaded; frames already known keep their place.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    bool load(const std::string& plist, const std::string& textureFile, Texture* texture);

    std::map<std::string, SpriteFrame*> _frames; // retained
    std::map<std::string, std::set<std::string>> _framesOfFile; // full plist path -> names
};

} // namespace engine
