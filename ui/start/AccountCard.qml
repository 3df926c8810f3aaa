import QtQuick
import QtQuick.Layouts
import Morvane

// The settings' two ways out of the game.
Card {
    title: "账号"

    Hint { text: "两者都会保存进度并关闭游戏。退出登录后，下次启动需要重新登录。" }
    RowLayout {
        spacing: Theme.gap

        Button { Layout.fillWidth: true; text: "退出登录"; danger: true; onTapped: leaving.ask() }
        Button { Layout.fillWidth: true; text: "离开游戏"; action: ["StartMenu.StopAnti", "Game.quit"] }
    }

    Question {
        id: leaving

        title: "退出登录"
        text: "确定退出登录？进度会保存，游戏随即关闭，下次启动需要重新登录。"
        dangerText: "退出登录"
        action: "LogOut.logOut"
    }
}
