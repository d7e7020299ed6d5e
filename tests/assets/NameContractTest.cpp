// The names the game opens exist in the generated folder: every asset name written in the game's
// sources, and (independently of the manifest) the images, frames, fonts, particle files and sounds the
// game is known to open, with the full range of every numbered frame family.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "AssetReaders.h"
#include "game/app/LoadingPage.h"

using namespace assettest;

namespace {

// Joins with a plain slash, so a name must be relative to the generated folder. The file tests
// below all go through here, which keeps them on the same folder that checkPattern lists.
std::string path(const std::string& name) {
    return assetDir() + "/" + name;
}

// The sheets the loading page loads; their frames are in the cache for the whole run.
const std::vector<std::string> kLoadingSheets(LoadingPage::spriteSheets().begin(),
                                              LoadingPage::spriteSheets().end());

// One entry of the name tables below, either a single name or a numbered run. Plain entries such
// as {"warant-dead.png"} leave the numbers at their defaults, and expand ignores them because the
// pattern has no "%d".
struct Family {
    std::string pattern;  // with one "%d", or a plain name
    // Both ends are included: 2 and 4 stand for the three numbers 2, 3 and 4. A pattern with "%d"
    // needs its range written out, since the default 0 to 0 would ask for a single name numbered
    // 0.
    int first = 0, last = 0;
};

// Turns table entries into concrete names, in table order. {"zenqo-v2-0-ui-hud-bomb-%d.png", 2, 4}
// becomes three names ending in bomb-2.png, bomb-3.png and bomb-4.png, so a gap anywhere in a
// family shows up as its own failure and not just a missing first or last frame.
std::vector<std::string> expand(const std::vector<Family>& families) {
    std::vector<std::string> out;
    for (const auto& f : families) {
        // Finds the first "%d" and no other, so a pattern may hold one number at most; a second
        // "%d" would stay in the name as text.
        size_t at = f.pattern.find("%d");
        if (at == std::string::npos) {
            // A plain name is taken once as it stands, whatever its range says.
            out.push_back(f.pattern);
            continue;
        }
        // A range whose first is greater than its last adds no names, so the tests would pass over
        // such an entry without a failure.
        for (int k = f.first; k <= f.last; ++k) {
            // The + 2 steps over the two characters of "%d". Numbers are written without leading
            // zeros, which is why rain0001.png and rain0002.png are listed as plain names and not
            // as a family.
            out.push_back(f.pattern.substr(0, at) + std::to_string(k) + f.pattern.substr(at + 2));
        }
    }
    return out;
}

// Frames that creatures, weapons, the HUD, the loading page and the help pages look up.
const std::vector<Family> kLoadingFrames = {
    {"zenqo-v2-0-ui-ant-walking-%d.png", 1, 8},
    {"blue-fh-idle-%d.png", 1, 3},
    {"blue-mh-idle-%d.png", 1, 3},
    {"blue-lh-idle-%d.png", 1, 3},
    {"blue-death%d.png", 1, 5},
    {"warant-walk%d.png", 1, 3},
    {"warant-dead.png"},
    {"bluewar-ant-walk%d.png", 1, 3},
    {"bluewar-ant-dead.png"},
    {"sprint-walk%d.png", 1, 3},
    {"sprint-death.png"},
    {"brute-ant-fh-walk%d.png", 1, 3},
    {"brute-ant-mh-walk%d.png", 1, 3},
    {"brute-ant-lh-walk%d.png", 1, 3},
    {"brute-ant-fh-attack%d.png", 1, 3},
    {"brute-ant-mh-attack%d.png", 1, 3},
    {"brute-ant-lh-attack%d.png", 1, 3},
    {"brute-death.png"},
    {"spikey-ant-walk%d.png", 1, 3},
    {"spikey-ant-attack%d.png", 1, 5},
    {"armor-falling-fire-bomb%d.png", 1, 4},
    {"armor-falling-saw%d.png", 1, 4},
    {"zenqo-v2-0-char-burndeath%d.png", 1, 8},
    {"queen-walk-fh%d.png", 1, 3},
    {"queen-walk-mh%d.png", 1, 3},
    {"queen-walk-lh%d.png", 1, 3},
    {"queen-attake-fh%d.png", 1, 3},
    {"queen-attake-mh%d.png", 1, 3},
    {"queen-attake-lh%d.png", 1, 3},
    {"queen-wave-fh%d.png", 1, 5},
    {"queen-wave-mh%d.png", 1, 5},
    {"queen-wave-lh%d.png", 1, 5},
    {"queen-armorfall%d.png", 1, 4},
    {"queen-death%d.png", 1, 5},
    {"wave1.png"},
    {"coin-beetle-walk%d.png", 1, 3},
    {"coin-beetle-death.png"},
    {"laprechone-walk%d.png", 1, 3},
    {"coin%d.png", 1, 3},
    {"colorful-ladybug-walk%d.png", 1, 3},
    {"colorful-ladybug-dead.png"},
    {"orange-ladybug-walk%d.png", 1, 3},
    {"orange-ladybug-dead.png"},
    {"red-ladybug-walk%d.png", 1, 3},
    {"red-ladybug-dead.png"},
    {"bonus-fly%d.png", 1, 4},
    {"colorful-bonus-fly%d.png", 1, 4},
    {"food-insect-walk%d.png", 1, 4},
    {"foodinsect-dead%d.png", 1, 5},
    {"leaf-walk-fh-%d.png", 1, 3},
    {"leaf-walk-mh-%d.png", 1, 3},
    {"leaf-walk-lh-%d.png", 1, 3},
    {"leaf-break-normal%d.png", 1, 3},
    {"leaf-break-fireball%d.png", 1, 3},
    {"leaf-break-bomb%d.png", 1, 3},
    {"leaf-break-saw%d.png", 1, 3},
    {"hole%d.png", 1, 6},
    {"zenqo-v2-0-char-fireball%d.png", 1, 9},
    {"zenqo-v2-0-char-fireball_skull%d.png", 1, 5},
    {"zenqo-v2-0-char-srfireball%d.png", 1, 3},
    {"zenqo-v2-0-char-srfireball_skull%d.png", 1, 3},
    {"bomb-normal-%d.png", 1, 3},
    {"bomb-candy-%d.png", 1, 3},
    {"bomb-smily-%d.png", 1, 3},
    {"bomb-spiky-%d.png", 1, 3},
    {"bomb-common-4.png"},
    {"bomb-crater.png"},
    {"zenqo-v2-0-ui-coin-idle-%d.png", 1, 7},
    {"zenqo-v2-0-ui-push-holder-ani-1.png"},
    {"zenqo-v2-0-ui-push-holder-ani-6.png"},
    {"zenqo-v2-0-ui-push-holder-ani-7.png"},
    {"zenqo-v2-o-com-food1-%d.png", 1, 5},
    {"zenqo-v2-o-com-food2-%d.png", 1, 7},
    {"zenqo-v2-o-com-food3-%d.png", 1, 9},
    {"zenqo-v2-o-com-food4-%d.png", 1, 11},
    {"zenqo-v2-o-com-food5-%d.png", 1, 15},
    {"zenqo-v2-o-com-plateframe.png"},
};

// Frames of the sheets the menu pages load themselves, by sheet.
const std::vector<std::pair<std::string, std::vector<Family>>> kPageFrames = {
    {"zenqo-v2-0-char-ui-selectionicon.plist",
     {{"zenqo-v2-0-ui-war-bg-%d.png", 1, 4},
      {"zenqo-v2-0-ui-survival-bg-%d.png", 1, 5},
      {"zenqo-v2-0-ui-survival-food-%d.png", 1, 5},
      {"zenqo-v2-0-ui-music-icon-%d.png", 1, 3}}},
    {"zenqo-v2-0-ui-store-icons.plist",
     {{"zenqo-v2-0-ui-store-war-%d.png", 1, 5},
      {"zenqo-v2-0-ui-store-sur-%d.png", 1, 9},
      {"zenqo-v2-0-ui-store-com-%d.png", 1, 11},
      {"zenqo-v2-0-ui-small-coin-pack-%d.png", 1, 4}}},
    {"zenqo-v2-0-ui-medal-objects.plist",
     {{"zenqo-v2-0-ui-main-medal-%d.png", 1, 7},
      {"zenqo-v2-0-ui-main-medal-locked-%d.png", 1, 7},
      {"zenqo-v2-0-ui-medal-title-%d.png", 1, 7},
      {"zenqo-v2-0-ui-sub-medal-%d.png", 1, 7}}},
};

// Image files (opened by file name).
const std::vector<Family> kImages = {
    {"zenqo-v2-0-ui-main-menu-bg.png"},
    {"zenqo-v2-0-ui-main-menu-final-bg.png"},
    {"zenqo-v2-0-ui-antpedia-back-bg.png"},
    {"war-bg-%d.png", 1, 4},
    {"sur-bg-%d.png", 1, 5},
    {"oxuclassicad1.jpg"},
    {"oxuclassicad2.jpg"},
    {"war-bg-1-shoe.png"},
    {"war-bg-1-treeshadow.png"},
    {"war-bg-2-dust-cloud.png"},
    {"tumble-weed.png"},
    {"war-bg-3-fog.png"},
    {"glow-1.png"},
    {"rain0001.png"},
    {"rain0002.png"},
    {"war-bg-4-crack1.png"},
    {"war-bg-4-crack2.png"},
    {"war-bg-4-ember-shadow.png"},
    {"war-bg-4-ember.png"},
    {"zenqo-v2-0-ui-loading.png"},
    {"zenqo-v2-0-ui-down-bar.png"},
    {"zenqo-v2-0-ui-main-menu-title.png"},
    {"zenqo-v2-0-ui-main-menu-character-%d.png", 1, 3},
    {"zenqo-v2-0-ui-middle-btn-bg.png"},
    {"zenqo-v2-0-ui-left-btn-bg.png"},
    {"zenqo-v2-0-ui-right-btn-bg.png"},
    {"zenqo-v2-0-ui-mode-btn.png"},
    {"zenqo-v2-0-ui-war-btn.png"},
    {"zenqo-v2-0-ui-survival-btn.png"},
    {"zenqo-v2-0-ui-store-btn.png"},
    {"zenqo-v2-0-ui-options-btn.png"},
    {"classicbtn.png"},
    {"zenqo-v2-0-ui-play-btn.png"},
    {"zenqo-v2-0-ui-play-again-btn.png"},
    {"zenqo-v2-0-ui-main-menu-btn.png"},
    {"zenqo-v2-0-ui-medals-btn.png"},
    {"zenqo-v2-0-ui-missions-btn.png"},
    {"zenqo-v2-0-ui-share-btn.png"},
    {"zenqo-v2-0-ui-facebook-btn.png"},
    {"zenqo-v2-0-ui-twitter-btn.png"},
    {"zenqo-v2-0-ui-mail-btn.png"},
    {"zenqo-v2-0-ui-gamecenter-btn.png"},
    {"zenqo-v2-0-ui-more-btn.png"},
    {"zenqo-v2-0-ui-bottom-back-btn.png"},
    {"zenqo-v2-0-ui-free-stuff.png"},
    {"zenqo-v2-0-ui-free-stuff-text.png"},
    {"zenqo-v2-0-ui-help-btn.png"},
    {"zenqo-v2-0-ui-music-btn-on.png"},
    {"zenqo-v2-0-ui-music-btn-off.png"},
    {"zenqo-v2-0-ui-sound-btn-on.png"},
    {"zenqo-v2-0-ui-sound-btn-off.png"},
    {"zenqo-v2-0-ui-resume-btn-text.png"},
    {"zenqo-v2-0-ui-restart-btn-text.png"},
    {"zenqo-v2-0-ui-objectives-btn-text.png"},
    {"zenqo-v2-0-ui-main-menu-btn-text.png"},
    {"zenqo-v2-0-ui-user-support-btn-text.png"},
    {"zenqo-v2-0-ui-antopedia-btn-text.png"},
    {"zenqo-v2-0-ui-credit-btn-text.png"},
    {"zenqo-v2-0-ui-ok-btn-text.png"},
    {"zenqo-v2-0-ui-cancel-btn-text.png"},
    {"zenqo-v2-0-ui-buy-btn.png"},
    {"zenqo-v2-0-ui-title-ant-o-pedia.png"},
    {"zenqo-v2-0-ui-title-credits.png"},
    {"zenqo-v2-0-ui-title-options.png"},
    {"zenqo-v2-0-ui-title-store.png"},
    {"zenqo-v2-0-ui-title-missions.png"},
    {"zenqo-v2-0-ui-title-war-mode.png"},
    {"zenqo-v2-0-ui-title-survival-mode.png"},
    {"zenqo-v2-0-ui-title-victory.png"},
    {"zenqo-v2-0-ui-title-defeat.png"},
    {"zenqo-v2-0-ui-title-game-over.png"},
    {"zenqo-v2-0-ui-selection-box.png"},
    {"zenqo-v2-0-ui-selection-box-store.png"},
    {"zenqo-v2-0-ui-submedels-box.png"},
    {"zenqo-v2-0-ui-achieve-box.png"},
    {"zenqo-v2-0-ui-war-gameoverbox.png"},
    {"zenqo-v2-0-ui-survival-gameover-infobox.png"},
    {"zenqo-v2-0-ui-war-gameover-medalsbox.png"},
    {"zenqo-v2-0-ui-common-bar.png"},
    {"zenqo-v2-0-ui-store-bar.png"},
    {"zenqo-v2-0-ui-page-bar.png"},
    {"zenqo-v2-0-ui-page-bar-show.png"},
    {"zenqo-v2-0-ui-antpedia-bg.png"},
    {"zenqo-v2-0-ui-antpedia-bar.png"},
    {"zenqo-v2-0-ui-credits-text.png"},
    {"zenqo-v2-0-ui-leaf.png"},
    {"zenqo-v2-0-ui-common-icon.png"},
    {"zenqo-v2-0-ui-store-icon-box.png"},
    {"zenqo-v2-0-ui-lock-icon.png"},
    {"zenqo-v2-0-ui-select-icon.png"},
    {"zenqo-v2-0-ui-arrow.png"},
    {"zenqo-v2-0-ui-help-back-btn.png"},
    {"zenqo-v2-0-ui-help-close-btn.png"},
    {"zenqo-v2-0-ui-reward-coin.png"},
    {"zenqo-v2-0-ui-medal-icon.png"},
    {"zenqo-v2-0-ui-mission-icon.png"},
    {"zenqo-v2-0-ui-new-highscore-icon.png"},
    {"zenqo-v2-0-ui-active-mission-icon.png"},
    {"zenqo-v2-0-ui-inactive-mission-icon.png"},
    {"zenqo-v2-0-ui-store-btn-bg.png"},
    {"zenqo-v2-0-ui-war-btn-text-%d.png", 1, 2},
    {"zenqo-v2-0-ui-survival-btn-text-%d.png", 1, 2},
    {"zenqo-v2-0-ui-common-btn-text-%d.png", 1, 2},
    {"zenqo-v2-0-ui-coins-btn-text-%d.png", 1, 2},
    {"zenqo-v2-0-ui-mode-selection-btn-bg.png"},
    {"zenqo-v2-0-ui-mode-selection-background-btn-%d.png", 1, 2},
    {"zenqo-v2-0-ui-mode-selection-music-btn-%d.png", 1, 2},
    {"zenqo-v2-0-ui-mode-selection-food-btn-%d.png", 1, 2},
    {"zenqo-v2-0-ui-score-bar.png"},
    {"zenqo-v2-0-ui-score-bar-icon-war.png"},
    {"zenqo-v2-0-ui-score-bar-icon-survival.png"},
    {"zenqo-v2-0-ui-pause-btn.png"},
    {"zenqo-v2-0-ui-power-btn-left.png"},
    {"zenqo-v2-0-ui-hud-slot-bomb-1.png"},
    {"zenqo-v2-0-ui-hud-bomb-%d.png", 2, 4},
    {"zenqo-v2-0-ui-hud-slot-saw-1.png"},
    {"zenqo-v2-0-ui-hud-saw-%d.png", 2, 4},
    {"zenqo-v2-0-ui-supar-fireball-btn-left.png"},
    {"zenqo-v2-0-ui-supar-fireball-bar.png"},
    {"zenqo-v2-0-ui-hud-slot-supper-fireball.png"},
    {"zenqo-v2-0-ui-food-sheild-full.png"},
    {"zenqo-v2-0-ui-food-sheild-full-1.png"},
    {"zenqo-v2-0-ui-timeline-bar-%d.png", 1, 3},
    {"zenqo-v2-0-ui-timeline-bar-life.png"},
    {"zenqo-v2-0-ui-timeline-bar-armor.png"},
    {"zenqo-v2-0-ui-timeline-life.png"},
    {"zenqo-v2-o-com-bombarea.png"},
    {"zenqo-v2-o-com-bomb.png"},
    {"zenqo-v2-o-com-smileybomb.png"},
    {"zenqo-v2-o-com-candybomb.png"},
    {"zenqo-v2-o-com-spikybomb.png"},
    {"zenqo-v2-o-com-saw-trans.png"},
    {"zenqo-v2-o-com-smileysaw-static.png"},
    {"zenqo-v2-o-com-chainsaw-static.png"},
    {"zenqo-v2-o-com-saw.png"},
    {"zenqo-v2-o-com-candysaw-anim.png"},
    {"zenqo-v2-o-com-smileysaw-anim.png"},
    {"zenqo-v2-o-com-chainsaw-anim.png"},
    {"zenqo-v2-o-com-plate.png"},
    {"zenqo-v2-o-com-foodshield.png"},
    {"queen-blood.png"},
    {"saw.png"},
    {"bomb.png"},
    {"super-fireball.png"},
    {"super-fireballhalf.png"},
    {"aarrow-1.png"},
    {"arrow-2.png"},
    {"saw-slice.png"},
    {"bomb-blast.png"},
};

// Plain names without a range, so the file test appends them as they are and does not pass them
// through expand.
const std::vector<std::string> kFonts = {"oxu-coin-text.fnt", "oxu-wave-text.fnt", "oxu-bonus-text.fnt",
                                         "oxu-score-text.fnt"};

// These plists are looked up as files by name. They do not count as sprite sheets here, and no
// frames are expected in them.
const std::vector<std::string> kParticles = {"queen-shockwave-particle.plist",
                                             "Score-After-Count.plist",
                                             "Bonus-Coins.plist",
                                             "Gameover-Highscore.plist",
                                             "Gameover-Highscore-Box.plist",
                                             "free-gift-sparkle.plist",
                                             "Title-Smoke.plist",
                                             "bonus-fly.plist"};

// The extension belongs to the name: a few sounds are .wav among the .mp3 ones, and a sound
// generated under the other extension fails the file test.
const std::vector<Family> kSounds = {
    {"Main-Menu-Music.mp3"},
    {"Credits-Music.mp3"},
    {"Survival-Music-%d.mp3", 1, 3},
    {"Easy-Medium-Patterns.mp3"},
    {"Hard-Insane-Patterns.mp3"},
    {"Normal-Bonus-Pattern.mp3"},
    {"Leprechaun-Bonus-Pattern.mp3"},
    {"Boss-Music.mp3"},
    {"Common-Button-Tap.mp3"},
    {"Item-Selected.mp3"},
    {"Item-Unavailable.mp3"},
    {"Pop-Up.mp3"},
    {"Share-Button.mp3"},
    {"Main-Button-Appear-Sound.mp3"},
    {"Main-Button-Disappear.mp3"},
    {"Swipe.mp3"},
    {"Main-Menu-Title.mp3"},
    {"Main-Menu-Character.mp3"},
    {"Medal-Mission-Achieved.mp3"},
    {"Small-Food-Eaten.mp3"},
    {"Large-Food-Eaten.mp3"},
    {"Food-Shield-Appear.mp3"},
    {"Food-Shield-Time-Over.mp3"},
    {"Food-Shield-Disppear.mp3"},
    {"Survival-Gameover.mp3"},
    {"New-Highscore.mp3"},
    {"Score-Counting.mp3"},
    {"War-Defeat.mp3"},
    {"War-Victory.mp3"},
    {"New-Medal-Achieved.mp3"},
    {"Coins-Added.mp3"},
    {"Bluefireball-ants-death.mp3"},
    {"Bluefireball-ants-life-lose.mp3"},
    {"Bonus-Fly-tap.mp3"},
    {"brute_ant_tap.mp3"},
    {"Brute-tap-Death.mp3"},
    {"Warrior-Sprinter-tap-death.mp3"},
    {"Superfireball-death.mp3"},
    {"Spiky-Taunt.mp3"},
    {"Spiky-Armor-Fall-Off.mp3"},
    {"Golden-Beetle-tap.mp3"},
    {"Leprechaun-coin-collect.mp3"},
    {"Ladybug-death.mp3"},
    {"Snail-death.mp3"},
    {"Fireball-use.mp3"},
    {"Super-Fireball-Ready.mp3"},
    {"Super-Fireball-Use.mp3"},
    {"Death-Sound-addition.mp3"},
    {"Entrance-Speech.wav"},
    {"Shockwave.mp3"},
    {"Hole-Appear.mp3"},
    {"Leprechaun-Taunt.mp3"},
    {"Saw-hits-Red-ant-or-leaf.mp3"},
    {"Saw-Bomb-Unavailable.mp3"},
    {"Candy-Bomb-Blast.mp3"},
    {"Spikey-Bomb-Blast.mp3"},
    {"Smiley-Bomb-Blast.mp3"},
    {"Default-Bomb-Blast.mp3"},
    {"Candy-saw-use.wav"},
    {"Chain-Saw-Use.wav"},
    {"Smiley-saw-use.wav"},
    {"Default-Saw-Use.wav"},
    {"Death-Sound-%d.mp3", 1, 2},
    {"Release-ants-%d.mp3", 1, 2},
    {"Taunt-%d.mp3", 1, 2},
    {"Victory-Speech-%d.mp3", 1, 3},
};

// Collects the frames whose sheet is one of kLoadingSheets, by walking the frame-to-sheet map
// once. The result is a set, so the caller can test many names against it without searching the
// sheet list again for each.
std::set<std::string> loadingSheetFrames() {
    std::set<std::string> out;
    for (const auto& [frame, sheet] : generatedFrames()) {
        // The map gives the sheet's file name, so it must be spelled exactly as
        // LoadingPage::spriteSheets() spells it; a difference in case or folder would leave out
        // all frames of that sheet.
        if (std::find(kLoadingSheets.begin(), kLoadingSheets.end(), sheet) != kLoadingSheets.end()) {
            out.insert(frame);
        }
    }
    return out;
}

// Whether a name the game opens is there: a file, or a frame of a sheet that is loaded when it is looked
// up (a sheet of the loading page, or one of the sheets the same source names).
std::string checkName(const std::string& name, const std::set<std::string>& sheetsNamedAlongside) {
    bool isFile = fileExists(path(name));
    auto frame = generatedFrames().find(name);
    // A file is enough by itself, even if a frame has the same name, because opening a file does
    // not depend on a loaded sheet. The sheet rules below apply to names that exist as frames
    // alone.
    if (isFile) return "";
    // This test has to come before frame->second is read below, as the end iterator must not be
    // dereferenced.
    if (frame == generatedFrames().end()) return name + " is neither a generated file nor a frame";
    bool loading =
        std::find(kLoadingSheets.begin(), kLoadingSheets.end(), frame->second) != kLoadingSheets.end();
    // Either condition will do. A frame of a menu sheet such as zenqo-v2-0-ui-store-icons.plist
    // passes if the caller's set contains that plist, and fails if the set is empty, even though
    // the frame was generated.
    if (!loading && !sheetsNamedAlongside.count(frame->second)) {
        return name + " is a frame of " + frame->second +
               ", which neither the loading page nor its user loads";
    }
    return "";
}

// Checks a name with a printf-style number by turning it into a regular expression:
// "war-bg-%d.png" becomes "war-bg-[0-9]+\.png". One match is enough, since the source text does
// not show the range; the full ranges are covered by the tables above. The result follows
// checkName: empty for success, otherwise the problem.
std::string checkPattern(const std::string& pattern) {
    std::string rx;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%') {
            // Looks past a width or precision between '%' and 'd'. For "rain%04d.png", j passes
            // "04" and stops at 'd', so the whole "%04d" is replaced by "[0-9]+" and rain0001.png
            // matches. The width itself is not checked.
            size_t j = i + 1;
            while (j < pattern.size() &&
                   (std::isdigit(static_cast<unsigned char>(pattern[j])) || pattern[j] == '.'))
                ++j;
            // The bound is tested again because the scan may have reached the end of the pattern.
            // Where no 'd' follows, the '%' falls through and is matched as an ordinary character.
            if (j < pattern.size() && pattern[j] == 'd') {
                rx += "[0-9]+";
                // Leaves i on the 'd', and the loop's own ++i then moves past it; setting it to j
                // + 1 would drop the character after the number.
                i = j;
                continue;
            }
        }
        // Characters with a meaning in regular expressions get a backslash, so that the dot in
        // ".png" matches a dot and not just any character.
        if (std::string(".+*?()[]{}|^$\\").find(pattern[i]) != std::string::npos) rx += '\\';
        rx += pattern[i];
    }
    std::regex re(rx);
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and the search goes on to the frames.
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(assetDir(), ec)) {
        // regex_match demands that the whole file name fits, so "war-bg-%d.png" is not satisfied
        // by war-bg-1-shoe.png.
        if (std::regex_match(f.path().filename().string(), re)) return "";
    }
    // Numbered names are often frames inside a sheet and have no file of their own, so the frame
    // names are searched as well. The sheet plays no part in this match.
    for (const auto& [frame, sheet] : generatedFrames()) {
        if (std::regex_match(frame, re)) return "";
    }
    return "nothing generated matches the pattern " + pattern;
}

}  // namespace

