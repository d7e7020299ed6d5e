/*
 * Builds menus and steers one touch at a time through them. A touch that lands on an item is
 * claimed and remembered together with that item; until it ends or is cancelled, further touches
 * are refused and its moves only shift the highlight. Lifting the finger clears this state first
 * and then activates the item still under it. Disabling the menu or leaving the scene drops the
 * highlight, and the align methods lay the children out around the origin.
 */
#include "engine/ui/Menu.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::vector<MenuItem*>(items));
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    for (MenuItem* item : items)
        menu->addChild(item);
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    if (!Layer::init()) return false;
    setPosition(0, 0);
    setTouchPriority(kMenuTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    return true;
}

// The check only logs: the child is added all the same, and itemForTouch() passes it over.
void Menu::addChild(Node* child, int z, int tag) {
    if (child && !dynamic_cast<MenuItem*>(child))
        log("Menu: a child that is not a menu item is never touched");
    Layer::addChild(child, z, tag);
}

// Leaves trackedTouch set, so if the menu is enabled again before the finger lifts, the next move
// can select an item.
void Menu::setEnabled(bool on) {
    enabled = on;
    if (!on && selectedItem) {
        selectedItem->unselected();
        selectedItem = nullptr;
    }
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 at = touch->getLocation();
    // The last drawn item is on top: search from the end.
    const auto& items = getChildren();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        // Hidden and disabled items are skipped rather than ending the search, so an item beneath
        // them can still be hit.
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(at)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!enabled || !isVisible() || trackedTouch) return false;
    for (const Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem = item;
    trackedTouch = touch;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (touch != trackedTouch.get()) return;
    MenuItem* item = enabled ? itemForTouch(touch) : nullptr;
    if (item == selectedItem.get()) return;
    if (selectedItem) selectedItem->unselected();
    selectedItem = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (touch != trackedTouch.get()) return;
    // The state is cleared before activate(), whose call-back may remove this menu or the item;
    // the two local references keep both alive until the method returns.
    trackedTouch = nullptr;
    RefPtr<Menu> keepMenu = this;
    RefPtr<MenuItem> item = std::move(selectedItem);
    selectedItem = nullptr;
    if (!item) return;
    item->unselected();
    // The touch ends where the finger lifts, which need not be where it last moved to.
    if (enabled && itemForTouch(touch) == item.get()) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (touch != trackedTouch.get()) return;
    trackedTouch = nullptr;
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
}

// Without this reset a menu removed in mid-touch would return still tracking that touch, and
// touchBegan() would refuse new ones.
void Menu::onExit() {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
    trackedTouch = nullptr;
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts one gap short because the loop adds a gap per child. Two items 40 high with padding
    // 10 give 90, so y starts at 45 and the centres land at 25 and -25.
    float height = -padding;
    for (const auto& c : getChildren())
        height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (const auto& c : getChildren()) {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (const auto& c : getChildren())
        width += c->getContentSize().width * c->getScaleX() + padding;
    // Widths 60 and 20 with padding 10 make 90, so x starts at -45 and the centres land at -15 and
    // 35.
    float x = -width / 2;
    for (const auto& c : getChildren()) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace engine
