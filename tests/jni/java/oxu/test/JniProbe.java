package oxu.test;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/**
 * Tells the JNI tests whether native code still holds the objects its calls handled: every string that
 * {@link #echo} receives or answers is watched, and {@link #stillHeld} counts the watched ones that a
 * full collection could not reclaim.
 */
public final class JniProbe {
    private JniProbe() {}

    private static final List<WeakReference<String>> watched = new ArrayList<>();

    /** Answers a new string equal to {@code text}; both are watched. */
    public static synchronized String echo(String text) {
        String answer = new String(text);
        watched.add(new WeakReference<>(text));
        watched.add(new WeakReference<>(answer));
        return answer;
    }

    /** How many watched strings survive a full collection; forgets them all. */
    public static synchronized int stillHeld() {
        System.gc();
        System.gc();
        int held = 0;
        for (WeakReference<String> w : watched) {
            if (w.get() != null) ++held;
        }
        watched.clear();
        return held;
    }
}
