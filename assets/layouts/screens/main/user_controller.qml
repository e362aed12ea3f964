import QtQuick
import Kit

SlidingPanel {
    objectName: "user_controller"
    titleKey: "PLAYER_PANEL_TITLE"
    icon: "icons/tab_achievements"

    header: SectionHeader { textKey: "PLAYER_PANEL_NEXT" }

    ScrollList { objectName: "m_items"; anchors.fill: parent }
}
