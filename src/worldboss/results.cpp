/*
 * Turns a finished duel into the player's public record and, for the shared boss, into a loss of
 * health on the backend. A clone try uploads time, percentage and kill flag. A shared try adds its
 * damage to the stored total, and only an accepted upload goes on to wound the boss.
 */
#include "worldboss/results.h"

#include "combat/duel/duel.h"
#include "online/public_record.h"
#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>

namespace morvane {
namespace {

constexpr int rankedPlayers = 1000;
constexpr Long lowestSharedHealth = -1000;

Long checkedSum(Long a, Long b) {
    Long sum = 0;
    // The builtin returns true on overflow, so a total that does not fit throws instead of
    // wrapping round.
    if (__builtin_add_overflow(a, b, &sum))
        throw std::overflow_error("The damage is too large to be added up");
    return sum;
}

/// Everything but the healing: overkill counts, and so does what the barrier has absorbed.
Long totalDamage(const Statistics& statistics) {
    Long sum = 0;
    for (int i = 0; i < static_cast<int>(Statistic::count); ++i)
        if (const auto source = static_cast<Statistic>(i); source != Statistic::shiJianXiLv2)
            sum = checkedSum(sum, statistics[source]);
    return sum;
}

/// A clone with less than 1 % left counts as killed.
PublicRecord::Fields cloneResult(const Duel& duel) {
    const Long health = std::max<Long>(duel.monsterData.HP, 0);
    // Truncating the share that is left rounds the result up: 1.5 % left gives 99, and 0.9 % left
    // gives 100, a kill. Health below zero was raised to 0 above, so 100 is never exceeded.
    const Long percent = 100 - truncated(f32(health) / f32(duel.monsterData.maxHP) * 100);
    return {{result_key::killTime, duel.fightTime.get()},
            {result_key::percent, percent},
            {result_key::killed, percent >= 100 ? "true" : "false"}};
}

} // namespace

Task<std::optional<BackendRow>> fetchSharedBoss(Backend& backend) {
    const Query query = Query("WorldBoss").whereEqual("bossId", Long{0});
    const BackendRows rows = co_await backend.find(query);
    if (rows.empty()) co_return std::nullopt;
    co_return rows.back();
}

Task<std::optional<Long>> woundSharedBoss(Backend& backend, Log& log, Long damage) {
    const std::optional<BackendRow> boss = co_await fetchSharedBoss(backend);
    if (!boss) {
        log.write("The backend has no shared boss to take the damage");
        co_return std::nullopt;
    }
    const std::string health = "HP";
    co_return co_await backend.decrement(*boss, health, damage, lowestSharedHealth);
}

Query siegeRanking(const char* key) {
    return boardPlayers().descending(key).limit(rankedPlayers);
}

Task<> uploadCloneTry(Engine& engine, const Duel& duel) {
    // Worked out before the first `co_await`, because `duel` is a reference and may be gone when
    // the coroutine resumes.
    const PublicRecord::Fields result = cloneResult(duel);
    const PublicRecord record = co_await PublicRecord::fetch(*engine.services);
    co_await record.upload(engine.clock.now(), result);
}

Task<std::optional<Long>> uploadSharedTry(Engine& engine, const Duel& duel) {
    const Long finalDmg = totalDamage(duel.statistics);
    const PublicRecord record = co_await PublicRecord::fetch(*engine.services);
    const BackendRow& stored = record.stored();
    const Long before = stored.has(result_key::damage) ? stored.integer(result_key::damage) : 0;
    // The record takes the running total, while the boss loses only this try's part: 700 stored
    // and 300 dealt uploads 1000 and wounds by 300.
    const PublicRecord::Fields result{{result_key::damage, checkedSum(before, finalDmg)}};
    const bool accepted = co_await record.upload(engine.clock.now(), result);
    // Stopping here keeps damage that is not on the record from being taken off the boss.
    if (!accepted) co_return std::nullopt;
    co_return co_await woundSharedBoss(engine.services->backend, engine.log, finalDmg);
}

} // namespace morvane