// Keeps two lists in step: the sheets the loading page's code names and those the manifest marks
// for it. A sheet added to or removed from one side alone fails here.
TEST(NameContract, TheLoadingPageSheetsAreTheManifestsLoadingSheets) {
    std::set<std::string> manifestLoading;
    for (const auto* s : manifest().ofKind("sheet")) {
        if (s->get("loader") == "loading") manifestLoading.insert(s->name);
        // Stands outside the condition on purpose of coverage: each sheet in the manifest must
        // exist as a file, including those that menu pages load.
        EXPECT_TRUE(fileExists(path(s->name))) << s->name;
    }
    // Comparing as sets ignores order and repeated entries, so the loading page may list its
    // sheets in whatever order suits it.
    EXPECT_EQ(manifestLoading, std::set<std::string>(kLoadingSheets.begin(), kLoadingSheets.end()));
}

// Stricter than checking that the frames were generated: a frame that ended up in a menu page's
// sheet fails too, since a battle relies on what the loading page has put in the cache.
TEST(NameContract, EveryFrameTheBattlesLookUpIsInALoadingPageSheet) {
    std::set<std::string> frames = loadingSheetFrames();
    for (const auto& name : expand(kLoadingFrames))
        EXPECT_TRUE(frames.count(name)) << name;
}

