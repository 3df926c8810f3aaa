/*
 * Fixed tables describe each class of rows and its keys, and lookups by name turn a caller's
 * strings into entries of those tables or refuse them. A caller first finds the class, then a key
 * in it, then has the key check the value. The tables are compile-time constants with no mutable
 * state, so threads can share them without a lock, and the references handed out stay valid for
 * the whole run.
 */
#include "services/server/storage/classes.h"

#include "platform/names.h"
#include "platform/text.h"
#include "services/server/policy/limits.h"
#include "services/server/policy/refusal.h"

#include <algorithm>
#include <array>
#include <utility>

namespace morvane::server {
namespace {

using enum Key::Type;
using enum BackendClass::Owners;

// Kept apart from the classes' own keys so that readableKey() finds them while writableKey()
// refuses them as unknown.
constexpr auto backendKeys = std::to_array<Key>({{"objectId", text}, {"updatedAt", integer64}});

constexpr auto publicRecordKeys = std::to_array<Key>({
    {"userId", text},
    {"userName", text, true},
    {"Lv", integer32},
    {"daoShi", integer64},
    {"chuJiXinFaLv", integer32},
    {"gaoJiXinFaLv", integer32},
    {"daShiJiXinFaLv", integer32},
    {"Day", integer64},
    {"Attack", integer64},
    {"Def", integer64},
    {"MaxHP", integer64},
    {"maxArea", integer32},
    {"MoTaMax1", integer64},
    {"MoTaMax2", integer64},
    {"BBPinZhi", integer32},
    {"BBLv", integer32},
    {"ZhuanShengCnt", integer64},
    {"BBChengZhang", real},
    {"BBName", text},
    {"ChengHao", text},
    {"VipType", text},
    {"worldBossKillTime", real},
    {"worldBossPersent", integer32},
    {"worldBossKill", text},
    {"worldBoss2Dmg", integer64},
});
constexpr auto banKeys = std::to_array<Key>({{"userId", text}});
constexpr auto versionKeys = std::to_array<Key>({{"version", integer32}});
// Designated initializers skip playersName: a bare third value, as for userName above, would set
// that flag instead of namesFile.
constexpr auto cloudSaveKeys = std::to_array<Key>({{"userId", text},
                                                   {.name = "saveFile", .type = text, .namesFile = true},
                                                   {.name = "fileObjectId", .type = text, .namesFile = true},
                                                   {"fileUrl", text}});
constexpr auto worldBossKeys =
    std::to_array<Key>({{"bossId", integer32}, {"HP", integer64}, {"maxHP", integer64}});

constexpr auto classes = std::to_array<BackendClass>({
    {"UPData", publicRecordKeys, oneRow, true},
    {"Ban", banKeys, oneRow, false},
    {"Version", versionKeys, none, true},
    {"Player", cloudSaveKeys, anyRows, false},
    {"WorldBoss", worldBossKeys, none, true},
});

// A whole number also fits a real key, but a float fits no integer key. For example, 2147483648 is
// refused for Lv, an integer32, and accepted for Day, an integer64. Text is measured in bytes, not
// characters.
bool fits(const FieldValue& value, Key::Type type) {
    if (const auto* words = std::get_if<std::string>(&value))
        return type == text && words->size() <= longestText;
    if (const auto* number = std::get_if<Long>(&value))
        return type == integer32 ? std::in_range<int>(*number) : type != text;
    // Only a float or null gets this far.
    return type == real || std::holds_alternative<std::monostate>(value);
}

} // namespace

void Key::check(const FieldValue& value) const {
    require(fits(value, type), Status::badRequest, formatted("The value does not fit the key {0}", name));
}

// The type check comes first, so fitName() sees only text within the length limit. Null passes
// both, even for a player's name.
void Key::checkStored(const FieldValue& value) const {
    check(value);
    const auto* words = std::get_if<std::string>(&value);
    require(!playersName || !words || fitName(*words), Status::badRequest,
            formatted("The game would not take that {0}", name));
}

const BackendClass& BackendClass::named(std::string_view name) {
    const auto* found = std::ranges::find(classes, name, &BackendClass::name);
    if (found == classes.end()) throw Refusal(Status::notFound, "Unknown class", name);
    return *found;
}

// The span points into a static table, so the reference outlives the call.
const Key& BackendClass::writableKey(std::string_view keyName) const {
    const auto found = std::ranges::find(keys, keyName, &Key::name);
    if (found == keys.end()) throw Refusal(Status::badRequest, "Unknown key", keyName);
    return *found;
}

const Key& BackendClass::readableKey(std::string_view keyName) const {
    const auto* found = std::ranges::find(backendKeys, keyName, &Key::name);
    // The fallback also does the refusing: a name in neither table ends as writableKey()'s bad
    // request.
    return found != backendKeys.end() ? *found : writableKey(keyName);
}

std::span<const BackendClass> backendClasses() {
    return classes;
}

} // namespace morvane::server
