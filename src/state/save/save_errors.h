// Why some bytes are not taken as a save.
#pragma once

#include "platform/kept_file.h"

#include <stdexcept>

namespace morvane {

/// They are no save, or hold a record that the game could not run on.
struct DamagedSave : DamagedFile {
    using DamagedFile::DamagedFile;
};

/// A later version of the game wrote them, and they may be perfectly sound.
struct NewerSave : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace morvane
