#include "support/full_save.h"

#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/save/field_lists.h"

namespace morvane {

Data::PlayerSaveData fullSave() {
    const WuPinKu& factory = *WuPinKu::single;
    Data::PlayerSaveData save = player();
    constexpr Long largest = 123'456'789'012'345;
    save.beiBaoLan.assign(64, factory.fenGong(20));
    save.beiBaoLan.front() = factory.zhanHunDan(3, largest); // A stack shows its whole count.
    save.zhuangBeiLan.assign(10, factory.fenJia(20));
    save.zhuangBeiLan2 = save.zhuangBeiLan3 = save.zhuangBeiLan;
    save.chongWu.beiBaoLan.assign(14, factory.shenMiChongWuDan());
    save.chongWu.beiBaoLan.front().wuPinShuLiang = largest;
    Data::ChongWu& supplies = save.chongWu;
    for (MaskedLong* amount : {&supplies.puTongSiLiao, &supplies.gaoJiSiLiao, &supplies.moFaShuaXinShu,
                               &supplies.pinZhiShuaXinShu, &supplies.chengZhangXinShu})
        *amount = largest;
    save.chongWu.yongYouBB = true;
    save.chongWuData = factory.fuLingYuChongWu();
    save.chongWuLan.assign(9, save.chongWuData);

    const auto enrich = [](std::string_view, MaskedLong& amount) { amount = largest; };
    forEachField(save.money, enrich);
    forEachField(save.caiLiao, enrich);

    Data::PaiHangBangData& boards = save.paiHangBang;
    for (auto* lines : {&boards.suiYueBangNames, &boards.chongWuBangNames, &boards.suiYueBangDays,
                        &boards.chongWuBangPinZhi, &boards.gongJianMsg, &boards.gongJianMsg1})
        lines->fill("<color=#CA3E80>[(3阶)深渊伯爵征服者]</color>五个字的名");
    return save;
}

} // namespace morvane
