/*
 * Plays world-boss tries against a service of the test's own and checks when one may begin, what
 * it costs and what reaches the database. A test moves the clock or rewrites rows by SQL, then
 * either probes a start with tryAt or plays a whole fight through begin and end. Results show in
 * the save's counters, the UPData row and the health in WorldBoss. Shared health changed by SQL
 * needs openPanel before the next fight is to show it.
 */
#include "siege.h"
#include "worldboss/results.h"

#include <thread>

namespace morvane {
namespace {

using testing::HasSubstr;

class Tries : public Siege {
protected:
    // Stopping by force leaves the day's try unspent, so one test can probe the same day
    // repeatedly.
    std::string tryAt(int boss) {
        mode.fight(boss);
        const bool began = mode.running();
        mode.stopForce();
        return began ? "began" : game.message();
    }
    Long sharedHealth() { return number("SELECT HP FROM WorldBoss"); }
};

TEST_F(Tries, KeepToTheEventsDatesAndHours) {
    const std::string hours = "当前不在00:00:00-20:00:00时间段内无法进行挑战";
    // The hours exclude both ends: midnight and 20:00:00 are refused, one second inside is
    // accepted. The end of the event still gets the hours message, as its dates include that
    // second.
    const DateTime midnight = eventStart().date().plusDays(1);
    const std::pair<DateTime, std::string> cases[] = {
        {eventStart().plusSeconds(-1), "暂未开放"},
        {eventStart(), "began"},
        {midnight, hours},
        {midnight.plusSeconds(1), "began"},
        {midnight.plusHours(20).plusSeconds(-1), "began"},
        {midnight.plusHours(20), hours},
        {eventEnd(), hours},
        {eventEnd().plusSeconds(1), "暂未开放"},
    };
    for (const auto& [time, expected] : cases) {
        game.clock.set(time);
        EXPECT_EQ(tryAt(cloneBoss), expected) << time.text();
    }
}

TEST_F(Tries, AreOneADayByTheSaveAndByTheDevice) {
    begin(cloneBoss);
    end();
    EXPECT_EQ(tryAt(cloneBoss), "挑战次数已达上限");
    EXPECT_EQ(tryAt(sharedBoss), "began");
    // Clearing the save's refresh time alone doesn't give the try back; the next day, at hour 36,
    // does.
    world.worldBossRefreshTime = {};
    EXPECT_EQ(tryAt(cloneBoss), "挑战次数已达上限");
    setTime(36);
    EXPECT_EQ(tryAt(cloneBoss), "began");
}

TEST_F(Tries, TheBossesFollowTheCharactersBasesAndSuppressNothing) {
    player().zhuangBeiLan.clear();
    player().playerData.suDuJiShu = 7;
    begin(cloneBoss);
    EXPECT_EQ(log(), "0s 前往下一区域···\n");
    EXPECT_EQ(duel.monsterData.suDuJiShu, 5);
    EXPECT_EQ(duel.playerData.HP, duel.playerData.maxHP);
    mode.stopForce();

    setSharedHealth(fullHealth * 6 / 10);
    openPanel();
    begin(sharedBoss);
    EXPECT_EQ(duel.monsterData.suDuJiShu, 10);
    EXPECT_EQ(game.text("FightScreen.monsterHPText"), "600000000000/1000000000000");
    EXPECT_EQ(game.rows("FightScreen.markers").at(0).title, "三阶段");
}

TEST_F(Tries, ADeadSharedBossCountsAsFoughtButAnUnreadOneDoesNot) {
    // Both healths give the same message, but only 0 spends a try; -1 stands for health not read.
    for (const auto& [health, tries] : {std::pair<Long, int>{-1, 0}, {0, 1}}) {
        setSharedHealth(health);
        openPanel();
        EXPECT_EQ(tryAt(sharedBoss), "深渊伯爵已死亡");
        EXPECT_EQ(world.worldBoss2Cnt, tries);
    }
    game.restart(24 * 3600);
    service.condition = TestService::Condition::stopped;
    openPanel();
    EXPECT_EQ(ask("WorldBossFight.fight", sharedBoss), "暂未开放");
    // Goes through player() again, because world was bound before the restart.
    EXPECT_EQ(player().worldData.worldBoss2Cnt, 0);
}

TEST_F(Tries, TheCloneResultIsTheShareOfItsHealthTaken) {
    const std::pair<Long, Long> cases[] = {
        {cloneHealth, 0}, {10'000'001, 99}, {5'000'000, 100}, {-50'000'000, 100}};
    for (const auto& [health, percent] : cases) {
        world.worldBoss1Cnt = 0;
        begin(cloneBoss);
        // Sets the health directly, so the percentage comes from what is left: 5'000'000 already
        // counts as a kill, and overkill stays at 100.
        duel.monsterData.HP = health;
        end();
        EXPECT_EQ(world.worldBoss1Cnt, 1);
        EXPECT_EQ(number("SELECT worldBossPersent FROM UPData"), percent);
        EXPECT_EQ(number("SELECT worldBossKill = 'true' FROM UPData"), percent == 100);
    }
    EXPECT_THAT(log(), testing::EndsWith("80s 战斗超过80s讨伐失败\n80s 已成功讨伐深渊伯爵(分身)\n"));
}

TEST_F(Tries, SharedDamageAddsUpWithoutTheHealingAndStopsAtTheFloor) {
    begin(sharedBoss);
    for (int source = 0; source < static_cast<int>(Statistic::count); ++source)
        duel.statistics.add(static_cast<Statistic>(source), 100);
    end();
    // With 100 from each source, 1300 means thirteen of them count.
    EXPECT_EQ(sharedHealth(), fullHealth - 1300);
    setTime(36);
    dealToSharedBoss(2 * fullHealth);
    // The player's total keeps the whole overkill, while the boss's health stops at -1000.
    EXPECT_EQ(number("SELECT worldBoss2Dmg FROM UPData"), 2 * fullHealth + 1300);
    EXPECT_EQ(sharedHealth(), -1000);
}

TEST_F(Tries, AnUploadThatCannotBeMadeSpendsTheTryAndSparesTheBoss) {
    // Leaves a row in UPData for the updates below to change. The first puts the total at the
    // largest Long, so adding 5 would overflow.
    dealToSharedBoss(0);
    for (const char* forgery : {"worldBoss2Dmg = 9223372036854775807", "worldBoss2Dmg = 0, Lv = -1"}) {
        service.sql(std::string("UPDATE UPData SET ") + forgery);
        world.worldBoss2Cnt = 0;
        dealToSharedBoss(5);
        EXPECT_EQ(world.worldBoss2Cnt, 1);
        EXPECT_EQ(sharedHealth(), fullHealth);
    }
    EXPECT_THAT(game.log.text, HasSubstr("too large"));
    EXPECT_EQ(number("SELECT count(*) FROM Ban"), 1);
}

TEST_F(Tries, WithoutABossRowOnlyTheResultIsKept) {
    service.sql("DELETE FROM WorldBoss");
    dealToSharedBoss(5);
    EXPECT_EQ(number("SELECT worldBoss2Dmg FROM UPData"), 5);
    EXPECT_THAT(game.log.text, HasSubstr("no shared boss"));
}

TEST_F(Tries, ThirtyTwoPlayersFinishingTogetherTakeTheSumOfTheirDamage) {
    std::deque<TestClient> clients;
    for (int i = 0; i < 32; ++i) clients.emplace_back(service);
    std::vector<std::jthread> players;
    for (TestClient& client : clients) {
        // Distinct powers of two, 1 up to 2^31, sum to 2^32 - 1, so a lost update would show as
        // its own missing bit.
        const Long damage = Long{1} << players.size();
        players.emplace_back([&client, damage] {
            client.run(woundSharedBoss(client.services().backend, client.log, damage));
        });
    }
    // Destroying the jthreads joins them, so every upload has finished before the health is read.
    players.clear();
    EXPECT_EQ(sharedHealth(), fullHealth - ((Long{1} << 32) - 1));
}

} // namespace
} // namespace morvane
