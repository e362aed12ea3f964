import QtQuick
import Kit

Blocker {
    objectName: "loading_screen"

    Rectangle {
        objectName: "m_background"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ground }
            GradientStop { position: 0.45; color: Theme.raised }
            GradientStop { position: 1; color: Theme.ground }
        }
    }

    Stack {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 36

        Hero { sprite: "icons/tab_universes"; size: 168; celebrate: true }
        Heading { textKey: "LOADING_UNIVERSE"; size: Theme.titleSize }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
