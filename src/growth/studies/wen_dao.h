// The five element paths (wen dao): their levels are bought one at a time, and the highest sets the rank.
#pragma once

#include "platform/component.h"
#include "platform/masked.h"

namespace morvane {

struct ElementInfo;

class WenDao final : public Component {
public:
    explicit WenDao(Scene& scene) : Component(scene, "WenDao", 0.5f) {}

    void expose(Exposer& ui) override;

    /// Clears the selection, and brings the rank and its spell bonus up to date.
    void refreshWenDao();
    /// Selects a path by its code, 101 to 505, and shows the materials (cai liao) of its next step.
    void caiLiao(int code);
    /// Raises the selected path by one level.
    void upLv();

private:
    void showPaths();
    void showHoldings();
    void refreshRank();

    List paths_;
    List badges_; ///< One for each rank above the lowest, marked once it is reached.
    List price_;
    Label benJiJiachengText;     ///< The selected path's bonus now.
    Label xiaJiJiachengText;     ///< And at its next level.
    MaskedInt dangQianXuanZhong; ///< The code of the selected path; 0 for none.
};

} // namespace morvane
