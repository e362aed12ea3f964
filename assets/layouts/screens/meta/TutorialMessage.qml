pragma ComponentBehavior: Bound

import QtQuick
import Kit

// A speech of the guide, with three pictures that lead from one to the next. It stands low, clear of the first rows.
Item {
    id: root

    property alias titleKey: title.textKey
    property alias textKey: body.textKey
    property alias buttonKey: button.textKey
    property var pictures: []
    property var captionKeys: []
    property real entrance: visible ? 1 : 0

    anchors.fill: parent
    visible: false

    Behavior on entrance { enabled: root.entrance === 0; NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }

    Blocker { Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5 * root.entrance } }
    SafeArea {
        Item {
            objectName: "tutorial_message_controller"
            x: 20
            y: parent.height - Theme.tabBarHeight - height - 8
            width: parent.width - 2 * x
            height: stack.height
            opacity: root.entrance

            WindowFrame {}
            TutorialGuide { x: 0; y: -62 + 24 * (1 - root.entrance); size: 128 }
            Stack {
                id: stack
                width: parent.width
                padding: 18
                spacing: 12

                Heading { id: title; height: 36; leftPadding: 112; centered: false; size: Theme.titleSize; color: Theme.gold }
                BodyText { id: body; size: 17 }
                Panel {
                    height: 94
                    color: Theme.well
                    border.width: 0

                    Repeater {
                        model: root.pictures

                        Item {
                            id: step

                            required property int index
                            required property string modelData

                            x: index * width
                            width: parent.width / root.pictures.length

                            Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 56; sprite: step.modelData }
                            Heading { y: 67; width: parent.width; size: 14; color: Theme.muted; textKey: root.captionKeys[step.index] }
                            Sprite { x: -size / 2; y: 27; size: 18; visible: step.index > 0; sprite: "ui/arrow_right"; tint: Theme.accent }
                        }
                    }
                }
                PrimaryButton { id: button; objectName: "m_ok_button" }
            }
        }
    }
}
