// One copy of the save file on the backend: a stored file, and a row of the class "Player" that points at
// it. A download replaces the local save and ends the app, so that the next start plays it.
#pragma once

#include "platform/component.h"
#include "platform/services.h"

#include <optional>
#include <string_view>

namespace morvane {

class CloudSave final : public Component, public Single<CloudSave> {
public:
    explicit CloudSave(Scene& scene);

    void expose(Exposer& ui) override;
    void start() override;

    /// Switches on the buttons whose cooldown is over. The level gate is only here, not in the operations.
    void refreshCnt();
    /// Uploads the file as the last save left it.
    void cloudSave();
    /// An attempt that fails, or finds nothing, starts the cooldown too; one whose file is refused does not.
    void StartDownload();

private:
    Task<> upload(DateTime began);
    Task<> uploadCopy(DateTime began);
    Task<> download(DateTime lastAttempt);
    Task<> DownloadSave(std::string fileUrl, DateTime lastAttempt);
    /// Why the bytes could not be installed; nothing when they are.
    std::optional<std::string_view> install(std::string_view bytes) const;
    /// The user's rows, oldest first.
    Future<BackendRows> findCopies(const User& user) const;
    Task<> removeCopy(BackendRow copy) const;

    Button save, down;
    Label msg;
    Label terms; ///< When the panel opens, and how often each button may be used.
    Lock lock;   ///< On both buttons while the realm keeps them switched off.
};

} // namespace morvane
