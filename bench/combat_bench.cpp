// Fights without a window, and the largest payouts.
#include "combat/field/world.h"
#include "combat/field/world_fight.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <benchmark/benchmark.h>

namespace morvane {
namespace {

void useEverySpellTraitAndPetSkill() {
    Data::PlayerSaveData& save = player();
    save.beiDongShuFaLv[0] = save.beiDongShuFaLv[1] = {5, 5, 5, 5, 5};
    save.zhuangBeiLan.clear();
    for (const char* name :
         {"天锁流川杖", "月影流觞之匕", "幻影战袍", "暗剑-雷影", "碧水澜潮-海神", "辉映流光-黎明",
          "天霜月寒-孤影", "深渊之鳞-逆羽", "怜悯之舞-神悦", "苍穹碧落-蝉鸣"})
        save.zhuangBeiLan.push_back(bestPiece(name, 20));
    save.chongWu.yongYouBB = true;
    save.chongWuData = {
        .name = "刺客兔", .Lv = 50, .chengZhang = 0.01f, .moFa = {1, 3, 5}, .zhuanShuMoFa = 1};
    save.chongWuLan = {{.name = "虚空海星", .pinZhi = 11, .zhuanShuMoFa = 2}};
}

/// Budget: 1,000 times real time, for the whole game with its saves. Both sides last the 80 seconds.
void fightWithEverything(benchmark::State& state) {
    TestGame game;
    becomeVeteran();
    useEverySpellTraitAndPetSkill();
    player().playerData.maxHP = 1'000'000'000'000'000;
    player().playerData.suDuJiShu = 1'000'000'000'000;
    constexpr double seconds = 80;
    for ([[maybe_unused]] auto iteration : state) {
        WorldFight::single->fight(150);
        game.play(seconds);
        if (!WorldFight::single->running()) state.SkipWithError("The fight ended early");
        WorldFight::single->stopForce();
    }
    state.counters["gameSeconds"] = {seconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(fightWithEverything)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Budget: 20 ms for these 86,400 kills.
void largestOfflinePayout(benchmark::State& state) {
    const TestGame game;
    becomeVeteran();
    player().worldData.maxAreaRecord = 151;
    for ([[maybe_unused]] auto iteration : state) {
        player().liXianFightCnt = 864;
        World::single->liXianZhanDou();
    }
}
BENCHMARK(largestOfflinePayout)->Unit(benchmark::kMillisecond);

/// Budget: 250 ms.
void aMillionSweptKills(benchmark::State& state) {
    const TestGame game;
    becomeVeteran();
    for ([[maybe_unused]] auto iteration : state)
        for (int batch = 0; batch < 10'000; ++batch) WorldFight::single->worldFightReward(150, 100);
}
BENCHMARK(aMillionSweptKills)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morvane
