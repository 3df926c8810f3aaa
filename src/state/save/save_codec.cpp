#include "state/save/save_codec.h"

#include "state/new_save.h"
#include "state/save/json_reader.h"
#include "state/save/json_writer.h"

#include <fmt/core.h>
#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <limits>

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

std::string_view unseal(std::string_view bytes) {
    if (formatOf(bytes) > currentFormat) throw NewerSave("The save has a newer format");
    if (formatOf(bytes) != currentFormat) throw DamagedSave("This is no save file");
    const std::string_view json = bytes.substr(bytes.find('\n') + 1);
    if (!bytes.starts_with(firstLineFor(json))) throw DamagedSave("The checksum is wrong");
    return json;
}

// Older versions knew 100 areas. What else their saves lack, the reader has left as in a new record.
void repair(Data::PlayerSaveData& save) {
    if (save.shenYou.zhengFu.size() == 100) save.shenYou.zhengFu.resize(conquestFlagCount);
}

} // namespace

std::string sealSave(std::string_view json) {
    return firstLineFor(json).append(json);
}

std::string encodeSave(const Data::PlayerSaveData& save) {
    return sealSave(writeJson(save));
}

Data::PlayerSaveData decodeSave(std::string_view bytes, const SlotsNeeded& slotsNeeded) {
    Data::SystemData root = readJson(unseal(bytes));
    if (root.playerSaveDataList.size() != 1) throw DamagedSave("A save holds exactly one player");
    Data::PlayerSaveData& save = root.playerSaveDataList.front();
    repair(save);
    validate(save, slotsNeeded);
    return std::move(save);
}

} // namespace morvane
