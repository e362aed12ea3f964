import QtQuick
import Kit

// A pack of crystals, a multiplier and a time warp, with its discount, countdown and price.
CentrePopup {
    component Content: ListRow {
        property alias amountName: amount.objectName
        property alias tone: amount.tone

        framed: false

        Tag { id: amount; size: 16 }
    }

    // Further items over the crystals' card.
    property alias stamps: crystals.data

    hero: "icons/special_offer"
    heroSize: 96
    celebrate: true
    accent: Theme.gold
    spacing: 10

    Panel {
        id: crystals
        height: 124
        border.color: Theme.mix(Theme.line, Theme.mindCrystal, 0.5)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.mix(Theme.raised, Theme.mindCrystal, 0.3) }
            GradientStop { position: 1; color: Theme.raised }
        }

        Sprite { objectName: "m_crystals_icon"; x: 16; y: 8; size: 108 }
        Label { objectName: "m_crystals_amount"; x: 138; y: 24; width: 130; size: 44; bold: true }
        Label { x: 138; y: 76; width: 200; textKey: "MIND_CRYSTALS"; bold: true; color: Theme.mindCrystal }
        Rectangle {
            x: parent.width - width + 6
            y: -12
            width: 78
            height: width
            radius: width / 2
            rotation: 12
            color: "#D0213E"
            border.color: Theme.text
            border.width: 3

            Heading { objectName: "m_discount_percentage"; y: 16; width: parent.width; size: Theme.titleSize }
            Heading { x: 10; y: 44; width: parent.width - 2 * x; size: Math.max(13, Theme.smallestSize); textKey: "SHOP_OFF" }
        }
    }
    Content {
        icon: "icons/multiplier"
        titleName: "m_multiplier_title"
        descriptionName: "m_multiplier_desc"
        amountName: "m_multiplier_small"
    }
    Content {
        icon: "icons/time_warp"
        titleName: "m_time_warp_title"
        descriptionName: "m_time_warp_desc"
        amountName: "m_time_warp_small"
        tone: Theme.energy
    }
    IconLabel { objectName: "m_time_remain"; height: 28; icon: "ui/clock"; color: Theme.gold; iconTint: color }
    PriceButton { objectName: "m_buy_button"; labelName: "m_price"; captionKey: "SHOP_BUY"; size: 22; height: 62 }
    Caption { objectName: "m_available"; visible: text !== "" }
}
