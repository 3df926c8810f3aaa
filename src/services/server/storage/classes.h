// The classes of the backend: their keys, and what a player may do with their rows. Only names from these
// tables ever become part of a statement.
#pragma once

#include "platform/services/backend_row.h"

#include <span>
#include <string_view>

namespace morvane::server {

struct Key {
    enum class Type { text, integer32, integer64, real };

    std::string_view name;
    Type type;
    /// Holds a player's name, which takes only what the game's rename takes.
    bool playersName = false;
    /// Holds the id of a stored file of the row's player, which the file is kept for.
    bool namesFile = false;

    /// Refuses a value that is not of the key's type. Null fits every key.
    void check(const FieldValue& value) const;
    /// The same for a value to be stored, which also refuses a name that the game would not take.
    void checkStored(const FieldValue& value) const;
};

struct BackendClass {
    enum class Owners {
        none,    ///< The operator writes the rows.
        oneRow,  ///< A player has one row, and cannot remove it.
        anyRows, ///< A player makes and removes rows freely.
    };

    std::string_view name;
    std::span<const Key> keys;
    Owners owners;
    bool readByAll;

    /// Each refuses an unknown name. Rows can also be found and ordered by the keys that the backend sets.
    static const BackendClass& named(std::string_view name);
    const Key& writableKey(std::string_view keyName) const;
    const Key& readableKey(std::string_view keyName) const;
};

std::span<const BackendClass> backendClasses();

} // namespace morvane::server
