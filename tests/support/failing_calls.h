// Calls into the libraries that fail on demand, as they do when the machine has no memory left. This
// program's own definitions stand in for the libraries' and pass every call on until told to fail.
#pragma once

namespace morvane {

/// The next `count` TLS connections that a server sets up fail as a failed allocation would make them.
void failServerTls(int count);
/// The next `count` password checks have too little memory to run.
void failPasswordChecks(int count);

} // namespace morvane
