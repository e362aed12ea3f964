import QtQuick
import Kit

// The six tabs, each of which slides a window in and out.
MouseArea {
    id: root

    // How far its ground reaches below it, under a system bar.
    property real overhang
    // What a narrow panel has left beside the names, shared equally by the tabs.
    readonly property real spare: (width - Array.from(tabs.children).reduce((sum, tab) => sum + tab.nameWidth, 0)) / 6

    height: Theme.tabBarHeight

    Rectangle { width: parent.width; height: parent.height + root.overhang; color: Theme.well }
    Rectangle { width: parent.width; height: 1; color: Theme.line }
    Row {
        id: tabs

        width: parent.width

        BottomTab { objectName: "m_statistics_button"; spare: root.spare; icon: "icons/tab_achievements"; textKey: "MAIN_TAB_ACHIEVEMENTS" }
        BottomTab {
            objectName: "m_boosts_button"
            spare: root.spare
            icon: "icons/tab_boosters"
            textKey: "MAIN_TAB_BOOSTERS"
            changesName: "boosters"

            ChangesBadge { objectName: "m_free_time_warp_lable_notification"; changesName: "free_time_warp" }
        }
        BottomTab {
            objectName: "m_upgrades_button"
            spare: root.spare
            icon: "icons/tab_upgrades"
            textKey: "MAIN_TAB_UPGRADES"
            changesName: "upgrades_energy,upgrades_dark_energy,upgrades_crystals"
        }
        BottomTab {
            objectName: "m_villains_button"
            spare: root.spare
            icon: "icons/tab_villains"
            textKey: "MAIN_TAB_VILLAINS"
            changesName: "villains_energy,villains_dark_energy"
        }
        BottomTab { objectName: "m_multivers_button"; spare: root.spare; icon: "icons/tab_universes"; textKey: "MAIN_TAB_UNIVERSES"; changesName: "universes" }
        BottomTab { objectName: "m_time_travel_button"; spare: root.spare; icon: "icons/tab_time_travel"; textKey: "MAIN_TAB_TIME_TRAVEL"; changesName: "time_travel" }
    }
}
