/*
 * Fills the shared detail view from either an item or a material. Both show methods open the view
 * and set icon, frame, heading and description. They differ in the heading: a material always has
 * a quality, while an item's type decides whether its name is tinted. The tinted cases meet in the
 * overload that takes a name and a quality.
 */
#include "inventory/item_detail.h"

#include "platform/text.h"

namespace morvane {
namespace {

// Common pieces cannot be enhanced, so they show no level; better ones show it even at +0.
std::string nameWithLevel(const Data::WuPinData& item, Quality quality) {
    if (quality == Quality::common) return item.wuPinName.get();
    return formatted("{0}+{1}", item.wuPinName, item.wuPinQiangHuaLv);
}

} // namespace

void ItemDetail::expose(Exposer& ui) {
    ui.view("detailedeDisplayGO", detailedeDisplayGO);
    ui.widget("wuPinTuBiaoImage", wuPinTuBiaoImage);
    ui.widget("frame", frame_);
    ui.widget("wuPinMingchengText", wuPinMingchengText);
    ui.widget("wuPinPinZhiText", wuPinPinZhiText);
    ui.widget("wuPinMiaoShuTextPro", wuPinMiaoShuTextPro);
}

void ItemDetail::show(const Data::WuPinData& item) {
    detailedeDisplayGO.show();
    wuPinTuBiaoImage.set(spriteOf(item));
    frame_.set(item.wuPinPinZhi.get());
    showHeading(item);
    wuPinMiaoShuTextPro.set(item.wuPinMiaoShu.get());
}

void ItemDetail::show(const Material& material) {
    detailedeDisplayGO.show();
    wuPinTuBiaoImage.set(spriteOf(material.stock));
    frame_.set(infoOf(material.quality).name);
    showHeading(nameOf(material.stock), material.quality);
    wuPinMiaoShuTextPro.set(material.description);
}

// Passes and the potion have a quality too, but only equipment and books wear its colour.
void ItemDetail::showHeading(const Data::WuPinData& item) {
    const QualityInfo* grade = findQuality(item);
    // The type is tested along with the grade, so other items fall through to the plain heading
    // even when they have a quality.
    if (grade && item.wuPinType == item_type::equipment)
        return showHeading(nameWithLevel(item, grade->quality), grade->quality);
    if (grade && item.wuPinType == item_type::book) return showHeading(item.wuPinName.get(), grade->quality);
    wuPinMingchengText.set(item.wuPinName.get());
    // A pill shows its tier in place of a quality; whatever else gets here shows its quality text
    // untinted.
    wuPinPinZhiText.set(item.wuPinType == item_type::pill ? formatted("{0}阶", item.wuPinDengJie)
                                                          : item.wuPinPinZhi.get());
}

void ItemDetail::showHeading(std::string_view name, Quality quality) {
    wuPinMingchengText.set(tinted(name, quality));
    wuPinPinZhiText.set(tinted(infoOf(quality).name, quality));
}

} // namespace morvane
