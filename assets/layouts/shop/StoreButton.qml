import QtQuick
import Kit

// The buy button of a wide tile, whose price may be unknown.
PriceButton {
    objectName: "m_buy_button"
    labelName: "m_price_text"
    captionKey: "SHOP_BUY"
    width: 112
    affordable: text !== ""
}
