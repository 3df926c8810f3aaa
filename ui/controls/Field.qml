import QtQuick
import QtQuick.Layouts
import Morvane

// The game's input field `name`.
Rectangle {
    id: field

    property string name
    property string placeholder
    property bool secret: false
    // Take the keyboard as soon as the field is shown.
    property bool eager: false
    readonly property WidgetView widget: Game.widget(name)

    function offerFocus() {
        if (eager && visible)
            input.forceActiveFocus()
    }

    objectName: "field"
    Layout.fillWidth: true
    implicitHeight: Theme.touch
    radius: Theme.innerRadius
    color: Theme.ink
    border.color: input.activeFocus ? Theme.gold : Theme.line
    onVisibleChanged: Qt.callLater(offerFocus) // qmllint disable
    Component.onCompleted: Qt.callLater(offerFocus) // qmllint disable

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        verticalAlignment: Text.AlignVCenter
        clip: true
        text: field.widget.text
        maximumLength: 128
        echoMode: field.secret ? TextInput.Password : TextInput.Normal
        activeFocusOnTab: true
        selectByMouse: true
        color: Theme.text
        selectionColor: Theme.deepGold
        font.family: Theme.font
        font.pixelSize: Theme.large
        font.hintingPreference: Font.PreferNoHinting
        onTextEdited: field.widget.type(text)
    }
    Label {
        anchors.fill: parent
        leftPadding: Theme.margin
        visible: input.displayText === ""
        text: field.placeholder
        color: Theme.faint
        fit: true
    }
}
