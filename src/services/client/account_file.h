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
    /// `asGuest` when the player signed in as this device's guest, whose user id is then kept beside its key.
    void remember(SignedIn player, bool asGuest = false);
    void forget();

    /// The secret of this device's guest account. It outlasts a sign-out, which would otherwise lose the
    /// account for good.
    const std::string& guestKey();
    /// The user id of this device's guest, which outlasts a sign-out as its key does: the service inside the
    /// game, which has only this device to go by, makes the guest again under it when its database has lost
    /// the account. "" when the guest never signed in. A file written before it was kept names the player
    /// who was signed in, most often the guest.
    const std::string& guestUserId() const { return guestUserId_; }

    /// What the player is to be told of the reading of the file; "" when all was well.
    const std::string& notice() const { return notice_; }

private:
    struct Remembered {
        std::optional<SignedIn> player;
        std::string guestKey, guestUserId;
    };

    void read();
    void write(const std::optional<SignedIn>& player, const std::string& guestKey,
               const std::string& guestUserId);

    Log& log_;
    KeptFile file_;
    std::optional<SignedIn> player_;
    std::string guestKey_;
    std::string guestUserId_;
    std::string notice_;
};

} // namespace morvane
