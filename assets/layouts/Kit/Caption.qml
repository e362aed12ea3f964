import QtQuick

// A small, muted paragraph.
BodyText {
    size: Theme.captionSize
    color: Theme.muted
}
