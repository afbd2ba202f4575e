/*
 * Sets up a Layout as a horizontal row in init; the sized create then gives the finished box its
 * content size.
 */
#include "engine/ui/HBox.h"

namespace engine {

HBox* HBox::create() { return createWithInit<HBox>(); }

HBox* HBox::create(const Size& size)
{
    HBox* box = create();
    if (box != nullptr) {
        box->setContentSize(size);
    }
    return box;
}

bool HBox::init()
{
    if (!Layout::init()) {
        return false;
    }
    setLayoutType(Type::Horizontal);
    return true;
}

} // namespace engine
