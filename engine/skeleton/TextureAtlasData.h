#pragma once

#include <string>
#include <vector>

namespace engine {

// A text texture atlas: pages (images) and named regions on them, in page pixels with the
// origin at the page's top-left.

struct AtlasPage {
    std::string name; // image file name as written
    std::string path; // resolved beside the atlas file
    int width = 0;    // 0 when the atlas does not say; then the image's own size counts
    int height = 0;
    std::string format;
    std::string filter;
    std::string repeat;
};

struct AtlasRegion {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;  // size of the image part, as it is when drawn upright
    int height = 0;
    // Stored turned by 90 degrees clockwise on the page (it covers height x width there).
    bool rotated = false;
    int originalWidth = 0; // size before transparent edges were trimmed
    int originalHeight = 0;
    int offsetX = 0; // trimmed part's place in the original, from its bottom-left
    int offsetY = 0;
    int index = -1;

    int packedWidth() const { return rotated ? height : width; }
    int packedHeight() const { return rotated ? width : height; }
};

struct TextureAtlasData {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    const AtlasRegion* findRegion(const std::string& name) const
    {
        for (const AtlasRegion& r : regions)
            if (r.name == name)
                return &r;
        return nullptr;
    }
};

} // namespace engine
