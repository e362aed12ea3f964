pragma Singleton
import QtQuick

// The window backdrops on screen, in the order in which they came, so that a window can tell that another lies over it.
QtObject {
    property var shown: []

    function enter(backdrop) {
        if (shown.indexOf(backdrop) < 0)
            shown = shown.concat([backdrop])
    }
    function leave(backdrop) {
        shown = shown.filter(other => other !== backdrop)
    }
}
