/*
 * Binds the widgets of the shared fight screen and fills them from the mode that last opened it.
 * open() keeps that mode in mode_, which is null until then; the run test, closing and the
 * comparison read it from there. draw() copies a duel and its view onto the widgets but touches
 * neither the log nor the leave buttons. Those follow exits_: offerExits() stores the list and
 * builds its rows, and takeExit() turns an index back into an entry.
 */
#include "combat/fight_screen.h"

#include "combat/fight_controller.h"
#include "combat/sprites.h"
#include "state/player_manager.h"

#include <utility>

namespace morvane {

// The side is a prefix of the widget names: "player" binds "playerNameText", "playerHPText" and so
// on.
void FightScreen::Side::expose(Exposer& ui, const std::string& side) {
    ui.widget(side + "NameText", nameText);
    ui.widget(side + "JingJieText", jingJieText);
    ui.widget(side + "HPText", healthText);
    ui.widget(side + "HPSlider", healthSlider);
    ui.widget(side + "BeiYaZhiGo", beiYaZhiGo);
}

void FightScreen::Side::showHealth(Long health, Long maximum) {
    healthText.set(formatted("{0}/{1}", health, maximum));
    healthSlider.set(share(health, maximum, 0));
}

void FightScreen::expose(Exposer& ui) {
    ui.widget("zhanDouGo", zhanDouGo);
    ui.widget("xingHongGo", xingHongGo);
    ui.widget("areaText", areaText);
    ui.widget("gongLueText", gongLueText);
    ui.widget("buffSayText", buffSayText);
    ui.widget("areaImage", areaImage);
    ui.widget("monsterImage", monsterImage);
    ui.widget("fightText", fightText);
    ui.widget("markers", markers_);
    ui.widget("exits", exitButtons_);
    player_.expose(ui, "player");
    monster_.expose(ui, "monster");
    comparison_.expose(ui);
    ui.handler("takeExit", [this](int index) { takeExit(index); });
    ui.handler("close", [this] { close(); });
    ui.handler("seeAtt", [this] { seeAtt(); });
    ui.handler("closeSeeAtt", [this] { closeSeeAtt(); });
}

bool FightScreen::runIsOn() const {
    return mode_ != nullptr && mode_->running();
}

// Until its first rest is over a mode shows its own last fight, but never that of another mode.
void FightScreen::open(FightController& mode) {
    // The exchange stores the new mode and yields the previous one. The first opening finds null
    // there, so it clears and draws too.
    if (std::exchange(mode_, &mode) != &mode) {
        fightText.clear();
        draw(mode.duel(), mode.view());
    }
    offerExits(mode.exits());
    zhanDouGo.show();
}

// mode_ stays set, so the comparison can still be opened on the finished duel.
void FightScreen::showRunEnded() {
    offerExits({});
}

void FightScreen::close() {
    if (mode_ != nullptr) mode_->leave();
    closeSeeAtt();
    zhanDouGo.hide();
}

void FightScreen::seeAtt() {
    if (mode_ != nullptr) comparison_.open(mode_->duel());
}

void FightScreen::draw(const Duel& duel, const FightView& view) {
    areaText.set(view.title);
    areaImage.set(view.backdrop);
    xingHongGo.setVisible(view.crimson);
    gongLueText.set(view.progress);
    buffSayText.set(view.summary);
    markers_.set(view.markers);
    drawSides(duel);
    drawSuppression(duel);
}

void FightScreen::drawSides(const Duel& duel) {
    player_.nameText.set(duel.playerName());
    player_.jingJieText.set(playerRealmName(player().playerData.jingJie));
    player_.showHealth(duel.playerData.HP, duel.playerData.maxHP);
    monster_.nameText.set(duel.opponentName());
    monster_.jingJieText.set(monsterRealmName(duel.monsterData.jingJie));
    monster_.showHealth(duel.monsterData.HP, duel.monsterData.maxHP);
    monsterImage.set(spriteOf(duel.monsterData));
}

void FightScreen::drawSuppression(const Duel& duel) {
    // With a lead of -15 and a tolerance of 10, the player's side is marked; a lead of exactly 10
    // either way marks neither. Past the last suppressed area both marks are hidden, whatever the
    // lead.
    const Long lead = duel.playerData.jingJie - duel.monsterData.jingJie;
    const Long tolerated = Const::toleratedLead();
    const bool suppressing = duel.area <= Const::lastSuppressedArea;
    player_.beiYaZhiGo.setVisible(suppressing && -lead > tolerated);
    monster_.beiYaZhiGo.setVisible(suppressing && lead > tolerated);
}

void FightScreen::offerExits(std::vector<FightExit> exits) {
    exits_ = std::move(exits);
    std::vector<Row> rows;
    // The argument is the row count before the push, which equals the exit's index in exits_. Rows
    // and exits must therefore keep the same order.
    for (const FightExit& exit : exits_)
        rows.push_back({.title = exit.caption,
                        .detail = exit.consequence,
                        .argument = static_cast<int>(rows.size()),
                        .marked = exit.givesUpProgress});
    exitButtons_.set(std::move(rows));
}

void FightScreen::takeExit(int index) {
    // An index may come from a button whose exits have been withdrawn meanwhile.
    if (index < 0 || index >= std::ssize(exits_)) return;
    const FightExit exit = exits_[static_cast<std::size_t>(index)]; // A copy: leaving withdraws the exits.
    exit.leave();
    // close() calls leave() on the mode once more, which does nothing when the run is already
    // over.
    if (exit.closesScreen) close();
}

} // namespace morvane
