#include "support/soak/mishaps.h"

#include "platform/settings.h"
#include "services/client/account_file.h"
#include "state/player_manager.h"
#include "support/test_service.h"

#include <QQuickWindow>

namespace morvane {
namespace {

constexpr int day = 86400;

void addTime(std::vector<Move>& moves, PlayDriver& game, Random& chance) {
    const auto sleep = [&game](int seconds) {
        game.clock.advance(seconds);
        game.game().frame();
    };
    moves.push_back({"sleep", "minutes", [sleep, &chance] { sleep(chance.range(1, 3600)); }});
    moves.push_back({"sleep", "days", [sleep, &chance] { sleep(chance.range(day / 2, 3 * day)); }});
    moves.push_back({"suspend", "", [&game, &chance] {
                         game.game().pause();
                         game.clock.advance(chance.range(0, day));
                         game.game().resume();
                     }});
    moves.push_back({"clock", "back", [&game, &chance] {
                         game.clock.set(game.clock.now().plusSeconds(-chance.range(1, 3 * day)));
                     }});
    moves.push_back(
        {"clock", "midnight", [&game] { game.clock.set(game.clock.now().date().plusSeconds(day - 1)); }});
    moves.push_back({"clock", "any year",
                     [&game, &chance] { game.clock.set(DateTime(chance.range(1970, 2200), 2, 28, 12)); }});
    moves.push_back({"clock into the event", "",
                     [&game, &chance] { game.clock.set(duringTheEvent().plusDays(chance.range(0, 9))); }});
}

void addWindow(std::vector<Move>& moves, PlayDriver& game) {
    moves.push_back({"window", "unfocused", [&game] { game.game().loseFocus(); }});
    for (const QSize size : {QSize(360, 640), QSize(450, 800), QSize(800, 900)})
        moves.push_back(
            {"window", std::to_string(size.width()), [&game, size] { game.window().resize(size); }});
}

void addNetwork(std::vector<Move>& moves, TestService& service) {
    using enum TestService::Condition;
    const auto become = [&service](TestService::Condition condition) {
        return [&service, condition] { service.condition = condition; };
    };
    if (service.condition != up) return moves.assign(1, {"network", "up", become(up)});
    moves.push_back({"network", "stopped", become(stopped)});
    moves.push_back({"network", "hanging", become(hanging)});
    moves.push_back({"network", "garbage", become(garbage)});
}

void addAccount(std::vector<Move>& moves, PlayDriver& game) {
    moves.push_back({"a minor takes over", "", [&game] {
                         std::optional<SignedIn> player = game.account().player();
                         if (player) game.account().remember({player->userId, player->token, true});
                     }});
    if (game.transport.service) moves.push_back({"signed out", "", [&game] { game.account().forget(); }});
}

void addOperator(std::vector<Move>& moves, const TestService& service, const std::string& user) {
    const auto add = [&](std::vector<std::string> words) {
        moves.push_back({words.front(), "", [&service, words] { service.command(words); }});
    };
    add({"announce", "<b>{0}</b> <color=red>维护"});
    add({"min-version", std::to_string(clientVersion + 1)});
    add({"reset-boss", "1000"});
    if (!user.empty()) add({"ban", user});
}

} // namespace

DateTime duringTheEvent() {
    std::string start(settings::worldBossStart);
    std::ranges::replace(start, ' ', 'T');
    return DateTime::parse(start).value().date().plusHours(36);
}

std::vector<Move> mishapsInPlay(PlayDriver& game, Random& chance) {
    std::vector<Move> moves;
    addTime(moves, game, chance);
    addWindow(moves, game);
    if (game.transport.service) addNetwork(moves, *game.transport.service);
    return moves;
}

std::vector<Move> mishapsWhileClosed(PlayDriver& game) {
    std::vector<Move> moves{{"nothing", "", [] {}}};
    moves.push_back({"the save is damaged", "",
                     [&game] { game.files.replace(game.folder.path() + "/saveData.vardenix", "?"); }});
    addAccount(moves, game);
    if (game.transport.service) addOperator(moves, *game.transport.service, game.userId());
    return moves;
}

void relent(TestService& service) {
    service.condition = TestService::Condition::up;
    service.command({"min-version", "0"});
    for (const auto& row : service.sql("SELECT userId FROM Ban"))
        service.command({"unban", server::textOf(row.at(0))});
}

} // namespace morvane
