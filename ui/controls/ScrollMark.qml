import QtQuick
import Morvane

// Shows that a view scrolls, and where it stands.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.visibleArea.heightRatio < 0.999
    x: view.width - width
    y: Math.round(view.visibleArea.yPosition * view.height)
    width: 2
    height: Math.round(view.visibleArea.heightRatio * view.height)
    color: Theme.deepGold
    opacity: 0.6
}
