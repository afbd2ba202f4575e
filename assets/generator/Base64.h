#pragma once
// Base64 text of binary data (textures embedded in particle files).

#include <string>

namespace assetgen {

class Base64 {
public:
    static std::string encode(const std::string& bytes);
};

}  // namespace assetgen
