// The disk of a test device. It can stop taking changes at a chosen moment, and so leave the data folder as
// a kill at that moment would, while the game goes on as if every change had been made.
#pragma once

#include "platform/file_system.h"

#include <optional>

namespace morvane {

class TestFiles final : public FileSystem {
public:
    std::optional<std::string> read(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void duplicate(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
    void flushFolderOf(const std::string& path) override;

    /// So many more changes reach the disk, and none after them, until the app ends.
    void stopAfter(int changes) {
        changesLeft_ = changes;
        stopped_ = false;
    }
    /// The app has ended: the disk takes every change again.
    void revive() { changesLeft_.reset(); }
    /// Whether a change has been held back since stopAfter().
    bool stopped() const { return stopped_; }

    /// Reading this file fails as a disk that cannot read it would; "" for none.
    std::string unreadable;
    /// Writing a file whose name begins so fails as on a full disk; "" for none.
    std::string fullFor;

private:
    /// Counts a change, and says whether it reaches the disk.
    bool takes();

    std::optional<int> changesLeft_;
    bool stopped_ = false;
};

} // namespace morvane
