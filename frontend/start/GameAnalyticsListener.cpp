/*
 * Walks through the session details it is given and stores nothing.
 */
#include "frontend/start/GameAnalyticsListener.h"

void MyListener::onSessionCreated(const std::map<std::string, std::string>& info)
{
    for (const auto& entry : info)
        static_cast<void>(entry);
}
