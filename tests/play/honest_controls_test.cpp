// Taps every control of every page and sheet, with a new, a middle and a late save, and judges each by what
// the tap did. A control that looks live must do something more than float a refusal; one that looks off
// (muted or locked) must change nothing but may say why. A switched-off control takes no tap at all.
#include "growth/studies/spells.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/json_writer.h"
#include "support/soak/stages.h"
#include "support/test_service.h"
#include "support/window/play_driver.h"
#include "support/window/scene_items.h"
#include "support/window/stop.h"
#include "worldboss/event_calendar.h"

#include <QQuickItem>
#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace morvane {
namespace {

/// A place of the game, as the stops that lead there from the cultivation page.
using Place = std::vector<Stop>;

std::vector<Place> places() {
    // clang-format off
    return {
        {}, {"签到"}, {"心法"}, {"称号"}, {"天赋"}, {"术法"}, {"术法", {"ShuFa.seeMore", 3000}},
        {"宠物"}, {"宠物", "培养"}, {"宠物", "魔法"}, {"宠物", "能力"}, {"宠物", "宠物蛋"}, {"宠物", "宠物栏"},
        {"宠物", "宠物蛋", {"ChongWu.detailedAttributeForBeiBaoLan", 0}},
        {"合成"}, {"合成", {"HeCheng.choice", 1001}}, {"炼丹"}, {"炼丹", {"LianDan.choice", 1001}},
        {"转生"}, {"转生", "转生", {"ZhuanSheng.refreshZhuanShengPanel", 0}}, {"转生", "冥想"}, {"世界Boss"},
        {"商店"}, {"商店", "兑换商店"}, {"商店", "宠物商店"}, {"商店", "广告卡商店"},
        {"排行榜"}, {"设置"}, {"属性"},
        {"背包"}, {"背包", "材料"}, {"背包", "一键分解"}, {"背包", "物品", {"BeiBao.detailedAttributeForBeiBaoLan", 0}},
        {"背包", "物品", {"BeiBao.detailedAttributeForBeiBaoLan", 2}},
        {"背包", {"BeiBao.detailedAttributeForZhuangBeiLan", 0}}, {"魔塔"}, {"魔塔", "无尽之塔"}, {"世界"},
        {"世界", "副本"}, {"神游"},
    };
    // clang-format on
}

/// Handlers whose tap ends the game, which the audit cannot go on from.
bool endsTheGame(const QStringList& actions) {
    return actions.contains("LogOut.logOut") || actions.contains("CloudSave.StartDownload") ||
           actions.contains("Game.quit");
}

/// A magic's chip, whose tap floats what the magic does.
bool explains(const QStringList& actions) {
    return actions == QStringList{"ChongWu.moFa"} || actions == QStringList{"ChongWu.zhuanShuMoFa"};
}

/// The record without what a save stamps and what renews each day, which a refusal may write too.
std::string bookless(const std::string& record) {
    static const std::regex books(R"-("(\w*RefreshTime|logout\w*|saveCount)":("[^"]*"|-?[0-9]+))-");
    return std::regex_replace(record, books, "");
}

/// What a control is known by while the screen is built anew around it.
struct Control {
    QStringList actions;
    int argument = 0;
    std::string label;

    std::string shown() const {
        return formatted("{0} ({1} {2})", label, actions.join(' ').toStdString(), argument);
    }
    bool is(const QQuickItem& item) const {
        return isTap(item) && actionsOf(item) == actions && item.property("argument").toInt() == argument &&
               readText(item, "label") == label;
    }
};

/// Everything a tap could change: the record, the game's widgets, and what the screen shows.
struct Look {
    std::string record;
    std::map<std::string, std::uint32_t, std::less<>> revisions;
    std::vector<std::string> texts;
    std::size_t messages = 0;
    bool idle = true; ///< Nothing is under way, such as a call to the service.
};

class HonestControls : public testing::Test {
protected:
    HonestControls() {
        game.getStarted();
        game.clock.set(eventStart().date().plusHours(12)); // The world bosses can be fought.
    }

    Look look() {
        game.settle();
        Look seen{bookless(writeJson(player())),
                  {},
                  {},
                  game.engine().messages.list().rows().size(),
                  game.game().gameScene().tasks().idle()};
        for (const auto& [name, widget] : game.engine().ui.widgets())
            if (name != "Game.floatingMessages") seen.revisions.emplace(name, widget->revision());
        seen.texts.push_back(game.front() ? readText(*game.front(), "name") : "");
        for (const QQuickItem* item : visibleItems(game.reachable()))
            if (item->property("text").isValid() && !within(*item, "FloatingMessages"))
                seen.texts.push_back(readText(*item, "text"));
        return seen;
    }

    static std::string differences(const Look& before, const Look& after) {
        std::string names;
        const auto [where, _] = std::ranges::mismatch(before.record, after.record);
        if (where != before.record.end()) {
            const auto from = std::max(before.record.begin(), where - 40);
            names = "the record at \"" + std::string(from, std::min(where + 20, before.record.end())) + "\" ";
        }
        for (const auto& [name, revision] : after.revisions)
            if (before.revisions.at(name) != revision) names += name + " ";
        for (const std::string& text : after.texts)
            if (std::ranges::find(before.texts, text) == before.texts.end()) names += "\"" + text + "\" ";
        return names;
    }

    void goHome() {
        for (int keys = 0; keys < 8 && game.front() && readText(*game.front(), "name") != "Main.xiuLianObj";
             ++keys) {
            game.pressEscape();
            game.play(0.1);
        }
    }

