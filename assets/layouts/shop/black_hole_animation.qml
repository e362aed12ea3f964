import QtQuick
import Kit

// Energy spirals into the black hole, which swells, collapses and bursts.
FullScreenAnimation {
    id: root

    readonly property real swell: span(0, 0.55)
    readonly property real collapse: span(0.5, 0.62)

    objectName: "black_hole_animation"
    seconds: 2.4
    accent: Theme.darkEnergy

    StarStreaks { tint: root.accent; travel: -1.5 * root.swell * root.swell + 0.3 * reveal.progress; speed: root.swell - reveal.progress }
    Item {
        scale: (0.6 + 0.4 * root.swell) * (1 - root.collapse)
        rotation: 25 * root.swell + 200 * root.collapse

        Glow { size: 440; tint: root.accent; opacity: 0.8 }
        Sprite { anchors.centerIn: parent; size: 300; sprite: "icons/black_hole" }
    }
    Vortex { sprites: ["icons/energy"]; progress: root.swell }
    Reveal { id: reveal; sprite: "icons/energy"; tint: root.accent; progress: root.span(0.62, 1) }
}
