# Finds the JDK: javac and jar for the Java host, jni.h for the JNI code, and the JVM library that the
# desktop program and the JNI tests open at run time (nothing links it). JAVA_HOME, when set, chooses
# the JDK; otherwise it is the one whose javac is on the PATH.
if(NOT DEFINED JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
    find_program(OXU_JAVAC javac)
    if(OXU_JAVAC)
        file(REAL_PATH "${OXU_JAVAC}" _oxu_javac)
        cmake_path(GET _oxu_javac PARENT_PATH _oxu_java_bin)
        cmake_path(GET _oxu_java_bin PARENT_PATH JAVA_HOME)
    endif()
endif()
find_package(Java 11 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)
