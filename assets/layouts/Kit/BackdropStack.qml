pragma Singleton
import QtQuick

// The backdrops on screen, in the order in which they came, so that a window can tell that another lies over it, and
// the sky beside the stage of a wide window can be dimmed as much as the stage is.
QtObject {
    property var shown: []
    // Those of windows that step aside under another.
    readonly property var stacked: shown.filter(backdrop => backdrop.stacks)
    // How dark all of them make the screen together.
    readonly property real darkness: 1 - shown.reduce((light, backdrop) => light * (1 - backdrop.darkness), 1)

    function enter(backdrop) {
        if (shown.indexOf(backdrop) < 0)
            shown = shown.concat([backdrop])
    }
    function leave(backdrop) {
        shown = shown.filter(other => other !== backdrop)
    }
}
