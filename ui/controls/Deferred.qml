import QtQuick
import QtQuick.Layouts

// Builds its one child when it is first visible: for the tabs of a page, of which most are never opened.
Loader {
    default property Component content

    Layout.fillWidth: true
    Layout.fillHeight: true
    active: false
    sourceComponent: content
    Component.onCompleted: active = visible
    onVisibleChanged: active = active || visible
}
