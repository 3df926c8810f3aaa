// The player's own row of the backend class "UPData", which every board ranks:
//
//     const PublicRecord record = co_await PublicRecord::fetch(services());
//     const bool accepted = co_await record.upload(now(), extraKeys);
//
// A row's numbers are read with BackendRow::integer(), which ends the task on one that is unusable.
#pragma once

#include "platform/date_time.h"
#include "platform/services.h"

namespace morvane {

inline constexpr const char* publicRecordClass = "UPData";

/// The age (sui yue) of the save in whole minutes, which the key `Day` holds in spite of its name.
Long ageInMinutes(DateTime now);

class PublicRecord {
public:
    using Fields = decltype(BackendRow::fields);

    /// Asks for the signed-in user, and then for that user's row.
    static Task<PublicRecord> fetch(Services& services);

    /// The row as the backend has it; without any key before the first upload.
    const BackendRow& stored() const { return stored_; }

    /// Writes the live record's figures and `extraKeys`, and leaves the row's other keys as they are. When
    /// the operator has marked the row with a negative `Lv`, it puts the player on the ban list instead, and
    /// gives false.
    Task<bool> upload(DateTime now, Fields extraKeys) const;

private:
    PublicRecord(Backend& backend, User user, BackendRow stored)
        : backend_(&backend), user_(std::move(user)), stored_(std::move(stored)) {}

    bool sanctioned() const { return !stored_.objectId.empty() && stored_.integer32("Lv") < 0; }

    Backend* backend_;
    User user_;
    BackendRow stored_;
};

} // namespace morvane
