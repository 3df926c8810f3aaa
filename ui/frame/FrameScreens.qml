import QtQuick
import QtQuick.Layouts
import Morvane

// The screens that belong to no feature: settings, help, renaming and trouble with the save.
Item {
    Page { name: "Main.sheZhiObj"; title: "设置"; SettingsPage {} }

    Sheet {
        id: help

        name: "PlayerManager.xinShouShuoMingGo"
        title: "新手指引"
        precedence: Layers.newcomer
        acceptAction: backAction

        HelpSheet { closeAction: help.backAction }
    }

    Sheet {
        name: "PlayerManager.xiuGaiName"
        // A newcomer is offered both at once, and reads the help first.
        open: Game.widget(name).visible && !help.open
        precedence: Layers.newcomer
        title: "请留下你的名字"
        acceptAction: "XiuGaiName.ok"

        ColumnLayout {
            spacing: Theme.margin

            Sprite { Layout.alignment: Qt.AlignHCenter; path: "玩家/头像"; size: 72 }
            Field { name: "XiuGaiName.inputField"; placeholder: "一到五个字"; eager: true }
            Button { Layout.fillWidth: true; text: "确定"; primary: true; action: "XiuGaiName.ok" }
        }
    }

    Sheet {
        name: "PlayerSaveProgress.noticeGo"
        title: "存档提示"
        level: Layers.notice
        backAction: "PlayerSaveProgress.dismissNotice"
        acceptAction: backAction

        ColumnLayout {
            spacing: Theme.margin

            Label { Layout.fillWidth: true; name: "PlayerSaveProgress.noticeText" }
            Button { Layout.fillWidth: true; text: "知道了"; primary: true; action: "PlayerSaveProgress.dismissNotice" }
        }
    }
}
