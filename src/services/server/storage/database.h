// One SQLite database, shared by the threads of a service. Values reach it only as bound parameters.
//
// One connection writes, one thread at a time. Statements that only read, outside a transaction, go to a few
// connections of their own beside it, which WAL mode lets read while the writer writes: a slow read holds up
// neither the writes nor the other reads, and each of them has a time limit.
#pragma once

#include "platform/services/backend_row.h"
#include "services/server/policy/limits.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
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
    /// anything but a regular file opened there, nor a file whose pages SQLite's quick check finds damaged:
    /// each throws DamagedDatabase. A commit is on the disk when it returns.
    explicit Database(const std::string& path, const DatabaseLimits& limits = {});
    ~Database();

    /// Runs one statement, with a value for each "?", and gives its rows. Throws when it fails:
    /// DamagedDatabase when SQLite finds damage, a Refusal (503) when a read runs out of time, or (400) out
    /// of its steps, std::runtime_error otherwise. A read outside a transaction may take as many of SQLite's
    /// steps as the limits allow, or `steps` when it is fewer.
    std::vector<Values> run(const std::string& sql, const Values& parameters = {},
                            std::optional<long> steps = std::nullopt);
    std::optional<Values> firstRow(const std::string& sql, const Values& parameters = {});
    /// What the database's pages that hold something hold, as the statements of this thread see them: in a
    /// transaction, with its own changes.
    Long bytesHeld();
    /// Up to `count` bytes, from byte `at`, of the blob in `column` of `table` in the row whose rowid
    /// `findRow` gives: only these are read, not the whole value. Nothing when there is no such row.
    std::optional<std::string> blobPiece(const char* table, const char* column, const std::string& findRow,
                                         const Values& parameters, std::size_t at, std::size_t count);

    /// Runs `work` while no other thread or process writes; if it throws, it has changed nothing. Every
    /// statement of `work` goes to the writer, so that it sees the transaction's own changes.
    template <class Work>
    void transaction(Work work) {
        const std::shared_lock open(opening_);
        const std::scoped_lock lock(mutex_);
        const std::thread::id outer = writingThread_.exchange(std::this_thread::get_id());
        try {
            run("BEGIN IMMEDIATE");
            try {
                work();
                run("COMMIT");
            } catch (...) {
                rollBack();
                throw;
            }
        } catch (...) {
            writingThread_ = outer;
            throw;
        }
        writingThread_ = outer;
    }

    /// Changes with each start anew, so that the threads that met one damage start anew only once.
    long generation() const { return generation_; }
    /// Once every statement under way has ended: sets the database aside as setDatabaseAside() does, and
    /// opens a new one at its path, empty. Does nothing when the generation is no longer `seen`, since
    /// another thread has started anew already; otherwise gives the name that the damaged one has now.
    /// Throws as the constructor does, or std::system_error when the file cannot be moved.
    std::optional<std::string> startAnew(long seen);

    struct Connection;

private:
    void open();
    void close();
    std::vector<Values> runOn(Connection& connection, const std::string& sql, const Values& parameters);
    std::vector<Values> write(const std::string& sql, const Values& parameters);
    Connection& borrowReader();
    void giveBack(Connection& reader);
    void rollBack();

    std::string path_;
    DatabaseLimits limits_;
    /// Held shared by each statement or transaction, and alone while the database is replaced.
    std::shared_mutex opening_;
    std::recursive_mutex mutex_;                 ///< The writer's.
    std::atomic<std::thread::id> writingThread_; ///< The one in a transaction, which holds the writer.
    std::unique_ptr<Connection> writer_;
    std::mutex lending_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> readers_;
    std::vector<Connection*> idleReaders_;
    std::uint64_t ticketsGiven_ = 0, ticketsServed_ = 0;
    std::atomic<long> generation_ = 0;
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