    /// False when the save has no way there, as a new one has to an item that it does not hold.
    bool reach(const Place& place) {
        player() = saved;
        goHome();
        try {
            for (const Stop& stop : place) {
                take(game, stop);
                game.play(0.2);
            }
        } catch (const std::runtime_error&) {
            return false;
        }
        game.awaitAnswers();
        game.play(0.1);
        return true;
    }

    std::vector<Control> controlsOnScreen() {
        std::vector<Control> controls;
        for (QQuickItem* item : visibleItems(game.reachable())) {
            const QStringList actions = actionsOf(*item);
            if (!isLiveTap(*item) || actions.isEmpty() || endsTheGame(actions)) continue;
            Control control{actions, item->property("argument").toInt(), readText(*item, "label")};
            if (std::ranges::none_of(controls,
                                     [&](const Control& other) { return other.shown() == control.shown(); }))
                controls.push_back(std::move(control));
        }
        return controls;
    }

    /// Taps the control, as it stands on the screen that the place shows, and says what is wrong with it.
    std::optional<std::string> judge(const Place& place, const Control& control) {
        if (!reach(place)) return std::nullopt;
        QQuickItem* item = nullptr;
        for (QQuickItem* candidate : visibleItems(game.reachable()))
            if (control.is(*candidate)) item = candidate;
        if (!item)
            return std::nullopt; // The first taps here changed the screen; the control is judged there.
        const bool looksOff = item->property("muted").toBool() || item->property("locked").toBool();
        const bool chosen = item->property("current").toBool(); // The tab in front, tapped again.
        scrollIntoView(*item); // What scrolls into view with it is no doing of the tap.
        const Look before = look();
        if (!game.click(*item)) return std::nullopt;
        const Look after = look();
        bool floated = after.messages > before.messages;
        bool changed = after.record != before.record || after.revisions != before.revisions ||
                       after.texts != before.texts || after.idle != before.idle ||
                       game.engine().quitRequested || (floated && explains(control.actions));
        std::string message = floated ? game.message() : "";
        if (!changed && !floated) { // What comes from the service, as an ad does, comes a moment later.
            game.play(1);
            game.awaitAnswers();
            changed = look().texts.front() != before.texts.front();
        }
        game.play(0.1);
        if (looksOff && changed)
            return "looks off, yet a tap changes something: " + differences(before, after);
        if (!looksOff && !changed && floated) return "looks live, and a tap only refuses: " + message;
        if (!looksOff && !changed && !chosen) return "looks live, and a tap does nothing";
        return std::nullopt;
    }

    void audit(std::string_view save) {
        game.play(0.4);
        saveGame();
        saved = player();
        // The first look at a page renews what renews each day, which no tap does after that.
        for (const Place& place : places())
            if (reach(place)) saved = player();
        std::vector<std::string> faults;
        for (const Place& place : places()) {
            std::string where;
            for (const Stop& stop : place)
                where += formatted("{0}{1} ", stop.name, stop.argument.value_or(0));
            if (!reach(place)) continue;
            for (const Control& control : controlsOnScreen())
                if (const auto fault = judge(place, control))
                    faults.push_back(
                        formatted("{0} save, at {1}: {2} {3}", save, where, control.shown(), *fault));
        }
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    }

    TestService service;
    PlayDriver game{service, Arrival::gameScene, Paint::nothing};
    SeededRandom chance{33};
    Data::PlayerSaveData saved;
};

TEST_F(HonestControls, WithANewSave) {
    player().playerData.jingJie = 81; // Every feature is open.
    player().worldData.maxAreaRecord = 2;
    audit("new");
}

TEST_F(HonestControls, WithAMiddleSave) {
    advanceTo(Stage::middle, chance);
    audit("middle");
}

TEST_F(HonestControls, WithALateSave) {
    advanceTo(Stage::late, chance);
    audit("late");
}

// Where nothing more finds room, and every one of the day's sweeps is left.
TEST_F(HonestControls, WithAFullBackpack) {
    advanceTo(Stage::late, chance);
    while (player().beiBaoLan.size() < backpackCapacity)
        player().beiBaoLan.push_back(player().beiBaoLan.back());
    player().beiBaoLan.at(2) = WuPinKu::single->make(Consumable::sweepPotion, 3);
    player().saoDangCnt = 0;
    findSpell(3000)->level() = Spell::topLevel;
    audit("full");
}

// With today's tower blessing held, which holds off a rebirth. A blessing of an earlier day would not do:
// the first look at the tower clears it.
TEST_F(HonestControls, WithABlessingHeld) {
    advanceTo(Stage::late, chance);
    player().moTa.passRefreshTime = game.engine().steadyTime.localNow();
    player().moTa.ciFuBuff = 12;
    audit("blessed");
}

// While a timed sweep runs, with the pet bar full and not one ad card left.
TEST_F(HonestControls, WithASweepRunningAFullPetBarAndNoAdCards) {
    advanceTo(Stage::late, chance);
    Data::ShenYou& sweep = player().shenYou;
    sweep.shenYouing = true;
    sweep.shenYouArea = 1;
    sweep.shenYouCnt = 10;
    sweep.endTime = game.engine().steadyTime.localNow().plusHours(1);
    player().chongWuLan.resize(petBarCapacity, player().chongWuLan.back());
    player().money.guangGaoKa = player().money.guangGaoKaGouMai = 0;
    audit("busy");
}

// In the world boss's evening, when its boards and rewards are up, and on a day after its event.
TEST_F(HonestControls, WithTheWorldBossAtItsOtherHours) {
    advanceTo(Stage::middle, chance);
    game.clock.set(eventStart().date().plusHours(21));
    audit("evening");
    game.clock.set(eventEnd().date().plusDays(2).plusHours(12));
    audit("after the event");
}

} // namespace
} // namespace morvane
