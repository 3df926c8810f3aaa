// A file of the game's own, with the version before it beside it as a fallback. Whenever writing is
// interrupted, the file holds the old bytes or the new, and nothing that cannot be read is ever written over:
// it is set aside as `<file>.damaged-N`, and the game never touches it again.
#pragma once

#include "platform/file_system.h"
#include "platform/log.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// The bytes are no such file as the game writes, or hold what the game could not run on.
struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

class KeptFile {
public:
    /// What a file that cannot be opened at all (as against one that can be read and is damaged) means.
    /// Without the save the game cannot go on, so it stops rather than play over a file that may be sound; a
    /// lesser file is set aside like a damaged one, where it is kept just as well.
    enum class Unopenable { stopsTheGame, isDamaged };

    template <class Value>
    struct Loaded {
        std::optional<Value> value; ///< Nothing when there is no readable file.
        bool fromFallback = false;
        /// Where the unreadable files now lie, the file's own first. Beside a sound file, this is the
        /// fallback that the next write would replace.
        std::vector<std::string> setAside;
    };

    KeptFile(FileSystem& files, Log& log, std::string path, Unopenable unopenable);

    /// Reads the file, or its fallback when it is missing or damaged. `decode` throws DamagedFile for bytes
    /// that are no such file. Nothing is moved until both files have been read: whatever else reading or
    /// `decode` throws leaves both as they are, and is passed on.
    template <class Value>
    Loaded<Value> load(const std::function<Value(std::string_view)>& decode);
    /// Throws std::system_error; the file is then as it was.
    void store(std::string_view bytes);
    /// Writes the bytes as the file and then as its fallback, for a file whose latest bytes alone are worth
    /// keeping. Interrupted, it leaves the file as store() does.
    void storeTwice(std::string_view bytes) {
        store(bytes);
        store(bytes);
    }

    const std::string& path() const { return path_; }
    const std::string& fallbackPath() const { return fallbackPath_; }

private:
    /// Nothing for a file that is missing or damaged; the latter is added to `damaged`.
    template <class Value>
    std::optional<Value> decoded(const std::string& path,
                                 const std::function<Value(std::string_view)>& decode,
                                 std::vector<std::string>& damaged);
    /// Beside a sound file, adds the fallback to `unreadable` unless it is missing or sound.
    void checkFallback(const std::function<void(std::string_view)>& decode,
                       std::vector<std::string>& unreadable);
    /// Throws DamagedFile for what cannot be such a file at all.
    std::optional<std::string> bytesOf(const std::string& path);
    void logDamage(const std::string& path, const std::exception& damage);
    std::vector<std::string> setAside(const std::vector<std::string>& paths);

    FileSystem& files_;
    Log& log_;
    std::string path_;
    std::string fallbackPath_;
    Unopenable unopenable_;
};

/// What the player is told of a reading that needed the fallback or set a file aside; "" when it needed
/// neither. `subject` names the file, as in "存档", and `afresh` says what the game does without one.
template <class Value>
std::string recoveryNotice(std::string_view subject, std::string_view afresh,
                           const KeptFile::Loaded<Value>& loaded);
std::string recoveryNotice(std::string_view subject, std::string_view afresh, bool found, bool fromFallback,
                           const std::vector<std::string>& setAside);
/// `news`, and where the files that could not be read now lie.
std::string withFilesSetAside(std::string news, const std::vector<std::string>& setAside);

template <class Value>
KeptFile::Loaded<Value> KeptFile::load(const std::function<Value(std::string_view)>& decode) {
    std::vector<std::string> damaged;
    Loaded<Value> loaded{.value = decoded(path_, decode, damaged)};
    if (loaded.value) {
        checkFallback([&decode](std::string_view bytes) { decode(bytes); }, damaged);
    } else {
        loaded.value = decoded(fallbackPath_, decode, damaged);
        loaded.fromFallback = loaded.value.has_value();
    }
    loaded.setAside = setAside(damaged);
    return loaded;
}

template <class Value>
std::optional<Value> KeptFile::decoded(const std::string& path,
                                       const std::function<Value(std::string_view)>& decode,
                                       std::vector<std::string>& damaged) {
    try {
        if (const auto bytes = bytesOf(path)) return decode(*bytes);
    } catch (const DamagedFile& damage) {
        logDamage(path, damage);
        damaged.push_back(path);
    }
    return std::nullopt;
}

template <class Value>
std::string recoveryNotice(std::string_view subject, std::string_view afresh,
                           const KeptFile::Loaded<Value>& loaded) {
    return recoveryNotice(subject, afresh, loaded.value.has_value(), loaded.fromFallback, loaded.setAside);
}

} // namespace morvane
