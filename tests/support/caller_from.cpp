#include "support/caller_from.h"

#include "platform/settings.h"
#include "services/secrets.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <stdexcept>

namespace morvane {

CallerFrom::Answer CallerFrom::post(const std::string& path, const wire::Json& body) const {
    return send(path, "application/json", body.dump(), "");
}

CallerFrom::Answer CallerFrom::store(const std::string& bytes) const {
    return send("/api/files/store", "application/octet-stream", bytes, "saveData.vardenix");
}

void CallerFrom::becomeGuest() {
    const Answer answer = post("/api/accounts/guest", {{"guestKey", secrets::newToken()}});
    if (answer.status != 200) throw std::runtime_error("No guest account: " + answer.body);
    session = answer.json().at("token");
}

void CallerFrom::registerAs(const std::string& name, const std::string& password) {
    const Answer answer =
        post("/api/accounts/register", {{"name", name}, {"password", password}, {"minor", false}});
    if (answer.status != 200) throw std::runtime_error("No account: " + answer.body);
    session = answer.json().at("token");
}

CallerFrom::Answer CallerFrom::send(const std::string& path, const std::string& contentType,
                                    const std::string& body, const std::string& fileName) const {
    httplib::Client client(service_);
    client.set_connection_timeout(30);
    client.set_read_timeout(30);
    const int lastByte = lastByte_;
    auto bound = std::make_shared<bool>(true);
    client.set_socket_options([lastByte, bound](int socket) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127U << 24) | static_cast<std::uint32_t>(lastByte));
        *bound = *bound && ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0;
    });
    httplib::Headers headers{{wire::clientIdHeader, std::string(settings::clientId)},
                             {wire::clientTokenHeader, std::string(settings::clientToken)}};
    if (!session.empty()) headers.emplace(wire::sessionHeader, session);
    if (!fileName.empty()) headers.emplace(wire::fileNameHeader, fileName);
    if (!forwardedFor.empty()) headers.emplace("X-Forwarded-For", forwardedFor);
    const httplib::Result result = client.Post(path, headers, body, contentType);
    if (!*bound) throw std::runtime_error("A caller cannot have its address");
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("Retry-After")};
}

} // namespace morvane
