/*
 * Holds the remembered player and the guest's key and user id in memory, backed by a sealed file
 * that is stored twice. The constructor reads it, and later changes go through write(), which
 * stores first and updates the fields after, so a store that throws leaves them as they were.
 */
#include "services/client/account_file.h"

#include "platform/sha1.h"
#include "platform/text.h"
#include "services/secrets.h"
#include "services/wire.h"

namespace morvane {
namespace {

// Sealing and unsealing have to be given the same text.
constexpr std::string_view kind = "morvane-account 1";

} // namespace

std::string AccountFile::fileName(const std::string& serverAddress) {
    // An empty address gives "account"; another gives "account-" and the 40 hex digits of its
    // SHA-1, which fit a file name whatever the address contains.
    return "account" + (serverAddress.empty() ? "" : "-" + sha1Hex(serverAddress));
}

AccountFile::AccountFile(FileSystem& files, Log& log, const std::string& dataFolder,
                         const std::string& serverAddress)
    : log_(log),
      file_(files, log, dataFolder + "/" + fileName(serverAddress), KeptFile::Unopenable::isDamaged) {
    try {
        read();
    } catch (const std::exception& error) {
        log_.write(formatted("{0} cannot be read: {1}", file_.path(), error.what()));
    }
}

void AccountFile::remember(SignedIn player, bool asGuest) {
    // Copied out before the next line moves the player away. A sign-in that is not the guest's
    // keeps the old guest id.
    const std::string guestUserId = asGuest ? player.userId : guestUserId_;
    write(std::move(player), guestKey_, guestUserId);
}

void AccountFile::forget() {
    write(std::nullopt, guestKey_, guestUserId_);
}

const std::string& AccountFile::guestKey() {
    // The first call makes the key and stores it before handing it out.
    if (guestKey_.empty()) write(player_, secrets::newToken(), guestUserId_);
    return guestKey_;
}

void AccountFile::read() {
    auto loaded = file_.load<Remembered>([](std::string_view bytes) {
        try {
            const auto json = wire::Json::parse(unsealed(kind, bytes));
            Remembered remembered{.guestKey = json.at("guestKey")};
            // A token marks a signed-in player; if the user id or the minor flag is then missing,
            // the whole file counts as damaged.
            if (json.contains("token"))
                remembered.player = SignedIn{json.at("userId"), json.at("token"), json.at("minor")};
            if (json.contains("guestUserId"))
                remembered.guestUserId = json.at("guestUserId");
            else if (remembered.player)
                remembered.guestUserId = remembered.player->userId;
            return remembered;
        } catch (const wire::Json::exception& error) {
            throw DamagedFile(error.what());
        }
    });
    notice_ = recoveryNotice("账号记录", "需要重新登录。", loaded);
    if (!loaded.value) return;
    player_ = std::move(loaded.value->player);
    guestKey_ = std::move(loaded.value->guestKey);
    guestUserId_ = std::move(loaded.value->guestUserId);
    if (loaded.fromFallback) write(player_, guestKey_, guestUserId_);
}

void AccountFile::write(const std::optional<SignedIn>& player, const std::string& guestKey,
                        const std::string& guestUserId) {
    wire::Json json{{"guestKey", guestKey}};
    if (!guestUserId.empty()) json["guestUserId"] = guestUserId;
    if (player) json.update({{"userId", player->userId}, {"token", player->token}, {"minor", player->minor}});
    // A token that only the fallback lacked would ask for a new sign-in, and one that only it kept would
    // outlive a sign-out.
    file_.storeTwice(sealed(kind, wire::text(json)));
    // The arguments may be these very fields, as when guestKey() passes player_; assigning them to
    // themselves changes nothing.
    player_ = player;
    guestKey_ = guestKey;
    guestUserId_ = guestUserId;
}

} // namespace morvane
