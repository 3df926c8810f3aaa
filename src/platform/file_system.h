// The few file operations that the game needs. Each throws std::system_error when it fails, and each is
// virtual so that a test can make it fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> read(const std::string& path);
    /// Returns once the bytes are on the disk. Only the file's owner can read it.
    virtual void write(const std::string& path, std::string_view bytes);
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to);
    /// Replaces `to`, in one step, by a second name for `from`. A missing `from` changes nothing.
    virtual void duplicate(const std::string& from, const std::string& to);
    /// A missing file is no error.
    virtual void remove(const std::string& path);
    /// Puts the renames in the folder of `path` on the disk.
    virtual void flushFolderOf(const std::string& path);

    /// Whenever this is interrupted, the file holds either all the old bytes or all the new.
    void replace(const std::string& path, std::string_view bytes);
};

} // namespace morvane
