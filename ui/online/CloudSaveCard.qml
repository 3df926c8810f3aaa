import QtQuick
import QtQuick.Layouts
import Morvane

// The cloud copy of the save, in the settings. A download replaces the local game, so it asks first.
Card {
    title: "云存档"

    Label { Layout.fillWidth: true; name: "CloudSave.msg"; size: Theme.small; fit: true }
    Hint { Layout.fillWidth: true; name: "CloudSave.never"; fit: true }
    RowLayout {
        spacing: Theme.gap

        Button {
            Layout.fillWidth: true
            name: "CloudSave.save"
            text: "上传存档"
            primary: true
            lock: "CloudSave.lock"
            action: "CloudSave.cloudSave"
        }
        Button { Layout.fillWidth: true; name: "CloudSave.down"; text: "下载存档"; lock: "CloudSave.lock"; onTapped: question.open = true }
    }
    // Why a button is switched off, while it waits.
    Hint { name: "CloudSave.uploadWait"; color: Theme.bad; fit: true }
    Hint { name: "CloudSave.downloadWait"; color: Theme.bad; fit: true }
    Hint { name: "CloudSave.terms"; fit: true }

    Sheet {
        id: question

        title: "下载云存档"
        onBacked: open = false
        onAccepted: open = false

        ColumnLayout {
            spacing: Theme.margin

            Label {
                Layout.fillWidth: true
                text: "云存档将覆盖本机的进度。下载完成后游戏会自动退出，再次打开即可继续。"
            }
            Hint { text: "无论成功与否，36小时内都不能再次下载。" }
            RowLayout {
                spacing: Theme.gap

                Button { Layout.fillWidth: true; text: "取消"; primary: true; onTapped: question.open = false }
                Button {
                    Layout.fillWidth: true
                    text: "覆盖"
                    danger: true
                    action: "CloudSave.StartDownload"
                    onTapped: question.open = false
                }
            }
        }
    }
}
