// A run of a special (te shu) dungeon: ten stages, each fought afresh, and each paid and saved as it is won.
// Its log is the only report; there is no result panel.
#pragma once

#include "combat/fight_controller.h"
#include "towers/dungeons/dungeon_page.h"
#include "towers/dungeons/dungeons.h"

namespace morvane {

class TeShuFight final : public FightController {
public:
    explicit TeShuFight(Scene& scene) : FightController(scene, "TeShuFight", {.rest = "前往下一区域···"}) {}

    void expose(Exposer& ui) override;

    /// Opens the page of the dungeons (fu ben).
    void openFuBen();
    /// Enters dungeon 1 to 4. The entry stays spent however the run ends.
    void fight(int area);
    /// Gives back the entries on a new day.
    void refreshTeShuFuBenCnt();

    FightView view() const override;

    DungeonPage page;

private:
    Data::MonsterData makeOpponent() override;
    AfterKill onKill() override;
    void onRunEnded(Ending /*ending*/) override { page.draw(today()); }

    void enter(int area);
    void getWinReward();
    const Dungeon& dungeon() const { return dungeonAt(choiceArea); }

    MaskedInt jinDu = 1; ///< The stage that is being fought.
};

} // namespace morvane
