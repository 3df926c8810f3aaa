import QtQuick
import QtQuick.Layouts
import Morvane

// The shop, the leaderboards, and the notice that stops an outdated game.
Item {
    Page { name: "Shop.shopGo"; title: "商店"; level: Layers.subPage; ShopPage {} }
}
