import QtQuick
import Kit

SlidingPanel {
    objectName: "energy_levels_controller"
    titleKey: "ENERGY_LEVELS_TITLE"
    icon: "icons/milestone"

    header: TabBar {
        TabButton { objectName: "m_tab_button_levels"; textKey: "ENERGY_LEVELS_TAB_LEVELS"; icon: "ui/arrow_up"; page: levels }
        TabButton { objectName: "m_tab_button_rewards"; textKey: "ENERGY_LEVELS_TAB_REWARDS"; icon: "ui/star"; page: rewards }
    }

    ScrollList { id: levels; objectName: "m_levels"; anchors.fill: parent }
    ScrollList { id: rewards; objectName: "m_rewards"; anchors.fill: parent }
}
