import QtQuick
import Kit

// What a disaster yields, across its cycle bar. A long one takes the narrower regular face and as many lines as it
// needs rather than shrink: two, or three on a narrow window. The first line leaves room for the unit, so that a line
// never ends on the slash of "/ sec".
Heading {
    id: root

    readonly property bool lengthy: text.length > 24

    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
    size: lengthy ? Theme.smallestSize : 16
    bold: !lengthy
    lineHeight: lengthy ? 0.76 : 0.92
    wrapMode: Text.Wrap
    maximumLineCount: 3
    fontSizeMode: Text.Fit

    onLineLaidOut: line => {
        if (line.number !== 0 || implicitWidth <= width)
            return
        line.width -= unit.advanceWidth
        line.x += unit.advanceWidth / 2
    }

    TextMetrics { id: unit; font: root.font; text: " sec" }
}
