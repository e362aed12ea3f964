import QtQuick
import Kit

// What a disaster yields, across its cycle bar; a long one goes on a second line. In the narrow bar of a small window
// it takes the regular face, and a third line when it needs one, rather than shrink: the taller row of a narrow window
// holds three. The first line leaves room for the unit, so that "/ sec" goes on with the name rather than alone.
Heading {
    id: root

    readonly property bool lengthy: text.length > 24

    anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
    size: lengthy ? Math.max(14, Theme.smallestSize) : 16
    bold: !lengthy || width >= 180
    lineHeight: lineCount > 2 ? 0.8 : 0.92
    wrapMode: Text.Wrap
    maximumLineCount: 3
    fontSizeMode: Text.Fit

    onLineLaidOut: line => {
        if (line.number !== 0 || implicitWidth <= width)
            return
        line.width -= unit.advanceWidth
        line.x += unit.advanceWidth / 2
    }

    TextMetrics { id: unit; font: root.font; text: " / sec" }
}
