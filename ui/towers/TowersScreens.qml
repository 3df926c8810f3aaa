import QtQuick
import Morvane

// The tower panel with its blessing picker, the offer that holds up a run, and the page of the dungeons.
Item {
    Page { name: "Main.tongTianObj"; TowerPanel {} }

    Sheet { name: "MoTa.ciFuGo"; title: "星界赐福"; acceptAction: backAction; BlessingPicker {} }

    Sheet {
        name: "BuffChoice.buffGo"
        title: Game.widget("BuffChoice.buffLvText").text
        // An offer ends only with a blessing taken, so it has no cross, and Esc takes it free as Enter does.
        closable: false
        backAction: "BuffChoice.ok"
        acceptAction: "BuffChoice.ok"

        BlessingOffer {}
    }

    Page {
        name: "TeShuFight.fuBenGo"
        level: Layers.subPage
        title: "特殊副本"

        Rows {
            id: dungeons

            name: "TeShuFight.entries"
            delegate: DungeonRow {
                // All four fit without scrolling.
                height: Math.max(88, Math.floor((dungeons.height - 3 * dungeons.spacing) / 4))
            }
        }
    }
}
