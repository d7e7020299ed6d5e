package oxu.host;

/**
 * A host activity that lacks the score-share methods: it answers an image path (the system property
 * {@code oxu.host.imagePath}) and shares by mail, nothing more. It records the calls it receives and does
 * not load the game library.
 */
public final class HostActivity {
    private HostActivity() {}

    private static final StringBuilder calls = new StringBuilder();

    private static synchronized void record(String call) {
        if (calls.length() > 0) calls.append('\n');
        calls.append(call);
    }

    /** The calls received, one a line, as "name()". */
    public static synchronized String recordedCalls() {
        return calls.toString();
    }

    public static String getExternalImagePath() {
        record("getExternalImagePath()");
        return System.getProperty("oxu.host.imagePath");
    }

    public static void mailAppShare() {
        record("mailAppShare()");
    }
}
