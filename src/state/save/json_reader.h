// Reads the record tree from JSON text.
#pragma once

#include "state/records.h"

#include <string_view>

namespace morvane {

/// A field that is missing or null keeps a new record's value, and an unknown one is passed over, so that
/// saves survive versions. Throws DamagedSave for bad JSON and for a value that does not fit its field.
Data::SystemData readJson(std::string_view text);

} // namespace morvane
