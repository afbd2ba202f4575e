#pragma once

#include "engine/base/Ref.h"

namespace QuindleStudios::Vellum2d::Client {

// The connectivity check of the other-apps screen. It reports no connection, and it stays
// alive for the whole run: `release` gives nothing back, so whoever lets it go (the
// autorelease pool included) never frees it and no pointer to it can dangle.
class InternetConnectionManager : public engine::Ref {
public:
    InternetConnectionManager() = default;

    bool IsInternetConnectionAvailable() const;

    void release() override;
};

} // namespace QuindleStudios::Vellum2d::Client
