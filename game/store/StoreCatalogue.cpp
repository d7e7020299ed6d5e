/*
 * Holds the store's fixed tables, one per tab, and hands them out as read-only spans over static
 * data, so a reference to an entry stays valid for the whole run. An entry's position in its table
 * is its index everywhere else: the page uses it to find the item's record, its row and the number
 * of its picture. The strings in the key fields are the names under which ownership is saved, so
 * reordering entries or respelling keys separates items from their artwork or from what the player
 * already owns. Nothing here changes at run time.
 */
#include "game/store/StoreCatalogue.h"

namespace {

using T = StoreMedalTest;

// Each price is written twice, as the number that is compared and taken and as the text drawn on
// the row, so both must change together. Index 0 is drawn with picture 1 and index 4 with picture
// 5.
constexpr StoreEntry kWarEntries[] = {
    {"HOTSTUFF", nullptr, "Hot Stuff!", 500, "500",
     "Your Super Fireball charge meter\nwill start off with 25% stored\ncharges, every time!", "47", 0, 0,
     T::None},
    {"HOTTERSTUFF", nullptr, "Hotter Stuff!", 1500, "1500",
     "Your Super Fireball charge meter\nwill start off with 50% stored\ncharges, every time!", "48", 0, 0,
     T::None},
    {"DEATHDENIED", nullptr, "Combo Saver", 3000, "3000",
     "Great news, Ladybugs will\nno longer break your combo!", "49", 0, 0, T::BigSpender},
    {"BLUESTEROIDS", nullptr, "Blue Steroids", 5000, "5000",
     "Your Blue Fireball Ants get\nbeefier and start off\nwith 1 extra life, each!", "50", 0, 0,
     T::BigSpender},
    {"FIREBALLBECOMESFS", nullptr, "Blazing Skulls", 1500, "1500",
     "Your Fireballs and Super Fireballs\nwill now look like Flaming Skulls.\nHow cool is that?", "51", 0, 0,
     T::None},
};

// When this tab is redrawn, the page rereads ownership for the first seven entries and leaves the
// last two alone, so inserting or moving an entry here changes which ones are left out.
constexpr StoreEntry kSurvivalEntries[] = {
    {"GRUBDEFENDER", nullptr, "Grub Defender", 500, "500",
     "The food shield protects\nyou for 15 seconds now.", "40", 0, 0, T::None},
    {"GRUBDEFENDERPLUS", nullptr, "Grub Defender+", 1500, "1500",
     "The food shield protects\nyou for 20 seconds now!", "41", 0, 0, T::None},
    {"GETGRUB", nullptr, "Get Grub", 1000, "1000", "The Snails give\nyou 2 food now.", "42", 0, 0, T::None},
    {"GETMOREGRUB", nullptr, "Get More Grub", 2000, "2000", "The Snails give\nyou 3 food now!", "43", 0, 0,
     T::BigSpender},
    {"GETLUCKY", nullptr, "Get Lucky!", 1500, "1500",
     "The Bonus Flies now have\n25% chance of giving you\na coin when you tap it.", "44", 0, 0, T::None},
    {"GETLUCKIER", nullptr, "Get Luckier!", 2500, "2500",
     "The Bonus Flies now have\n35% chance of giving you\na coin when you tap it!", "45", 0, 0,
     T::BigSpender},
    {"POSITIVEATTITUDE", nullptr, "Positive Attitude", 5000, "5000",
     "Ladybugs have changed sides and\nnow tapping them will give\nyou positive points!", "46", 0, 0,
     T::BigSpender},
    {"SHEILDTIME", nullptr, "Quick Defender", 500, "500",
     "Your food shield will\nnow be active at\n7500 points", "62", 0, 0, T::None},
    {"SHEILDTIMEPLUS", nullptr, "Quick Defender+", 1500, "1500",
     "Your food shield will\nnow be active at\n5000 point", "63", 0, 0, T::None},
};

// The four skins must stay at positions 0 to 3, because the page takes an index up to 3 for a skin
// and uses it to pick from kSkinSelectedKeys. The stocks have a null key, so they never count as
// owned and can be bought repeatedly. Their amounts stand before the medal test, bombs first: 30,
// 0 is 30 bombs and no saws.
constexpr StoreEntry kCommonEntries[] = {
    {"NORMALBOMBANDSAW", "NORMALBOMBANDSAWSELECTED", "Default Bomb\nand Saw", 0, "", "", nullptr, 0, 0,
     T::None},
    {"SMILEYFACEBOMBANDSAW", "SMILEYFACEBOMBANDSAWSELECTED", "Smiley Skin Pack ", 1950, "1950",
     "Let’s put a smile on that\nface! Your bomb and saw will\nnow turn into smiley faces \nwhen decimating "
     "ants.",
     "52", 0, 0, T::SkinDeep},
    {"CANDYBOMBANDSAW", "CANDYBOMBANDSAWSELECTED", "Candy Skin Pack", 1000, "1000",
     "Prepare your sweet tooth.\nYour bomb and saw will now\nturn into candy when\nkilling ants.", "53", 0, 0,
     T::SkinDeep},
    {"CHAINSAWANDSPIKYBOMB", "CHAINSAWANDSPIKYBOMBSELECTED", "Spiky Skin Pack", 500, "500",
     "Pointy edges poke more!\nYour bomb and saw get\nspecial pointy edges for more \npointy ant killing "
     "fun!",
     "54", 0, 0, T::SkinDeep},
    {"DOUBLEIT", nullptr, "Double It!", 10000, "10000",
     "The Coin Beetles, Leprechaun Beetles\nand Bonus Flies give you\ndouble value coins.", "55", 0, 0,
     T::BigSpender},
    {nullptr, nullptr, "Small Stash of\nSaws", 500, "500", "Get 30 saws", "56", 0, 30, T::None},
    {nullptr, nullptr, "Large Stash of\nSaws", 1000, "1000", "Get 60 saws", "57", 0, 60, T::None},
    {nullptr, nullptr, "Small Stash of\nBombs", 500, "500", "Get 30 bombs", "58", 30, 0, T::None},
    {nullptr, nullptr, "Large Stash of\nBombs", 1000, "1000", "Get 60 bombs", "59", 60, 0, T::None},
    {nullptr, nullptr, "Small Stockpile of\nBombs and Saws", 850, "850", "Get 40 bombs & 40 saws", "60", 40,
     40, T::Shopaholic},
    {nullptr, nullptr, "Large Stockpile of\nBombs and Saws", 1850, "1850", "Get 70 bombs & 70 saws", "61", 70,
     70, T::None},
};

// Paid in money through the host: no price in coins, no key, no in-game id.
constexpr StoreEntry kCoinPackEntries[] = {
    {nullptr, nullptr, "Small Coin Pack", 0, "$0.99", "A pack of 2000 coins.", nullptr, 0, 0, T::None},
    {nullptr, nullptr, "Medium Coin Pack", 0, "$1.99", "A pack of 4500 coins.", nullptr, 0, 0, T::None},
    {nullptr, nullptr, "Large Coin Pack", 0, "$2.99", "A pack of 7000 coins.", nullptr, 0, 0, T::None},
    {nullptr, nullptr, "Stockpile of Coins", 0, "$4.99", "A pack of 10000 coins.", nullptr, 0, 0, T::None},
};

// Putting a skin in use clears all of these and then sets one, so a skin whose key was left out
// would stay marked beside the new choice.
constexpr const char* kSkinSelectedKeys[] = {"NORMALBOMBANDSAWSELECTED", "SMILEYFACEBOMBANDSAWSELECTED",
                                             "CANDYBOMBANDSAWSELECTED", "CHAINSAWANDSPIKYBOMBSELECTED"};

}  // namespace

// Each span carries its table's length, but the page loops up to the counts in its own view(), so
// a table and its count there have to change together.
std::span<const StoreEntry> StoreCatalogue::entries(StoreTab tab) {
    switch (tab) {
        case StoreTab::War:
            return kWarEntries;
        case StoreTab::Survival:
            return kSurvivalEntries;
        case StoreTab::Common:
            return kCommonEntries;
        case StoreTab::Coins:
            return kCoinPackEntries;
    }
    // Reached only for a value outside the four named tabs. The span is empty, so it must not be
    // indexed.
    return {};
}

std::span<const char* const> StoreCatalogue::skinSelectedKeys() {
    return kSkinSelectedKeys;
}
