# Run by cpack in the arm64 build (CPackProjectConfig.cmake): the package's Depends as
# dpkg-shlibdeps computes them for the arm64 game, from the sysroot's libraries (-S) and the
# symbols and shlibs files of their packages (sysroot/DEBIAN/), with the arm64 binutils
# (dpkg-architecture -aarm64 -c), added to the libraries opened at run time.
set(work ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work}/debian)
file(WRITE ${work}/debian/control "Source: kize\n\nPackage: kize\nArchitecture: arm64\n")
execute_process(
    COMMAND dpkg-architecture -aarm64 -c
            dpkg-shlibdeps -O -S${KIZE_ARM64_SYSROOT} -l${KIZE_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu
            -l${KIZE_ARM64_SYSROOT}/lib/aarch64-linux-gnu ${KIZE_SHLIBDEPS_BINARY}
    WORKING_DIRECTORY ${work}
    OUTPUT_VARIABLE substvars ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed OR NOT substvars MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps found no Depends for the arm64 game: ${errors}")
endif()
if(errors)
    message(STATUS "dpkg-shlibdeps: ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
message(STATUS "arm64 Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
