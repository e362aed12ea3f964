import QtQuick
import Kit

// The ingredients spiral into a swelling light, which bursts and leaves the crystal.
FullScreenAnimation {
    id: root

    property alias ingredients: vortex.sprites
    property alias crystal: reveal.sprite
    readonly property real charge: span(0, 0.55)

    seconds: 2.1

    StarStreaks { tint: root.accent; travel: -1.5 * root.charge * root.charge + 0.3 * reveal.progress; speed: 0.6 * (root.charge - reveal.progress) }
    Item {
        visible: root.charge < 1
        scale: 0.3 + 0.7 * root.charge + 0.04 * Math.sin(40 * root.charge)

        Glow { size: 440; tint: root.accent; opacity: 1 }
        Sprite { anchors.centerIn: parent; size: 150; sprite: root.crystal; opacity: root.charge }
        Glow { size: 260; tint: "white"; opacity: 1 }
    }
    Vortex { id: vortex; count: 26; progress: root.charge }
    Reveal { id: reveal; tint: root.accent; progress: root.span(0.55, 1) }
}
