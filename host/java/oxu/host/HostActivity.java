package oxu.host;

import java.io.File;
import java.util.ArrayList;
import java.util.List;

/**
 * The Java host activity of the game library: the static methods the game calls for platform
 * services, and the native methods through which the host runs the game and reports back.
 *
 * <p>Every call of a service method is recorded (its name and arguments) so that tests can read the
 * calls back. On the desktop the class also stands in for the phone's services: the offer wall pays a
 * free gift some frames after it is opened, a purchase completes, a video ad plays; everything else
 * only logs what it was asked. The host's clock is {@link #onHostFrame()}, which the program that runs
 * the game calls once a frame; the answers then arrive from a worker thread, as on a phone.
 *
 * <p>System properties: {@code oxu.library} (full path of the game library to load; otherwise
 * {@code liboxu} is looked up on {@code java.library.path}), {@code oxu.host.quiet} (no log lines),
 * {@code oxu.host.imagePath} (the path answered by getExternalImagePath), {@code oxu.host.offerFrames},
 * {@code oxu.host.offerPoints}, {@code oxu.host.purchaseFrames} and {@code oxu.host.videoFrames}.
 */
public final class HostActivity {
    private HostActivity() {}

    private static final boolean QUIET = Boolean.getBoolean("oxu.host.quiet");
    private static boolean nativeLoaded;

    static {
        String library = System.getProperty("oxu.library");
        try {
            if (library != null && !library.isEmpty()) {
                System.load(library);
            } else {
                System.loadLibrary("oxu");
            }
            nativeLoaded = true;
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: the game library could not be loaded: " + e.getMessage());
        }
    }

    // ---- the game's entry points -----------------------------------------------------------------

    public static native void nativeInit(int width, int height);

    public static native void nativeFrame(double seconds);

    public static native void nativeTouchBegan(int id, float x, float y);

    public static native void nativeTouchesMoved(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchEnded(int id, float x, float y);

    public static native void nativeTouchesCancelled(int[] ids, float[] xs, float[] ys);

    public static native void nativeBackKey();

    public static native void nativeEnterBackground();

    public static native void nativeEnterForeground();

    // ---- native callbacks: the host reports to the game ------------------------------------------

    public static native void updateFreeGiftPoint(int points);

    public static native void completeFreeGift();

    public static native void completeVideoPlay(boolean completed);

    public static native void purchaseInAppComplete(int result);

    // ---- the record of calls ---------------------------------------------------------------------

    private static final List<String> calls = new ArrayList<>();

    private static void record(String name, Object... args) {
        StringBuilder b = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            if (args[i] instanceof String) {
                b.append('"').append(args[i]).append('"');
            } else {
                b.append(args[i]);
            }
        }
        String call = b.append(')').toString();
        synchronized (calls) {
            calls.add(call);
        }
        log(call);
    }

    private static void log(String line) {
        if (!QUIET) System.err.println("host: " + line);
    }

    /** Whether the game library was loaded and its native methods can be called. */
    public static boolean isNativeLoaded() {
        return nativeLoaded;
    }

    /** The calls received since the last reset, one a line, as "name(arg, ...)", strings quoted. */
    public static String recordedCalls() {
        synchronized (calls) {
            return String.join("\n", calls);
        }
    }

    /**
     * Forgets the recorded calls, the open offer wall, every service answer not yet sent and a path set
     * with setExternalImagePath.
     */
    public static void resetHost() {
        synchronized (calls) {
            calls.clear();
        }
        synchronized (HostActivity.class) {
            pending.clear();
            offerWallShowing = false;
            frame = 0;
            imagePathAnswerSet = false;
            imagePathAnswer = null;
        }
    }

    // ---- desktop stand-ins for the phone's services ----------------------------------------------

    private static final class Answer {
        final long due;
        final String what;
        final Runnable send;

        Answer(long due, String what, Runnable send) {
            this.due = due;
            this.what = what;
            this.send = send;
        }
    }

    private static final List<Answer> pending = new ArrayList<>();
    private static long frame;
    private static boolean offerWallShowing;
    private static boolean imagePathAnswerSet;
    private static String imagePathAnswer;

    private static int property(String name, int fallback) {
        return Integer.getInteger(name, fallback);
    }

    private static synchronized void answerLater(int frames, String what, Runnable send) {
        pending.add(new Answer(frame + Math.max(1, frames), what, send));
    }

