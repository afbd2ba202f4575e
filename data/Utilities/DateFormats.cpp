/*
 * Defines the shared date format as a constant pointer to a literal, set before any dynamic
 * initialization.
 */
#include "data/Utilities/DateFormats.h"

namespace QuindleStudios::Vellum2d::Client::Utilities {

const char* const DateFormats::DefaultFormat = "%Y-%m-%dT%H:%M:%SZ";

} // namespace QuindleStudios::Vellum2d::Client::Utilities
