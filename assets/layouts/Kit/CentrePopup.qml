import QtQuick
import Engine

// A window in the middle of a dimmed screen, as high as the stack of its items.
Item {
    id: root

    default property alias items: stack.data
    // Items that cover the whole screen above the window, such as popups of its own.
    property alias overlay: overlayLayer.data
    property alias title: heading.text
    property alias titleKey: heading.textKey
    property alias titleName: heading.objectName
    property alias hero: heroPicture.sprite
    property alias heroTint: heroPicture.tint
    property alias heroName: heroPicture.iconName
    property alias heroSize: heroPicture.size
    property alias celebrate: heroPicture.celebrate
    property alias closeName: closeButton.objectName
    property alias spacing: stack.spacing
    property color accent: Theme.accent
    property bool closable: true
    property bool tapToContinue
    property real windowWidth: 402
    // The most that a list may take of a popup that has a title and little else.
    readonly property real listHeight: height - 260

    readonly property real overhang: hero ? heroSize * 0.55 : 0

    anchors.fill: parent
    visible: false

    Backdrop { id: backdrop; objectName: "m_background"; stacks: true }

    // Under another window it steps aside, so that the two pictures and texts do not lie on one another, and comes
    // back when that one goes.
    Item {
        readonly property real needed: height + root.overhang + (root.tapToContinue ? 88 : 24)

        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height + root.overhang * scale) / 2)
        width: root.windowWidth
        height: stack.y + stack.height + 22
        scale: Math.min(1, root.height / needed)
        opacity: backdrop.covered ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Blocker {
            objectName: "m_window"

            WindowFrame { accent: root.accent }
            Hero {
                id: heroPicture
                anchors.horizontalCenter: parent.horizontalCenter
                y: -root.overhang
                visible: sprite !== ""
                glow: root.accent
            }
            Heading {
                id: heading
                x: root.closable && !root.hero ? 56 : 22
                y: root.hero ? root.heroSize - root.overhang + 8 : 14
                width: parent.width - 2 * x
                height: text ? 36 : root.closable && !root.hero ? 30 : 0
                size: Theme.titleSize
            }
            Stack {
                id: stack
                x: 20
                y: heading.y + heading.height + 12
                width: parent.width - 2 * x
                spacing: 14
            }
            IconButton {
                id: closeButton
                objectName: "m_close_button"
                x: parent.width - width - 10
                y: 10
                visible: root.closable
                icon: "ui/close"
            }
            // On a pill of its own, so that it reads over whatever lies under the window, and breathing, so that
            // the eye finds it.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 16
                width: Math.min(parent.width, continueLabel.implicitWidth + 36)
                height: 34
                radius: height / 2
                visible: root.tapToContinue
                color: Theme.alpha(Theme.ground, 0.9)
                border.color: Theme.alpha(root.accent, 0.6)

                SequentialAnimation on opacity {
                    running: root.tapToContinue && root.visible && Stage.focused
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 0.55; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.55; to: 1; duration: 900; easing.type: Easing.InOutSine }
                }
                Label {
                    id: continueLabel
                    x: 18
                    width: parent.width - 2 * x
                    height: parent.height
                    textKey: root.tapToContinue ? "TAP_TO_CONTINUE" : ""
                    size: 15
                    bold: true
                    centered: true
                }
            }
        }
    }

    Item { id: overlayLayer; anchors.fill: parent }
}
