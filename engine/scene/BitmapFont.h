#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/BitmapFontParser.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

// A parsed ".fnt" bitmap font with its page textures (found beside the .fnt file). Shared
// by every label of the same file for the run.
class BitmapFont : public Ref {
public:
    // The cached font of the file, or a newly loaded one; null, with an error naming the file
    // reported, when the file is missing or malformed or a page image cannot be loaded.
    static BitmapFont* load(const std::string& fntFile);
    // Forgets every loaded font (tests).
    static void purgeAll();

    ~BitmapFont() override;

    const BitmapFontData& data() const { return _data; }
    const std::string& path() const { return _path; }
    Texture* page(int index) const;
    // Pixels of the font per point: the content scale of its page images.
    float pixelsPerPoint() const;

private:
    BitmapFont() = default;

    std::string _path;
    BitmapFontData _data;
    std::vector<Texture*> _pages; // retained
};

} // namespace engine
