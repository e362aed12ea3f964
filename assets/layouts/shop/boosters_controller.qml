import QtQuick
import Kit

SlidingPanel {
    component Balance: Pressable {
        property alias icon: picture.sprite
        property alias action: mark.sprite

        width: parent.cellWidth

        Panel {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: 3
            radius: height / 2
            color: Theme.well
        }
        Sprite { id: picture; x: 8; y: 9; size: 26 }
        Sprite { id: mark; x: parent.width - 26; y: 14; size: 16; sprite: "ui/info"; tint: Theme.muted }
    }
    component BalanceValue: GlobalValue { x: 36; width: parent.width - 64; height: parent.height; sprites: false }
    component GiftArrow: TextButton {
        x: Math.round((parent.width - width) / 2)
        width: 150
        height: Theme.touchSize
        visible: false
        tone: Theme.gold
        textKey: "FREE"
    }

    objectName: "boosters_controller"
    titleKey: "MAIN_TAB_BOOSTERS"
    icon: "icons/tab_boosters"

    header: Cells {
        columns: 3
        spacing: 8

        Balance {
            objectName: "m_permanent_multipliers_button"
            icon: "icons/multiplier"

            BalanceValue { source: "permanent_multiplier" }
        }
        Balance {
            objectName: "m_crystals_multipliers_button"
            icon: "inline/mind_crystal"
            action: "ui/plus"

            Heading { objectName: "m_crystals_amount"; x: 36; width: parent.width - 64; height: parent.height }
        }
        Balance {
            objectName: "m_accelerators_button"
            icon: "icons/accelerator"

            BalanceValue { source: "accelerators" }
        }
    }

    // The pills that lead to the free gift take a band of their own, so that they hide no tile.
    ScrollList {
        objectName: "m_scroll_rect"
        anchors {
            fill: parent
            topMargin: upToGift.visible ? upToGift.y + upToGift.height + 4 : 0
            bottomMargin: downToGift.visible ? parent.height - downToGift.y + 4 : 0
        }
        spacing: 6

        Card {
            objectName: "m_forced_ads_removal_remainder"
            highlight: Theme.gold
            visible: false

            IconLabel {
                icon: "icons/no_ads_pass"
                iconSize: 28
                height: 28
                size: 15
                textKey: "SHOP_REMOVES_FORCED_ADS"
            }
        }
        Card {
            objectName: "m_ad_removal_pass_remain_controller"
            visible: false

            IconLabel { objectName: "m_remain_text"; icon: "icons/no_ads_pass" }
        }
    }
    GiftArrow { id: upToGift; objectName: "m_up_move_to_free_time_warp_button"; y: 6; icon: "ui/arrow_up" }
    GiftArrow {
        id: downToGift
        objectName: "m_down_move_to_free_time_warp_button"
        y: parent.height - height - 10
        icon: "ui/arrow_down"
    }
}
