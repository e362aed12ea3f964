import QtQuick

// A centred paragraph.
Label {
    centered: true
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    lineHeight: 1.12
}
