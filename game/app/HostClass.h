#pragma once

// The Java host activity's class path in JNI form: every call of a host method looks the method up in
// this class. The host's Java source lives at the same path under host/java, and the library's
// exported entry points carry the same name.
inline constexpr const char* classRefName = "oxu/host/HostActivity";
