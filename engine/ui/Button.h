#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Label;
class WidgetImage;

// A touchable picture with an optional title. It shows its pressed image while a touch that
// began on it is inside, its disabled image while disabled (each falling back to the normal
// image when not given), and the normal image otherwise.
//
// Size: as large as the normal image until a content size is set by hand; the images then
// fill that size, nine-slice when nine-slice is on, else scaled. Images can be changed at run
// time. The title is drawn centred in TrueType with the given font file, size and colour,
// over the images and under the button's own children. No press animation is built in.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = std::string(),
                          const std::string& disabledImage = std::string());
    bool init() override;

    // An empty name means none; a missing file is reported and the button works without it.
    void setImages(const std::string& normalImage, const std::string& pressedImage,
                   const std::string& disabledImage = std::string());
    void setNormalImage(const std::string& fileName);
    void setPressedImage(const std::string& fileName);
    void setDisabledImage(const std::string& fileName);
    const std::string& getNormalImage() const { return _normalFile; }
    const std::string& getPressedImage() const { return _pressedFile; }
    const std::string& getDisabledImage() const { return _disabledFile; }
    Size getNormalImageSize() const;

    void setNineSliceEnabled(bool enabled);
    bool isNineSliceEnabled() const { return _nineSlice; }

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontName(const std::string& fontFile);
    const std::string& getTitleFontName() const { return _titleFont; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return _titleColor; }
    // The title as drawn (zero without text or without a usable font).
    Size getTitleSize() const;
    Label* getTitleLabel() const { return _title; }

    // Kept as set; the images fill it.
    void setContentSize(const Size& size) override;
    bool isContentSizeSetByHand() const { return _sizeSetByHand; }

    // Which picture is on show, for tests and subclasses: the file of the image now drawn.
    const std::string& getShownImage() const;

protected:
    void onPressStateChanged() override;

private:
    void loadInto(WidgetImage* image, const std::string& fileName);
    void updateFits();
    void followImageSize();
    void arrangeParts();
    void rebuildTitle();
    WidgetImage* shownImage() const;

    std::string _normalFile;
    std::string _pressedFile;
    std::string _disabledFile;
    WidgetImage* _normal = nullptr;   // internal children
    WidgetImage* _pressed = nullptr;
    WidgetImage* _disabled = nullptr;
    bool _nineSlice = false;
    bool _sizeSetByHand = false;

    std::string _titleText;
    std::string _titleFont;
    float _titleFontSize = 14.0f;
    Color3B _titleColor = Color3B::WHITE;
    Label* _title = nullptr; // internal child while there is a title
};

} // namespace engine
