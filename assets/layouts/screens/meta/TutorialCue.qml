import QtQuick
import Kit
import Engine

// The guide's note. While it is `pointing`, all but the spotlight is dimmed and the note stands beyond the hand;
// otherwise it waits in the room that the header keeps for the crystal balances.
Item {
    id: root

    property bool pointing
    property real flash
    readonly property color shade: Theme.alpha("black", 0.5)
    // A spotlight in the upper part of the screen has the hand hanging below it, from near its bottom edge. One lower
    // down has the note above it, clear of whatever lies just above the spotlight, such as the run button over the tabs.
    readonly property real handRoom: 100
    readonly property real noteGap: 116
    readonly property real spotCentre: spot.y + spot.height / 2
    readonly property real noteY: spotCentre < height * 0.6 ? spot.y + spot.height + handRoom : spotCentre - noteGap - note.height

    // Shakes the note, flashes the spotlight and makes the sound of a refused button when a tap misses the spotlight,
    // or lands anywhere while the note only waits.
    function nudge(at) {
        if (!visible || pointing && hole.contains(mapToItem(hole, at.x, at.y)))
            return
        refusal.restart()
        Stage.refuse()
    }

    anchors.fill: parent
    visible: false

    Item { id: spot; objectName: "m_spotlight" }
    Item {
        anchors.fill: parent
        visible: root.pointing

        NumberAnimation on opacity { running: root.visible && root.pointing; from: 0; to: 1; duration: 250 }

        Rectangle { width: root.width; height: hole.y; color: root.shade }
        Rectangle { y: hole.y + hole.height; width: root.width; height: root.height - y; color: root.shade }
        Rectangle { y: hole.y; width: hole.x; height: hole.height; color: root.shade }
        Rectangle { x: hole.x + hole.width; y: hole.y; width: root.width - x; height: hole.height; color: root.shade }
        Item {
            id: hole
            x: spot.x - 3; y: spot.y - 3; width: spot.width + 6; height: spot.height + 6
            clip: true

            // Its thick border shades the corners of the hole.
            Rectangle {
                anchors { fill: parent; margins: -border.width }
                radius: ring.radius + border.width
                color: "transparent"
                border { color: root.shade; width: 8 }
            }
            Rectangle {
                id: ring
                anchors.fill: parent
                radius: 16
                color: "transparent"
                border { color: Theme.gold; width: 3 + 3 * root.flash }
            }
        }
    }

    SequentialAnimation {
        id: refusal

        NumberAnimation { target: root; property: "flash"; to: 1; duration: 60 }
        NumberAnimation { target: shake; property: "x"; to: 8; duration: 50; easing.type: Easing.OutQuad }
        NumberAnimation { target: shake; property: "x"; to: -8; duration: 90; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake; property: "x"; to: 4; duration: 80; easing.type: Easing.InOutQuad }
        NumberAnimation { target: shake; property: "x"; to: 0; duration: 60; easing.type: Easing.InQuad }
        NumberAnimation { target: root; property: "flash"; to: 0; duration: 250 }
    }
    SafeArea { id: safeArea }
    Panel {
        id: note
        x: root.pointing ? 24 : 6
        y: Math.round(root.pointing ? root.noteY : safeArea.y + 3)
        width: root.pointing ? root.width - 2 * x : root.width - 62
        height: root.pointing ? Math.max(100, lines.height + 28) : 46
        color: Theme.panel
        border { color: root.pointing ? Theme.gold : Theme.line; width: root.pointing ? 2 : 1 }
        transform: Translate { id: shake }

        TutorialGuide { id: guide; x: 4; anchors.verticalCenter: parent.verticalCenter; size: root.pointing ? 96 : 50 }
        Stack {
            id: lines
            x: guide.x + guide.width + 6
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 12
            spacing: root.pointing ? 8 : 0

            BodyText { objectName: "m_note"; centered: false; size: root.pointing ? 17 : 14; bold: !root.pointing }
            ProgressBar { objectName: "m_progress"; height: root.pointing ? 22 : 17; visible: false; tint: Theme.energy }
        }
    }
}
