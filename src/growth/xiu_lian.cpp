#include "growth/xiu_lian.h"

#include "attributes/world_player_init.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "rules/realm_names.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

/// Half of the record feeds the experience rate, so it is totalled twice a second and not watched.
constexpr int stepsBetweenRateChecks = 30;
constexpr Long levelsPerExtraSweep = 20;

Long experiencePerTick() {
    return WorldPlayerInit::single->playerAllAttribute().getExp;
}

void raiseBaseStats(Data::PlayerData& base, Random& random) {
    base.getExp += 5;
    base.Attack += random.range(3, 6);
    base.Def += random.range(1, 4);
    base.maxHP += 100;
    base.shanBiJiShu += random.range(3, 6);
    base.baoJiJiShu += random.range(3, 6);
    base.suDuJiShu += random.range(3, 6);
}

} // namespace

void XiuLian::expose(Exposer& ui) {
    header_.expose(ui);
    ui.widget("yichangGo", yichangGo);
    ui.widget("curLvText", curLvText);
    ui.widget("ExpText", ExpText);
    ui.widget("progress", progress_);
    ui.widget("tupoButton", tupoButton);
    ui.widget("ExpSlider", ExpSlider);
    ui.widget("ExpRangeText", ExpRangeText);
    ui.handler("LvUp", [this] { LvUp(); });
}

void XiuLian::update() {
    UI();
    daZuo();
}

// The tick pays, shows its gain and saves on time. What the panel shows in between is its timer, which a
// still screen brings up to date often enough.
double XiuLian::secondsUntilDue() const {
    const float scale = engine().timeScale;
    if (scale <= 0) return never;
    return f64(endTime - startTime) / f64(scale);
}

void XiuLian::LvUp() {
    Data::PlayerData& base = player().playerData;
    const Long cost = getUpExp(base.jingJie);
    if (base.Exp < cost) return;
    base.Exp -= cost;
    LvUpReward();
}

void XiuLian::UI() {
    enforceBan();
    header_.mainUI(player());
    const Data::PlayerData& base = player().playerData;
    const bool progressed = shownProgress_.changed(base.jingJie, base.Exp);
    if (progressed) showProgress();
    if (progressed || --stepsToRateCheck_ <= 0) showRate();
    ExpSlider.set(startTime / endTime);
}

// The freeze outlasts the flag: whoever clears that also restarts the clock.
void XiuLian::enforceBan() {
    if (!player().ban) return;
    yichangGo.show();
    engine().timeScale = 0;
}

void XiuLian::showProgress() {
    const Data::PlayerData& base = player().playerData;
    const Long cost = getUpExp(base.jingJie);
    curLvText.set(playerRealmName(base.jingJie));
    ExpText.set(formatted("{0}/{1}", base.Exp, cost));
    progress_.set(share(base.Exp, cost, 1));
    tupoButton.setInteractable(base.Exp >= cost);
}

void XiuLian::showRate() {
    stepsToRateCheck_ = stepsBetweenRateChecks;
    ExpRangeText.set(formatted("获得星力{0}(5s)", experiencePerTick()));
}

void XiuLian::daZuo() {
    startTime += deltaTime();
    if (startTime < endTime) return;
    const Long gain = experiencePerTick();
    player().playerData.Exp = heldPlus(player().playerData.Exp, gain);
    floatIncome(gain, "货币/星力");
    startTime = 0; // What the last step ran over is dropped.
    saveGame();
}

void XiuLian::LvUpReward() {
    Data::PlayerData& base = player().playerData;
    Float(formatted("成功突破到{0}", playerRealmName(base.jingJie + 1)));
    // A reborn character earns these sweeps anew.
    if (base.jingJie % levelsPerExtraSweep == 0) ++player().saoDangLimitCnt;
    ++base.jingJie;
    raiseBaseStats(base, random());
    saveGame();
}

} // namespace morvane
