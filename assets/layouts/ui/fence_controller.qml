import QtQuick
import Kit

// Holds every touch while the game waits; the spinner and its message stand on a card of their own, so that the
// dimmed window underneath does not read through them.
Blocker {
    objectName: "fence_controller"

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.78 }
    Card {
        anchors.centerIn: parent
        width: 300
        height: implicitHeight
        padding: 24
        spacing: 14

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; size: 56 }
        Heading { objectName: "m_message" }
        BodyText { objectName: "m_error_message"; visible: text !== ""; color: Theme.danger }
    }
}
