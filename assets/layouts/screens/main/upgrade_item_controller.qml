import QtQuick
import Kit

// An upgrade or a villain on offer: what it is, what it does and what it costs.
ListRow {
    id: root

    property string currency
    property bool hiring
    readonly property string currencyIcon: currency ? "icons/" + currency : ""
    readonly property color priceColor: buy.interactable ? Theme.text : Theme.muted

    objectName: "upgrade_item_controller"
    iconName: "m_icon"
    iconSize: 64
    framed: !hiring
    titleName: "m_name"
    descriptionName: "m_description"
    color: buy.interactable ? Theme.mix(Theme.raised, Theme.affordable, 0.07) : Theme.raised
    border.color: buy.interactable ? Theme.mix(Theme.line, Theme.affordable, 0.45) : Theme.line

    details: NumberFormats {
        ValueWithPower {
            objectName: "m_value_with_power_ui_controller"
            icon: root.currencyIcon
            size: 15
            color: root.priceColor
            centered: false
        }
        NumberLine {
            objectName: "m_number_line_ui_controller"
            icon: root.currencyIcon
            size: 15
            color: root.priceColor
            centered: false
        }
    }

    BuyButton { id: buy; objectName: "m_buy_button"; textKey: root.hiring ? "MANAGERS_HIRE" : "UPGRADES_BUY" }
    ClipPlayer {
        objectName: "m_bought_effect"
        parent: root
        anchors.fill: parent
        clips: ({ show: 0.3 })
        visible: progress > 0 && progress < 1

        Rectangle { anchors.fill: parent; radius: root.radius; color: Theme.affordable; opacity: 0.6 * (1 - parent.progress) }
    }
}
