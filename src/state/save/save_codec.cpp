#include "state/save/save_codec.h"

#include "state/new_save.h"
#include "state/save/json_reader.h"
#include "state/save/json_writer.h"

#include <fmt/core.h>
#include <zlib.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace morvane {
namespace {

constexpr std::string_view signature = "morvane-save ";
constexpr std::uint64_t currentFormat = 1;

std::string firstLineFor(std::string_view json) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size());
    return fmt::format("{}{} {:08x}\n", signature, currentFormat, checksum);
}

/// 0 for bytes that do not begin like a save. A number too long to hold is still a format, if a far later
/// one.
std::uint64_t formatOf(std::string_view bytes) {
    if (!bytes.starts_with(signature)) return 0;
    std::uint64_t format = 0;
    const std::errc error =
        std::from_chars(bytes.data() + signature.size(), bytes.data() + bytes.size(), format).ec;
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::uint64_t>::max() : format;
}

int bitsApart(std::string_view one, std::string_view other) {
    int bits = 0;
    for (std::size_t i = 0; i < one.size(); ++i)
        bits += std::popcount(static_cast<unsigned char>(one[i] ^ other[i]));
    return bits;
}

/// The body of a save whose first line alone is damaged, and whose checksum therefore still holds. A single
/// flipped bit can make the line name a newer format (3, 5 and 9 are one bit from 1), so a line that is one
/// bit from the one that its body calls for is damage. A newer game's save may well carry its body's checksum
/// too, since the checksum covers the body alone: a line more than one bit away is that game's, and stops
/// this one.
std::optional<std::string_view> bodyBehindDamagedLine(std::string_view bytes) {
    const std::size_t length = firstLineFor("").size();
    if (bytes.size() < length) return std::nullopt;
    const std::string_view body = bytes.substr(length);
    if (bitsApart(bytes.substr(0, length), firstLineFor(body)) == 1) return body;
    return std::nullopt;
}

std::string_view unseal(std::string_view bytes) {
    const std::string_view json = bytes.substr(bytes.find('\n') + 1);
    if (formatOf(bytes) == currentFormat && bytes.starts_with(firstLineFor(json))) return json;
    if (bodyBehindDamagedLine(bytes)) throw DamagedSave("The first line is damaged");
    if (formatOf(bytes) > currentFormat) throw NewerSave("The save has a newer format");
    if (formatOf(bytes) != currentFormat) throw DamagedSave("This is no save file");
    throw DamagedSave("The checksum is wrong");
}

// Older versions knew 100 areas. What else their saves lack, the reader has left as in a new record.
void repair(Data::PlayerSaveData& save) {
    if (save.shenYou.zhengFu.size() == 100) save.shenYou.zhengFu.resize(conquestFlagCount);
}

Data::PlayerSaveData decodeRecord(std::string_view json, const SlotsNeeded& slotsNeeded) {
    Data::SystemData root = readJson(json);
    if (root.playerSaveDataList.size() != 1) throw DamagedSave("A save holds exactly one player");
    Data::PlayerSaveData& save = root.playerSaveDataList.front();
    repair(save);
    validate(save, slotsNeeded);
    return std::move(save);
}

} // namespace

std::string sealSave(std::string_view json) {
    return firstLineFor(json).append(json);
}

std::string encodeSave(const Data::PlayerSaveData& save) {
    return sealSave(writeJson(save));
}

Data::PlayerSaveData decodeSave(std::string_view bytes, const SlotsNeeded& slotsNeeded) {
    return decodeRecord(unseal(bytes), slotsNeeded);
}

std::optional<std::string> mendFirstLine(std::string_view bytes) {
    const auto body = bodyBehindDamagedLine(bytes);
    if (!body) return std::nullopt;
    return sealSave(*body);
}

} // namespace morvane
