// What `cmake --install` gives: the game's desktop install tree (checked with Debian's own
// validators and the manual page renderer), and platform/ installed as a package named raylib
// that the game's lookup accepts.
#include "files.h"
#include "pixels.h"
#include "shell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kBuild = KIZE_BUILD_DIR;
const fs::path kSource = KIZE_SOURCE_DIR;
const std::string kAppId = KIZE_APP_ID;
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

std::string Quote(const fs::path &p) { return "'" + p.string() + "'"; }

std::string ReadFile(const fs::path &p) { return ktest::ReadText(p); }

// A fresh folder under the test's working directory.
fs::path Scratch(const std::string &name) {
    const fs::path dir = fs::current_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

int Shell(const std::string &command, std::string *output) { return ktest::Shell("(" + command + ") 2>&1", output); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Runs of spaces and line breaks as one space, as a reader sees rendered text.
std::string Squeeze(const std::string &s) { return std::regex_replace(s, std::regex("\\s+"), " "); }

// The first column of the README's table of controls ("| Control | Action |"), without markup.
std::vector<std::string> ReadmeControls() {
    std::istringstream readme(ReadFile(kSource / "README.md"));
    std::vector<std::string> controls;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| Control | Action |", 0) == 0) {
            inTable = true;
        } else if (inTable && line.rfind("|", 0) != 0) {
            break;
        } else if (inTable && line.rfind("|---", 0) != 0) {
            std::string cell = line.substr(1, line.find('|', 1) - 1);
            cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
            controls.push_back(std::regex_replace(cell, std::regex("^ +| +$"), ""));
        }
    }
    return controls;
}

class InstallTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = Scratch("install-tree");
        std::string out;
        ASSERT_EQ(Shell("cmake --install " + Quote(kBuild) + " --prefix " + Quote(prefix_), &out), 0) << out;
    }
    static fs::path prefix_;
};
fs::path InstallTree::prefix_;

TEST_F(InstallTree, PutsTheGameItsMenuEntryIconsMetainfoAndReadmeInPlace) {
    std::vector<fs::path> expected = {
        "bin/kize",
        "share/applications/" + kAppId + ".desktop",
        "share/metainfo/" + kAppId + ".metainfo.xml",
        "share/man/man6/kize.6.gz",
        "share/doc/kize/README.md",
        "share/doc/kize/changelog.gz",
        "share/doc/kize/LICENSE",
    };
    for (int size : kIconSizes) {
        const std::string s = std::to_string(size);
        expected.push_back("share/icons/hicolor/" + s + "x" + s + "/apps/" + kAppId + ".png");
    }
    for (const fs::path &file : expected) {
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    }
    const auto perms = fs::status(prefix_ / "bin/kize").permissions();
    EXPECT_NE(perms & fs::perms::others_exec, fs::perms::none);
}

TEST_F(InstallTree, HoldsTheGameOnlyNotThePlatformLibrary) {
    std::vector<std::string> stray;
    for (const auto &entry : fs::recursive_directory_iterator(prefix_)) {
        const std::string rel = fs::relative(entry.path(), prefix_).string();
        if (entry.is_regular_file() && rel.rfind("bin/", 0) != 0 && rel.rfind("share/", 0) != 0) {
            stray.push_back(rel);
        }
    }
    EXPECT_TRUE(stray.empty()) << "outside bin/ and share/: " << ::testing::PrintToString(stray);
}

