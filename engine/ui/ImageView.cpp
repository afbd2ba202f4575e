/*
 * Shows one picture through an internal child at z -1, which also answers the questions about the
 * image. loadImage loads first and sizes the view from the result, until setContentSize fixes the
 * size and stretches the picture to it.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/WidgetImage.h"

namespace engine {

ImageView* ImageView::create() { return createWithInit<ImageView>(); }

ImageView* ImageView::create(const std::string& fileName)
{
    ImageView* view = create();
    if (view != nullptr) {
        view->loadImage(fileName);
    }
    return view;
}

bool ImageView::init()
{
    if (!Widget::init()) {
        return false;
    }
    _image = WidgetImage::create();
    if (_image == nullptr) {
        return false;
    }
    addInternalChild(_image, -1);
    return true;
}

void ImageView::loadImage(const std::string& fileName)
{
    if (!_image->load(fileName)) {
        noteMissingImage(fileName);
    }
    if (!_sizeSetByHand) {
        // The base version is called because the override would mark the size as set by hand and
        // end the following of the image.
        Widget::setContentSize(_image->getImageSize());
    }
    _image->setContentSize(_contentSize);
}

const std::string& ImageView::getImageFile() const { return _image->getFileName(); }

bool ImageView::hasImage() const { return _image->hasImage(); }

Size ImageView::getImageSize() const { return _image->getImageSize(); }

void ImageView::setContentSize(const Size& size)
{
    _sizeSetByHand = true;
    Widget::setContentSize(size);
    if (_image != nullptr) {
        _image->setFit(WidgetImage::Fit::Stretch);
        _image->setContentSize(size);
    }
}

} // namespace engine
