// Reads the save when the game scene starts, and is the game's one save routine. Whatever goes wrong with the
// file, it tells the player.
#pragma once

#include "platform/component.h"
#include "state/save/save_file.h"

#include <functional>
#include <optional>

namespace morvane {

class PlayerSaveProgress final : public Component, public Single<PlayerSaveProgress> {
public:
    explicit PlayerSaveProgress(Scene& scene);

    void expose(Exposer& ui) override;
    void start() override;
    void update() override;

    /// Stamps the time of the save (`logoutTime`, and beside it the steady UTC and the machine's uptime) and
    /// writes the whole live record. A failure keeps the old file and the game running.
    void updateSaveData();

    /// When the live record was last saved, in UTC on the game's steady count.
    DateTime lastSaved() const;
    /// The time since then: on the run of the machine that made the save, what its uptime says, whatever the
    /// clock did meanwhile; after a restart, what the steady count says. Below 0 where the clock is behind.
    double secondsSinceSave() const;

    const std::string& savePath1() const { return file_.path(); }
    /// The file as it lies on the disk, for the cloud copy. Throws std::runtime_error.
    std::string savedBytes() const;
    /// Makes a downloaded save the one that the next start reads; from then on this run saves nothing.
    /// Throws std::runtime_error with the reason when the bytes are no sound save or cannot be written.
    void install(std::string_view bytes);

    Node noticeGo; ///< Tells the player of trouble with the save.
    Label noticeText;

    /// Adds the starting equipment and egg to a new save.
    std::function<void(Data::PlayerSaveData&)> giveStarterItems = [](Data::PlayerSaveData&) {};
    SlotsNeeded slotsNeeded = [](const Data::WuPinData&) { return 0; };

private:
    void readLocalData();
    void stamp(Data::PlayerSaveData& save) const;
    std::optional<double> savedUptime() const;
    void nameTheRun();
    void createSave();
    void serializePlayerData();
    void reportFailure(const std::exception& error, std::string_view advice);
    /// Halts the game rather than play, and save, over a file that may be sound.
    void refuseToPlay(const std::exception& error, std::string_view explanation);
    void tell(std::string_view notice);
    void dismissNotice();

    SaveFile file_;
    /// The name that the saves give this run of the machine: its boot id, but a name of its own once the
    /// machine has been found put back to an image of itself, whose uptimes are not those of the same run.
    std::string run_;
    bool saving_ = false;  ///< Not before the record is read, nor after a download is installed.
    bool failing_ = false; ///< The last write failed, and the player knows.
};

inline void saveGame() {
    PlayerSaveProgress::single->updateSaveData();
}

} // namespace morvane
