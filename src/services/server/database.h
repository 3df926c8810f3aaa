// One SQLite database, shared by the threads of a service. Values reach it only as bound parameters.
#pragma once

#include "platform/services/backend_row.h"

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace morvane::server {

/// The file is no database, or a damaged one.
struct DamagedDatabase : std::runtime_error {
    using runtime_error::runtime_error;
};

class Database {
public:
    using Values = std::vector<FieldValue>;

    /// Makes the file if need be, readable by its owner alone. A link at `path` is never followed, nor is
    /// anything but a regular file opened there: either throws DamagedDatabase. A commit is on the disk when
    /// it returns.
    explicit Database(const std::string& path);

    /// Runs one statement, with a value for each "?", and gives its rows. Throws when it fails.
    std::vector<Values> run(const std::string& sql, const Values& parameters = {});
    std::optional<Values> firstRow(const std::string& sql, const Values& parameters = {});
    /// Up to `count` bytes, from byte `at`, of the blob in `column` of `table` in the row whose rowid
    /// `findRow` gives: only these are read, not the whole value. Nothing when there is no such row.
    std::optional<std::string> blobPiece(const char* table, const char* column, const std::string& findRow,
                                         const Values& parameters, std::size_t at, std::size_t count);

    /// Runs `work` while no other thread or process writes; if it throws, it has changed nothing.
    template <class Work>
    void transaction(Work work) {
        const std::scoped_lock lock(mutex_);
        run("BEGIN IMMEDIATE");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void check(int result) const;
    void rollBack();

    std::recursive_mutex mutex_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

/// Moves the database at `path`, and its journals, out of the way as `<path>.damaged-N`, and gives that name.
/// Throws std::system_error.
std::string setDatabaseAside(const std::string& path);

inline Long integerOf(const FieldValue& value) {
    return std::get<Long>(value);
}

inline const std::string& textOf(const FieldValue& value) {
    return std::get<std::string>(value);
}

} // namespace morvane::server
