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
#include "growth/shu_fa.h"
#include "growth/sign.h"
#include "growth/wen_dao.h"
#include "growth/xin_fa.h"
#include "growth/xiu_lian.h"
#include "growth/zhuan_sheng.h"
#include "inventory/bei_bao.h"
#include "inventory/he_cheng.h"
#include "inventory/qiang_hua.h"
#include "online/ads_initializer.h"
#include "online/cloud_save.h"
#include "online/my_http_request.h"
#include "online/pai_hang_bang.h"
#include "online/rewarded_ads_button.h"
#include "online/shop.h"
#include "online/up_data.h"
#include "pets/chong_wu.h"
#include "pets/chong_wu_lan.h"
#include "platform/scene.h"
#include "rules/starter_items.h"
#include "rules/wu_pin_ku.h"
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
    PlayerSaveProgress::single->giveStarterItems = giveStarterItems;
    PlayerSaveProgress::single->slotsNeeded = [](const Data::WuPinData& item) {
        const Equipment* known = findEquipment(item);
        return known ? known->slots.size() : 0;
    };
}

void addAttributes(Scene& scene) {
    scene.add<WorldPlayerInit>();
    Main::single->closeAllObj.push_back(&scene.add<ShuXing>().seeDetai2Go);
}

void addCombat(Scene& scene) {
    scene.add<FightScreen>();
    scene.add<ResultPanel>();
    scene.add<WorldFight>();
    World& world = scene.add<World>();
    Main::single->closeAllObj.insert(Main::single->closeAllObj.end(), {&world.areaListGo, &world.shenYouGo});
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

    PlayerManager::single->payOfflineEarnings = [&offline] { offline.liXianShouYi(); };
    scene.get<ExitGame>().payAbsence = [&offline] { offline.liXianShouYiQiePing(); };
    for (Node* view : {&signIn.page, &mindMethods.page, &spells.xiangXiGo, &rebirth.zhuanShengGo,
                       &rebirth.jiaChengChoiceGo})
        Main::single->closeAllObj.push_back(view);
}

void addInventory(Scene& scene) {
    auto& views = Main::single->closeAllObj;
    views.push_back(&scene.add<BeiBao>().detail.detailedeDisplayGO);
    views.push_back(&scene.add<QiangHua>().qiangHuaJieMianGo);
    HeCheng& synthesis = scene.add<HeCheng>();
    views.insert(views.end(), {&synthesis.heChengGo, &synthesis.xiangXiGo});
}

void addPets(Scene& scene) {
    auto& panel = scene.add<ChongWu>();
    auto& bar = scene.add<ChongWuLan>();
    for (Node* view : {&panel.bag.detailedeDisplayGO, &panel.tipsGo, &bar.page, &bar.gongNengXuanZeGo})
        Main::single->closeAllObj.push_back(view);
}

void addExpedition(Scene& scene) {
    scene.add<ShenYou>();
    scene.add<ShenYouFight>();
    World::single->openShenYou = [] { ShenYou::single->openShenYou(); };
}

void addTowers(Scene& scene) {
    MoTa& panel = scene.add<MoTa>();
    scene.add<MoTaFight>();
    scene.add<BuffChoice>();
    scene.add<MoTaFight1>();
    TeShuFight& dungeonRuns = scene.add<TeShuFight>();
    Main::single->closeAllObj.insert(Main::single->closeAllObj.end(),
                                     {&panel.blessing.ciFuGo, &dungeonRuns.page.fuBenGo});
    scene.get<LvLimitController>().openMoTa = [&panel] { panel.openMoTa(); };
    BeiBao::single->refreshTeShuFuBenCnt = [&dungeonRuns] { dungeonRuns.refreshTeShuFuBenCnt(); };
}

void addAlchemy(Scene& scene) {
    LianDan& furnace = scene.add<LianDan>();
    Main::single->closeAllObj.insert(Main::single->closeAllObj.end(),
                                     {&furnace.lianDanGo, &furnace.xiangXiGo});
}

void addOnline(Scene& scene) {
    scene.add<CloudSave>(); // It configures the backend, so it starts first.
    scene.add<UpData>();
    scene.add<MyHttpRequest>();
    scene.add<AdsInitializer>();
    scene.add<RewardedAdsButton>(settings::adSpaceId);
    Main::single->closeAllObj.push_back(&scene.add<Shop>().shopGo);
    Main::single->closeAllObj.push_back(&scene.add<PaiHangBang>().paiHangBangGo);
}

void addWorldBoss(Scene& scene) {
    scene.add<WorldBossFight>();
    WorldBoss& panel = scene.add<WorldBoss>();
    Main::single->findBoss = [] { WorldBossFight::single->findBoss(); };
    for (SiegeBoard* board : {&panel.cloneBoard, &panel.sharedBoard})
        Main::single->closeAllObj.push_back(&board->gongJianBangGo);
}

} // namespace

// The order is the start order. The save is read first; the record holder then pays the offline earnings,
// and the world map, once the field fight is set up, pays the offline fights that those brought.
void populateGameScene(Scene& scene) {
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
