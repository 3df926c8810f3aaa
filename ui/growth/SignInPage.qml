import QtQuick
import QtQuick.Layouts
import Morvane

// The thirty days of the sign-in cycle, and what each brings.
ColumnLayout {
    spacing: Theme.gap

    Card {
        padding: Theme.gap

        RowLayout {
            spacing: 2

            EachRow {
                model: Game.widget("Sign.dailyGift").rows

                RowLayout {
                    id: gift

                    required property var row

                    spacing: 4

                    Sprite { path: gift.row.sprite; size: 32 }
                    Column {
                        Layout.fillWidth: true

                        Label { text: gift.row.title; size: Theme.small; color: Theme.dim }
                        Label { text: gift.row.detail; size: Theme.small }
                    }
                }
            }
        }
    }

    GridLayout {
        columns: 6
        columnSpacing: 4
        rowSpacing: 4

        EachRow {
            model: Game.widget("Sign.dayText").rows
            delegate: SignInDay {}
        }
    }

    Hint { text: "每天都有上方奖励，金框日另有赠礼；漏签不会中断"; centered: true; fit: true }
    Hint { Layout.fillWidth: true; name: "Sign.signRefused"; color: Theme.bad; centered: true; fit: true }
    Button {
        Layout.fillWidth: true
        name: "Sign.signBt"
        primary: true
        muted: Game.widget("Sign.signRefused").visible
        action: "Sign.OnSignClick"
    }
}
