import QtQuick
import Kit

// One tab of the bottom panel. Its icon rises while its window is open.
Item {
    id: root

    default property alias badges: badgeSlot.data
    property alias icon: picture.sprite
    property alias textKey: name.textKey
    property string changesName

    width: 75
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
            x: 14
            y: highlight.visible ? 0 : 7
            size: 46

            Behavior on y { NumberAnimation { duration: 140; easing.type: Easing.OutBack } }
        }
        Heading {
            id: name
            objectName: "m_name"
            x: 2; y: 55; width: parent.width - 4
            size: 12
            color: highlight.visible ? Theme.text : Theme.muted
        }
        Item {
            id: badgeSlot
            x: 40; y: 8; width: 26; height: 20
            visible: !blocked.visible

            ChangesBadge { changesName: root.changesName }
        }
    }
    // A locked tab still answers the finger: its lock rattles.
    Blocker {
        id: blocked
        objectName: "m_blocked"

        onPressed: rattle.restart()

        Rectangle { anchors { fill: parent; topMargin: 1 } color: Theme.alpha(Theme.well, 0.78) }
        Sprite { id: lock; x: 26; y: 19; size: 22; sprite: "ui/lock"; tint: Theme.muted }
        SequentialAnimation {
            id: rattle

            NumberAnimation { target: lock; property: "rotation"; to: 18; duration: 50; easing.type: Easing.OutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: -18; duration: 90; easing.type: Easing.InOutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: 9; duration: 80; easing.type: Easing.InOutQuad }
            NumberAnimation { target: lock; property: "rotation"; to: 0; duration: 60; easing.type: Easing.InQuad }
        }
    }
}
