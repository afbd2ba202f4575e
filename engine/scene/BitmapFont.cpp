/*
 * Loads bitmap fonts and caches them by full path. load() reads the file, has BitmapFontParser
 * turn it into data, then fetches and retains each page texture. The cache holds plain pointers:
 * load() stores a font without an extra retain, and purgeAll() answers with one release, so a
 * caller that keeps a font past a purge needs its own retain.
 */
#include "engine/scene/BitmapFont.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/AssetErrors.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

#include <map>
#include <new>

namespace engine {

namespace {

std::map<std::string, BitmapFont*>& loadedFonts()
{
    static auto* fonts = new std::map<std::string, BitmapFont*>(); // lives for the run
    return *fonts;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // Keeps the slash so a file name can be appended: "fonts/a.fnt" gives "fonts/", and a bare
    // "a.fnt" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

BitmapFont* BitmapFont::load(const std::string& fntFile)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathFor(fntFile);
    auto& fonts = loadedFonts();
    const auto found = fonts.find(full);
    if (found != fonts.end())
        return found->second;

    if (fntFile.empty() || !files->fileExists(full)) {
        AssetErrors::getInstance()->report("bitmap font \"" + fntFile + "\": file not found");
        return nullptr;
    }
    BitmapFontData data;
    std::string error;
    if (!BitmapFontParser::parse(files->readText(full), full, data, error)) {
        AssetErrors::getInstance()->report(error);
        return nullptr;
    }
    auto* font = new (std::nothrow) BitmapFont();
    if (font == nullptr)
        return nullptr;
    font->_path = full;
    font->_data = std::move(data);
    const std::string folder = folderOf(full);
    for (const std::string& pageFile : font->_data.pages) {
        Texture* texture = TextureCache::getInstance()->addImage(folder + pageFile);
        if (texture == nullptr) {
            AssetErrors::getInstance()->report("bitmap font \"" + full + "\": cannot load its page image \"" +
                                               folder + pageFile + "\"");
            // _pages holds only textures already retained, so the destructor gives back exactly
            // those.
            font->release();
            return nullptr;
        }
        texture->retain();
        font->_pages.push_back(texture);
    }
    // Stored only after the last page has loaded, so a failed load is not cached and the next call
    // tries again.
    fonts[full] = font;
    return font;
}

void BitmapFont::purgeAll()
{
    auto& fonts = loadedFonts();
    std::map<std::string, BitmapFont*> all;
    // Empties the cache before the first release, so it holds no pointer to a font being
    // destroyed.
    all.swap(fonts);
    for (auto& entry : all)
        entry.second->release();
}

BitmapFont::~BitmapFont()
{
    for (Texture* texture : _pages)
        texture->release();
}

Texture* BitmapFont::page(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= _pages.size())
        return nullptr;
    return _pages[static_cast<std::size_t>(index)];
}

float BitmapFont::pixelsPerPoint() const
{
    return _pages.empty() ? 1.0f : _pages.front()->getContentScale();
}

} // namespace engine
