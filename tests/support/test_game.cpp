#include "support/test_game.h"

#include "platform/rich_text.h"

#include <cmath>
#include <stdexcept>

namespace morvane {
namespace {

Long stepsIn(double seconds) {
    return truncated(std::round(seconds * 60));
}

} // namespace

TestGame::TestGame() {
    TestGame::launch();
}

void TestGame::close() {
    game_->pause();
    kill();
}

void TestGame::kill() {
    game_.reset();
}

void TestGame::launch() {
    game_ = std::make_unique<Game>(Device{clock, random, log, files, folder.path()});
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
    return dynamic_cast<const List&>(widget(name)).rows();
}

std::string TestGame::message() {
    const std::vector<Row>& messages = engine().messages.list().rows();
    return messages.empty() ? std::string() : messages.back().title;
}

} // namespace morvane
