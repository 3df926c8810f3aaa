// The two computations that fights repeat most.
#include "attributes/world_player_init.h"
#include "rules/const.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <benchmark/benchmark.h>

namespace morvane {
namespace {

/// Budget: 100 ns. The hit beats the defence, so the draw and the ladder are part of it.
void damageRoll(benchmark::State& state) {
    const TestGame game;
    becomeVeteran();
    Data::PlayerData hero = WorldPlayerInit::single->playerAllAttribute();
    Data::MonsterData monster;
    monster.jingJie = hero.jingJie;
    monster.Def = hero.Attack / 2;
    monster.baoJiJiShu = hero.baoJiJiShu;
    SeededRandom random(1);
    Const rules(random);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(rules.attackDmgPlayer(hero, monster));
}
BENCHMARK(damageRoll);

/// Budget: 5 µs.
void totalsOfAFullyEquippedCharacter(benchmark::State& state) {
    const TestGame game;
    becomeVeteran();
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(WorldPlayerInit::single->playerAllAttribute());
}
BENCHMARK(totalsOfAFullyEquippedCharacter);

} // namespace
} // namespace morvane
