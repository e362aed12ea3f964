import QtQuick

// A bold, centred line.
Label {
    size: Theme.headingSize
    bold: true
    centered: true
}
