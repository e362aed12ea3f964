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
    HeadShake { id: refusal; target: nudge }
}