// Checks each frame against the one sheet it is listed under in kPageFrames. Being in another
// sheet counts as a failure, even if that sheet is loaded too.
TEST(NameContract, EveryFrameAMenuPageLooksUpIsInTheSheetItLoads) {
    for (const auto& [sheet, families] : kPageFrames) {
        for (const auto& name : expand(families)) {
            auto it = generatedFrames().find(name);
            // An ASSERT and not an EXPECT, because the next check reads it->second. A missing
            // frame therefore ends the whole test, and later names are not reported until it is
            // there.
            ASSERT_NE(it, generatedFrames().end()) << name;
            EXPECT_EQ(it->second, sheet) << name;
        }
    }
}

// Gathers four tables into one list and tests each name against the folder. A name that exists
// merely as a frame in a sheet does not pass, as these are opened by file name.
TEST(NameContract, EveryImageFontParticleAndSoundIsAFile) {
    std::vector<std::string> names = expand(kImages);
    auto sounds = expand(kSounds);
    names.insert(names.end(), kFonts.begin(), kFonts.end());
    names.insert(names.end(), kParticles.begin(), kParticles.end());
    names.insert(names.end(), sounds.begin(), sounds.end());
    for (const auto& n : names)
        EXPECT_TRUE(fileExists(path(n))) << n;
}

