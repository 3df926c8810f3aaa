/*
 * Runs a real service on a database in a temporary folder, and reaches the same database from the
 * side through operator commands and SQL. Each restart builds a new service on the same file, so
 * the rows outlive it, but its address has to be asked for again.
 */
#include "support/test_service.h"

#include "services/server/command_line.h"

#include <filesystem>
#include <sstream>

namespace morvane {

// The new service starts before the old one ends, so it cannot be given the same port.
void TestService::restart() {
    const server::ServiceOptions options{.databasePath = server::embeddedDatabasePath(folder.path()),
                                         .threads = 4,
                                         .clock = [this] { return unixSeconds.load(); },
                                         .devicesOwn = hosting_ == Hosting::devicesOwn};
    service_ = std::make_unique<server::Service>(options, log_);
}

void TestService::startOnEmptyDatabase() {
    // The service has to let go of the database before the file is cut under it.
    service_.reset();
    const std::string database = server::embeddedDatabasePath(folder.path());
    std::filesystem::resize_file(database, 0);
    // SQLite's write-ahead log and its index belong to the old contents; remove() does not mind
    // when they are absent.
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(database + journal);
    restart();
}

std::string TestService::command(std::vector<std::string> words) const {
    words.insert(words.begin(), {"--database", server::embeddedDatabasePath(folder.path())});
    std::ostringstream out, errors;
    if (server::runCommandLine(words, out, errors) != 0) throw std::runtime_error(errors.str());
    std::string printed = out.str();
    printed.pop_back();
    return printed;
}

std::vector<server::Database::Values> TestService::sql(const std::string& statement,
                                                       const server::Database::Values& parameters) const {
    // Opens a connection of its own for this one statement.
    return server::Database(server::embeddedDatabasePath(folder.path())).run(statement, parameters);
}

} // namespace morvane
