import QtQuick
import Kit

// A clock and a line of text on a sunken plate, lit while its time runs.
Card {
    id: root

    property alias text: label.text
    property bool running: true

    sunken: true

    IconLabel {
        id: label
        icon: "ui/clock"
        iconTint: color
        color: root.running ? Theme.affordable : Theme.muted
    }
}
