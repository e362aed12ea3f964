import QtQuick
import Kit

// A whole-width button: a glyph, a name, and an arrow that promises another window.
Pressable {
    id: root

    property alias icon: glyph.sprite
    property alias text: label.text
    property alias textKey: label.textKey
    property alias labelName: label.objectName
    property alias font: label.font
    property color accent: Theme.accent
    property bool arrow: true
    property real trailingRoom: arrow ? 36 : 10

    width: parent?.cellWidth
    implicitHeight: 52
    pressedScale: 0.98
    opacity: interactable ? 1 : 0.55

    Panel { anchors.fill: parent; color: root.pressed && root.interactable ? Theme.high : Theme.raised }
    Sprite {
        id: glyph
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 26
        tint: sprite.startsWith("ui/") ? root.accent : "white"
    }
    Label {
        id: label
        x: root.icon ? 52 : 16
        width: parent.width - x - root.trailingRoom
        height: parent.height
        bold: true
    }
    Sprite {
        x: parent.width - 30
        anchors.verticalCenter: parent.verticalCenter
        size: 16
        sprite: root.arrow ? "ui/arrow_right" : ""
        tint: Theme.muted
    }
}
