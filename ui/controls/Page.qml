import QtQuick
import Morvane

// A page between the header and the navigation bar. Its one child fills it, below a title bar with a way
// back if the page has a `title`.
Layer {
    id: page

    default property Component content
    property string title
    property int padding: Theme.margin
    // For a page too big to build between a tap and its frame: it is built a moment after the start.
    property bool prepared: false

    level: Layers.page
    backAction: level === Layers.page ? "Main.xiuLian" : level === Layers.subPage ? name + ".close" : ""

    Item {
        id: titleBar

        width: parent.width
        height: visible ? Theme.touch : 0
        visible: page.title !== ""

        IconButton { label: "返回"; icon: "图标/返回"; action: page.backAction; onTapped: page.backed() }
        Label { anchors.centerIn: parent; text: page.title; size: Theme.large; color: Theme.gold }
    }

    Timer { interval: 500; running: page.prepared; onTriggered: body.active = true }

    Loader {
        id: body

        anchors.fill: parent
        anchors.margins: page.padding
        anchors.topMargin: page.title ? titleBar.height : Math.min(page.padding, Theme.gap)
        anchors.bottomMargin: Math.min(page.padding, Theme.gap)
        active: page.built
        sourceComponent: page.content
    }
}
