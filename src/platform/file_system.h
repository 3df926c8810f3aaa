// The few file operations that the game needs. Each throws std::system_error when it fails, and each is
// virtual so that a test can make it fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace morvane {

/// What `read` finds at a path is no file that the game could have written: no regular file, or one far
/// larger than any. Reading it whole could hang, never end, or fill the memory.
struct UnfitFile : std::system_error {
    using system_error::system_error;
};

/// What `read` finds at a path is a link to a file that is not there, as on a disk that is not mounted. The
/// file may be sound, so it is no damage, and nothing may be written in the link's place.
struct LinkToNowhere : std::system_error {
    using system_error::system_error;
};

class FileSystem {
public:
    FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem();

    /// From now on the files directly in `folder` are reached through a copy of `descriptor`, an open
    /// descriptor of that folder, and not by its name: moved while the game runs, the folder takes the game
    /// along, and what comes to lie at the old name is another's.
    void reachThrough(const std::string& folder, int descriptor);
    /// Reaches every file by its name again, as before reachThrough.
    void reachByName();

    /// A game's file stays far below this.
    static constexpr std::size_t largestFile = std::size_t{16} << 20;

    /// Nothing when there is no such file. A link is followed, but only to a regular file; anything else (a
    /// link that leads to itself too), and a file larger than `largestFile`, throws UnfitFile. A link to
    /// nothing throws LinkToNowhere.
    virtual std::optional<std::string> read(const std::string& path);
    /// Whether there is anything at all under the name, be it a link to nothing.
    virtual bool exists(const std::string& path);
    /// Puts a new file in the place of whatever was there, a folder too, so that no link there is followed
    /// and no old file is written into. Returns once the bytes are on the disk. Only the file's owner can
    /// read it.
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

private:
    /// A folder's descriptor, or AT_FDCWD, and the name in it.
    struct Place {
        int folder;
        const char* name;
    };

    /// `path` must outlive the place.
    Place placeOf(const std::string& path) const;
    void unlinkUnlessMissing(const std::string& path);

    std::string folder_;
    int folderDescriptor_ = -1;
};

} // namespace morvane
