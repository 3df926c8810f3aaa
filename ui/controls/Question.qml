import QtQuick
import QtQuick.Layouts
import Morvane

// A question before what cannot be undone. `ask()` opens it; the danger button runs `action`, and the safe
// one, Enter, Esc and the cross close it having done nothing.
Sheet {
    id: question

    property string text
    property string hint
    property string safeText: "取消"
    property string dangerText
    property var action: ""
    property int argument: 0

    function ask() { open = true }

    onBacked: open = false
    onAccepted: open = false

    ColumnLayout {
        spacing: Theme.margin

        Label { Layout.fillWidth: true; text: question.text }
        Hint { visible: text !== ""; text: question.hint }
        RowLayout {
            spacing: Theme.gap

            Button { Layout.fillWidth: true; text: question.safeText; primary: true; onTapped: question.open = false }
            Button {
                Layout.fillWidth: true
                text: question.dangerText
                danger: true
                action: question.action
                argument: question.argument
                onTapped: question.open = false
            }
        }
    }
}