    /**
     * The host's clock: one call a frame. The answers that fall due are sent, in the order they were
     * asked for, from a worker thread; the call returns when they have been sent.
     */
    public static void onHostFrame() {
        final List<Answer> due = new ArrayList<>();
        synchronized (HostActivity.class) {
            ++frame;
            for (int i = 0; i < pending.size(); ) {
                if (pending.get(i).due <= frame) {
                    due.add(pending.remove(i));
                } else {
                    ++i;
                }
            }
        }
        if (due.isEmpty()) return;
        Thread worker = new Thread(() -> {
            for (Answer a : due) {
                log("answering " + a.what);
                try {
                    a.send.run();
                } catch (UnsatisfiedLinkError e) {
                    log("the game library is not loaded; " + a.what + " is dropped");
                }
            }
        }, "oxu-host-services");
        worker.start();
        try {
            worker.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static synchronized void finishFreeGift(int points) {
        if (!offerWallShowing) return;
        offerWallShowing = false;
        updateFreeGiftPoint(points);
        completeFreeGift();
    }

    // ---- the service methods the game calls ------------------------------------------------------

    public static String getExternalImagePath() {
        record("getExternalImagePath");
        synchronized (HostActivity.class) {
            if (imagePathAnswerSet) return imagePathAnswer;
        }
        String path = System.getProperty("oxu.host.imagePath");
        if (path == null || path.isEmpty()) {
            path = new File(System.getProperty("java.io.tmpdir"), "oxu-share.png").getPath();
        }
        return path;
    }

    /**
     * Sets what getExternalImagePath answers from now on, null and "" included, until resetHost; for
     * tests of a host that has no usable image path.
     */
    public static synchronized void setExternalImagePath(String path) {
        imagePathAnswerSet = true;
        imagePathAnswer = path;
    }

    public static int getPlatformType() {
        record("getPlatformType");
        return 0;
    }

    public static boolean isNetworkAvailable() {
        record("isNetworkAvailable");
        return true;
    }

    public static void showNoInternetAlert() {
        record("showNoInternetAlert");
    }

    public static int appLanguageConfig() {
        record("appLanguageConfig");
        return 0;
    }

    public static void interstitialAdShow() {
        record("interstitialAdShow");
    }

    public static void showBannerAd() {
        record("showBannerAd");
    }

    public static void hideBannerAd() {
        record("hideBannerAd");
    }

    public static void moreAppCall() {
        record("moreAppCall");
    }

    public static void showAllLeaderboards() {
        record("showAllLeaderboards");
    }

    public static void showLeaderboards(int leaderboard) {
        record("showLeaderboards", leaderboard);
    }

    public static void updateTopScoreLeaderboard(int leaderboard, int score) {
        record("updateTopScoreLeaderboard", leaderboard, score);
    }

    public static void appReviewCall() {
        record("appReviewCall");
    }

    public static void youtubeChanelCall() {
        record("youtubeChanelCall");
    }

    public static void userSupportCall() {
        record("userSupportCall");
    }

    public static void callTwitterFanPage() {
        record("callTwitterFanPage");
    }

    public static void callTwitterAppPage() {
        record("callTwitterAppPage");
    }

    public static void twitterAppShare() {
        record("twitterAppShare");
    }

    public static void twitterScoreShare(String imagePath, int score) {
        record("twitterScoreShare", imagePath, score);
    }

    public static void callFacebookLike() {
        record("callFacebookLike");
    }

    public static void callFacebookAppLike() {
        record("callFacebookAppLike");
    }

    public static void facebookAppShare() {
        record("facebookAppShare");
    }

    public static void facebookScoreShare(String imagePath) {
        record("facebookScoreShare", imagePath);
    }

    public static void mailAppShare() {
        record("mailAppShare");
    }

    public static void intentScoreShare(String imagePath, int score) {
        record("intentScoreShare", imagePath, score);
    }

    public static boolean isVideoAdAvailable() {
        record("isVideoAdAvailable");
        return true;
    }

    /** Plays a video ad; it reports completeVideoPlay(true) when it has played. */
    public static void playVideoAd() {
        record("playVideoAd");
        answerLater(property("oxu.host.videoFrames", 60), "completeVideoPlay(true)",
                () -> completeVideoPlay(true));
    }

    public static synchronized boolean isFreeGiftApeared() {
        record("isFreeGiftApeared");
        return offerWallShowing;
    }

    /**
     * Shows the offer wall. Unless it is cancelled first, a free gift completes some frames later: its
     * points with updateFreeGiftPoint, then completeFreeGift, and the wall closes.
     */
    public static synchronized void freeGiftPageCall() {
        record("freeGiftPageCall");
        if (offerWallShowing) return;
        offerWallShowing = true;
        final int points = property("oxu.host.offerPoints", 25);
        answerLater(property("oxu.host.offerFrames", 120), "a free gift of " + points + " points",
                () -> finishFreeGift(points));
    }

    /** Closes the offer wall; a free gift that has not completed yet is dropped. */
    public static synchronized void freeGiftCancel() {
        record("freeGiftCancel");
        offerWallShowing = false;
        pending.removeIf(a -> a.what.startsWith("a free gift"));
    }

    /** Buys coin pack `index` (0 to 3); the purchase reports purchaseInAppComplete(index). */
    public static void purchaseInAppItem(int index) {
        record("purchaseInAppItem", index);
        answerLater(property("oxu.host.purchaseFrames", 60), "purchaseInAppComplete(" + index + ")",
                () -> purchaseInAppComplete(index));
    }

    public static void openOXUClassic() {
        record("openOXUClassic");
    }
}
