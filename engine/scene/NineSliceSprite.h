#pragma once

#include "engine/base/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

class SpriteFrame;

// An image stretched to any content size by nine patches: the corners keep their size, the
// edges stretch along one axis, the centre along both. The cap insets name the centre patch
// in the image (origin top-left, points); without them the image splits into thirds. When the
// content is smaller than both caps together, the caps shrink in proportion.
class NineSliceSprite : public Node {
public:
    // Null when the image is missing or does not decode.
    static NineSliceSprite* create(const std::string& fileName, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect());

    ~NineSliceSprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& fileName, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // A new image keeping the current content size (a button's pressed image).
    bool setSpriteFrame(SpriteFrame* frame);
    bool setImage(const std::string& fileName);
    SpriteFrame* getSpriteFrame() const { return _frame; }

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    // The insets in use: the given ones, or the thirds.
    Rect getEffectiveCapInsets() const;
    // The image's own size.
    Size getOriginalSize() const;

    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

protected:
    NineSliceSprite();

private:
    SpriteFrame* _frame = nullptr; // retained
    Rect _capInsets;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace engine
