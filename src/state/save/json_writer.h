// Writes the record tree as JSON text. The game saves every few seconds, so no document is built first.
#pragma once

#include "state/records.h"

#include <string>

namespace morvane {

/// Cannot fail: a float that is not finite becomes "nan", "inf" or "-inf", and a byte that is not UTF-8
/// becomes U+FFFD.
std::string writeJson(const Data::PlayerSaveData& save);

} // namespace morvane
