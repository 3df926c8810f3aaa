// A game that plays against a service of its own, and has finished its start-up requests.
#pragma once

#include "state/player_manager.h"
#include "support/test_client.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {

class OnlineGame : public testing::Test {
protected:
    OnlineGame() { game.awaitAnswers(); }

    void ask(std::string_view handler, int argument = 0) {
        game.call(handler, argument);
        game.awaitAnswers();
    }

    void comeBackAfter(double seconds) {
        game.restart(seconds);
        game.awaitAnswers();
    }

    Long count(const std::string& table) const {
        return std::get<Long>(service.sql("SELECT count(*) FROM " + table).at(0).at(0));
    }

    TestService service;
    TestGame game{service};
};

} // namespace morvane
