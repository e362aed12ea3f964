import QtQuick
import Kit

Blocker {
    objectName: "startup_screen"

    Rectangle { anchors.fill: parent; color: Theme.ground }
    FullScreenSprite { objectName: "m_background"; sprite: "worlds/0/background" }

    Stack {
        y: Math.round(parent.height * 0.2)
        spacing: 6

        Hero { sprite: "app_icon"; size: 168; celebrate: true }
        Item { width: 1; height: 22 }
        Heading { text: "VELMORA"; size: 54; font.letterSpacing: 7 }
        Label { textKey: "STARTUP_TAGLINE"; size: Theme.headingSize; centered: true; color: Theme.accent }
    }

    Stack {
        objectName: "m_progress_bar_holder"
        x: 70
        y: Math.round(parent.height * 0.68)
        width: parent.width - 2 * x

        ProgressBar {
            objectName: "m_progress_bar"
            height: 14

            Behavior on fill { NumberAnimation { duration: 120 } }
        }
        Caption { objectName: "m_loading_message"; color: Theme.text }
    }

    Caption {
        objectName: "m_version"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: parent.width
        color: Theme.text
    }

    CentrePopup {
        objectName: "m_no_internet"
        titleKey: "NO_CONNECTION_TITLE"
        accent: Theme.danger
        closable: false

        BodyText { textKey: "NO_CONNECTION_AT_START" }
        PrimaryButton { objectName: "m_no_internet_ok"; textKey: "QUIT_GAME" }
    }
}
