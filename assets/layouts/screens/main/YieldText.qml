import QtQuick
import Kit

// What a disaster yields, across its cycle bar; a long name goes on a second line.
Heading {
    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
    size: text.length > 24 ? 14 : 16
    lineHeight: 0.92
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit
}
