import QtQuick
import Kit

// The boosts, gifts and offers that are open to the player now. They take a second line when they need one.
Flow {
    component Countdown: Heading { x: 2; y: 38; width: 56; height: 18; size: Theme.smallestSize; color: Theme.gold }

    spacing: 4

    ShortcutTile {
        objectName: "m_profit_boost_holder"
        buttonName: "m_profit_boost_button"
        icon: "icons/profit_boost"

        Item {
            objectName: "m_profit_boost_first_time_holder"

            Countdown { objectName: "m_profit_boost_icon_lable"; color: Theme.text }
        }
        Item {
            objectName: "m_profit_boost_add_time_holder"

            Countdown { objectName: "m_profit_boost_timer" }
        }
    }
    Row {
        objectName: "m_speed_boost_holder"

        ShortcutTile {
            buttonName: "m_boost_button"
            icon: "icons/speed_boost"

            Countdown { textKey: "MAIN_SPEED"; color: Theme.text; visible: !speedTimer.visible }
            Item {
                id: speedTimer
                objectName: "m_boost_timer_holder"

                Countdown { objectName: "m_boost_timer" }
            }
        }
    }
    ShortcutTile {
        objectName: "m_quick_time_warp_holder"
        buttonName: "m_warp_button"
        icon: "icons/time_warp"
        captionKey: "MAIN_WARP"

        Tag { objectName: "m_warps_count"; x: 62 - width; y: -3; tone: Theme.accent }
    }
    ShortcutTile {
        objectName: "m_free_reward_holder"
        buttonName: "m_free_reward_button"
        icon: "icons/gift"

        Countdown { objectName: "m_free_reward_timer" }
    }
    ShortcutTile { objectName: "m_free_reward_holder_0"; buttonName: "m_free_reward_button_0"; icon: "icons/free_reward_0"; captionKey: "MAIN_GIFT" }
    ShortcutTile { objectName: "m_free_reward_holder_1"; buttonName: "m_free_reward_button_1"; icon: "icons/free_reward_1"; captionKey: "MAIN_GIFT" }
    ShortcutTile { objectName: "m_free_reward_holder_2"; buttonName: "m_free_reward_button_2"; icon: "icons/free_reward_2"; captionKey: "MAIN_GIFT" }
    ShortcutTile {
        objectName: "m_special_offer_holder"
        buttonName: "m_special_offer_button"
        icon: "icons/special_offer"

        Countdown { objectName: "m_special_offer_timer" }
    }
    ShortcutTile {
        objectName: "m_first_time_buyer_special_offer_holder"
        buttonName: "m_first_time_buyer_specrial_offer_button"
        icon: "icons/first_time_offer"

        Countdown { objectName: "m_first_time_buyer_special_offer_timer" }
    }
    ShortcutTile { buttonName: "m_black_hole_button"; icon: "icons/black_hole"; captionKey: "MAIN_BLACK_HOLE" }
    ShortcutTile { buttonName: "m_goals_button"; icon: "icons/milestone"; captionKey: "MAIN_GOALS" }
    ShortcutTile { buttonName: "m_event_button"; icon: "icons/event"; captionKey: "MAIN_EVENT" }
}
