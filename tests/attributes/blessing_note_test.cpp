#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace morvane {
namespace {

using testing::IsSupersetOf;

/// The three bases of the veteran with the rare 激进 blessing and without it: 1300 each, before the
/// enhancement and the all-stat rates.
const std::vector<std::string> blessed{"暴击基数:191310", "速度基数:242853", "闪避基数:289837"};
const std::vector<std::string> plain{"暴击基数:189367", "速度基数:240910", "闪避基数:287894"};

/// The veteran holds the rare 激进 blessing, picked on an earlier day: the tower has not been opened since.
class BlessingInTheTotals : public testing::Test {
protected:
    BlessingInTheTotals() {
        becomeVeteran();
        player().moTa.curMax = 700;
    }

    /// Opens both pages, as the player does, and checks that they agree on every figure and on the note.
    void openBothPages(const std::vector<std::string>& bases, std::string_view note) {
        game.call("ShuXing.refreshShuXing");
        game.call("ZhuanSheng.refreshZhuanShengPanel");
        std::vector<std::string> attributes = game.column("ShuXing.stats");
        std::vector<std::string> rebirth = game.column("ZhuanSheng.carriedStats");
        EXPECT_THAT(attributes, IsSupersetOf(bases));
        std::ranges::sort(attributes);
        std::ranges::sort(rebirth);
        EXPECT_EQ(attributes, rebirth);
        for (const std::string_view page : {"ShuXing.blessingNote", "ZhuanSheng.blessingNote"}) {
            EXPECT_EQ(game.shown(page), !note.empty()) << page;
            EXPECT_EQ(game.text(page), note) << page;
        }
    }

    TestGame game;
};

TEST_F(BlessingInTheTotals, BothPagesCountItUntilTheTowerOpensOnALaterDayAndSaySo) {
    const std::string_view earlier = "含往日星界赐福：三维基数+1300（计入加成前）\n进入魔塔时清除";
    const std::string_view today = "含今日星界赐福：三维基数+1300（计入加成前）";
    openBothPages(blessed, earlier);

    game.call("LvLimitController.moTaLimit"); // The day's refill ends it.
    openBothPages(plain, "");

    game.call("MoTa.saoDangMoTa");
    game.call("MoTa.choiceXingJieBuff", 12);
    openBothPages(blessed, today);

    // Midnight passes while the game runs: the blessing still counts, until the tower is opened again.
    game.clock.passInPlay(24 * 3600);
    openBothPages(blessed, earlier);
    game.call("MoTa.openMoTa");
    openBothPages(plain, "");

    game.call("MoTa.choiceXingJieBuff", 2); // No pass spent today: refused.
    openBothPages(plain, "");
    game.call("MoTa.saoDangMoTa");
    game.call("MoTa.choiceXingJieBuff", 2);
    game.call("ShuXing.refreshShuXing");
    EXPECT_EQ(game.text("ShuXing.blessingNote"), "含今日星界赐福：攻击力+1500（计入加成前）");
}

} // namespace
} // namespace morvane
