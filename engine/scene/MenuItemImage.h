#pragma once

#include "engine/scene/MenuItem.h"

#include <string>

namespace engine {

class Sprite;

// A menu item of images: the normal one, the selected one while a touch is on it, and an
// optional disabled one. Its size is the normal image's.
class MenuItemImage : public MenuItem {
public:
    // Null when the normal image cannot be loaded; a missing selected or disabled image
    // leaves the normal one showing in that state.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = Callback());
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback = Callback());

    virtual bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                const std::string& disabledImage, const Callback& callback);

    Sprite* getNormalImage() const { return _normalImage; }
    Sprite* getSelectedImage() const { return _selectedImage; }
    Sprite* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemImage() = default;

private:
    void updateImages();

    Sprite* _normalImage = nullptr;   // children
    Sprite* _selectedImage = nullptr;
    Sprite* _disabledImage = nullptr;
};

} // namespace engine
