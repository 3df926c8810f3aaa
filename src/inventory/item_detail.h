// What the detail views of the backpack and of the pet bag share: the picture, name, quality and description
// of one item or material.
#pragma once

#include "inventory/materials.h"
#include "platform/bindings.h"

namespace morvane {

class ItemDetail {
public:
    void expose(Exposer& ui);

    void show(const Data::WuPinData& item);
    void show(const Material& material);
    void hide() { detailedeDisplayGO.hide(); }

    Node detailedeDisplayGO; ///< The detail view as a whole ("detailede", so spelt).

private:
    void showHeading(const Data::WuPinData& item);
    void showHeading(std::string_view name, Quality quality);

    Image wuPinTuBiaoImage;    ///< Icon.
    Label frame_;              ///< The quality that frames it.
    Label wuPinMingchengText;  ///< Name.
    Label wuPinPinZhiText;     ///< Quality, or a pill's tier.
    Label wuPinMiaoShuTextPro; ///< Description.
};

} // namespace morvane
