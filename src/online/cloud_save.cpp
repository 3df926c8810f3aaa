#include "online/cloud_save.h"

#include "online/request_cooldown.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr RequestCooldown uploadCooldown{"yunSave", 2};
constexpr RequestCooldown downloadCooldown{"yunDown", 36};
constexpr Long firstLevel = 15;
constexpr const char* copyClass = "Player";
constexpr const char* storedName = "saveData.vardenix";

BackendRow rowPointingAt(const StoredFile& file, const User& user) {
    return {copyClass,
            "",
            {{"userId", user.objectId},
             {"saveFile", file.objectId},
             {"fileObjectId", file.objectId},
             {"fileUrl", file.url}}};
}

} // namespace

CloudSave::CloudSave(Scene& scene) : Component(scene, "CloudSave") {
    save.setInteractable(false);
    down.setInteractable(false);
    terms.set(formatted("{0}级开放。上传间隔{1}小时，下载间隔{2}小时。", firstLevel, uploadCooldown.hours,
                        downloadCooldown.hours));
}

void CloudSave::expose(Exposer& ui) {
    ui.widget("save", save);
    ui.widget("down", down);
    ui.widget("msg", msg);
    ui.widget("terms", terms);
    ui.widget("lock", lock);
    ui.handler("refreshCnt", [this] { refreshCnt(); });
    ui.handler("cloudSave", [this] { cloudSave(); });
    ui.handler("StartDownload", [this] { StartDownload(); });
}

void CloudSave::start() {
    services().backend.configure(ClientIdentity());
}

void CloudSave::refreshCnt() {
    if (uploadCooldown.over(prefs(), now())) save.setInteractable(true);
    if (downloadCooldown.over(prefs(), now())) down.setInteractable(true);
    const bool shut = player().playerData.jingJie < firstLevel;
    if (shut)
        for (Button* button : {&save, &down}) button->setInteractable(false);
    lock.show(shut, levelCaption(firstLevel));
    const DateTime::Fields last = player().yunSaveTime.fields();
    msg.set(formatted("云存档上次上传时间：{0}年{1}月{2}日{3}时{4}分", last.year, last.month, last.day,
                      last.hour, last.minute));
}

void CloudSave::cloudSave() {
    if (!uploadCooldown.over(prefs(), now())) return msg.set("2小时内已经上传过了");
    save.setInteractable(false);
    launch(upload(now()));
}

void CloudSave::StartDownload() {
    if (!downloadCooldown.over(prefs(), now())) return;
    down.setInteractable(false);
    downloadCooldown.restart(prefs(), now());
    launch(download());
}

// The new copy is whole before an earlier one is touched, so there is a good one wherever this breaks off.
Task<> CloudSave::upload(DateTime began) {
    const User user = co_await services().accounts.signedInUser();
    const BackendRows earlier = co_await findCopies(user);
    const std::string bytes = PlayerSaveProgress::single->savedBytes();
    const StoredFile file = co_await services().backend.storeFile(storedName, bytes);
    const BackendRow row = rowPointingAt(file, user);
    co_await services().backend.save(row);
    for (const BackendRow& copy : earlier) co_await removeCopy(copy);
    player().yunSaveTime = now();
    msg.set(earlier.empty() ? "上传云存档成功" : "更新云存档成功");
    uploadCooldown.restart(prefs(), began);
}

Task<> CloudSave::download() {
    const User user = co_await services().accounts.signedInUser();
    BackendRows copies = co_await findCopies(user);
    std::erase_if(copies, [](const BackendRow& copy) { return copy.text("fileUrl").empty(); });
    if (copies.empty()) co_return msg.set("云端没有你的存档");
    launch(DownloadSave(copies.back().text("fileUrl")));
}

Task<> CloudSave::DownloadSave(std::string fileUrl) {
    try {
        const HttpResponse answer = co_await services().web.get(fileUrl);
        if (!answer.succeeded())
            throw ServiceError(answer.status, formatted("HTTP status {0}", answer.status));
        PlayerSaveProgress::single->install(answer.body);
        log("File downloaded to: " + PlayerSaveProgress::single->savePath1());
        engine().quitRequested = true;
    } catch (const std::runtime_error& error) {
        log(formatted("Error downloading file: {0}", error.what()));
    }
}

Future<BackendRows> CloudSave::findCopies(const User& user) const {
    return services().backend.find(Query(copyClass).whereEqual("userId", user.objectId));
}

// The file goes first: a row that is left behind is found again by the next upload, and a file is not.
Task<> CloudSave::removeCopy(BackendRow copy) const {
    const std::string fileObjectId = copy.text(copy.has("fileObjectId") ? "fileObjectId" : "saveFile");
    if (!fileObjectId.empty()) co_await services().backend.removeFile(fileObjectId);
    co_await services().backend.remove(copyClass, copy.objectId);
}

} // namespace morvane
