#pragma once
// The two resource sets start-up chooses from: "ipadhd" at twice the point size in pixels
// (frames taller than 320), "ipad" at the point size. Fonts have folders of their own.

#include <string>
#include <vector>

namespace assetgen {

struct Resolution {
    std::string folder;
    std::string fontFolder;
    double scale;

    static const std::vector<Resolution>& all()
    {
        static const std::vector<Resolution> sets{{"ipadhd", "fonts/ipadhd", 2.0}, {"ipad", "fonts/ipad", 1.0}};
        return sets;
    }
};

}  // namespace assetgen
