# The arm64 cross build (scripts/arm64.sh): Debian's aarch64-linux-gnu compilers against a sysroot
# of Debian 12's own arm64 packages (packaging/arm64/sysroot.sh), given as KIZE_ARM64_SYSROOT.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Passed on to the compiler checks' own projects, which see no cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KIZE_ARM64_SYSROOT)
if(NOT KIZE_ARM64_SYSROOT AND DEFINED ENV{KIZE_ARM64_SYSROOT})
    set(KIZE_ARM64_SYSROOT $ENV{KIZE_ARM64_SYSROOT})
endif()
if(NOT IS_DIRECTORY "${KIZE_ARM64_SYSROOT}/usr/include")
    message(FATAL_ERROR "KIZE_ARM64_SYSROOT must name an arm64 sysroot (scripts/arm64.sh makes one)")
endif()
set(ENV{KIZE_ARM64_SYSROOT} ${KIZE_ARM64_SYSROOT})
set(CMAKE_SYSROOT ${KIZE_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${KIZE_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers from the sysroot only, never for the build machine's own libraries.
set(ENV{PKG_CONFIG_LIBDIR}
    "${KIZE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KIZE_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KIZE_ARM64_SYSROOT})
