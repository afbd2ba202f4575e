/*
 * Holds the pointer to the current application object and the last recorded context attributes.
 */
#include "engine/platform/Application.h"

namespace engine {

namespace {

Application* theApplication = nullptr;

Application::ContextAttributes& attributes()
{
    // Built on first use, so it is ready even for calls made during static initialisation.
    static Application::ContextAttributes recorded;
    return recorded;
}

} // namespace

Application* Application::getInstance()
{
    return theApplication;
}

Application::Application()
{
    theApplication = this;
}

Application::~Application()
{
    // If a later instance has taken over the pointer, it stays.
    if (theApplication == this)
        theApplication = nullptr;
}

void Application::setContextAttributes(const ContextAttributes& value)
{
    attributes() = value;
}

const Application::ContextAttributes& Application::getContextAttributes()
{
    return attributes();
}

} // namespace engine
