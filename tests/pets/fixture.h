// A game whose character may hatch eggs.
#pragma once

#include "pets/chong_wu.h"
#include "rules/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {

struct Pets : testing::Test {
    Pets() { player().playerData.jingJie = 21; }

    static Data::ChongWuData& pet() { return player().chongWuData; }
    static Data::ChongWu& supplies() { return player().chongWu; }

    static void adopt(PetSpecies species = PetSpecies::rabbit) {
        pet() = WuPinKu::single->make(species);
        supplies().yongYouBB = true;
    }

    static bool saved() { return PlayerSaveProgress::single->savedBytes() == encodeSave(player()); }

    /// The floating message that a handler shows; "" for none.
    std::string say(std::string_view handler, int argument = 0) {
        game.engine().messages.age(10);
        game.call(handler, argument);
        return game.message();
    }

    /// The same for a handler that must change nothing.
    std::string refusal(std::string_view handler, int argument = 0) {
        const Data::PlayerSaveData before = player();
        std::string message = say(handler, argument);
        EXPECT_TRUE(player() == before) << handler;
        return message;
    }

    TestGame game;
};

} // namespace morvane
