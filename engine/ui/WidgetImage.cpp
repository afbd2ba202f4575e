/*
 * Shows one picture in a box by holding a single child node and refitting it when the file, the
 * fit or the box changes. Loading drops the old child and builds a new one, plain or nine-slice
 * depending on the fit, and arrange then centres and sizes it. The size measured when the child is
 * built is what stretching later divides by.
 */
#include "engine/ui/WidgetImage.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

WidgetImage* WidgetImage::create(Fit fit)
{
    WidgetImage* image = createWithInit<WidgetImage>();
    if (image != nullptr) {
        image->_fit = fit;
    }
    return image;
}

bool WidgetImage::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.0f, 0.0f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

bool WidgetImage::load(const std::string& fileName)
{
    // The old picture goes first, so a failed load leaves the box empty instead of showing the
    // previous file.
    if (_picture != nullptr) {
        removeChild(_picture, true);
        _picture = nullptr;
    }
    _imageSize = Size();
    _fileName = fileName;
    if (fileName.empty()) {
        return true;
    }
    return createPicture();
}

bool WidgetImage::createPicture()
{
    Node* picture = nullptr;
    // Files first; a name only a sprite sheet knows is a frame of that sheet.
    const bool inSheet = !FileUtils::getInstance()->fileExists(_fileName) &&
                         SpriteFrameCache::getInstance()->getSpriteFrameByName(_fileName) != nullptr;
    if (_fit == Fit::NineSlice) {
        picture = inSheet ? NineSliceSprite::createWithSpriteFrameName(_fileName) : NineSliceSprite::create(_fileName);
    } else {
        picture = inSheet ? Sprite::createWithSpriteFrameName(_fileName) : Sprite::create(_fileName);
    }
    if (picture == nullptr) {
        return false;
    }
    // Measured before arrange runs, because the nine-slice fit overwrites the picture's content
    // size with the box.
    _imageSize = picture->getContentSize();
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    _picture = picture;
    addChild(picture);
    arrange();
    return true;
}

void WidgetImage::setFit(Fit fit)
{
    if (_fit == fit) {
        return;
    }
    // Natural and Stretch share one kind of sprite and differ in scale alone; going to or from
    // NineSlice needs a different node, so the picture is rebuilt from _fileName.
    const bool kindChanges = (_fit == Fit::NineSlice) != (fit == Fit::NineSlice);
    _fit = fit;
    if (kindChanges && _picture != nullptr) {
        removeChild(_picture, true);
        _picture = nullptr;
        createPicture();
    }
    arrange();
}

void WidgetImage::setContentSize(const Size& box)
{
    Node::setContentSize(box);
    arrange();
}

void WidgetImage::arrange()
{
    if (_picture == nullptr) {
        return;
    }
    const Size& box = getContentSize();
    _picture->setPosition(box.width * 0.5f, box.height * 0.5f);
    switch (_fit) {
    case Fit::NineSlice:
        _picture->setScale(1.0f);
        _picture->setContentSize(box);
        break;
    case Fit::Stretch:
        // An image 50 wide in a box 200 wide gets scale 4. A zero image size keeps scale 1, which
        // avoids dividing by zero.
        _picture->setScaleX(_imageSize.width > 0.0f ? box.width / _imageSize.width : 1.0f);
        _picture->setScaleY(_imageSize.height > 0.0f ? box.height / _imageSize.height : 1.0f);
        break;
    case Fit::Natural:
        // Clears the scale a former Stretch left on the same sprite.
        _picture->setScale(1.0f);
        break;
    }
}

} // namespace engine
