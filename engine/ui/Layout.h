#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>

namespace engine {

class ColorLayer;
class WidgetImage;

// A widget that holds other nodes in its box, with an optional background: a solid colour
// (white unless set) and an image, drawn nine-slice to the box or at its own size centred in
// it. Children are placed by hand (absolute), or one after another by a horizontal or
// vertical box (see HBox, VBox), with each child's linear-layout margin and gravity.
//
// Layouts place their box's bottom-left corner at their position (anchor (0, 0)) and take
// no touches unless touch is enabled. With clipping on, children are drawn, and take
// touches, only inside the box.
class Layout : public Widget {
public:
    enum class Type { Absolute, Horizontal, Vertical };
    enum class BackgroundColorType { None, Solid };

    Layout();
    ~Layout() override;
    static Layout* create();
    bool init() override;

    void setLayoutType(Type type);
    Type getLayoutType() const { return _layoutType; }

    // An empty name removes the image. A missing file leaves the layout without one.
    void setBackgroundImage(const std::string& fileName);
    const std::string& getBackgroundImageFile() const { return _backgroundImageFile; }
    // The image's own size; zero without one.
    Size getBackgroundImageSize() const;
    void setBackgroundImageNineSliceEnabled(bool enabled);
    bool isBackgroundImageNineSliceEnabled() const { return _backgroundNineSlice; }
    void removeBackgroundImage() { setBackgroundImage(std::string()); }

    void setBackgroundColorType(BackgroundColorType type);
    BackgroundColorType getBackgroundColorType() const { return _backgroundColorType; }
    void setBackgroundColor(const Color3B& color);
    const Color3B& getBackgroundColor() const { return _backgroundColor; }
    void setBackgroundColorOpacity(std::uint8_t opacity);
    std::uint8_t getBackgroundColorOpacity() const { return _backgroundColorOpacity; }

    void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }

    // Places the children of a box again (boxes also do so by themselves whenever a child
    // comes or goes or changes its size or margin).
    virtual void doLayout();

    using Widget::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    void onChildLayoutChanged(Widget* child) override;
    bool clipsDescendantTouches() const override { return _clippingEnabled; }

    // The children a box arranges: all but the layout's own background.
    std::vector<Node*> arrangedChildren() const;
    void arrangeInRow(const std::vector<Node*>& children, const Size& box);
    void arrangeInColumn(const std::vector<Node*>& children, const Size& box);
    // Puts a child's scaled box with its bottom-left corner at `corner`.
    static void placeChild(Node* child, const Vec2& corner);

private:
    void updateBackgroundImage();
    void updateBackgroundColor();

    Type _layoutType = Type::Absolute;
    bool _layingOut = false;

    std::string _backgroundImageFile;
    bool _backgroundNineSlice = false;
    WidgetImage* _backgroundImage = nullptr; // internal child, when there is an image

    BackgroundColorType _backgroundColorType = BackgroundColorType::None;
    Color3B _backgroundColor = Color3B::WHITE;
    std::uint8_t _backgroundColorOpacity = 255;
    ColorLayer* _backgroundColorLayer = nullptr; // internal child, while solid

    bool _clippingEnabled = false;
};

} // namespace engine
