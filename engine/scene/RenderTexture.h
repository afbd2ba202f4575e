#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Renderer;
class Sprite;
class Texture;

// An off-screen picture nodes are painted into: begin(), visit nodes (their positions read
// as points inside the texture, origin bottom-left), end(). The content stays until cleared.
// Drawn as a node of its size in points, anchor (0.5, 0.5). Pixel size = points x content
// scale. Saving writes a PNG (with alpha) into the writable folder.
class RenderTexture : public Node {
public:
    enum class Format { RGBA8888 };
    // Called on the main thread in a later frame, once the file is written, with the render
    // texture (kept alive until then) and the file's full path.
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;

    // Sizes in points, truncated to whole units; null for an empty size.
    static RenderTexture* create(float width, float height, Format format = Format::RGBA8888);

    ~RenderTexture() override;

    virtual bool initWithWidthAndHeight(float width, float height, Format format);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Clears to the colour (0..1 each), whether painting or not.
    void clear(float r, float g, float b, float a);

    Sprite* getSprite() const { return _sprite; }
    Texture* getTexture() const { return _texture; }
    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }

    // The current pixels as an image the caller owns (one reference, to release); null when
    // they cannot be read.
    Image* newImage();

    // Relative names go into the writable folder. False when the file could not be written;
    // then no callback comes.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, const SaveCallback& callback = SaveCallback());

protected:
    RenderTexture() = default;

private:
    // The renderer painted with: the director's, made ready with the target texture.
    Renderer* prepare();

    Texture* _texture = nullptr; // retained
    Sprite* _sprite = nullptr;   // child
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    int _beginDepth = 0;
    Renderer* _paintingWith = nullptr;
};

} // namespace engine
