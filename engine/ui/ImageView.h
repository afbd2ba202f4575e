#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class WidgetImage;

// A picture as a widget: as large as its image, or stretched to a content size set by hand.
// A missing file leaves it empty (size zero unless set by hand) and is reported.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& fileName);
    bool init() override;

    void loadImage(const std::string& fileName);
    const std::string& getImageFile() const;
    bool hasImage() const;
    Size getImageSize() const;

    void setContentSize(const Size& size) override;

private:
    WidgetImage* _image = nullptr; // internal child
    bool _sizeSetByHand = false;
};

} // namespace engine