TEST_F(InstallTree, DesktopEntryAndMetainfoPassTheValidators) {
    std::string out;
    EXPECT_EQ(Shell("desktop-file-validate " + Quote(prefix_ / "share/applications" / (kAppId + ".desktop")), &out), 0)
        << out;
    // desktop-file-validate exits 0 on warnings too; a clean entry prints nothing.
    EXPECT_EQ(out, "");
    EXPECT_EQ(Shell("appstreamcli validate --no-net --strict --no-color " +
                        Quote(prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml")),
                    &out),
              0)
        << out;
}

TEST_F(InstallTree, EntryStartsTheInstalledGameWithItsIconAsAGame) {
    const std::string entry = ReadFile(prefix_ / "share/applications" / (kAppId + ".desktop"));
    EXPECT_NE(entry.find("\nExec=kize\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" + kAppId + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTerminal=false\n"), std::string::npos) << entry;
    EXPECT_TRUE(std::regex_search(entry, std::regex("\nCategories=([^\n]*;)?Game;"))) << entry;

    const std::string info = ReadFile(prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml"));
    EXPECT_NE(info.find("<release version=\"" KIZE_VERSION "\""), std::string::npos) << info;
    EXPECT_NE(info.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop<"), std::string::npos);
    EXPECT_NE(info.find("<screenshot type=\"default\">"), std::string::npos);
    EXPECT_NE(info.find("<project_license>MIT</project_license>"), std::string::npos);
    EXPECT_NE(info.find("<developer_name>The KIZE developers</developer_name>"), std::string::npos);
    for (const char *control : {"pointing", "keyboard", "gamepad"}) {
        EXPECT_NE(info.find(std::string("<control>") + control + "</control>"), std::string::npos) << control;
    }
}

// The metainfo's list and the manual page name every control the README's table names, in its words.
TEST_F(InstallTree, MetainfoAndManualPageListTheReadmesControls) {
    const std::vector<std::string> controls = ReadmeControls();
    ASSERT_GE(controls.size(), 10u) << "the README's table of controls was not found";
    const std::string info = Lower(ReadFile(prefix_ / "share/metainfo" / (kAppId + ".metainfo.xml")));
    std::string page;
    ASSERT_EQ(ktest::Shell("MANWIDTH=80 LANG=C.UTF-8 man -l " + Quote(prefix_ / "share/man/man6/kize.6.gz"), &page), 0);
    page = Lower(Squeeze(page));
    for (const std::string &control : controls) {
        EXPECT_NE(info.find("<li>" + Lower(control) + ":"), std::string::npos) << "metainfo lacks: " << control;
        EXPECT_NE(page.find(Lower(control)), std::string::npos) << "manual page lacks: " << control;
    }
}

// kize(6) renders without a warning from groff or man, and says what the game is, how it ends
// and what it reads from the environment.
TEST_F(InstallTree, ManualPageRendersWithoutWarnings) {
    const std::string page = Quote(prefix_ / "share/man/man6/kize.6.gz");
    std::string warnings, text;
    EXPECT_EQ(ktest::Shell("MANWIDTH=80 man --warnings -l " + page + " 2>&1 >/dev/null", &warnings), 0);
    EXPECT_EQ(warnings, "");
    ASSERT_EQ(ktest::Shell("MANWIDTH=80 LANG=C.UTF-8 man -l " + page, &text), 0);
    text = Squeeze(text);
    for (const char *part : {"KIZE(6)", "kize - small first-person arena shooter", "CONTROLS", "EXIT STATUS",
                             "ENVIRONMENT DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER", "screenshot000.png",
                             "screenrec001.gif", "BUGS", "KIZE " KIZE_VERSION}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << " in:\n" << text;
    }
    std::string whatis;
    EXPECT_EQ(Shell("lexgrog " + page, &whatis), 0) << whatis;
}

// The licence as it is in the tree, and the changelog compressed as Debian wants it: gzip -9n
// (no file name, no time stamp, so the bytes do not change from build to build), its newest
// entry this version.
TEST_F(InstallTree, CarriesTheLicenceAndAReproducibleChangelog) {
    EXPECT_EQ(ReadFile(prefix_ / "share/doc/kize/LICENSE"), ReadFile(kSource / "LICENSE"));
    const std::string gz = ReadFile(prefix_ / "share/doc/kize/changelog.gz");
    ASSERT_GE(gz.size(), 10u);
    EXPECT_EQ(gz.substr(0, 3), std::string("\x1f\x8b\x08", 3));
    EXPECT_EQ(gz[3] & 0x08, 0) << "a file name is stored";
    EXPECT_EQ(gz.substr(4, 4), std::string(4, '\0')) << "a time stamp is stored";
    EXPECT_EQ(static_cast<unsigned char>(gz[8]), 2) << "not compressed with -9";
    std::string version;
    EXPECT_EQ(Shell("zcat " + Quote(prefix_ / "share/doc/kize/changelog.gz") + " | dpkg-parsechangelog -l - -S Version",
                    &version),
              0)
        << version;
    EXPECT_EQ(version, KIZE_VERSION "\n");
}

// Every icon is the skull as the game shows it: square, centred, its black background keyed out
// (clear corners, no opaque black), its body red and its glow cyan.
TEST_F(InstallTree, IconsAreTheKeyedOutSkullAtEverySize) {
    for (int size : kIconSizes) {
        SCOPED_TRACE("icon " + std::to_string(size));
        const std::string s = std::to_string(size);
        const auto icon =
            ktest::LoadPixels((prefix_ / "share/icons/hicolor" / (s + "x" + s) / "apps" / (kAppId + ".png")).string());
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->width, size);
        ASSERT_EQ(icon->height, size);
        int x0 = size, x1 = -1, y0 = size, y1 = -1, opaque = 0, opaqueBlack = 0, red = 0, cyan = 0;
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++) {
                const auto p = icon->At(x, y);
                if (p.a == 0) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                opaque++;
                if (p.a == 255 && p.r < 8 && p.g < 8 && p.b < 8) opaqueBlack++;
                if (p.a == 255 && p.r > 120 && p.g < 80 && p.b < 80) red++;
                if (p.a == 255 && p.r < 60 && p.g > 200 && p.b > 200) cyan++;
            }
        }
        for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(icon->At(x, y).a, 0) << "corner " << x << "," << y;
        }
        // The black background would be a third of the square; scaling leaves at most a few
        // dark pixels where the dark outline sits between red and cyan.
        EXPECT_LE(opaqueBlack, opaque / 100);
        ASSERT_GE(x1, 0) << "no opaque pixel";
        // The skull is taller than wide: it spans the height, and sits in the middle across.
        EXPECT_LE(y0, 1);
        EXPECT_GE(y1, size - 2);
        EXPECT_LE(std::abs((x0 + x1) - (size - 1)), std::max(2, size / 32));
        EXPECT_LT(x1 - x0, y1 - y0);
        if (size >= 64) {
            EXPECT_GT(red, size * size / 20);
            EXPECT_GT(cyan, size * size / 100);
        }
    }
}

// platform/ installed as a package named raylib, as a real raylib 5.0 installs itself.
class RaylibPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = Scratch("raylib-prefix");
        std::string out;
        ASSERT_EQ(Shell("cmake --install " + Quote(kBuild) + " --component raylib --prefix " + Quote(prefix_), &out), 0)
            << out;
    }

    // The lookup probe configured, built and run against one raylib install (or none).
    struct Outcome {
        int configure = -1, build = -1, run = -1;
        std::string log, output;
    };
    static Outcome Probe(const std::string &name, const std::string &env, const std::string &prefixPath) {
        Outcome o;
        const fs::path dir = Scratch("lookup-" + name);
        const std::string cmake = "env " + env + " cmake";
        o.configure = Shell(cmake + " -S " + Quote(kSource / "tests/install/raylib_lookup") + " -B " + Quote(dir) +
                                " -DKIZE_SOURCE_DIR=" + Quote(kSource) + " -DCMAKE_PREFIX_PATH=" + Quote(prefixPath),
                            &o.log);
        if (o.configure != 0) return o;
        std::string log;
        o.build = Shell("cmake --build " + Quote(dir), &log);
        o.log += log;
        if (o.build != 0) return o;
        o.run = Shell("cd " + Quote(dir) + " && ./probe", &o.output);
        return o;
    }
    static fs::path prefix_;
};
fs::path RaylibPackage::prefix_;

