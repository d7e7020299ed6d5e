/*
 * Finds the label's kind at run time by trying two casts in turn; a null node fails both and
 * answers false.
 */
#include "game/app/LabelText.h"

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"

bool setLabelText(engine::Node* label, const std::string& text) {
    if (auto* bm = dynamic_cast<engine::LabelBMFont*>(label)) {
        bm->setString(text);
        return true;
    }
    if (auto* ttf = dynamic_cast<engine::LabelTTF*>(label)) {
        ttf->setString(text);
        return true;
    }
    return false;
}
