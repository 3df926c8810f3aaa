import QtQuick
import QtQuick.Layouts
import Morvane

// The age board and the pet board, each above the player's own line and its daily reward.
ColumnLayout {
    component Board: ColumnLayout {
        id: board

        property string name
        property alias places: places.name
        property string ownLine
        property string result
        property string promise
        property alias button: claim.name
        property alias action: claim.action

        visible: Game.widget(name).visible
        spacing: Theme.gap

        BoardPlaces { id: places }
        Card {
            padding: Theme.gap
            spacing: 0
            border.color: Theme.deepGold

            Label {
                Layout.fillWidth: true
                text: Game.widget(board.ownLine).text || "尚未取得榜单"
                color: Theme.gold
                fit: true
            }
            RowLayout {
                spacing: Theme.gap

                Sprite { path: "宠物/宠物道具/品质刷新书" }
                Hint {
                    readonly property string result: Game.widget(board.result).text

                    text: result || board.promise
                    color: result ? Theme.good : Theme.dim
                }
                Button { id: claim; text: enabled ? "领取" : "已领取"; primary: true }
            }
        }
    }

    spacing: Theme.gap

    Tabs {
        labels: ["岁月榜", "宠物榜"]
        actions: ["PaiHangBang.qieHuanBangDan", "PaiHangBang.qieHuanBangDan"]
        selfSelecting: false
        current: Game.widget("PaiHangBang.chongWuBangGo").visible ? 1 : 0
    }
    Board {
        name: "PaiHangBang.suiYueBangGo"
        places: "PaiHangBang.suiYueTop"
        ownLine: "PaiHangBang.mySuiYuePaiHangText"
        result: "PaiHangBang.suiYueRewardText"
        promise: "每日福利，人人有份<br>榜单每小时更新"
        button: "PaiHangBang.suiYueRewardBt"
        action: "PaiHangBang.getReward"
    }
    Board {
        name: "PaiHangBang.chongWuBangGo"
        places: "PaiHangBang.chongWuTop"
        ownLine: "PaiHangBang.myChongWuPaiHangText"
        result: "PaiHangBang.chongWuRewardText"
        promise: "每日奖励，名次越高越丰厚<br>榜单每小时更新"
        button: "PaiHangBang.chongWuRewardBt"
        action: "PaiHangBang.getReward1"
    }
}
