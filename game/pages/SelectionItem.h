#pragma once

#include <string>

// One choosable item of a selection page's list: whether it may be chosen and whether it is the chosen
// one (both read from the settings when the page is built; the choice again after every change), its
// name on its row ("\n" breaks the line) and the text of the pop-up that tells how to unlock it.
struct SelectionItem {
    bool isUnlocked = false;
    bool isSelected = false;
    std::string name;
    std::string lockedText;
};
