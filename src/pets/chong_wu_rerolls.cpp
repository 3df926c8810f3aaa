// The pet panel's three rerolls, and the lock that guards against them.
#include "pets/chong_wu.h"
#include "pets/pet_odds.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/pet_stats.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

// Inclusive: a rise from 5 to 6 opens the celebration, a rise from 4 to 5 only floats its message.
constexpr Long firstCelebratedQuality = 6;

} // namespace

void ChongWu::refreshPinZhi() {
    if (!requirePet()) return;
    // Tested before paying, so that no book is spent on a pet that cannot improve.
    if (pet().pinZhi >= maxPetQuality) return Float("<color=red>已达最大品质</color>");
    if (!payForReroll(Stock::qualityBooks)) return;
    const float roll = random().percentRoll();
    log(numberText(roll));
    // The step may be negative, so a paid reroll can also lower the quality.
    const int step = qualityStepForRoll(pet().pinZhi, roll);
    pet().pinZhi += step;
    // Reads the pet's quality again, so the step must already have been added.
    announceQuality(step);
    saveAndRedraw();
}

void ChongWu::refreshChengZhang() {
    if (!requirePet() || !payForReroll(Stock::growthBooks)) return;
    WuPinKu::single->rollGrowth(pet());
    Float("<color=green>成长刷新成功</color>");
    saveAndRedraw();
}

void ChongWu::refreshMoFa() {
    if (!requirePet() || !payForReroll(Stock::magicBooks)) return;
    WuPinKu::single->rollMagics(pet());
    Float("<color=green>魔法刷新成功</color>");
    saveAndRedraw();
}

void ChongWu::suoDing() {
    player().chongWu.suoDing = !player().chongWu.suoDing;
    redrawLock();
}

// Takes one book, and only when both checks pass; on true the caller has paid and must carry out
// the reroll. It therefore comes last among the callers' conditions. When books are missing and
// the lock is on, only the shortage is reported.
bool ChongWu::payForReroll(Stock book) const {
    if (held(book) <= 0) {
        Float(formatted("<color=red>{0}不足</color>", nameOf(book)));
        return false;
    }
    if (player().chongWu.suoDing) {
        Float("<color=red>请先取消锁定</color>");
        return false;
    }
    --held(book);
    return true;
}

void ChongWu::announceQuality(int step) {
    if (step < 0) return Float("<color=red>刷新失败,品质下降</color>");
    if (step == 0) return Float("<color=red>刷新失败,品质不变</color>");
    Float("<color=green>刷新成功!品质提升</color>");
    if (pet().pinZhi < firstCelebratedQuality) return;
    tipsText.set("宠物品质已达" + plainText(petQualityLabel(pet().pinZhi)));
    tipsGo.show();
}

void ChongWu::redrawLock() {
    suoDingText.set(player().chongWu.suoDing ? "已锁定" : "未锁定");
}

} // namespace morvane
