/*
 * Shows one of up to three sprites according to the item's state. The sprites lie on top of each
 * other as children, and the child list holds the references behind the plain member pointers.
 * Each state change passes first through MenuItem, which records the flag, and then through
 * updateImages(), which picks the sprite to show.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback)
{
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback)
{
    return createProtected<MenuItemImage>([&](MenuItemImage& item) { return item.initWithImages(normalImage, selectedImage, disabledImage, callback); });
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, const Callback& callback)
{
    if (!initWithCallback(callback))
        return false;
    _normalImage = Sprite::create(normalImage);
    if (_normalImage == nullptr)
        return false;
    setContentSize(_normalImage->getContentSize());
    auto place = [this](Sprite* image) {
        // With the anchor at the bottom left, position (0, 0) lines each image up with the corner
        // of the item's own box.
        image->setAnchorPoint(Vec2(0.0f, 0.0f));
        image->setPosition(0.0f, 0.0f);
        addChild(image);
    };
    place(_normalImage);
    if (!selectedImage.empty() && (_selectedImage = Sprite::create(selectedImage)) != nullptr)
        place(_selectedImage);
    if (!disabledImage.empty() && (_disabledImage = Sprite::create(disabledImage)) != nullptr)
        place(_disabledImage);
    updateImages();
    return true;
}

// Disabled outranks selected: an item that is both shows the disabled image, or the normal one if
// there is none, but not the selected one.
void MenuItemImage::updateImages()
{
    Sprite* shown = _normalImage;
    if (!_enabled && _disabledImage != nullptr)
        shown = _disabledImage;
    else if (_enabled && _selected && _selectedImage != nullptr)
        shown = _selectedImage;
    for (Sprite* image : {_normalImage, _selectedImage, _disabledImage}) {
        if (image != nullptr)
            image->setVisible(image == shown);
    }
}

void MenuItemImage::selected()
{
    // The base call must come first, because updateImages() reads the flag it sets.
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected()
{
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImages();
}

} // namespace engine
