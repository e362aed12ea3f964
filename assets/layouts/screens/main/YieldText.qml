import QtQuick
import Kit

// What a disaster yields, across its cycle bar. A long text wraps, and the first line leaves room for the unit, so
// that a line never ends on the slash of "/ sec".
Heading {
    id: root

    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
    size: text.length > 24 ? 14 : 16
    lineHeight: 0.92
    wrapMode: Text.WordWrap
    fontSizeMode: Text.Fit

    onLineLaidOut: line => {
        if (line.number !== 0 || implicitWidth <= width)
            return
        line.width -= unit.advanceWidth
        line.x += unit.advanceWidth / 2
    }

    TextMetrics { id: unit; font: root.font; text: " sec" }
}
