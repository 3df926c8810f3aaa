import QtQuick
import QtQuick.Layouts
import Morvane

// The six titles: what each gives, how it is earned, and which is worn.
Rows {
    name: "ChengHao.chengHao"

    delegate: Card {
        id: title

        required property var row

        width: ListView.view.width
        padding: Theme.gap
        marked: row.marked

        RowLayout {
            spacing: Theme.gap

            ItemCell { opacity: title.row.enabled ? 1 : 0.45; sprite: title.row.sprite; selected: title.row.marked }
            ColumnLayout {
                spacing: 3

                Label { Layout.fillWidth: true; text: title.row.title; fit: true }
                Hint { text: title.row.detail; color: title.row.enabled ? Theme.good : Theme.text; fit: true }
                Hint { text: title.row.note; fit: true }
            }
            Button {
                implicitWidth: 64
                enabled: title.row.enabled
                text: !enabled ? "未获得" : title.row.marked ? "佩戴中" : "佩戴"
                primary: !title.row.marked
                action: "ChengHao.zhuangBeiChengHao"
                argument: title.row.argument
            }
        }
    }
}
