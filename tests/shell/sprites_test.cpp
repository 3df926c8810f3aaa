// Walks the game's tables for every picture that they can ask for. What only a screen asks for is caught by
// the play tests, where a missing sprite is a warning.
#include "combat/field/areas.h"
#include "combat/field/field_monsters.h"
#include "expedition/bosses.h"
#include "platform/text.h"
#include "rules/elements.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/pet_stats.h"
#include "rules/stocks.h"
#include "shell/sprites.h"
#include "support/test_game.h"
#include "towers/dungeons/stage_monsters.h"
#include "towers/floor_monsters.h"
#include "towers/towers.h"
#include "worldboss/bosses.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace morvane {
namespace {

using Paths = std::set<std::string>;

// Paths from spriteOf follow any change in how it names pictures; those spelled out with formatted
// must be kept in step by hand. Things that share a path count once, as paths is a set.
void addThings(Paths& paths) {
    const WuPinKu& factory = *WuPinKu::single;
    for (const Equipment& piece : equipmentCatalogue()) {
        paths.insert(spriteOf(factory.make(piece.kind, piece.quality)));
        paths.insert(formatted("材料/紫{0}+10", nameOf(piece.kind)));
    }
    // Tiers run from the pill's own lowest one up to and including pillTierCount.
    for (const Pill& pill : pillCatalogue)
        for (int tier = pill.lowestTier(); tier <= pillTierCount; ++tier)
            paths.insert(spriteOf(factory.make(pill.kind, tier, 1)));
    for (const ConsumableInfo& item : consumableTable) paths.insert(spriteOf(factory.make(item.consumable)));
    for (const PetSpeciesInfo& pet : petSpeciesTable) paths.insert(spriteOf(factory.make(pet.species)));
    for (const ElementInfo& element : elementTable) paths.insert(spriteOf(element.element));
    // Takes the values of Stock to run without gaps from 0 to growthBooks, so a stock has to be
    // declared before growthBooks to be walked.
    for (int stock = 0; stock <= static_cast<int>(Stock::growthBooks); ++stock)
        paths.insert(spriteOf(static_cast<Stock>(stock)));
    for (int rebirths = 0; rebirths <= 4; ++rebirths) paths.insert(formatted("玩家/{0}转头像框", rebirths));
}

// The makers draw from random, so the sweep asks for many monsters: 101 for each area, as progress
// runs from 0 to 100 inclusive, and one for each of 3000 floors in either tower.
void addOpponents(Paths& paths, Random& random) {
    const auto add = [&](const Data::MonsterData& monster) { paths.insert("怪物/" + monster.name.get()); };
    for (int area = 1; area <= areaCount; ++area) {
        add(makeExpeditionBoss(area));
        for (int progress = 0; progress <= 100; ++progress) add(makeFieldMonster(random, area, progress));
    }
    for (Long floor = 0; floor < 3000; ++floor) {
        add(makeDesireMonster(random, floor));
        add(makeEndlessMonster(random, floor));
    }
    for (const Dungeon& dungeon : dungeons)
        for (int stage = 1; stage <= dungeonStageCount; ++stage)
            add(makeStageMonster(random, dungeon, stage));
    for (const WorldBossInfo& boss : worldBosses) paths.insert(formatted("怪物/{0}", boss.name));
}

void addBackdrops(Paths& paths) {
    for (int area = 1; area <= areaCount; ++area) paths.insert(backdropOf(area));
    for (const Dungeon& dungeon : dungeons) paths.insert(formatted("背景/区域/{0}", dungeon.name()));
    for (const Tower& tower : {desireTower, endlessTower})
        paths.insert(formatted("背景/区域/{0}", tower.name));
    paths.insert("背景/区域/深渊伯爵领地");
}

TEST(Sprites, EverythingInTheGamesTablesHasAPictureOfItsOwn) {
    TestGame game;
    Paths paths;
    addThings(paths);
    addOpponents(paths, game.random);
    addBackdrops(paths);

    std::map<QByteArray, std::string> pathsByPicture;
    for (const std::string& path : paths) {
        const QImage picture = spriteImage(QString::fromStdString(path), {48, 48}).get();
        const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        // At four bytes a pixel, 48 by 48 gives 9216 bytes and a bound of 8755, so 8754 zeros
        // still pass. An empty picture fails too, since 0 is not less than 0.
        EXPECT_LT(pixels.count('\0'), pixels.size() * 95 / 100) << path << " is blank";
        // The pixels are the key. When they are already there, emplace keeps the old entry, and
        // first names the path that came earlier in the set's order.
        const auto [first, fresh] = pathsByPicture.emplace(pixels, path);
        EXPECT_TRUE(fresh) << path << " looks like " << first->second;
    }
}

} // namespace
} // namespace morvane
