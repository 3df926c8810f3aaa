// The program morvane-services: it hosts the service, or runs one operator command on its database.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace morvane::server {

/// Takes the words after the program's name, and gives its exit status.
int runCommandLine(const std::vector<std::string>& words, std::ostream& out, std::ostream& errors);

} // namespace morvane::server
