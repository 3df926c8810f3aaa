// A file of the game's own, with the version before it beside it as a fallback. Whenever writing is
// interrupted, the file holds the old bytes or the new, and nothing that cannot be read is ever written over:
// it is set aside as `<file>.damaged-N`, and the game never touches it again.
#pragma once

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/text.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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
        /// The value comes from a damaged file that was mended in its place, since neither file was sound.
        bool mended = false;
        /// Where the unreadable files now lie, the file's own first. Beside a sound file, this is the
        /// fallback that the next write would replace.
        std::vector<std::string> setAside;
    };

    /// The bytes of a sound file for those of a damaged one, or nothing where they cannot be mended.
    using Mend = std::function<std::optional<std::string>(std::string_view)>;

    KeptFile(FileSystem& files, Log& log, std::string path, Unopenable unopenable);

    /// Reads the file, or its fallback when it is missing or damaged. `decode` throws DamagedFile for bytes
    /// that are no such file. A link to nowhere at either name is no damage: it throws LinkToNowhere. Nothing
    /// is moved until both files have been read: whatever else reading or `decode` throws leaves both as they
    /// are, and is passed on. When neither is sound, the first damaged file that `mend` can mend is mended in
    /// its place, once a copy of it is set aside.
    template <class Value>
    Loaded<Value> load(const std::function<Value(std::string_view)>& decode, const Mend& mend = nullptr);
    /// Throws std::system_error; the file is then as it was. After a load that met a link to nowhere at
    /// either name, it always throws LinkToNowhere.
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
    /// The first of the damaged files that `mend` makes sound, and its value.
    template <class Value>
    std::optional<std::pair<std::string, Value>>
    mendable(const std::vector<std::string>& damaged, const std::function<Value(std::string_view)>& decode,
             const Mend& mend, std::string& mendedBytes);
    /// Throws DamagedFile for what cannot be such a file at all.
    std::optional<std::string> bytesOf(const std::string& path);
    void logDamage(const std::string& path, const std::exception& damage);
    /// `mended` is copied aside rather than moved, so that it stays where the next start looks until the
    /// mended bytes replace it.
    std::vector<std::string> setAside(const std::vector<std::string>& paths, const std::string& mended);
    /// A failure is only logged: the damaged file then still lies in place, to be mended again.
    void putMended(const std::string& path, const std::string& bytes);

    FileSystem& files_;
    Log& log_;
    std::string path_;
    std::string fallbackPath_;
    Unopenable unopenable_;
    /// The file is damaged, and stays at its name since it could not be moved.
    bool damagedInPlace_ = false;
    /// One of the names is a link to a file that is missing, maybe only for now: no write may replace it.
    bool linkToNowhere_ = false;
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

/// A file that stays valid after a flipped bit, as JSON does, would be read as sound: it goes to the disk
/// behind a first line of `kind` and the CRC-32 of the rest, in 8 hex digits.
std::string sealed(std::string_view kind, std::string_view body);
/// The body behind the first line. Bytes that do not begin with `kind` are given back whole, as a file from
/// before the seal, which the reader then judges alone. Throws DamagedFile when the checksum fails.
std::string_view unsealed(std::string_view kind, std::string_view bytes);

template <class Value>
KeptFile::Loaded<Value> KeptFile::load(const std::function<Value(std::string_view)>& decode,
                                       const Mend& mend) {
    std::vector<std::string> damaged;
    Loaded<Value> loaded{.value = decoded(path_, decode, damaged)};
    if (loaded.value) {
        checkFallback([&decode](std::string_view bytes) { decode(bytes); }, damaged);
    } else {
        loaded.value = decoded(fallbackPath_, decode, damaged);
        loaded.fromFallback = loaded.value.has_value();
    }
    std::string mendedBytes;
    const auto mended = loaded.value || !mend ? std::nullopt : mendable(damaged, decode, mend, mendedBytes);
    loaded.setAside = setAside(damaged, mended ? mended->first : "");
    if (mended) {
        putMended(mended->first, mendedBytes);
        loaded.value = std::move(mended->second);
        loaded.mended = true;
    }
    return loaded;
}

template <class Value>
std::optional<std::pair<std::string, Value>>
KeptFile::mendable(const std::vector<std::string>& damaged,
                   const std::function<Value(std::string_view)>& decode, const Mend& mend,
                   std::string& mendedBytes) {
    for (const std::string& path : damaged) {
        try {
            const auto bytes = bytesOf(path);
            auto sound = bytes ? mend(*bytes) : std::nullopt;
            if (!sound) continue;
            Value value = decode(*sound);
            mendedBytes = std::move(*sound);
            return std::pair{path, std::move(value)};
        } catch (const std::runtime_error& error) {
            log_.write(formatted("{0} cannot be mended either: {1}", path, error.what()));
        }
    }
    return std::nullopt;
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
