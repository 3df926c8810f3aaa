/*
 * Sets up the account, announcement and play-time services, then lets the player in. A remembered
 * user with the passed-check preference at 1 goes straight to enterGame(); anyone else signs in,
 * which starts the play-time service, whose answers arrive in onPlayTimeResult(). An answer either
 * leads to enterGame() as well or signs the player out and asks the engine to quit.
 */
#include "state/start_menu.h"

#include "platform/engine.h"
#include "platform/services.h"
#include "platform/text.h"
#include "state/player_manager.h"

namespace morvane {

void StartMenu::expose(Exposer& ui) {
    ui.widget("loadScreen", loadScreen);
    ui.widget("slider", slider);
    ui.widget("text", text);
    ui.handler("StopAnti", [this] { StopAnti(); });
}

void StartMenu::start() {
    services().accounts.configure(ClientIdentity());
    services().announcements.configure({
        .dimensions = {{"platform", std::string(settings::platformName)}, {"location", "CN"}},
        .templateName = "marquee",
        .serverAddress = std::string(settings::announcementAddress),
    });
    // Comes before admitPlayer(), which may start the service: its answers reach the menu through
    // this callback alone.
    services().playTime.initialise(
        [this](int code, const std::string& message) { onPlayTimeResult(code, message); });
    launch(admitPlayer());
}

void StartMenu::StopAnti() {
    services().playTime.leaveGame();
}

Task<> StartMenu::admitPlayer() {
    const std::optional<User> remembered = co_await services().accounts.currentUser();
    if (remembered && prefs().getInt(playTimeCheckPassedKey) == 1)
        enterGame();
    else
        co_await signIn();
}

Task<> StartMenu::signIn() {
    try {
        const User user = co_await services().accounts.signIn();
        log(formatted("login sucess:{0}", user.objectId));
        services().playTime.startUp(user.objectId);
    } catch (const ServiceError& error) {
        log(formatted("encounter exception:{0} message:{1}", error.code(), error.what()));
        // Only a cancelled sign-in quits; after another service error the start scene simply
        // stays.
        if (error.code() != ServiceError::signInCancelled) co_return;
        log("登录取消");
        engine().quitRequested = true;
    }
}

void StartMenu::onPlayTimeResult(int code, const std::string& message) {
    log(formatted("code: {0} error Message: {1}", code, message));
    if (code == PlayTimeLimits::mayPlay) enterGame();
    if (code == PlayTimeLimits::outsideHours || code == PlayTimeLimits::checkAbandoned) endGame();
}

void StartMenu::enterGame() {
    services().playTime.enterGame();
    // Both ways in end here, and a later answer may come again. exchange() sets the mark and
    // returns the old one, so only the first call launches loadScene().
    if (!std::exchange(load_.requested, true)) launch(loadScene());
}

void StartMenu::endGame() {
    services().accounts.signOut();
    services().playTime.exit();
    engine().quitRequested = true;
}

Task<> StartMenu::loadScene() {
    loadScreen.show();
    while (!load_.done) {
        load_.activationAllowed = load_.progress >= SceneLoad::built;
        // From `built` on the bar shows full, whatever the progress still reads.
        slider.set(load_.activationAllowed ? 1 : load_.progress);
        text.set(formatted("{0}%", slider.value() * 100));
        co_await nextFrame();
    }
}

} // namespace morvane
