// The cloud backend: rows, queries and stored files, on behalf of the signed-in user. Every call that does
// not succeed, or takes too long, fails with a ServiceError.
#pragma once

#include "platform/services/client_identity.h"
#include "platform/services/query.h"
#include "platform/task.h"

#include <string>
#include <vector>

namespace morvane {

using BackendRows = std::vector<BackendRow>;

struct StoredFile {
    std::string objectId; ///< What a row's key holds to point at the file.
    std::string url;      ///< For Web::get().
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual void configure(const ClientIdentity& identity) = 0;

    virtual Future<BackendRows> find(const Query& query) = 0;
    /// Makes the row, or changes the keys set on it when it has an object id. Gives the object id.
    virtual Future<std::string> save(const BackendRow& row) = 0;
    /// A row that is already gone is no error.
    virtual Future<> remove(const std::string& className, const std::string& objectId) = 0;
    /// Takes `amount` (0 or more) off an integer key of the row that `row` names, in one step that no other
    /// player's can come between, stopping at `floor`. Gives what is left.
    virtual Future<Long> decrement(const BackendRow& row, const std::string& key, Long amount,
                                   Long floor) = 0;

    virtual Future<StoredFile> storeFile(const std::string& name, std::string bytes) = 0;
    /// A file that is already gone is no error.
    virtual Future<> removeFile(const std::string& objectId) = 0;
};

} // namespace morvane
