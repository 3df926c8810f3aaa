// The preference store: a few flags and dates that belong to the device, not to the save. The file is
// scrambled against casual editing; it holds no secrets. Unless it is staged, a change is written at once.
#pragma once

#include "platform/date_time.h"
#include "platform/kept_file.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace morvane {

class MaskedPrefs {
public:
    /// A missing file gives an empty store, and so does a damaged one without a sound fallback; a damaged
    /// file is set aside.
    MaskedPrefs(FileSystem& files, Log& log, std::string path);

    /// What the player is to be told of the reading of the file; "" when all was well.
    const std::string& notice() const { return notice_; }

    /// "" when the key is absent.
    std::string getString(std::string_view key) const;
    /// 0 when the key is absent.
    int getInt(std::string_view key) const;
    /// The earliest date-time when the key is absent or holds no date.
    DateTime getDate(std::string_view key) const;

    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setDate(std::string_view key, DateTime value) { setString(key, value.text()); }

    /// Writes at once, and says whether the date has reached the file. When it has not, the key keeps its
    /// old value here too.
    [[nodiscard]] bool writeDate(std::string_view key, DateTime value);
    /// For a date that says "done today" of a change to the record, when the record keeps a date of its own
    /// for the change. It holds from now on, but reaches the file only after the record has: otherwise a
    /// kill or a full disk would keep the date and lose the change.
    void stageDate(std::string_view key, DateTime value) { staged_[std::string(key)] = value.text(); }
    /// The record is saved.
    void commitStaged();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// False when the file could not be written; the failure is logged.
    bool write();

    Log& log_;
    KeptFile file_;
    std::string notice_;
    Values values_;
    Values staged_;
};

} // namespace morvane
