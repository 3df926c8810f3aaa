#include "online/cloud_save.h"

#include "online/request_cooldown.h"
#include "platform/engine.h"
#include "platform/file_system.h"
#include "platform/sha1.h"
#include "platform/text.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_errors.h"

#include <algorithm>
#include <system_error>

namespace morvane {
namespace {

constexpr RequestCooldown uploadCooldown{"yunSave", 2};
constexpr RequestCooldown downloadCooldown{"yunDown", 36};
/// While a download is under way, the mark of its wait before it began ...
constexpr std::string_view markBeforeKey = "yunDownBefore";
/// ... and, once its copy is being installed, that copy's digest.
constexpr std::string_view copyKey = "yunDownCopy";
constexpr Long firstLevel = 15;
constexpr const char* copyClass = "Player";
constexpr const char* storedName = "saveData.vardenix";
constexpr std::string_view damagedCopy = "云端存档已损坏，未能下载，本地存档未作改动。";
static_assert(largestAnswer <= FileSystem::largestFile, "A download that the next start would set aside");

BackendRow rowPointingAt(const StoredFile& file, const User& user) {
    return {copyClass,
            "",
            {{"userId", user.objectId},
             {"saveFile", file.objectId},
             {"fileObjectId", file.objectId},
             {"fileUrl", file.url}}};
}

/// Why an upload failed, as the player can act on it.
std::string_view uploadFailure(int code) {
    switch (code) {
    case 401: return "上传失败：登录已失效，请重启游戏后登录。";
    // Files that broken uploads left behind go within minutes.
    case 429: return "上传失败：云端暂存的文件已满，请几分钟后再试。";
    case 507: return "上传失败：服务器存储已满，请稍后再试。";
    case ServiceError::unreachable: return "上传失败：无法连接服务器，请稍后再试。";
    default: return "上传失败，请稍后再试。";
    }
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
    ui.widget("never", never);
    ui.widget("terms", terms);
    ui.widget("lock", lock);
    ui.widget("uploadWait", uploadWait_);
    ui.widget("downloadWait", downloadWait_);
    ui.handler("refreshCnt", [this] { refreshCnt(); });
    ui.handler("cloudSave", [this] { cloudSave(); });
    ui.handler("StartDownload", [this] { StartDownload(); });
}

void CloudSave::start() {
    services().backend.configure(ClientIdentity());
    never.set("本存档尚未上传过");
    never.hide();
    settleCutOffDownload();
}

// A download that a kill or a close cut off has neither installed its copy, nor found that there is none, nor
// failed to fetch it: its wait is given back, unless the save that this start read is its copy.
void CloudSave::settleCutOffDownload() const {
    const std::string before = prefs().getString(markBeforeKey);
    if (before.empty()) return;
    std::string saved;
    try {
        saved = PlayerSaveProgress::single->savedBytes();
    } catch (const std::runtime_error&) {
    }
    const std::string copy = prefs().getString(copyKey);
    if (copy.empty() || copy != sha1Hex(saved)) prefs().setString(downloadCooldown.key, before);
    settleDownload();
}

void CloudSave::settleDownload() const {
    prefs().setString(copyKey, "");
    prefs().setString(markBeforeKey, "");
}

void CloudSave::update() {
    const auto waitText = [this](const Button& button, const RequestCooldown& cooldown,
                                 std::string_view verb) {
        if (button.interactable() || lock.visible() || cooldown.over(prefs(), now())) return std::string();
        const DateTime::Fields again = prefs().getDate(cooldown.key).plusHours(cooldown.hours).fields();
        return formatted("{0}月{1}日{2}时{3}分后可再次{4}", again.month, again.day, again.hour, again.minute,
                         verb);
    };
    uploadWait_.show(waitText(save, uploadCooldown, "上传"));
    downloadWait_.show(waitText(down, downloadCooldown, "下载"));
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
    never.setVisible(player().yunSaveTime == DateTime());
}

void CloudSave::cloudSave() {
    if (!uploadCooldown.over(prefs(), now())) return msg.set("2小时内已经上传过了");
    save.setInteractable(false);
    launch(upload(now()));
}

void CloudSave::StartDownload() {
    if (!downloadCooldown.over(prefs(), now())) return;
    down.setInteractable(false);
    const DateTime lastAttempt = prefs().getDate(downloadCooldown.key);
    prefs().setDate(markBeforeKey, lastAttempt);
    downloadCooldown.restart(prefs(), now());
    launch(download(lastAttempt));
}

// The player hears why the service refused, where the button alone would only turn grey. A failed upload
// costs no wait, so the button is live again for the next try.
Task<> CloudSave::upload(DateTime began) {
    try {
        co_await uploadCopy(began);
    } catch (const ServiceError& error) {
        log(formatted("The upload failed: {0}", error.what()));
        msg.set(uploadFailure(error.code()));
        save.setInteractable(!lock.visible());
    }
}

// The new copy is whole before an earlier one is touched, so there is a good one wherever this breaks off.
Task<> CloudSave::uploadCopy(DateTime began) {
    const User user = co_await services().accounts.signedInUser();
    const BackendRows earlier = co_await findCopies(user);
    const std::string bytes = PlayerSaveProgress::single->savedBytes();
    const StoredFile file = co_await services().backend.storeFile(storedName, bytes);
    const BackendRow row = rowPointingAt(file, user);
    co_await services().backend.save(row);
    for (const BackendRow& copy : earlier) co_await removeCopy(copy);
    player().yunSaveTime = now();
    never.hide();
    msg.set(earlier.empty() ? "上传云存档成功" : "更新云存档成功");
    uploadCooldown.restart(prefs(), began);
}

// A failed request has cost the wait as well: the attempt has been made.
Task<> CloudSave::download(DateTime lastAttempt) {
    BackendRows copies;
    try {
        const User user = co_await services().accounts.signedInUser();
        copies = co_await findCopies(user);
    } catch (const std::exception&) {
        settleDownload();
        throw;
    }
    std::erase_if(copies, [](const BackendRow& copy) { return copy.text("fileUrl").empty(); });
    if (copies.empty()) {
        settleDownload();
        co_return msg.set("云端没有你的存档");
    }
    launch(DownloadSave(copies.back().text("fileUrl"), lastAttempt));
}

Task<> CloudSave::DownloadSave(std::string fileUrl, DateTime lastAttempt) {
    HttpResponse answer;
    std::optional<std::string_view> refusal;
    try {
        answer = co_await services().web.get(fileUrl);
        if (!answer.succeeded())
            throw ServiceError(answer.status, formatted("HTTP status {0}", answer.status));
        refusal = install(answer.body);
    } catch (const ServiceError& error) {
        if (error.code() != ServiceError::badAnswer) {
            settleDownload();
            co_return log(formatted("Error downloading file: {0}", error.what()));
        }
        log(formatted("The download is refused: {0}", error.what()));
        refusal = damagedCopy;
    } catch (const std::runtime_error& error) {
        settleDownload();
        co_return log(formatted("Error downloading file: {0}", error.what()));
    }
    if (refusal) {
        msg.set(*refusal);
        downloadCooldown.restart(prefs(), lastAttempt);
        settleDownload();
        down.setInteractable(true);
        co_return;
    }
    settleDownload();
    log("File downloaded to: " + PlayerSaveProgress::single->savePath1());
    engine().quitRequested = true;
}

// Bytes that arrived whole but cannot become the save are no download: they cost no wait, and the player is
// told why.
std::optional<std::string_view> CloudSave::install(std::string_view bytes) const {
    try {
        prefs().setString(copyKey, sha1Hex(bytes));
        PlayerSaveProgress::single->install(bytes);
        return std::nullopt;
    } catch (const NewerSave& error) {
        log(formatted("The download is refused: {0}", error.what()));
        return "云端存档来自更新版本的游戏，请更新游戏后再下载。";
    } catch (const DamagedSave& error) {
        log(formatted("The download is refused: {0}", error.what()));
        return damagedCopy;
    } catch (const std::system_error& error) {
        log(formatted("The download cannot be written: {0}", error.what()));
        return "下载的存档无法写入，请检查磁盘空间和文件权限。";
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
