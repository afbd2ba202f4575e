#pragma once

#include "engine/plugin/AnalyticsListener.h"

#include <map>
#include <string>

// Hears that the analytics session started; the game keeps nothing of what it is told.
class MyListener : public engine::AnalyticsListener {
public:
    void onSessionCreated(const std::map<std::string, std::string>& info) override;
};
