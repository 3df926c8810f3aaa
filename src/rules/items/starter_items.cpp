/*
 * Fills the save it is given, not the live record; `WuPinKu::single` must be set by then.
 */
#include "rules/items/starter_items.h"

#include "rules/items/wu_pin_ku.h"

namespace morvane {

void giveStarterItems(Data::PlayerSaveData& save) {
    save.zhuangBeiLan.push_back(WuPinKu::single->lanJian());
    save.zhuangBeiLan.push_back(WuPinKu::single->lanJia());
    save.chongWu.beiBaoLan.push_back(WuPinKu::single->shenMiChongWuDan());
}

} // namespace morvane
