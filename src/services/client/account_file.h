// What this device remembers of its player at one server, in a file that only its owner can read.
#pragma once

#include "platform/engine.h"

#include <optional>
#include <string>

namespace morvane {

struct SignedIn {
    std::string userId;
    std::string token;
    bool minor = false;
};

class AccountFile {
public:
    /// Each server has its own file, so that none is shown another's token. A damaged file counts as none.
    AccountFile(FileSystem& files, const std::string& dataFolder, const std::string& serverAddress);

    const std::optional<SignedIn>& player() const { return player_; }
    void remember(SignedIn player);
    void forget();

    /// The secret of this device's guest account. It outlasts a sign-out, which would otherwise lose the
    /// account for good.
    const std::string& guestKey();

private:
    void read();
    void write(const std::optional<SignedIn>& player, const std::string& guestKey);

    FileSystem& files_;
    std::string path_;
    std::optional<SignedIn> player_;
    std::string guestKey_;
};

} // namespace morvane
