#include "state/player_save_progress.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "state/new_save.h"
#include "state/player_manager.h"
#include "state/save/save_codec.h"

#include <system_error>

namespace morvane {
namespace {

std::string saveNotice(const SaveFile::Loaded& loaded) {
    if (loaded.behindDamagedLine)
        return withFilesSetAside("存档的第一行已损坏，其余部分完好，已照常读取。", loaded.setAside);
    return recoveryNotice("存档", "已开始新的游戏。", loaded.save.has_value(), loaded.fromFallback,
                          loaded.setAside);
}

} // namespace

PlayerSaveProgress::PlayerSaveProgress(Scene& scene)
    : Component(scene, "PlayerSaveProgress"), file_(engine().files, engine().log, engine().dataFolder) {}

void PlayerSaveProgress::expose(Exposer& ui) {
    ui.widget("noticeGo", noticeGo);
    ui.widget("noticeText", noticeText);
    ui.handler("dismissNotice", [this] { dismissNotice(); });
}

void PlayerSaveProgress::start() {
    log(savePath1());
    try {
        readLocalData();
    } catch (const NewerSave& error) {
        refuseToPlay(error, "存档来自更新版本的游戏，请更新游戏后再试。");
    } catch (const std::system_error& error) {
        refuseToPlay(error, "无法打开存档，请检查磁盘和文件权限后再试。");
    }
    for (const std::string& notice : std::exchange(engine().notices, {})) tell(notice);
}

// The services may have news for the player at any time, such as an account that the service had lost.
void PlayerSaveProgress::update() {
    for (const std::string& notice : std::exchange(engine().notices, {})) tell(notice);
    if (engine().laterNotices)
        for (const std::string& notice : engine().laterNotices()) tell(notice);
}

void PlayerSaveProgress::updateSaveData() {
    if (!saving_) return;
    stamp(player());
    serializePlayerData();
}

void PlayerSaveProgress::stamp(Data::PlayerSaveData& save) const {
    save.logoutTime = now();
    save.logoutUtc = engine().steadyTime.now();
    save.logoutBoot = engine().clock.bootId();
    save.logoutUptime = truncated(engine().clock.uptime() * 1000);
    save.saveCount = save.saveCount + 1;
}

// Uptimes of another run of the machine, or of another machine, say nothing of the time since.
std::optional<double> PlayerSaveProgress::savedUptime() const {
    const std::string run = engine().clock.bootId();
    if (run.empty() || player().logoutBoot.absent() || player().logoutBoot.get() != run) return std::nullopt;
    return f64(player().logoutUptime.get()) / 1000;
}

DateTime PlayerSaveProgress::lastSaved() const {
    const Data::PlayerSaveData& save = player();
    return save.logoutUtc != DateTime() ? save.logoutUtc : universalOf(engine().clock, save.logoutTime);
}

std::string PlayerSaveProgress::savedBytes() const {
    if (auto bytes = engine().files.read(savePath1())) return std::move(*bytes);
    throw std::runtime_error("There is no save file");
}

void PlayerSaveProgress::install(std::string_view bytes) {
    decodeSave(bytes, slotsNeeded);
    file_.store(bytes);
    saving_ = false;
}

void PlayerSaveProgress::readLocalData() {
    SaveFile::Loaded loaded = file_.load(slotsNeeded);
    if (const std::string notice = saveNotice(loaded); !notice.empty()) tell(notice);
    saving_ = true;
    if (!loaded.save) return createSave();
    player() = std::move(*loaded.save);
    // A clock that has been set back pays nothing twice, and the time that passed since counts all the same.
    // A save stamped further ahead counts as made at the latest time that the count allows, so that the time
    // away is measured from there.
    const DateTime made = engine().steadyTime.reach(lastSaved(), savedUptime());
    if (made != lastSaved()) player().logoutUtc = made;
    // Unstamped, so the absence is still paid.
    if (loaded.fromFallback || loaded.behindDamagedLine) serializePlayerData();
}

void PlayerSaveProgress::createSave() {
    player() = newSave(now());
    stamp(player());
    giveStarterItems(player());
    serializePlayerData();
}

// A record that the next start would refuse must not replace one that it would take.
void PlayerSaveProgress::serializePlayerData() {
    try {
        validate(player(), slotsNeeded);
        file_.store(encodeSave(player()));
        prefs().commitStaged();
        failing_ = false;
    } catch (const DamagedSave& error) {
        reportFailure(error, "游戏数据异常，请重新启动游戏");
    } catch (const std::system_error& error) {
        reportFailure(error, "请检查磁盘空间和文件权限");
    }
}

void PlayerSaveProgress::reportFailure(const std::exception& error, std::string_view advice) {
    log(formatted("Saving failed: {0}", error.what()));
    if (!std::exchange(failing_, true))
        tell(formatted("保存失败，{0}。\n之前的存档不受影响，游戏会继续尝试保存。", advice));
}

void PlayerSaveProgress::refuseToPlay(const std::exception& error, std::string_view explanation) {
    log(formatted("The save cannot be loaded: {0}", error.what()));
    tell(formatted("{0}\n存档未作任何改动，游戏即将退出。\n{1}", explanation, literal(savePath1())));
    scene().halt();
}

// A notice that has not been read yet stays above the new one.
void PlayerSaveProgress::tell(std::string_view notice) {
    if (!noticeGo.visible())
        noticeText.set(notice);
    else if (!noticeText.text().ends_with(notice))
        noticeText.set(formatted("{0}\n\n{1}", noticeText.text(), notice));
    noticeGo.show();
}

void PlayerSaveProgress::dismissNotice() {
    noticeGo.hide();
    if (scene().halted()) engine().quitRequested = true;
}

} // namespace morvane
