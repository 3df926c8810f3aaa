pragma Singleton
import QtQuick

// The look of every screen: a night sky and ink, with gold accents.
QtObject {
    readonly property color night: "#0d1226"
    readonly property color ink: "#090d1c"
    readonly property color card: "#182040"
    readonly property color sheet: "#131a36"
    readonly property color raised: "#232d56"
    readonly property color line: "#34406f"
    readonly property color veil: "#c0050812"

    readonly property color gold: "#e6c06a"
    readonly property color deepGold: "#a37f35"
    readonly property color text: "#e9ecf7"
    readonly property color dim: "#9ba6cc"
    readonly property color faint: "#616c96"
    readonly property color good: "#5fd39a"
    readonly property color bad: "#f0707c"
    readonly property color azure: "#58b4ff"
    readonly property color jade: "#00ffbe"
    readonly property color silver: "#c9d3e6"
    readonly property color bronze: "#d9925a"
    // Washes over the crimson areas and the hard dungeons.
    readonly property color crimson: "#ff0000"
    readonly property color blood: "#c01030"

    readonly property color button: "#2d3a6e"
    readonly property color dangerButton: "#5a2738"
    readonly property color disabledButton: "#161c36"
    readonly property color textOnGold: "#2a1d05"

    readonly property string font: "LXGW WenKai"
    readonly property int tiny: 11
    readonly property int small: 13
    readonly property int body: 15
    readonly property int large: 18
    readonly property int huge: 24

    readonly property int gap: 8
    readonly property int margin: 12
    readonly property int radius: 10
    // Of buttons, cells and whatever else lies on a card.
    readonly property int innerRadius: 8
    // The least width and height of anything that can be tapped.
    readonly property int touch: 44

    // The frame of an item cell.
    function quality(name: string): color {
        return ({ "普通": "#3d9fe8", "高级": "#c165f5", "稀有": "#ffa6b4", "神秘": gold })[name] ?? line
    }
}
