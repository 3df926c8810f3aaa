/*
 * Fills the game scene group by group and ties the groups together. A group adds its components
 * and, where needed, hands their page nodes to the list in Main and sets callbacks on components
 * that it looks up in the scene. It can therefore use only what it or an earlier group has added.
 * The callbacks let a component that starts early set off work in one that is added after it.
 */
#include "scene/game_scene.h"

#include "alchemy/lian_dan.h"
#include "attributes/shu_xing.h"
#include "attributes/world_player_init.h"
#include "combat/field/world.h"
#include "combat/field/world_fight.h"
#include "combat/fight_screen.h"
#include "combat/result_panel.h"
#include "expedition/shen_you.h"
#include "expedition/shen_you_fight.h"
#include "growth/cheng_hao.h"
#include "growth/li_xian.h"
#include "growth/sign.h"
#include "growth/studies/shu_fa.h"
#include "growth/studies/wen_dao.h"
#include "growth/xin_fa.h"
#include "growth/xiu_lian.h"
#include "growth/zhuan_sheng.h"
#include "inventory/bei_bao.h"
#include "inventory/smithing/he_cheng.h"
#include "inventory/smithing/qiang_hua.h"
#include "online/boards/pai_hang_bang.h"
#include "online/cloud_save.h"
#include "online/gifts/my_http_request.h"
#include "online/shop/ads_initializer.h"
#include "online/shop/rewarded_ads_button.h"
#include "online/shop/shop.h"
#include "online/up_data.h"
#include "pets/chong_wu.h"
#include "pets/chong_wu_lan.h"
#include "platform/scene.h"
#include "rules/items/starter_items.h"
#include "rules/items/wu_pin_ku.h"
#include "state/exit_game.h"
#include "state/log_out.h"
#include "state/lv_limit_controller.h"
#include "state/main_panel.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/xiu_gai_name.h"
#include "towers/buff_choice.h"
#include "towers/dungeons/te_shu_fight.h"
#include "towers/mo_ta.h"
#include "towers/mo_ta_fight.h"
#include "towers/mo_ta_fight1.h"
#include "worldboss/world_boss.h"
#include "worldboss/world_boss_fight.h"

