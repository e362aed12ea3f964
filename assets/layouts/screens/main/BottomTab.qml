import QtQuick
import Kit
import Engine

// One tab of the bottom panel. Its icon rises while its window is open.
Item {
    id: root

    default property alias badges: badgeSlot.data
    property alias icon: picture.sprite
    property alias textKey: name.textKey
    property string changesName

    // The name's own width, and the tab's share of the room that the names leave in a narrow panel.
    readonly property real nameWidth: natural.advanceWidth
    property real spare
    readonly property real equalWidth: parent.width / 6
    readonly property bool roomy: equalWidth >= 75

    // Where six equal tabs would leave long names close together, each takes its name's width and an equal share of
    // what is left, so that the gaps between the names are equal.
    width: roomy ? equalWidth : nameWidth + spare
    height: Theme.tabBarHeight

    Rectangle {
        id: highlight
        objectName: "m_selection_highlight"
        anchors { fill: parent; margins: 2; topMargin: 0 }
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.mix(Theme.raised, Theme.accent, 0.45) }
            GradientStop { position: 1; color: Theme.raised }
        }
    }
    Pressable {
        objectName: "m_button"
        anchors.fill: parent
        pressedScale: 0.9

        Sprite {
            id: picture
            objectName: "m_icon"
            x: Math.round((parent.width - size) / 2)
            y: highlight.visible ? 0 : 7
            size: 46

            Behavior on y { NumberAnimation { duration: 140; easing.type: Easing.OutBack } }
        }
        // On a narrow window the name takes the regular face; every name keeps to one line, and where even the
        // shared room is too little its letters come closer.
        Heading {
            id: name
            objectName: "m_name"
            x: 2; y: 55; width: parent.width - 2 * x
            size: Theme.smallestSize
            bold: root.roomy
            font.letterSpacing: Math.max(-1, Math.min(0, (width - 1 - natural.advanceWidth) / Math.max(1, text.length)))
            color: highlight.visible ? Theme.text : Theme.muted

            TextMetrics { id: natural; font.family: Theme.font; font.pixelSize: name.size; font.bold: name.bold; text: name.text }
        }
        Item {
            id: badgeSlot
            x: picture.x + 26; y: 8; width: 26; height: 20
            visible: !blocked.visible

            ChangesBadge { changesName: root.changesName }
        }
    }
    // A locked tab still answers the finger, as any button that cannot be used yet: its lock rattles.
    Blocker {
        id: blocked
        objectName: "m_blocked"

        onPressed: {
            rattle.restart()
            Stage.refuse()
        }

        Rectangle { anchors { fill: parent; topMargin: 1 } color: Theme.alpha(Theme.well, 0.78) }
        Sprite { id: lock; x: Math.round((parent.width - size) / 2); y: 19; size: 22; sprite: "ui/lock"; tint: Theme.muted }
        SequentialAnimation {
            id: rattle

            NumberAnimation { target: lock; property: "rotation"; to: 18; duration: 50; easing.type: Easing.OutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: -18; duration: 90; easing.type: Easing.InOutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: 9; duration: 80; easing.type: Easing.InOutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: 0; duration: 60; easing.type: Easing.InQuad }
        }
    }
}
