#include "services/server/storage/database.h"

#include "services/server/policy/refusal.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace morvane::server {
namespace {

struct Binder {
    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(Long value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(float value) const { return sqlite3_bind_double(statement, index, f64(value)); }
    int operator()(const std::string& value) const {
        return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3_stmt* statement;
    int index;
};

FieldValue column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return Long{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return f32(sqlite3_column_double(statement, index));
    default:
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

Database::Values currentRow(sqlite3_stmt* statement) {
    Database::Values values(sqlite3_column_count(statement));
    for (int i = 0; i < std::ssize(values); ++i) values[i] = column(statement, i);
    return values;
}

// SQLite would make the file readable by all; its journals take the permissions that it finds.
void createPrivately(const std::string& path) {
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file >= 0) ::close(file);
}

/// A link, a folder or a pipe is no database that the service made, and writing through a link would write
/// outside the folder that it was given.
void refuseUnfit(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        throw DamagedDatabase(path + " is no regular file");
}

/// A journal holds nothing but what the database wrote there. Anything else at a journal's name, a link above
/// all, was put there by someone else: it goes, so that SQLite can make its own.
void removeForeignJournals(const std::string& path) {
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const std::string name = path + journal;
        struct stat status {};
        if (::lstat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            std::filesystem::remove_all(name);
    }
}

bool isDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

/// Cheaper than a full check, which also compares every index with its table: quick_check reads every page
/// and its cells once, which finds what a torn write or a bad sector leaves.
constexpr const char* quickCheck = "PRAGMA quick_check(1)";

} // namespace

struct Database::Connection {
    Connection(const std::string& path, int flags) : handle(nullptr, sqlite3_close) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened,
                                           flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
        handle.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, 5000);
    }

    void check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_DONE) return;
        const std::string message = std::string("The database failed: ") + sqlite3_errmsg(handle.get());
        if (isDamage(result)) throw DamagedDatabase(message);
        if ((result & 0xff) == SQLITE_NOMEM) throw shortOfMemory();
        // Too many steps is the query's own cost, which no waiting lowers; too long may be the machine's
        // load.
        if (result == SQLITE_INTERRUPT && outOfSteps)
            throw Refusal(Status::badRequest, "The query would read too many rows");
        if (result == SQLITE_INTERRUPT) throw Refusal(Status::unavailable, "The query takes too long");
        throw std::runtime_error(message);
    }

    /// A read that runs past its time or its steps is interrupted, at the next of SQLite's checks.
    void limit(const DatabaseLimits& limits) {
        sqlite3_progress_handler(
            handle.get(), stepsBetweenChecks,
            [](void* connection) {
                auto& self = *static_cast<Connection*>(connection);
                self.outOfSteps = --self.checksLeft < 0;
                return self.outOfSteps || std::chrono::steady_clock::now() > self.deadline ? 1 : 0;
            },
            this);
        readTime = limits.readTime;
        readChecks = limits.readSteps / stepsBetweenChecks;
    }

    void startRead(std::optional<long> steps = std::nullopt) {
        deadline = std::chrono::steady_clock::now() + readTime;
        checksLeft = steps ? std::min(readChecks, *steps / stepsBetweenChecks) : readChecks;
        outOfSteps = false;
    }

    /// A check costs a call of the clock: every thousand steps of SQLite's machine, some microseconds.
    static constexpr int stepsBetweenChecks = 1000;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
    std::chrono::milliseconds readTime = std::chrono::milliseconds::max();
    long readChecks = 0;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    long checksLeft = 0;
    bool outOfSteps = false;
};

Database::Database(const std::string& path, const DatabaseLimits& limits) : path_(path), limits_(limits) {
    open();
}

Database::~Database() = default;

