/*
 * Implements the buttons that a menu highlights and activates. The base item stores the call-back
 * and answers hit tests; the sprite item keeps up to three image children and, after each change
 * of state or image, shows exactly one of them. The image item loads files into that scheme, while
 * the toggle has one sub-item at a time as its child and forwards highlight and enabling to its
 * sub-items. Overrides call the base method first, because the refresh that follows reads the
 * flags it sets.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

// --- MenuItem -----------------------------------------------------------------------------------------

bool MenuItem::initWithCallback(Callback cb) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    callback = std::move(cb);
    // Cannot fail, which is why initWithNodes() and the toggle's create() ignore the result.
    return true;
}

void MenuItem::activate() {
    if (!enabled || !callback) return;
    RefPtr<MenuItem> keep = this;  // the call-back may remove the item
    Callback cb = callback;        // and may replace it
    cb(this);
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
    // Testing in the item's own space makes the hit area follow its position, scale and rotation;
    // the rectangle therefore starts at (0, 0).
    const Vec2 local = convertToNodeSpace(world);
    return Rect({0, 0}, contentSize).containsPoint(local);
}

// --- MenuItemSprite -----------------------------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback cb) {
    return create(normal, selected, nullptr, std::move(cb));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNodes(normal, selected, disabled, std::move(cb))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, Callback cb) {
    // The normal image is required because it sets the content size and stands in for the other
    // two.
    if (!normal) {
        log("MenuItemSprite: no normal image");
        return false;
    }
    initWithCallback(std::move(cb));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* node) {
    if (slot == node) return;
    if (slot) removeChild(slot.get(), true);
    // The slot takes its reference before the node leaves its old parent, which may have been the
    // only owner.
    slot = node;
    if (node) {
        if (node->getParent()) node->removeFromParentAndCleanup(false);
        node->setAnchorPoint({0, 0});
        node->setPosition(0, 0);
        addChild(node);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* node) {
    replaceImage(normalImage, node);
    // Only the normal image sets the size, so the touch area stays the same when another image is
    // shown.
    if (normalImage) setContentSize(normalImage->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* node) {
    replaceImage(selectedImage, node);
}
void MenuItemSprite::setDisabledImage(Node* node) {
    replaceImage(disabledImage, node);
}

void MenuItemSprite::updateImages() {
    Node* shown = normalImage.get();
    // A disabled image wins over the selected one, even if the item is disabled while pressed.
    if (!enabled && disabledImage)
        shown = disabledImage.get();
    else if (isItemSelected && selectedImage)
        shown = selectedImage.get();
    for (Node* n : {normalImage.get(), selectedImage.get(), disabledImage.get()})
        if (n) n->setVisible(n == shown);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImages();
}

// --- MenuItemImage ------------------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback cb) {
    Sprite* normal = Sprite::create(normalFile);
    if (!normal) {
        log("MenuItemImage: no image \"%s\"", normalFile.c_str());
        return nullptr;
    }
    Sprite* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    auto* item = new MenuItemImage();
    // The result needs no check: the only failure is a null normal image, ruled out above.
    item->initWithNodes(normal, selected, nullptr, std::move(cb));
    item->autorelease();
    return item;
}

// --- MenuItemToggle -----------------------------------------------------------------------------------

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback cb) {
    auto* toggle = new MenuItemToggle();
    toggle->initWithCallback(std::move(cb));
    for (MenuItem* item : items)
        if (item) toggle->subItems.emplace_back(item);
    if (toggle->subItems.empty()) {
        log("MenuItemToggle: no sub-items");
        delete toggle;
        return nullptr;
    }
    // An index out of range makes selectedItem() null and differs from 0, so the next call really
    // adds the first sub-item instead of returning early.
    toggle->selectedIndex = SIZE_MAX;
    toggle->setSelectedIndex(0);
    toggle->autorelease();
    return toggle;
}

MenuItem* MenuItemToggle::selectedItem() const {
    return selectedIndex < subItems.size() ? subItems[selectedIndex].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= subItems.size() || index == selectedIndex) return;
    // Removed without cleanup, since subItems still owns it and it may be shown again.
    if (MenuItem* old = selectedItem()) removeChild(old, false);
    selectedIndex = index;
    MenuItem* item = subItems[index].get();
    addChild(item);
    const Size s = item->getContentSize();
    setContentSize(s);
    // Centres a sub-item with the default middle anchor: one of 80 by 30 is placed at (40, 15).
    item->setPosition(s.width / 2, s.height / 2);
}

void MenuItemToggle::activate() {
    if (!enabled) return;
    RefPtr<MenuItemToggle> keep = this;
    // Steps before calling back, so the call-back reads the new index; with three sub-items, index
    // 2 goes to (2 + 1) % 3 = 0. create() rejects an empty list, so the divisor is not zero. Menu
    // unselects the toggle beforehand, so the outgoing sub-item is not left highlighted.
    setSelectedIndex((selectedIndex + 1) % subItems.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    // Covers the sub-items not shown too, so that each has the right state when its turn comes.
    for (auto& item : subItems)
        item->setEnabled(on);
}

}  // namespace engine
