import QtQuick
import Kit
import Engine

SlidingPanel {
    objectName: "worlds_controller"
    titleKey: "MAIN_TAB_UNIVERSES"
    icon: "icons/tab_universes"

    ScrollList { objectName: "m_list"; anchors.fill: parent; spacing: Theme.gap }

    header: Card {
        sunken: true
        spacing: 4

        Heading { textKey: "WORLDS_HERE"; suffix: " " + Strings.current.get("WORLD_NAME_" + Stage.world); color: Theme.accent }
        Caption { textKey: "WORLDS_EXPLANATION" }
    }
}
