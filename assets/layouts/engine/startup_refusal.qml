import QtQuick

// Says why the game cannot start, for a player who started it from a menu and has no terminal to read. It stands
// alone: the game's own look is not loaded when a start fails.
Rectangle {
    id: refusal

    required property string message

    implicitWidth: 460
    implicitHeight: column.implicitHeight + 2 * 24 + 20 + 48
    color: "#151b3a"

    Column {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 20

        Text {
            width: parent.width
            text: "Velmora cannot start"
            color: "#ffffff"
            font { family: "Play"; pixelSize: 22; bold: true }
        }
        Text {
            width: parent.width
            text: refusal.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#dce3ff"
            font { family: "Play"; pixelSize: 16 }
        }
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 132
        height: 48
        radius: 14
        color: close.pressed ? "#2fb57f" : "#45e0a0"

        Text {
            anchors.centerIn: parent
            text: "Close"
            color: "#0b1430"
            font { family: "Play"; pixelSize: 18; bold: true }
        }
        MouseArea {
            id: close

            anchors.fill: parent
            onClicked: Qt.quit()
        }
    }
}
