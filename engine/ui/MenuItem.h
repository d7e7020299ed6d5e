#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A button of a menu. It calls back with itself when activated; the call-back may remove the item, its
// menu or the whole page. The item does not keep its call-back's target alive (the target owns the
// menu). Anchor (0.5, 0.5); cascades opacity and colour to its images.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    template <class T>
    static Callback bind(T* target, void (T::*method)(Ref*)) {
        if (!target || !method) return {};
        return [target, method](Ref* sender) { (target->*method)(sender); };
    }

    bool initWithCallback(Callback callback);
    void setCallback(Callback callback) { this->callback = std::move(callback); }

    virtual void activate();
    virtual void selected() { isItemSelected = true; }
    virtual void unselected() { isItemSelected = false; }
    bool isSelected() const { return isItemSelected; }
    virtual void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

    // Whether a point in world space lies on the item's content.
    bool containsWorldPoint(const Vec2& world) const;

protected:
    Callback callback;
    bool enabled = true;
    bool isItemSelected = false;
};

// An item shown by nodes (usually sprites): the normal one, the selected one while pressed, and the
// disabled one when disabled (each falls back to the normal one).
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    template <class T>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (T::*method)(Ref*)) {
        return create(normal, selected, nullptr, bind(target, method));
    }
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return normalImage.get(); }
    Node* getSelectedImage() const { return selectedImage.get(); }
    void setNormalImage(Node* node);
    void setSelectedImage(Node* node);
    void setDisabledImage(Node* node);

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* node);
    void updateImages();

    RefPtr<Node> normalImage, selectedImage, disabledImage;
};

// An item shown by image files; null (logged) when the normal image is missing.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback);
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, T* target,
                                 void (T::*method)(Ref*)) {
        return create(normalFile, selectedFile, bind(target, method));
    }
};

// An item that steps through sub-items: a tap advances the selected index (wrapping) and then calls back
// with the toggle. Setting the index from code calls nothing.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback);
    template <class T>
    static MenuItemToggle* create(T* target, void (T::*method)(Ref*), const std::vector<MenuItem*>& items) {
        return create(items, bind(target, method));
    }

    size_t getSelectedIndex() const { return selectedIndex; }
    void setSelectedIndex(size_t index);
    MenuItem* selectedItem() const;
    const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    std::vector<RefPtr<MenuItem>> subItems;
    size_t selectedIndex = 0;
};

}  // namespace engine
