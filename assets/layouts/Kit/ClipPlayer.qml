import QtQuick

// What an `engine::animator` plays: its children derive their looks from `clip` and `progress`.
Item {
    property var clips: ({})
    property string clip
    property real progress

    // How far `progress` has come between two of its values, from 0 to 1.
    function span(from: real, to: real): real {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)))
    }
}
