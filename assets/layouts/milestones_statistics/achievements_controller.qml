import QtQuick
import Kit

SlidingPanel {
    objectName: "achievements_controller"
    titleKey: "ACHIEVEMENTS_TITLE"
    icon: "icons/tab_achievements"

    header: TabBar {
        TabButton { objectName: "m_tab_button_levels"; textKey: "ACHIEVEMENTS_TAB_MILESTONES"; icon: "ui/trophy"; page: milestones }
        TabButton { objectName: "m_tab_button_statistics"; textKey: "ACHIEVEMENTS_TAB_STATISTICS"; icon: "ui/chart"; page: statistics }
    }
    footer: Stack {
        objectName: "m_reset_world_holder"

        PrimaryButton { objectName: "m_reset_world_button"; labelName: "m_reset_world_lable"; icon: "ui/reset"; size: 16 }
    }

    MilestonesTab { id: milestones; objectName: "m_milestones"; anchors.fill: parent }
    Item {
        id: statistics
        objectName: "m_statistics"
        anchors.fill: parent

        ScrollList { objectName: "m_items"; anchors.fill: parent; spacing: 6 }
    }
}
