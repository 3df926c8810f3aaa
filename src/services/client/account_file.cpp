#include "services/client/account_file.h"

#include "platform/sha1.h"
#include "services/secrets.h"
#include "services/wire.h"

namespace morvane {

AccountFile::AccountFile(FileSystem& files, const std::string& dataFolder, const std::string& serverAddress)
    : files_(files), path_(dataFolder + "/account") {
    if (!serverAddress.empty()) path_ += "-" + sha1Hex(serverAddress);
    try {
        read();
    } catch (const std::exception&) {
        player_.reset();
    }
}

void AccountFile::remember(SignedIn player) {
    write(std::move(player), guestKey_);
}

void AccountFile::forget() {
    write(std::nullopt, guestKey_);
}

const std::string& AccountFile::guestKey() {
    if (guestKey_.empty()) write(player_, secrets::newToken());
    return guestKey_;
}

void AccountFile::read() {
    const std::optional<std::string> bytes = files_.read(path_);
    if (!bytes) return;
    const auto json = wire::Json::parse(*bytes);
    guestKey_ = json.at("guestKey");
    if (json.contains("token")) player_ = SignedIn{json.at("userId"), json.at("token"), json.at("minor")};
}

void AccountFile::write(const std::optional<SignedIn>& player, const std::string& guestKey) {
    wire::Json json{{"guestKey", guestKey}};
    if (player) json.update({{"userId", player->userId}, {"token", player->token}, {"minor", player->minor}});
    files_.replace(path_, wire::text(json));
    player_ = player;
    guestKey_ = guestKey;
}

} // namespace morvane