TEST_F(RaylibPackage, InstallsTheLibraryTheThreeHeadersAndVersionFilesSaying450) {
    for (const char *file : {"lib/libraylib.a", "include/raylib.h", "include/raymath.h", "include/rcamera.h",
                             "lib/cmake/raylib/raylib-config.cmake", "lib/cmake/raylib/raylib-config-version.cmake",
                             "lib/pkgconfig/raylib.pc"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    }
    // Like raylib 5.0's own install: the package files say 4.5.0, the header says 5.0.
    EXPECT_NE(ReadFile(prefix_ / "lib/cmake/raylib/raylib-config-version.cmake").find("\"4.5.0\""), std::string::npos);
    std::string out;
    ASSERT_EQ(Shell("PKG_CONFIG_PATH=" + Quote(prefix_ / "lib/pkgconfig") + " pkg-config --modversion raylib", &out), 0)
        << out;
    EXPECT_EQ(out, "4.5.0\n");
    EXPECT_NE(ReadFile(prefix_ / "include/raylib.h").find("#define RAYLIB_VERSION_MAJOR 5\n"), std::string::npos);
}

TEST_F(RaylibPackage, AVersionedLookupRefusesItAsItRefusesARealRaylib50) {
    // Why the game's lookup asks for no version: find_package(raylib 5.0) turns 4.5.0 away.
    const fs::path dir = Scratch("versioned-lookup");
    std::ofstream(dir / "CMakeLists.txt") << "cmake_minimum_required(VERSION 3.25)\nproject(v NONE)\n"
                                             "find_package(raylib 5.0 REQUIRED)\n";
    std::string out;
    EXPECT_NE(Shell("cmake -S " + Quote(dir) + " -B " + Quote(dir / "build") + " -DCMAKE_PREFIX_PATH=" + Quote(prefix_),
                    &out),
              0);
    EXPECT_NE(out.find("4.5.0"), std::string::npos) << out;
}

TEST_F(RaylibPackage, TheGamesLookupAcceptsItThroughCMakeOrPkgConfigAndChecksTheHeader) {
    // A copy with no CMake package (only raylib.pc), one whose CMake package gives variables
    // instead of a target, and one whose header says 4.5.
    const fs::path pcOnly = Scratch("raylib-pc-only"), vars = Scratch("raylib-vars"), old = Scratch("raylib-old");
    for (const fs::path &copy : {pcOnly, vars, old}) {
        fs::copy(prefix_, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::remove_all(pcOnly / "lib/cmake");
    fs::remove(vars / "lib/cmake/raylib/raylib-targets.cmake");
    std::ofstream(vars / "lib/cmake/raylib/raylib-config.cmake", std::ios::trunc)
        << "set(raylib_INCLUDE_DIRS ${CMAKE_CURRENT_LIST_DIR}/../../../include)\n"
           "set(raylib_LIBRARIES ${CMAKE_CURRENT_LIST_DIR}/../../libraylib.a SDL2 epoxy mpg123 spng gif X11 stdc++ "
           "m)\n";
    std::string header = ReadFile(old / "include/raylib.h");
    header = std::regex_replace(header, std::regex("RAYLIB_VERSION_MAJOR 5"), "RAYLIB_VERSION_MAJOR 4");
    header = std::regex_replace(header, std::regex("RAYLIB_VERSION_MINOR 0"), "RAYLIB_VERSION_MINOR 5");
    header = std::regex_replace(header, std::regex("RAYLIB_VERSION \"5.0\""), "RAYLIB_VERSION \"4.5\"");
    std::ofstream(old / "include/raylib.h", std::ios::trunc) << header;
    const fs::path none = Scratch("raylib-none");

    struct Case {
        const char *name;
        std::string env, prefixPath;
        bool accepted;
        const char *message;
    };
    const Case cases[] = {
        {"cmake-package", "", prefix_.string(), true, "Using raylib 5.0 from its CMake package"},
        {"cmake-variables", "", vars.string(), true, "Using raylib 5.0 from its CMake package"},
        {"pkg-config", "PKG_CONFIG_PATH=" + Quote(pcOnly / "lib/pkgconfig"), none.string(), true,
         "Using raylib 5.0 from its pkg-config"},
        {"header-says-4", "", old.string(), false, "is version 4.5"},
        {"not-installed", "", none.string(), false, "no raylib was found"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = Probe(c.name, c.env, c.prefixPath);
        EXPECT_NE(o.log.find(c.message), std::string::npos) << o.log;
        if (c.accepted) {
            EXPECT_EQ(o.configure, 0) << o.log;
            EXPECT_EQ(o.build, 0) << o.log;
            EXPECT_EQ(o.run, 0) << o.output;
            EXPECT_EQ(o.output, "raylib 5.0: 2x2, last pixel 100 110 120\n");
        } else {
            EXPECT_NE(o.configure, 0) << o.log;
        }
    }
}

}  // namespace
