import QtQuick
import Engine

// The base of every button: its items dip under the finger and spring back, while its touch area stays put.
MouseArea {
    id: root

    default property alias items: face.data
    property bool interactable: true
    property real pressedScale: 0.94

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    cursorShape: interactable ? Qt.PointingHandCursor : Qt.ArrowCursor

    // A button that cannot be used yet still answers the finger: it shakes its head, and the game makes a sound.
    onPressed: {
        if (interactable)
            return
        refusal.restart()
        Stage.refuse()
    }

    Item {
        id: face
        anchors.fill: parent
        scale: root.pressed && root.interactable ? root.pressedScale : 1
        transform: Translate { id: nudge }

        Behavior on scale { NumberAnimation { duration: 110; easing.type: Easing.OutBack } }
    }
    SequentialAnimation {
        id: refusal

        NumberAnimation { target: nudge; property: "x"; to: 5; duration: 40; easing.type: Easing.OutQuad }
        NumberAnimation { target: nudge; property: "x"; to: -5; duration: 80; easing.type: Easing.InOutQuad }
        NumberAnimation { target: nudge; property: "x"; to: 3; duration: 70; easing.type: Easing.InOutQuad }
        NumberAnimation { target: nudge; property: "x"; to: 0; duration: 60; easing.type: Easing.InQuad }
    }
}
