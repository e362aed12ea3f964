import QtQuick
import Kit

Blocker {
    objectName: "startup_screen"

    Rectangle { anchors.fill: parent; color: Theme.ground }
    // Its pictures are drawn on a worker thread: most launches reach the main screen, which shows the same sky, before
    // this screen is ever drawn, and the sky is too large to draw within a frame.
    FullScreenSprite { objectName: "m_background"; sprite: "worlds/0/background"; asynchronous: true }

    Stack {
        objectName: "m_logo"
        y: Math.round(parent.height * 0.2)
        spacing: 6

        Hero { sprite: "app_icon"; size: 168; celebrate: true; asynchronous: true }
        Item { width: 1; height: 22 }
        Heading { text: "VELMORA"; size: 54; font.letterSpacing: 7 }
        Label { textKey: "STARTUP_TAGLINE"; size: Theme.headingSize; centered: true; color: Theme.accent }
    }

    // Low enough to stay clear of the consent dialog that may open over the screen, above the planet's rim.
    Stack {
        objectName: "m_progress_bar_holder"
        x: 70
        y: Math.round(parent.height * 0.76)
        width: parent.width - 2 * x

        ProgressBar {
            objectName: "m_progress_bar"
            height: 14

            Behavior on fill { NumberAnimation { duration: 120 } }
        }
        Caption { objectName: "m_loading_message"; color: Theme.text }
    }

    Pressable {
        objectName: "m_copy_id_button"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 240
        height: 48

        Caption { objectName: "m_version"; anchors.centerIn: parent; width: parent.width; color: Theme.text }
        Caption {
            objectName: "m_copied"
            visible: false
            anchors.bottom: parent.top
            width: parent.width
            textKey: "PLAYER_ID_COPIED"
            color: Theme.text
        }
    }
}
