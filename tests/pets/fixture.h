// A game whose character may hatch eggs.
#pragma once

#include "pets/chong_wu.h"
#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {

// Gives each pet test a TestGame whose player stands at 21, the lowest jingJie at which an egg may
// be used, but who owns no pet until adopt() is called.
struct Pets : testing::Test {
    Pets() { player().playerData.jingJie = 21; }

    static Data::ChongWuData& pet() { return player().chongWuData; }
    static Data::ChongWu& supplies() { return player().chongWu; }

    static void adopt(PetSpecies species = PetSpecies::rabbit) {
        pet() = WuPinKu::single->make(species);
        supplies().yongYouBB = true;
    }

    /// The same for a handler that must change nothing.
    std::string refusal(std::string_view handler, int argument = 0) {
        // A copy of the whole save, so that a change anywhere in it fails the test, not only one
        // in the pet's fields.
        const Data::PlayerSaveData before = player();
        std::string message = game.answerTo(handler, argument);
        EXPECT_TRUE(player() == before) << handler;
        return message;
    }

    TestGame game;
};

} // namespace morvane
