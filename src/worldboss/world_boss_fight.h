// The day's one try at each world boss. A try is counted and uploaded when it ends; leaving one is free.
#pragma once

#include "combat/fight_controller.h"
#include "platform/task.h"

namespace morvane {

class BossRules;

class WorldBossFight final : public FightController, public Single<WorldBossFight> {
public:
    explicit WorldBossFight(Scene& scene);

    void expose(Exposer& ui) override;
    void start() override { showSharedHealth(); }

    /// `area` is the number of a boss.
    void fight(int area);
    void stopForce() { leave(); }
    /// Gives back the tries on a new day.
    void refreshWorldBossCnt();

    /// Asks the backend for the shared boss's health. The player's own tries do not change what it has read.
    void findBoss();
    /// Takes a health that someone else has read.
    void setBossHp(Long health);

    FightView view() const override;
    std::vector<FightExit> exits() override;

private:
    Data::MonsterData makeOpponent() override;
    std::unique_ptr<DuelRules> makeRules() override;
    int rollArea() const override;
    std::string victoryText() const override;
    AfterKill onKill() override { return AfterKill::runComplete; }
    void onRunEnded(Ending ending) override;

    /// Empty when nothing speaks against the try.
    std::string_view refusal(int area) const;
    void fightSharedBoss();
    void upData();
    Task<> readSharedHealth();
    void showSharedHealth();

    MaskedLong bossHp, bossMaxHp;      ///< The shared boss's, as last read; 0 until then.
    const BossRules* rules_ = nullptr; ///< The duel's own, from the first try on.

    Label sharedHealthText_;
    Bar sharedHealthBar_;
};

} // namespace morvane
