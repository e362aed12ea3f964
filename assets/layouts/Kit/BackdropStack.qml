pragma Singleton
import QtQuick

// The window backdrops on screen, in the order in which they came. Only the first darkens the screen fully; each later
// one adds a little, so that windows opened over windows never turn the screen black.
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
