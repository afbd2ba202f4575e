/*
 * Answers the connectivity question with a constant and overrides the reference release with an
 * empty body.
 */
#include "data/Services/InternetConnectionManager.h"

namespace QuindleStudios::Vellum2d::Client {

bool InternetConnectionManager::IsInternetConnectionAvailable() const
{
    return false;
}

void InternetConnectionManager::release()
{
}

} // namespace QuindleStudios::Vellum2d::Client
