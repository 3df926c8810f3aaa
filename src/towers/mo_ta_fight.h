// A run of the Desire tower. It climbs from floor 0 with plain hits alone, and one set of totals lasts the
// whole run with its wounds, its suppression and the blessings that every tenth win offers.
#pragma once

#include "towers/blessings.h"
#include "towers/tower_fight.h"

namespace morvane {

class MoTaFight final : public TowerFight, public Single<MoTaFight> {
public:
    explicit MoTaFight(Scene& scene) : TowerFight(scene, "MoTaFight", desireTower) {}

    void expose(Exposer& ui) override;

    /// Takes the blessing that was chosen from an offer, and goes on climbing.
    void accept(Blessing blessing, float factor);
    /// The summary of the blessings outlasts its run, until the tower's page is opened.
    void clearSummary() { buffSayText.clear(); }

private:
    Long firstFloor() const override { return 0; }
    /// The tally starts again at every start, also one that is refused.
    void onStartAsked() override { buffLv = {}; }
    void initPlayer() override;
    void prepareCharacter() override {}
    Data::MonsterData makeOpponent() override;
    std::unique_ptr<DuelRules> makeRules() override;
    void getReward() override;
    void onRunContinues() override { jugeMentBuff(); }
    void onRunEnded(Ending ending) override;
    std::string takeReport() override;
    std::string summary() const override { return buffSayText; }

    /// The judgement ("jugeMent", so spelt) of a blessing: opens the offer that the floors won so far have
    /// earned, if any.
    void jugeMentBuff();

    BlessingTally buffLv;            ///< The blessings taken.
    std::string buffSayText;         ///< Their summary.
    MaskedLong xingShiReward;        ///< The star stones of this run.
    MaskedLong lianDanCaiLiaoReward; ///< Its herbs, of each kind.
};

} // namespace morvane
