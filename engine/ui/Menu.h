#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// Holds menu items and turns touches into their activation. It takes touches before layers of priority
// 0 (priority -128) and swallows the touches that hit an item. An item is selected on touch-began, follows
// the finger on moved, and activates on touch-ended only while the finger is still over it. A disabled
// menu, a menu under a hidden node, and a hidden or disabled item claim nothing. Its position places its
// bottom-left corner, (0, 0) by default. Cascades opacity and colour to its items.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool init() override;

    void addChild(Node* child) override { Layer::addChild(child); }
    void addChild(Node* child, int z) override { Layer::addChild(child, z); }
    void addChild(Node* child, int z, int tag) override;

    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    // Places the items in a column (centred on the menu's origin) with a gap between them.
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontallyWithPadding(float padding);

private:
    MenuItem* itemForTouch(Touch* touch) const;

    bool enabled = true;
    RefPtr<MenuItem> selectedItem;
    RefPtr<Touch> trackedTouch;
};

}  // namespace engine
