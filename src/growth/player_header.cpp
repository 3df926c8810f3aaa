/*
 * Shows the character and the currencies from the save, in two groups that are redrawn separately.
 * mainUI asks one Watched per group whether a value differs from what was last shown. A value that
 * showIdentity or showMoney displays must therefore also be passed to the matching changed() call,
 * or its label goes stale.
 */
#include "growth/player_header.h"

#include "platform/names.h"
#include "platform/text.h"
#include "rules/realm_names.h"

namespace morvane {
namespace {

// Rebirths 0 to 3 have a frame each; 4 and above share the last one, so 7 gives frame 4. A
// negative count gets that one too.
std::string portraitFrame(Long rebirths) {
    constexpr Long finest = 4;
    return formatted("玩家/{0}转头像框", rebirths >= 0 && rebirths < finest ? rebirths : finest);
}

} // namespace

void PlayerHeader::expose(Exposer& ui) {
    ui.widget("touXiangKuangImage", touXiangKuangImage);
    ui.widget("nameText", nameText);
    ui.widget("dangQianJingJie", dangQianJingJie);
    ui.widget("dangQianZhiJie", dangQianZhiJie);
    ui.widget("xingShi", xingShi);
    ui.widget("xingJing", xingJing);
    ui.widget("daoShi", daoShi);
}

void PlayerHeader::mainUI(const Data::PlayerSaveData& save) {
    // The arguments follow the order of the types in shownIdentity_: three strings, then two
    // numbers.
    if (shownIdentity_.changed(save.name, save.chengHao, save.wenDaoData.ZhiJie, save.playerData.jingJie,
                               save.zhuanSheng.zhuanShengCnt))
        showIdentity(save);
    if (shownMoney_.changed(save.money.xingShi, save.money.xingJing, save.money.daoShi))
        showMoney(save.money);
}

void PlayerHeader::showIdentity(const Data::PlayerSaveData& save) {
    const Long rebirths = save.zhuanSheng.zhuanShengCnt;
    const Long level = save.playerData.jingJie;
    touXiangKuangImage.set(portraitFrame(rebirths));
    nameText.set(formatted("{0}{1}({2}转)", save.chengHao, shownName(save.name.get()), rebirths));
    dangQianJingJie.set(formatted("{0}({1}级)", playerRealmName(level), level));
    dangQianZhiJie.set(save.wenDaoData.ZhiJie.get());
}

void PlayerHeader::showMoney(const Data::Money& money) {
    xingShi.set(formatted("星石 {0}", money.xingShi));
    xingJing.set(formatted("星晶 {0}", money.xingJing));
    daoShi.set(formatted("道石 {0}", money.daoShi));
}

} // namespace morvane
