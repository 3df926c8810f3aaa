// The spell (shu fa) panel: the list of the ten spells, and the detail view in which one is learned.
#pragma once

#include "platform/component.h"
#include "platform/masked.h"

namespace morvane {

struct Spell;

class ShuFa final : public Component {
public:
    explicit ShuFa(Scene& scene) : Component(scene, "ShuFa", 0.5f) {}

    void expose(Exposer& ui) override;

    void openShuFa();
    /// Shows the detail view of the spell with this code.
    void seeMore(int code);
    /// Learn (xue xi): raises the selected spell by one level.
    void xueXi();

    Node xiangXiGo; ///< The detail view.

private:
    void describe(const Spell& spell);
    void raise(const Spell& spell);

    List spells_;
    Button quanXiBt; ///< The filter "all elements", which is always the one in force.
    Image shuFaImage;
    Label shuFaMingChnengText; ///< Name.
    Label shuFaLvText;
    Label shuFaMingWangText;         ///< Fame.
    Label shuFaMiaoShuText;          ///< Description.
    Label shuFaDangQianJiaChengText; ///< Present bonus.
    List price_;
    Lock learnLock_;             ///< On the learn button, while the realm keeps the next level shut.
    Refusal learnRefusal_;       ///< Beside the learn button, while the spell cannot be raised.
    MaskedInt dangQianXuanZhong; ///< The code of the selected spell; 0 for none.
};

} // namespace morvane
