/*
 * Runs the free-gift round trip of a page: muting and opening the wall, waiting for the
 * notification, then crediting coins and restoring the music. Being registered as an observer is
 * itself the waiting state, so no separate flag is kept. Counters, balance and the medal mark live
 * in the settings store and are shared by the pages.
 */
#include "game/app/FreeGiftLayer.h"

#include "engine/core/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/GameGlobals.h"
#include "game/app/LabelText.h"
#include "game/app/PlatformCalls.h"
#include "game/app/SaturatingAdd.h"
#include "game/app/Sounds.h"
#include "game/war/MedalCatalogue.h"

using engine::NotificationCenter;
using engine::SettingsStore;

namespace {
constexpr const char* kFreeGiftNotification = "test";
}

FreeGiftLayer::~FreeGiftLayer() {
    stopObservingFreeGift();
}

void FreeGiftLayer::callFreeGiftPage() {
    if (!SettingsStore::shared().getBool("isMusicBgOff", false)) Sounds::pauseAllSoundsBackGrounds();
    PlatformCalls::freeGiftPageCall(isSoundOnForFreeGift);
    NotificationCenter::shared().addObserver(this, &FreeGiftLayer::notificationSelector,
                                             kFreeGiftNotification);
}

void FreeGiftLayer::notificationSelector(engine::Ref*) {
    restoreMusic();
    creditFreeGiftCoins(PlatformCalls::getReardValue("Coin"));
    NotificationCenter::shared().removeObserver(this, kFreeGiftNotification);
}

void FreeGiftLayer::restoreMusic() {
    if (!SettingsStore::shared().getBool("isMusicBgOff", false)) Sounds::resumeAllSoundsBackGrounds();
}

// Skips zero, so building a page with nothing waiting writes no settings.
void FreeGiftLayer::collectWaitingPointsOnBuild() {
    const int coins = PlatformCalls::getReardValue("Coin");
    if (coins > 0) creditFreeGiftCoins(coins);
}

void FreeGiftLayer::creditFreeGiftCoins(int coins) {
    auto& settings = SettingsStore::shared();
    // Gifts count towards the medal only until it is awarded. A stored 90 plus a gift of 15 makes
    // 105, which checkDonation finds above 99; later gifts raise just the balance.
    if (!settings.getBool("DONATION", false)) {
        settings.setInt("FREEGIFTCOINS", saturatingAdd(settings.getInt("FREEGIFTCOINS", 0), coins));
        settings.flush();
        checkDonation();
    }
    // Read after checkDonation: completing the Miser group may just have paid its coins.
    const int balance = saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), coins);
    settings.setInt("NUMBEROFCOINS", balance);
    settings.flush();
    if (freeGiftCoinLabelTag >= 0) setLabelText(getChildByTag(freeGiftCoinLabelTag), std::to_string(balance));
}

void FreeGiftLayer::checkDonation() {
    auto& settings = SettingsStore::shared();
    if (settings.getBool("DONATION", false)) return;
    if (settings.getInt("FREEGIFTCOINS", 0) > 99) {
        settings.setBool("DONATION", true);
        settings.flush();
        showMedalBanner(this, "DONATION", freeGiftBannerStyle);
    }
    // Reached even when the count is still 99 or less, as long as DONATION was unset on entry. A
    // non-zero result is the coins to pay.
    if (const int reward = MedalCatalogue::completeGroup("MEDALOFTHEMISER")) {
        settings.setInt("NUMBEROFCOINS", saturatingAdd(settings.getInt("NUMBEROFCOINS", 0), reward));
        settings.flush();
    }
}

bool FreeGiftLayer::closeOfferWallWithBackKey() {
    // False tells the page's handler that the key was not used here.
    if (!PlatformCalls::isFreeGiftPageApeared()) return false;
    PlatformCalls::freeGiftPageCancel();
    return true;
}

bool FreeGiftLayer::isObservingFreeGift() const {
    return NotificationCenter::shared().hasObserver(const_cast<FreeGiftLayer*>(this), kFreeGiftNotification);
}

void FreeGiftLayer::onExit() {
    stopObservingFreeGift();
    Layer::onExit();
}

// Called from both onExit and the destructor. The first call removes the observer, so the second
// returns early and the music is not restored twice.
void FreeGiftLayer::stopObservingFreeGift() {
    // Leaving without its gift: the mute of the wall ends here, as the gift would have ended it.
    if (!isObservingFreeGift()) return;
    NotificationCenter::shared().removeObserver(this, kFreeGiftNotification);
    restoreMusic();
}
