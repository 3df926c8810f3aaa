// Disguises a date-time as text, to the second. This is no encryption: it only keeps a date from a glance.
#pragma once

#include "platform/date_time.h"

namespace morvane::EncodeAndDecode {

/// "yyyy-MM-dd HH:mm:ss", combined by exclusive-or with the repeated key, in Base64.
std::string EncryptDateTime(DateTime dt, std::string_view key);
/// Nothing when the text does not come out as a date-time under this key.
std::optional<DateTime> DecryptDateTime(std::string_view encrypted, std::string_view key);

} // namespace morvane::EncodeAndDecode
