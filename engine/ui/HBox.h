#pragma once

#include "engine/ui/Layout.h"

namespace engine {

// A layout that sets its children in a row from its top-left corner, left to right, each
// after the previous one's right margin; a child sits at the top unless its gravity says
// otherwise.
class HBox : public Layout {
public:
    static HBox* create();
    static HBox* create(const Size& size);
    bool init() override;
};

} // namespace engine