void Database::open() {
    createPrivately(path_);
    refuseUnfit(path_);
    removeForeignJournals(path_);
    writer_ = std::make_unique<Connection>(path_, SQLITE_OPEN_READWRITE);
    const std::scoped_lock lock(mutex_);
    write("PRAGMA journal_mode = WAL", {});
    write("PRAGMA synchronous = FULL", {});
    // In bytes. Once its pages are back in the database, the journal shrinks to this; otherwise it would keep
    // the size of the largest burst of stores, beyond what the service may store. Its pages go back once it
    // holds half as much.
    write(fmt::format("PRAGMA journal_size_limit = {}", limits_.journalBytes), {});
    const Long pageSize = integerOf(write("PRAGMA page_size", {}).at(0).at(0));
    write(
        fmt::format("PRAGMA wal_autocheckpoint = {}", std::max<Long>(1, limits_.journalBytes / 2 / pageSize)),
        {});
    write("PRAGMA cache_size = -32768", {}); // In KB: enough for the rows at the top of every board.
    const auto checked = write(quickCheck, {});
    if (checked.size() != 1 || checked.front().at(0) != FieldValue(std::string("ok")))
        throw DamagedDatabase("SQLite's quick check finds damage in the database");
    for (int i = 0; i < limits_.readers; ++i) {
        auto& reader = readers_.emplace_back(std::make_unique<Connection>(path_, SQLITE_OPEN_READONLY));
        reader->limit(limits_);
        sqlite3_exec(reader->handle.get(), "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
        idleReaders_.push_back(reader.get());
    }
}

void Database::close() {
    idleReaders_.clear();
    readers_.clear();
    writer_.reset();
}

std::vector<Database::Values> Database::runOn(Connection& connection, const std::string& sql,
                                              const Values& parameters) {
    sqlite3_stmt* statement = nullptr;
    connection.check(sqlite3_prepare_v2(connection.handle.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int i = 0; i < std::ssize(parameters); ++i)
        connection.check(std::visit(Binder{statement, i + 1}, parameters[i]));

    std::vector<Values> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(currentRow(statement));
    connection.check(result);
    return rows;
}

std::vector<Database::Values> Database::write(const std::string& sql, const Values& parameters) {
    const std::scoped_lock lock(mutex_);
    // Only a start anew that failed leaves the database closed.
    if (!writer_) throw std::runtime_error("The database could not be opened anew");
    return runOn(*writer_, sql, parameters);
}

Database::Connection& Database::borrowReader() {
    Connection* reader = nullptr;
    {
        // In the order of asking, so that no reader waits behind those who came after it.
        std::unique_lock lock(lending_);
        const std::uint64_t ticket = ticketsGiven_++;
        returned_.wait(lock, [&] { return !idleReaders_.empty() && ticket == ticketsServed_; });
        ++ticketsServed_;
        reader = idleReaders_.back();
        idleReaders_.pop_back();
    }
    returned_.notify_all();
    return *reader;
}

void Database::giveBack(Connection& reader) {
    {
        const std::scoped_lock lock(lending_);
        idleReaders_.push_back(&reader);
    }
    returned_.notify_all();
}

std::vector<Database::Values> Database::run(const std::string& sql, const Values& parameters,
                                            std::optional<long> steps) {
    if (writingThread_ == std::this_thread::get_id()) return write(sql, parameters);
    const std::shared_lock open(opening_);
    if (readers_.empty()) return write(sql, parameters);
    Connection& reader = borrowReader();
    try {
        sqlite3_stmt* statement = nullptr;
        reader.check(sqlite3_prepare_v2(reader.handle.get(), sql.c_str(), -1, &statement, nullptr));
        const bool reads = sqlite3_stmt_readonly(statement) != 0;
        sqlite3_finalize(statement);
        std::vector<Values> rows;
        if (reads) {
            reader.startRead(steps);
            rows = runOn(reader, sql, parameters);
        }
        giveBack(reader);
        return reads ? rows : write(sql, parameters);
    } catch (...) {
        giveBack(reader);
        throw;
    }
}

// In one read transaction, so that the row found is the row read, though another may be given its rowid.
std::optional<std::string> Database::blobPiece(const char* table, const char* column,
                                               const std::string& findRow, const Values& parameters,
                                               std::size_t at, std::size_t count) {
    const auto readPiece = [&](Connection& connection) {
        runOn(connection, "BEGIN", {});
        try {
            std::optional<std::string> piece;
            const auto rows = runOn(connection, findRow, parameters);
            if (!rows.empty()) {
                sqlite3_blob* blob = nullptr;
                const int opened = sqlite3_blob_open(connection.handle.get(), "main", table, column,
                                                     integerOf(rows.front().at(0)), 0, &blob);
                const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> owner(blob, sqlite3_blob_close);
                connection.check(opened);
                const auto length = static_cast<std::size_t>(sqlite3_blob_bytes(blob));
                piece.emplace(at < length ? std::min(count, length - at) : 0, '\0');
                connection.check(sqlite3_blob_read(blob, piece->data(), static_cast<int>(piece->size()),
                                                   static_cast<int>(at)));
            }
            runOn(connection, "COMMIT", {});
            return piece;
        } catch (...) {
            sqlite3_exec(connection.handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    };
    const std::shared_lock open(opening_);
    if (readers_.empty()) {
        const std::scoped_lock lock(mutex_);
        if (!writer_) throw std::runtime_error("The database could not be opened anew");
        return readPiece(*writer_);
    }
    Connection& reader = borrowReader();
    try {
        reader.startRead();
        auto piece = readPiece(reader);
        giveBack(reader);
        return piece;
    } catch (...) {
        giveBack(reader);
        throw;
    }
}

std::optional<Database::Values> Database::firstRow(const std::string& sql, const Values& parameters) {
    std::vector<Values> rows = run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Long Database::bytesHeld() {
    const auto pages = [&](const char* pragma) { return integerOf(run(pragma).at(0).at(0)); };
    return (pages("PRAGMA page_count") - pages("PRAGMA freelist_count")) * pages("PRAGMA page_size");
}

std::optional<std::string> Database::startAnew(long seen) {
    const std::unique_lock alone(opening_);
    if (generation_ != seen) return std::nullopt;
    ++generation_;
    close();
    std::string aside = setDatabaseAside(path_);
    open();
    return aside;
}

namespace {

constexpr std::array<const char*, 3> journals{"-wal", "-shm", "-journal"};

/// Whether anything lies at the name or at one of its journals' names, which would be lost under them.
bool taken(const std::string& name) {
    struct stat status {};
    if (::lstat(name.c_str(), &status) == 0) return true;
    return std::ranges::any_of(
        journals, [&](const char* journal) { return ::lstat((name + journal).c_str(), &status) == 0; });
}

} // namespace

std::string setDatabaseAside(const std::string& path) {
    int number = 1;
    while (taken(fmt::format("{}.damaged-{}", path, number))) ++number;
    std::string aside = fmt::format("{}.damaged-{}", path, number);
    // The journals first: a journal left beside a new database would be played into it.
    for (const char* journal : journals) {
        if (std::rename((path + journal).c_str(), (aside + journal).c_str()) != 0 && errno != ENOENT)
            throw std::system_error(errno, std::generic_category(), path + journal);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), path);
    return aside;
}

// After some failures SQLite has rolled back already, so an error here is none.
void Database::rollBack() {
    if (writer_) sqlite3_exec(writer_->handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace morvane::server
