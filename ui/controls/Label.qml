import QtQuick
import Morvane

// A text: the label `name` of the game, or a caption given as `text`. It wraps, unless it is to `fit`.
Text {
    property string name
    // Stay on one line, and shrink where the line is too long, but never past what can still be read.
    property bool fit: false
    property bool centered: false
    // For a text that stands on a picture.
    property bool outlined: false
    property int size: Theme.body
    readonly property WidgetView widget: Game.widget(name)

    visible: widget.visible
    text: widget.text
    textFormat: Text.StyledText
    color: Theme.text
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
    font.family: Theme.font
    font.pixelSize: size
    // Hinting a Chinese character costs several times what drawing it does, and does little for a brush face.
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: fit ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Math.min(size, Theme.tiny)
    wrapMode: fit ? Text.NoWrap : Text.Wrap
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
