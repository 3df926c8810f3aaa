// What this device remembers of its player at one server, in a file that only its owner can read. A copy is
// kept beside it, since its guest key is the only way back to a guest's account.
#pragma once

#include "platform/engine.h"
#include "platform/kept_file.h"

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
    /// Each server has its own file, so that none is shown another's token. A damaged file is set aside, and
    /// its fallback read instead; without a sound one, there is no remembered player.
    AccountFile(FileSystem& files, Log& log, const std::string& dataFolder, const std::string& serverAddress);

    /// In the data folder.
    static std::string fileName(const std::string& serverAddress);

    const std::optional<SignedIn>& player() const { return player_; }
    void remember(SignedIn player);
    void forget();

    /// The secret of this device's guest account. It outlasts a sign-out, which would otherwise lose the
    /// account for good.
    const std::string& guestKey();

    /// What the player is to be told of the reading of the file; "" when all was well.
    const std::string& notice() const { return notice_; }

private:
    struct Remembered {
        std::optional<SignedIn> player;
        std::string guestKey;
    };

    void read();
    void write(const std::optional<SignedIn>& player, const std::string& guestKey);

    Log& log_;
    KeptFile file_;
    std::optional<SignedIn> player_;
    std::string guestKey_;
    std::string notice_;
};

} // namespace morvane
