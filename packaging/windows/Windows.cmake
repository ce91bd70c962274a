# The Windows game (scripts/windows.sh): kize.exe as a GUI program (no console window from
# Explorer), one self-contained file (the C and C++ runtimes and winpthread linked in, so it
# needs only the DLLs every Windows has), with the skull icon, a manifest and version
# information; and kize-<version>-windows.zip with kize.exe, LICENSE and README.txt.
# The icon comes from the build machine's own build of the project (KIZE_HOST_BUILD), as the
# embedded assets' generator does.
string(REPLACE "." "," version_commas "${PROJECT_VERSION}.0.0")
string(REGEX MATCH "^[0-9]+,[0-9]+,[0-9]+,[0-9]+" KIZE_VERSION_COMMAS "${version_commas}")
string(REPLACE "," "." KIZE_VERSION_QUAD "${KIZE_VERSION_COMMAS}")
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "\nCopyright \\(c\\) ([^\n]+)\n" _ "${license}")
set(KIZE_COPYRIGHT "${CMAKE_MATCH_1}")

set(KIZE_ICO ${KIZE_HOST_BUILD}/packaging/kize.ico)
set(KIZE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kize.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kize.manifest ${KIZE_MANIFEST} @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kize.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kize.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kize.rc PROPERTIES OBJECT_DEPENDS "${KIZE_ICO};${KIZE_MANIFEST}")
target_sources(kize PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kize.rc)
set_target_properties(kize PROPERTIES WIN32_EXECUTABLE ON)
# --no-insert-timestamp: the same sources give the same bytes; -s: no symbols a player needs.
target_link_options(kize PRIVATE -static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp -s)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
find_program(KIZE_PYTHON python3 REQUIRED)
set(KIZE_WINDOWS_BUNDLE ${PROJECT_BINARY_DIR}/kize-${PROJECT_VERSION}-windows.zip)
add_custom_command(OUTPUT ${KIZE_WINDOWS_BUNDLE}
    COMMAND ${KIZE_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/bundle.py ${KIZE_WINDOWS_BUNDLE} ${KIZE_RELEASE_DATE}
            $<TARGET_FILE:kize> ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/README.txt
    DEPENDS kize ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_BINARY_DIR}/README.txt
            ${PROJECT_SOURCE_DIR}/cmake/bundle.py
    COMMENT "Packing the Windows game into ${KIZE_WINDOWS_BUNDLE}"
    VERBATIM)
add_custom_target(kize_windows_bundle DEPENDS ${KIZE_WINDOWS_BUNDLE})
