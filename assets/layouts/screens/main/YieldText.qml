import QtQuick
import Kit

// What a disaster yields, across its cycle bar; a long one goes on a second line. In the narrow bar of a small window
// it takes the regular face, and a third line when it needs one, rather than shrink. The first line leaves room for
// the unit, so that a line never ends on the slash of "/ sec".
Heading {
    id: root

    readonly property bool lengthy: text.length > 24
    readonly property bool narrowLong: lengthy && Theme.smallestSize > 12

    // Three lines in the narrow bar of a small window reach a little over its lower rim.
    anchors { fill: parent; leftMargin: 4; rightMargin: 4; bottomMargin: narrowLong ? -5 : 0 }
    size: lengthy ? Math.max(14, Theme.smallestSize) : 16
    bold: !lengthy || width >= 180
    lineHeight: lineCount > 2 ? 0.76 : 0.92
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
