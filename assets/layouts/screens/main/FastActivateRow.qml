import QtQuick
import Kit

// The villain who buys a whole list of upgrades in one tap.
ListRow {
    visible: false
    iconName: "m_icon"
    framed: false
    titleName: "m_name"
    color: Theme.high
    border.color: Theme.gold

    BuyButton { objectName: "m_buy_button"; width: 116; textKey: "UPGRADES_BUY_ALL" }
}
