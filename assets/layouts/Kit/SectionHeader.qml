import QtQuick

// Names the group of rows that follows it.
Label {
    height: 30
    leftPadding: 14
    size: 15
    bold: true
    color: Theme.accent
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1

    Rectangle {
        x: 2
        anchors.verticalCenter: parent.verticalCenter
        width: 4
        height: 16
        radius: 2
        color: parent.color
    }
}
