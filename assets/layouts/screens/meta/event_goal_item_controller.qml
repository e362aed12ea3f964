import QtQuick
import Kit

Item {
    objectName: "event_goal_item_controller"
    width: parent?.cellWidth
    height: row.height

    ListRow {
        id: row
        objectName: "m_animated_holder"
        width: parent.width
        icon: "icons/event"
        iconName: "m_icon"
        iconSize: 52
        titleKey: "EVENT_NO_GOAL"
        titleName: "m_desc_text"
        details: [
            ProgressBar { objectName: "m_regular_progress_slider"; height: 12 },
            ProgressBar { objectName: "m_special_progress_slider"; height: 12; tint: Theme.gold; visible: false },
            Caption { objectName: "m_progress_text"; centered: false; visible: text !== "" },
            Caption { objectName: "m_expire_text"; centered: false; color: Theme.gold; visible: text !== "" }
        ]

        Stack {
            width: 92
            spacing: 3

            IconLabel { objectName: "m_reward_points"; text: "0"; icon: "ui/star"; iconTint: Theme.gold; color: Theme.gold; size: 15 }
            PrimaryButton {
                objectName: "m_claim_button"
                height: Theme.touchSize
                textKey: "EVENT_CLAIM"
                size: 15
                interactable: false

                Badge { objectName: "m_to_claim_in_button_holder"; visible: false }
            }
            SecondaryButton { objectName: "m_remove_button"; height: Theme.touchSize; textKey: "EVENT_REMOVE"; size: 15; visible: false }
        }
    }
}
