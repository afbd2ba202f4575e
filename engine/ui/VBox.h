#pragma once

#include "engine/ui/Layout.h"

namespace engine {

// A layout that sets its children in a column from its top-left corner, top to bottom, each
// below the previous one's bottom margin; a child sits at the left unless its gravity says
// otherwise.
class VBox : public Layout {
public:
    static VBox* create();
    static VBox* create(const Size& size);
    bool init() override;
};

} // namespace engine
