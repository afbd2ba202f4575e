/*
 * Makes a layout that stacks its children vertically, choosing that layout type in init and
 * optionally setting a starting size.
 */
#include "engine/ui/VBox.h"

namespace engine {

VBox* VBox::create() { return createWithInit<VBox>(); }

VBox* VBox::create(const Size& size)
{
    VBox* box = create();
    if (box != nullptr) {
        box->setContentSize(size);
    }
    return box;
}

bool VBox::init()
{
    if (!Layout::init()) {
        return false;
    }
    setLayoutType(Type::Vertical);
    return true;
}

} // namespace engine
