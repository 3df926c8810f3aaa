/*
 * Drives a whole game from a test: it launches the game on a temporary folder, brings it to the
 * wanted scene, and then steps it at 60 steps to a second of the test's clock. Closing and
 * launching again replace the Game but keep the folder, the clock and the transport, so a restart
 * finds what was saved. The look-ups read the live widgets by name and throw on an unknown one.
 */
#include "support/test_game.h"

#include "platform/rich_text.h"
#include "platform/settings.h"
#include "services/client/account_file.h"
#include "state/player_manager.h"
#include "state/save/save_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace morvane {
namespace {

Long stepsIn(double seconds) {
    // Rounded first, since a product may fall a hair under the whole number, and truncation alone
    // would then lose a step.
    return truncated(std::round(seconds * 60));
}

} // namespace

TestGame::TestGame() {
    TestGame::launch();
}

TestGame::TestGame(TestService& service, Arrival arrival) : transport(clock, &service), arrival(arrival) {
    TestGame::launch();
}

TestGame::TestGame(TestService& service, DateTime startsAt) : transport(clock, &service) {
    clock.set(startsAt);
    TestGame::launch();
}

// As the shell does, through the folder that it finds at the start.
void TestGame::reachFolder() {
    const int descriptor = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), folder.path());
    files.reachThrough(folder.path(), descriptor);
    ::close(descriptor);
}

void TestGame::rewriteSave(const std::function<std::string(const std::string& json)>& change) {
    const std::string path = folder.path() + "/saveData.vardenix";
    const std::string bytes = *files.read(path);
    // All up to the first newline is dropped before the change sees the text, and sealSave() seals
    // the result anew. Without a newline, npos + 1 wraps to 0 and the whole text is passed.
    files.write(path, sealSave(change(bytes.substr(bytes.find('\n') + 1))));
}

void TestGame::close() {
    game_->pause();
    kill();
}

void TestGame::kill() {
    // The game is destroyed before the disk revives, so whatever it might still write on its way
    // out is held back too.
    game_.reset();
    files.revive();
    files.reachByName();
}

void TestGame::launch() {
    reachFolder();
    const bool offline = !transport.service;
    // The account has to be written before the Game is made, for the game to find a player at its
    // start; the preference below needs the engine, which exists only afterwards.
    if (offline && userId().empty()) account().remember({"offline-player", "offline-token"});
    game_ = std::make_unique<Game>(Device{clock, random, log, files, folder.path(), transport.installer()});
    if (offline && engine().prefs.getInt(playTimeCheckPassedKey) != 1)
        engine().prefs.setInt(playTimeCheckPassedKey, 1);
    if (arrival == Arrival::gameScene) passStartScene();
}

// The clock stands still meanwhile, so the game scene starts at the very time that the test has set.
void TestGame::passStartScene() {
    for (int steps = 0; !game_->inGameScene(); ++steps) {
        if (steps > 60) throw std::logic_error("The game does not get past its start scene:\n" + log.text);
        if (shown("SignIn.sheet")) call("SignIn.asGuest");
        game_->step();
    }
}

void TestGame::awaitAnswers() {
    // Ten steps in a row without a new request end the wait: with requests in steps 1 and 8, it
    // ends after step 18.
    constexpr int quietSteps = 10;
    for (int quiet = 0; quiet < quietSteps;) {
        const std::size_t asked = transport.sent.size();
        step();
        quiet = transport.sent.size() == asked ? quiet + 1 : 0;
    }
}

std::string TestGame::userId() {
    return account().player().value_or(SignedIn()).userId;
}

AccountFile TestGame::account() {
    // A plain FileSystem, so the account is neither touched by the failures set on `files` nor
    // counted against stopAfter().
    static FileSystem soundFiles;
    static MemoryLog quiet;
    return {soundFiles, quiet, folder.path(), std::string(settings::serverAddress)};
}

void TestGame::restart(double secondsAway) {
    close();
    clock.advance(secondsAway);
    launch();
}

void TestGame::play(double seconds) {
    for (Long steps = stepsIn(seconds); steps > 0; --steps) step();
}

bool TestGame::playUntil(const std::function<bool()>& done, double seconds) {
    // `done` is asked before each step, so no time passes when it already holds, and once more
    // after the last.
    for (Long steps = stepsIn(seconds); steps > 0 && !done(); --steps) step();
    return done();
}

void TestGame::step() {
    clock.passInPlay(1.0 / 60);
    game_->step();
}

void TestGame::call(std::string_view handler, int argument) {
    if (!game_->tap(handler, argument)) throw std::logic_error("No handler is named " + std::string(handler));
}

Widget& TestGame::widget(std::string_view name) {
    if (Widget* found = engine().ui.widget(name)) return *found;
    throw std::logic_error("No widget is named " + std::string(name));
}

std::string TestGame::richText(std::string_view name) {
    std::string whole = widget(name).state().text;
    if (const auto* textLog = dynamic_cast<const TextLog*>(&widget(name)))
        for (const std::string& entry : textLog->entries()) whole += entry;
    return whole;
}

std::string TestGame::text(std::string_view name) {
    return plainText(richText(name));
}

const std::vector<Row>& TestGame::rows(std::string_view name) {
    // A widget that is not a List throws std::bad_cast here.
    return dynamic_cast<const List&>(widget(name)).rows();
}

std::vector<std::string> TestGame::column(std::string_view list, std::string Row::*field) {
    std::vector<std::string> texts;
    for (const Row& row : rows(list)) texts.push_back(row.*field);
    return texts;
}

std::string TestGame::message() {
    const std::vector<Row>& messages = engine().messages.list().rows();
    return messages.empty() ? std::string() : messages.back().title;
}

std::string TestGame::answerTo(std::string_view handler, int argument) {
    // Older messages are aged off the screen first, so the answer is "" when the handler shows
    // nothing.
    engine().messages.age(hour);
    call(handler, argument);
    return message();
}

} // namespace morvane