// Every asset name in the game's sources. Until the game code exists, the same check runs over the
// manifest's names.
TEST(NameContract, EveryAssetNameInTheSourcesIsGenerated) {
    // Matches a quoted string on one line. The second alternative takes a backslash together with
    // the character after it, so an escaped quote does not end the string. Group 1 is the text
    // between the quotes.
    static const std::regex literal("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
    // Picks out the strings that are a bare asset name from start to end. '%' is allowed so that
    // patterns like "hole%d.png" are included, while a string with a slash or a space, such as a
    // path or a message, is passed over.
    static const std::regex asset("^[A-Za-z0-9_%.\\-]+\\.(png|jpg|plist|fnt|mp3|wav)$");
    // Counts the names checked over all sources. It decides at the end whether the manifest has to
    // stand in.
    int checked = 0;
    std::error_code ec;
    std::string game = OXU_GAME_DIR;
    // The error code makes a folder that does not exist give false instead of throwing, so the
    // test can go on to the manifest.
    if (std::filesystem::is_directory(game, ec)) {
        for (const auto& f : std::filesystem::recursive_directory_iterator(game, ec)) {
            std::string ext = f.path().extension().string();
            if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".cc" && ext != ".hpp"))
                continue;
            auto text = readFile(f.path().string());
            if (!text) continue;
            // A set, so a name repeated within one source is checked once. Each source has its own
            // set, and the same name in another source is checked again against the sheets named
            // there.
            std::set<std::string> names;
            // The iterator refers to both the text and the regular expression without copying
            // them, so both must live until the loop ends.
            for (auto it = std::sregex_iterator(text->begin(), text->end(), literal);
                 it != std::sregex_iterator(); ++it) {
                std::string s = (*it)[1].str();
                if (std::regex_match(s, asset)) names.insert(s);
            }
            // Filled completely before a name is checked, because a source may mention a frame
            // above the line that names its sheet.
            std::set<std::string> sheets;
            for (const auto& n : names) {
                // The length test protects the subtraction: for "a.fnt", five characters long,
                // size() - 6 would wrap round to a huge position and compare would throw.
                if (n.size() > 6 && n.compare(n.size() - 6, 6, ".plist") == 0) sheets.insert(n);
            }
            for (const auto& n : names) {
                // '%' decides the route: "hole%d.png" goes to checkPattern, while "hole1.png" goes
                // to checkName along with the sheets of this source.
                std::string problem =
                    n.find('%') != std::string::npos ? checkPattern(n) : checkName(n, sheets);
                // EXPECT lets the loop go on, so one run reports the problems of all the sources,
                // each with the path of the file that holds the name.
                EXPECT_TRUE(problem.empty()) << f.path().string() << ": " << problem;
                ++checked;
            }
        }
    }
    // One name found in the sources is enough to skip the manifest part below.
    if (checked > 0) return;
    for (const auto& e : manifest().entries()) {
        if (e.kind == "frame") {
            // Passing the entry's own sheet as the one named alongside meets checkName's loading
            // rule for frames of menu sheets as well, so here the check comes down to whether the
            // frame exists where the manifest puts it.
            std::string problem = checkName(e.name, {e.sheet});
            auto it = generatedFrames().find(e.name);
            // The end test comes first and guards it->second. This is checked apart from checkName
            // because a file with the same name would satisfy checkName without the frame being in
            // its sheet.
            EXPECT_TRUE(it != generatedFrames().end() && it->second == e.sheet)
                << e.name << " not in " << e.sheet;
            EXPECT_TRUE(problem.empty()) << problem;
        } else {
            // Entries of the other kinds, sheets included, must exist as files under their own
            // name.
            EXPECT_TRUE(fileExists(path(e.name))) << e.where() << ": " << e.name;
        }
    }
}
