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
    /// Whether a tap on the try of boss `area` could only be refused now. It allows for a new day whose reset
    /// has not run yet, and runs none.
    bool refuses(int area) const;

    /// Asks the backend for the shared boss's health. The player's own tries do not change what it has read,
    /// which the next try starts from; the panel shows what they have left of it.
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

    /// Empty when nothing speaks against the try. On a `newDay` the tries of the day before do not count.
    std::string_view refusal(int area, bool newDay) const;
    void fightSharedBoss();
    void upData();
    Task<> readSharedHealth();
    /// Shows the health that the upload of a try at the shared boss has left it.
    Task<> showWound(Task<std::optional<Long>> upload);
    void showSharedHealth() { showSharedHealth(bossHp); }
    void showSharedHealth(Long health);

    MaskedLong bossHp, bossMaxHp;      ///< The shared boss's, as last read; 0 until then.
    const BossRules* rules_ = nullptr; ///< The duel's own, from the first try on.

    Label sharedHealthText_;
    Bar sharedHealthBar_;
};

} // namespace morvane
