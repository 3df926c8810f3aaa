// What the operator of a service can do to its database, also while the service runs.
#pragma once

#include "services/server/storage/database.h"

#include <span>
#include <string_view>

namespace morvane::server {

using Words = std::vector<std::string>;

struct OperatorCommand {
    std::string_view name, usage, meaning;
    std::size_t leastWords, mostWords;
    /// Gives what to print. Throws, having changed nothing, when it cannot be done.
    std::string (*run)(Database& database, const Words& words);
};

std::span<const OperatorCommand> operatorCommands();

/// Throws unless the word is a whole number in the range.
Long numberBetween(const std::string& word, Long least, Long most);

} // namespace morvane::server
