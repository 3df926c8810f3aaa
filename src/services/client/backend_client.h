// The cloud backend, over the link to the server.
#pragma once

#include "platform/services/backend.h"

namespace morvane {

// Declares the backend service as a thin layer that keeps no state but a reference to the link.
// The link has to outlive it, and since AccountClient configures a link in the same way, sharing
// one means sharing its identity.
class ServerLink;

class BackendClient final : public Backend {
public:
    explicit BackendClient(ServerLink& link) : link_(link) {}

    void configure(const ClientIdentity& identity) override;
    Future<BackendRows> find(const Query& query) override;
    Future<std::string> save(const BackendRow& row) override;
    Future<> remove(const std::string& className, const std::string& objectId) override;
    Future<Long> decrement(const BackendRow& row, const std::string& key, Long amount, Long floor) override;
    Future<StoredFile> storeFile(const std::string& name, std::string bytes) override;
    Future<> removeFile(const std::string& objectId) override;

private:
    ServerLink& link_;
};

} // namespace morvane
