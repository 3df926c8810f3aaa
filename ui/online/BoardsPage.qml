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
        OwnPlace {
            name: board.ownLine
            spacing: 0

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