namespace morvane {
namespace {

/// Sub-pages and detail views, which are hidden whenever another panel opens.
void closeWithPanels(std::initializer_list<Node*> views) {
    // Main has to be in the scene by now, since its instance is used without a check. The list
    // takes bare pointers and is only appended to here, so the nodes must stay at their addresses
    // for as long as it is in use.
    std::vector<Node*>& closing = Main::single->closeAllObj;
    closing.insert(closing.end(), views);
}

// Later groups look up PlayerSaveProgress, PlayerManager, ExitGame, LvLimitController and Main
// from this group.
void addState(Scene& scene) {
    scene.add<PlayerSaveProgress>();
    scene.add<PlayerManager>();
    scene.add<ExitGame>();
    scene.add<XiuGaiName>();
    scene.add<Main>();
    scene.add<LvLimitController>();
    scene.add<LogOut>();
}

void addRules(Scene& scene) {
    scene.add<WuPinKu>();

    // The hooks are filled while the scene is still being put together, because PlayerSaveProgress
    // is the first component to start and has to find them set.
    auto& saving = scene.get<PlayerSaveProgress>();
    saving.giveStarterItems = giveStarterItems;
    saving.slotsNeeded = slotsNeeded;
}

void addAttributes(Scene& scene) {
    scene.add<WorldPlayerInit>();
    auto& panel = scene.add<ShuXing>();

    closeWithPanels({&panel.seeDetai2Go});
}

// World is added after WorldFight because its start counts on the field fight being set up.
void addCombat(Scene& scene) {
    scene.add<FightScreen>();
    scene.add<ResultPanel>();
    scene.add<WorldFight>();
    auto& world = scene.add<World>();

    closeWithPanels({&world.areaListGo, &world.shenYouGo});
}

void addGrowth(Scene& scene) {
    scene.add<XiuLian>();
    scene.add<WenDao>();
    scene.add<ChengHao>();
    auto& offline = scene.add<LiXian>();
    auto& signIn = scene.add<Sign>();
    auto& mindMethods = scene.add<XinFa>();
    auto& spells = scene.add<ShuFa>();
    auto& rebirth = scene.add<ZhuanSheng>();

    closeWithPanels({&signIn.page, &mindMethods.page, &spells.xiangXiGo, &rebirth.zhuanShengGo,
                     &rebirth.jiaChengChoiceGo});
    // PlayerManager starts before LiXian, so it gets the payment as a callback. The capture refers
    // to the component itself and not to the local name, so it stays valid after this function
    // returns, for as long as the scene keeps LiXian.
    scene.get<PlayerManager>().payOfflineEarnings = [&offline] { offline.liXianShouYi(); };
    // This is another LiXian method than the one PlayerManager gets, so the two callbacks cannot
    // be swapped.
    scene.get<ExitGame>().payAbsence = [&offline] { offline.liXianShouYiQiePing(); };
}

void addInventory(Scene& scene) {
    auto& backpack = scene.add<BeiBao>();
    auto& enhancement = scene.add<QiangHua>();
    auto& synthesis = scene.add<HeCheng>();

    closeWithPanels({&backpack.detail.basics.detailedeDisplayGO, &enhancement.qiangHuaJieMianGo,
                     &synthesis.heChengGo, &synthesis.xiangXiGo});
}

void addPets(Scene& scene) {
    auto& panel = scene.add<ChongWu>();
    auto& bar = scene.add<ChongWuLan>();

    closeWithPanels({&panel.bag.detail.detailedeDisplayGO, &panel.tipsGo, &bar.page, &bar.gongNengXuanZeGo});
}

void addExpedition(Scene& scene) {
    auto& panel = scene.add<ShenYou>();
    scene.add<ShenYouFight>();

    // World was added by addCombat(), long before ShenYou existed, so the way to open that panel
    // is supplied here.
    scene.get<World>().openShenYou = [&panel] { panel.openShenYou(); };
}

void addTowers(Scene& scene) {
    auto& panel = scene.add<MoTa>();
    scene.add<MoTaFight>();
    scene.add<BuffChoice>();
    scene.add<MoTaFight1>();
    auto& dungeonRuns = scene.add<TeShuFight>();

    closeWithPanels({&panel.blessing.ciFuGo, &dungeonRuns.page.fuBenGo});
    // The panel comes back on the tower that the player last looked at.
    scene.get<LvLimitController>().openMoTa = [&panel] { panel.reopen(); };
    // BeiBao comes from addInventory(), so this line fails to find it if the towers are added
    // before the inventory.
    scene.get<BeiBao>().refreshTeShuFuBenCnt = [&dungeonRuns] { dungeonRuns.refreshTeShuFuBenCnt(); };
}

void addAlchemy(Scene& scene) {
    auto& furnace = scene.add<LianDan>();

    closeWithPanels({&furnace.lianDanGo, &furnace.xiangXiGo});
}

void addOnline(Scene& scene) {
    scene.add<CloudSave>(); // It configures the backend, so it starts first.
    scene.add<UpData>();
    scene.add<MyHttpRequest>();
    scene.add<AdsInitializer>();
    scene.add<RewardedAdsButton>(settings::adSpaceId);
    auto& shop = scene.add<Shop>();
    auto& boards = scene.add<PaiHangBang>();

    closeWithPanels({&shop.shopGo, &boards.paiHangBangGo});
}

void addWorldBoss(Scene& scene) {
    // The fight component is added, and so starts, before its panel; for ShenYou and MoTa it is
    // the other way round.
    auto& tries = scene.add<WorldBossFight>();
    auto& panel = scene.add<WorldBoss>();

    closeWithPanels({&panel.cloneBoard.gongJianBangGo, &panel.sharedBoard.gongJianBangGo});
    scene.get<Main>().findBoss = [&tries] { tries.findBoss(); };
}

} // namespace

// The order is the start order. The save is read first; the record holder then pays the offline earnings,
// and the world map, once the field fight is set up, pays the offline fights that those brought.
void populateGameScene(Scene& scene) {
    // Groups can only be moved within limits: addState() has to come before the others,
    // addCombat() before addExpedition(), and addInventory() before addTowers(), because the later
    // one looks up a component of the earlier.
    addState(scene);
    addRules(scene);
    addAttributes(scene);
    addCombat(scene);
    addGrowth(scene);
    addInventory(scene);
    addPets(scene);
    addExpedition(scene);
    addTowers(scene);
    addAlchemy(scene);
    addOnline(scene);
    addWorldBoss(scene);
}

} // namespace morvane
