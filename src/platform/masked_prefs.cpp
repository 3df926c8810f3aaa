#include "platform/masked_prefs.h"

#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace morvane {
namespace {

constexpr std::string_view kind = "morvane-preferences 1";

/// Scrambling twice gives the bytes back.
std::string scrambled(std::string bytes) {
    SeededRandom stream(0x6D6F7276616E65);
    for (char& byte : bytes) byte ^= static_cast<char>(stream.range(0, 256));
    return bytes;
}

template <class Values>
Values valuesIn(std::string_view bytes) {
    try {
        return nlohmann::json::parse(scrambled(std::string(unsealed(kind, bytes)))).get<Values>();
    } catch (const nlohmann::json::exception& error) {
        throw DamagedFile(error.what());
    }
}

} // namespace

// Emptied, the store would take back what it says is done today: the sign-in, the VIP income, the ad cards.
MaskedPrefs::MaskedPrefs(FileSystem& files, Log& log, std::string path)
    : log_(log), file_(files, log, std::move(path), KeptFile::Unopenable::isDamaged) {
    try {
        auto loaded = file_.load<Values>(valuesIn<Values>);
        values_ = std::move(loaded.value).value_or(Values());
        notice_ = recoveryNotice("本机设置", "已恢复为初始设置。", loaded);
        if (loaded.fromFallback) write();
    } catch (const std::exception& error) {
        log_.write(formatted("The preferences in {0} cannot be read and start empty: {1}", file_.path(),
                             error.what()));
    }
}

std::string MaskedPrefs::getString(std::string_view key) const {
    for (const Values* values : {&staged_, &values_})
        if (const auto found = values->find(key); found != values->end()) return found->second;
    return {};
}

int MaskedPrefs::getInt(std::string_view key) const {
    const std::string text = getString(key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

DateTime MaskedPrefs::getDate(std::string_view key) const {
    return DateTime::parse(getString(key)).value_or(DateTime());
}

void MaskedPrefs::setString(std::string_view key, std::string value) {
    staged_.erase(std::string(key));
    std::string& stored = values_[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    write();
}

bool MaskedPrefs::writeDate(std::string_view key, DateTime value) {
    const Values before = values_;
    staged_.erase(std::string(key));
    values_[std::string(key)] = value.text();
    if (write()) return true;
    values_ = before;
    return false;
}

void MaskedPrefs::commitStaged() {
    if (staged_.empty()) return;
    for (const auto& [key, value] : staged_) values_[key] = value;
    staged_.clear();
    write();
}

bool MaskedPrefs::write() {
    try {
        // The fallback holds the latest values too: one from before the last change could hold back the date
        // of a change that the save has made.
        file_.storeTwice(sealed(kind, scrambled(nlohmann::json(values_).dump())));
        return true;
    } catch (const std::exception& error) {
        log_.write(formatted("The preferences cannot be written: {0}", error.what()));
        return false;
    }
}

} // namespace morvane
