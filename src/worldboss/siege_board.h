// A siege (gong jian) board: ten places and the player's own line. It is fetched once an evening, and shown
// from the live record at all other times.
#pragma once

#include "online/boards/board_lines.h"
#include "online/boards/rankings.h"
#include "platform/engine.h"
#include "state/records.h"

namespace morvane {

class SiegeBoard {
public:
    struct Kind {
        std::string_view fetchDateKey; ///< Of the preferences.
        Query (*query)();
        std::string (*result)(const BackendRow&); ///< What follows the name.
        Data::PaiHangBangData::Lines Data::PaiHangBangData::*lines;
        MaskedString Data::PaiHangBangData::*ownLine;
    };

    /// By the share of the clone's health taken, and among equals by speed.
    static const Kind clone;
    /// By the damage to the shared boss.
    static const Kind shared;

    explicit SiegeBoard(const Kind& kind) : kind_(kind) {}

    /// The widgets of the second board bear the `suffix` "1".
    void expose(Exposer& ui, const std::string& suffix);
    Task<> open(Engine& engine);

    Node gongJianBangGo; ///< The board's page.

private:
    void remember(const Ranking& ranking) const;
    void show();
    void showOwnHint();

    const Kind& kind_;
    BoardLines topText;
    Label myMsgText;
    /// What stands in the own line's place while it is empty: whether the board has come at all.
    Label ownHint_;
};

} // namespace morvane
