#include "services/server/database.h"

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

} // namespace

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    createPrivately(path);
    refuseUnfit(path);
    removeForeignJournals(path);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, 5000);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    run("PRAGMA cache_size = -32768"); // In KB: enough for the rows at the top of every board.
}

std::vector<Database::Values> Database::run(const std::string& sql, const Values& parameters) {
    const std::scoped_lock lock(mutex_);
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int i = 0; i < std::ssize(parameters); ++i)
        check(std::visit(Binder{statement, i + 1}, parameters[i]));

    std::vector<Values> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(currentRow(statement));
    check(result);
    return rows;
}

std::optional<Database::Values> Database::firstRow(const std::string& sql, const Values& parameters) {
    std::vector<Values> rows = run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

// In one transaction, so that the row found is the row read, though another may be given its rowid.
std::optional<std::string> Database::blobPiece(const char* table, const char* column,
                                               const std::string& findRow, const Values& parameters,
                                               std::size_t at, std::size_t count) {
    const std::scoped_lock lock(mutex_);
    run("BEGIN");
    try {
        std::optional<std::string> piece;
        if (const auto row = firstRow(findRow, parameters)) {
            sqlite3_blob* blob = nullptr;
            const int opened =
                sqlite3_blob_open(connection_.get(), "main", table, column, integerOf(row->at(0)), 0, &blob);
            const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> owner(blob, sqlite3_blob_close);
            check(opened);
            const auto length = static_cast<std::size_t>(sqlite3_blob_bytes(blob));
            piece.emplace(at < length ? std::min(count, length - at) : 0, '\0');
            check(sqlite3_blob_read(blob, piece->data(), static_cast<int>(piece->size()),
                                    static_cast<int>(at)));
        }
        run("COMMIT");
        return piece;
    } catch (...) {
        rollBack();
        throw;
    }
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = std::string("The database failed: ") + sqlite3_errmsg(connection_.get());
    if (isDamage(result)) throw DamagedDatabase(message);
    throw std::runtime_error(message);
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
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace morvane::server
