pragma Singleton
import QtQuick
import Engine

// Every colour, size and font of the interface. Surfaces and the accent follow the universe being played.
QtObject {
    readonly property var universes: [
        { well: "#0E1028", panel: "#181B3A", raised: "#232750", high: "#333973", line: "#3A4182" },
        { well: "#190B23", panel: "#281437", raised: "#391E4D", high: "#522C6E", line: "#5E357C" },
        { well: "#07181D", panel: "#0E272E", raised: "#163942", high: "#1F505B", line: "#2A616C" }
    ]
    readonly property var surfaces: universes[Stage.world] ?? universes[0]

    readonly property color ground: "#0B0D21"
    readonly property color well: surfaces.well
    readonly property color panel: surfaces.panel
    readonly property color raised: surfaces.raised
    readonly property color high: surfaces.high
    readonly property color line: surfaces.line
    readonly property color accent: Stage.accent

    readonly property color text: "#F2F4FF"
    readonly property color muted: "#A9AFD6"
    readonly property color ink: "#0B0D21"

    readonly property color affordable: "#3DF5A7"
    readonly property color affordableFace: "#0B7552"
    readonly property color danger: "#FF5C6C"
    readonly property color gold: "#FFC94D"
    readonly property color energy: "#00C0F5"
    readonly property color darkEnergy: "#B07CFF"
    readonly property color mindCrystal: "#FF6FD8"
    readonly property color powerCrystal: "#FFB13D"
    readonly property color realityCrystal: "#FF5C6C"

    readonly property string font: "Play"
    // No text is smaller than this, which is drawn at least 12 pixels high on the window; the stage scales down no
    // further than 14 allows.
    readonly property int smallestSize: Math.ceil(Stage.smallestPixels / Stage.scale - 0.001)
    readonly property int captionSize: smallestSize
    readonly property int bodySize: 16
    readonly property int headingSize: 18
    readonly property int titleSize: 24
    readonly property int hugeSize: 36

    readonly property int gap: 10
    readonly property int margin: 16
    readonly property int radius: 14
    readonly property int windowRadius: 24
    readonly property int touchSize: 44
    readonly property int buttonHeight: 52
    readonly property int tabBarHeight: 76

    function alpha(base: color, opacity: real): color {
        return Qt.rgba(base.r, base.g, base.b, opacity)
    }

    function mix(base: color, other: color, share: real): color {
        return Qt.tint(base, alpha(other, share))
    }
}
