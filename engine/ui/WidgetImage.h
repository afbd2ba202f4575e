#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

// The picture of a widget: one image file shown in a box (this node's content size, placed
// at the widget's origin). The image is drawn nine-slice to the box, scaled to fill it, or
// at its own size centred in it. The file is taken from the file system, else from the
// sprite-frame cache under that name. A file that cannot be loaded leaves the picture empty.
class WidgetImage : public Node {
public:
    enum class Fit { Natural, Stretch, NineSlice };

    static WidgetImage* create(Fit fit = Fit::Natural);
    bool init() override;

    // True when the file loaded; an empty name clears the picture and is no failure.
    bool load(const std::string& fileName);
    const std::string& getFileName() const { return _fileName; }
    bool hasImage() const { return _picture != nullptr; }
    // The image's own size in points; zero without one.
    Size getImageSize() const { return _imageSize; }

    void setFit(Fit fit);
    Fit getFit() const { return _fit; }

    void setContentSize(const Size& box) override;

private:
    bool createPicture();
    void arrange();

    Fit _fit = Fit::Natural;
    std::string _fileName;
    Node* _picture = nullptr; // a child: a sprite or a nine-slice sprite
    Size _imageSize;
};

} // namespace engine
