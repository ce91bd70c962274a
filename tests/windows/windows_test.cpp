// KIZE for Windows (scripts/windows.sh), run under Wine inside the test's Xvfb, where Wine's
// OpenGL is the machine's own Mesa: what the exe carries, what it draws next to the Linux build,
// keys, clicks, sound through SDL's disk audio driver, screenshots, and the zip a player unpacks.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "jogo_de_teste.h"
#include "shell.h"
#include "title_match.h"
#include "x_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

const fs::path kBuild = KIZE_WINDOWS_DIR;  // scripts/windows.sh --build-dir
const fs::path kExe = kBuild / "kize.exe";
const fs::path kZip = kBuild / ("kize-" KIZE_VERSION "-windows.zip");
const fs::path kPrefix = kBuild / "wine";

std::map<std::string, std::string> WineEnvironment(std::map<std::string, std::string> extra = {}) {
    extra["WINEPREFIX"] = kPrefix.string();
    extra["WINEDEBUG"] = "-all";
    extra["WINEDLLOVERRIDES"] = "mscoree,mshtml=";  // no .NET or web-engine installer asks anything
    return extra;
}

std::string ShellEnvironment() {
    std::string line;
    for (const auto &[k, v] : WineEnvironment()) line += k + "='" + v + "' ";
    return line;
}

// The Wine prefix is made once, before the first game starts, so that no test waits for it.
class WinePrefix : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_EQ(ktest::Shell(ShellEnvironment() + KIZE_WINEBOOT " --init >/dev/null 2>&1"), 0);
        ktest::Shell(ShellEnvironment() + KIZE_WINESERVER " -w");
    }
};
const auto *const kWinePrefix = ::testing::AddGlobalTestEnvironment(new WinePrefix);

bool Contains(const std::vector<unsigned char> &haystack, const std::vector<unsigned char> &needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}
std::vector<unsigned char> Utf16(const std::string &ascii) {
    std::vector<unsigned char> out;
    for (char c : ascii) out.insert(out.end(), {static_cast<unsigned char>(c), 0});
    return out;
}
std::vector<unsigned char> Bytes(const std::string &text) { return {text.begin(), text.end()}; }

// A value of the version resource's string table: the key in UTF-16 with its terminator, the
// padding to a 32-bit boundary, then the value, UTF-16 up to its terminator (ASCII here).
std::string VersionString(const std::vector<unsigned char> &exe, const std::string &key) {
    auto needle = Utf16(key);
    needle.insert(needle.end(), {0, 0});
    auto at = std::search(exe.begin(), exe.end(), needle.begin(), needle.end());
    if (at == exe.end()) return "(no " + key + ")";
    size_t i = static_cast<size_t>(at - exe.begin()) + needle.size();
    while (i + 1 < exe.size() && exe[i] == 0 && exe[i + 1] == 0) i += 2;  // the padding
    std::string value;
    for (; i + 1 < exe.size() && (exe[i] || exe[i + 1]); i += 2) value += static_cast<char>(exe[i]);
    return value;
}

// The game under Wine, in a fresh folder or in `workDir`.
struct WindowsGame {
    explicit WindowsGame(const fs::path &exe = kExe, std::map<std::string, std::string> env = {},
                         const fs::path &workDir = {})
        : process({KIZE_WINE, exe.string()}, WineEnvironment(std::move(env)), workDir) {}
    // Waits until the title screen shows `width` pixels wide, read from the X server (a key would
    // start play; one in the very poll that brings a new size would save the frame before it).
    bool TitleShows(int width = 800) {
        if (process.Window().empty()) return false;
        return ktest::WaitUntil([&] {
            auto picture = process.Grab();
            return picture && picture->width == width && ShowsLogo(*picture);
        });
    }
    std::optional<int> QuitWithEscape() {
        process.Xdotool("key Escape");
        return process.WaitExit();
    }
    GameProcess process;
};

// The display's scale as Windows' own setting has it, LogPixels (96 at 100 %, 144 at 150 %, 192 at
// 200 %), for the games started while it lives; put back to 96 after.
struct DisplayDpi {
    explicit DisplayDpi(int dpi) : set(Set(dpi)) {}
    ~DisplayDpi() { Set(96); }
    static bool Set(int dpi) {
        return ktest::Shell(ShellEnvironment() +
                            KIZE_WINE " reg add 'HKCU\\Control Panel\\Desktop' /v LogPixels /t REG_DWORD /d " +
                            std::to_string(dpi) + " /f >/dev/null 2>&1") == 0;
    }
    const bool set;
};

// A folder of the test's own, removed at the end.
struct Folder {
    explicit Folder(const std::string &name) {
        char pattern[] = "/tmp/kize-windows-XXXXXX";
        root = mkdtemp(pattern);
        path = root / name;
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root, path;
};

// Whether `windows`, an 800×450 title frame the Windows build saved with F12 within `bound` seconds
// of its start, is the very picture the Linux build draws of the same frame.
void ExpectTheLinuxBuildsTitleFrame(const Picture &windows, double bound) {
    const TitleMatch match = MatchTitleFrame(windows, bound);
    ASSERT_GE(match.fewest, 0) << match.failure;
    std::printf("title frame: t = %.5f s (of %zu candidate times; the farthest differs in %d pixels)\n",
                static_cast<double>(match.time), match.candidates, match.most);
    EXPECT_EQ(match.fewest, 0) << "the Windows build's title frame differs from the Linux build's at t = " << match.time
                               << " s in " << match.fewest << " pixels";
}

}  // namespace

TEST(WindowsExe, ImportsOnlyDllsThatComeWithWindows) {
    // Every one of these is part of Windows itself; the C and C++ runtimes, winpthread and the
    // game's libraries are linked in, so no DLL has to travel with the exe.
    const std::set<std::string> kSystem = {
        "advapi32.dll", "gdi32.dll",    "imm32.dll",   "kernel32.dll", "msvcrt.dll", "ole32.dll",   "oleaut32.dll",
        "opengl32.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll",  "user32.dll", "version.dll", "winmm.dll"};
    std::string dump;
    ASSERT_EQ(ktest::Shell(std::string(KIZE_OBJDUMP " -p '") + kExe.string() + "'", &dump), 0);
    std::set<std::string> imported;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("DLL Name: ");
        if (at == std::string::npos) continue;
        std::string name = line.substr(at + 10);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        imported.insert(name);
    }
    EXPECT_TRUE(imported.count("kernel32.dll") && imported.count("user32.dll")) << dump;
    for (const std::string &dll : imported) EXPECT_TRUE(kSystem.count(dll)) << dll << " does not come with Windows";
    // A GUI program: Explorer opens no console window for it.
    EXPECT_NE(dump.find("(Windows GUI)"), std::string::npos) << "not a Windows GUI program";
}

TEST(WindowsExe, CarriesTheSkullIconVersionAndDpiManifest) {
    const auto exe = ReadAll(kExe);
    ASSERT_FALSE(exe.empty());
    // The icon file made from the skull: each of its PNG pictures is a resource of the exe.
    const auto ico = ReadAll(kBuild / "host" / "packaging" / "kize.ico");
    ASSERT_GE(ico.size(), 6u);
    const int count = ico[4] | ico[5] << 8;
    EXPECT_EQ(count, 6);
    for (int i = 0; i < count; i++) {
        const unsigned char *entry = &ico[6 + 16 * i];
        const size_t size = entry[8] | entry[9] << 8 | entry[10] << 16 | size_t(entry[11]) << 24;
        const size_t offset = entry[12] | entry[13] << 8 | entry[14] << 16 | size_t(entry[15]) << 24;
        ASSERT_LE(offset + size, ico.size());
        const std::vector<unsigned char> png(ico.begin() + long(offset), ico.begin() + long(offset + size));
        EXPECT_TRUE(Contains(exe, png)) << "icon picture " << i << " (" << int(entry[0]) << " px) is not in the exe";
    }
    // Version information, as Explorer's Properties show it.
    EXPECT_EQ(VersionString(exe, "ProductName"), "KIZE");
    EXPECT_EQ(VersionString(exe, "ProductVersion"), KIZE_VERSION);
    EXPECT_EQ(VersionString(exe, "OriginalFilename"), "kize.exe");
    // Per-monitor DPI awareness, so Windows never stretches the picture blurred.
    EXPECT_TRUE(Contains(exe, Bytes("<dpiAwareness")));
    EXPECT_TRUE(Contains(exe, Bytes("PerMonitorV2")));
}

TEST(WindowsGameTest, TitleScreenIsTheLinuxBuildsPictureOfTheSameFrame) {
    std::optional<Picture> windows;
    double bound = 0;  // seconds: the game's clock cannot have run longer than its process
    {
        const auto started = std::chrono::steady_clock::now();
        WindowsGame game;
        ASSERT_TRUE(game.TitleShows()) << game.process.Stdout() << game.process.Stderr();
        windows = game.process.Screenshot();  // F12: this title frame, as the game saved it
        bound = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_TRUE(windows) << game.process.Stdout();
        EXPECT_EQ(game.QuitWithEscape(), 0);
    }
    ASSERT_EQ(windows->width, 800);
    ASSERT_EQ(windows->height, 450);
    ASSERT_TRUE(ShowsLogo(*windows));
    ExpectTheLinuxBuildsTitleFrame(*windows, bound);
}

TEST(WindowsGameTest, KeyStartsPlayWithTheStartSoundAndLeftClickShoots) {
    WindowsGame game(kExe, DiskAudio("audio.raw"));
    ASSERT_TRUE(game.TitleShows()) << game.process.Stderr();
    game.process.Xdotool("key space");
    // The first screenshots may still show the title; a play frame has the crosshair.
    auto play = game.process.ScreenshotUntil(ShowsCrosshair);
    ASSERT_TRUE(play) << game.process.Stdout();
    EXPECT_FALSE(Is(play->At(700, 330), 0, 0, 0)) << "floor";
    EXPECT_TRUE(ktest::WaitUntil([&] { return !AllZero(ReadAll(game.process.dir() / "audio.raw")); }))
        << "the start sound was not heard";

    // Holding the left button fires at the game's rate: the weapon kicks back down.
    const int rest = WeaponTop(*play);
    game.process.Xdotool("mousedown 1");
    auto shot = game.process.ScreenshotUntil([&](const Picture &p) { return WeaponTop(p) > rest; });
    game.process.Xdotool("mouseup 1");
    EXPECT_TRUE(shot) << "no recoil: the click did not shoot";

    EXPECT_EQ(game.QuitWithEscape(), 0);
}

TEST(WindowsGameTest, F12NeverReplacesAFileThatIsThere) {
    Folder folder("play");
    const std::string mine = "a file of the player's own";
    for (const char *name : {"screenshot000.png", "screenshot001.png"}) std::ofstream(folder.path / name) << mine;

    WindowsGame game(kExe, {}, folder.path);
    ASSERT_TRUE(game.TitleShows()) << game.process.Stderr();
    auto first = game.process.Screenshot();
    auto second = game.process.Screenshot();
    ASSERT_TRUE(first && second) << game.process.Stdout();
    EXPECT_EQ(game.QuitWithEscape(), 0);

    for (const char *name : {"screenshot000.png", "screenshot001.png"}) {
        const auto bytes = ReadAll(folder.path / name);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), mine) << name << " was replaced";
    }
    for (const char *name : {"screenshot002.png", "screenshot003.png"}) {
        auto picture = ktest::LoadPixels((folder.path / name).string());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width, 800);
    }
}

TEST(WindowsZip, UnpacksAndPlaysFromAFolderWithASpaceInItsPath) {
    std::string listing;
    ASSERT_EQ(ktest::Shell("unzip -Z1 '" + kZip.string() + "'", &listing), 0) << kZip;
    EXPECT_EQ(listing, "kize.exe\nLICENSE\nREADME.txt\n");

    Folder folder("My Games/KIZE " KIZE_VERSION);
    ASSERT_EQ(ktest::Shell("unzip -q '" + kZip.string() + "' -d '" + folder.path.string() + "'"), 0);
    const auto readme = ReadAll(folder.path / "README.txt");
    const std::string text(readme.begin(), readme.end());
    EXPECT_NE(text.find("Run anyway"), std::string::npos);
    EXPECT_NE(text.find("F12"), std::string::npos);
    EXPECT_NE(text.find("\r\n"), std::string::npos) << "README.txt should have Windows line ends";

    // Started as Explorer starts it: in its own folder.
    WindowsGame game(folder.path / "kize.exe", {}, folder.path);
    ASSERT_TRUE(game.TitleShows()) << game.process.Stderr();
    auto picture = game.process.Screenshot();
    ASSERT_TRUE(picture) << game.process.Stdout();
    EXPECT_TRUE(fs::exists(folder.path / "screenshot000.png"));
    EXPECT_EQ(game.QuitWithEscape(), 0);
}

// The window at the display's scale: the picture times LogPixels / 96, on a 1920×1080 screen that
// holds 200 % (the exe is per-monitor DPI aware, so Windows never stretches it).
struct DpiCase {
    int dpi, width, height;
};
class WindowsDpi : public ::testing::TestWithParam<DpiCase> {};

TEST_P(WindowsDpi, TheWindowOpensAtTheDisplaysScale) {
    const DpiCase c = GetParam();
    DisplayDpi dpi(c.dpi);
    ASSERT_TRUE(dpi.set);
    WindowsGame game;
    ASSERT_TRUE(game.TitleShows(c.width)) << game.process.Stdout() << game.process.Stderr();
    const auto shot = game.process.Screenshot();
    const auto area = AreaOfWindow(game.process.Window());
    ASSERT_TRUE(shot && area) << game.process.Stdout();
    EXPECT_EQ(area->width, c.width);
    EXPECT_EQ(area->height, c.height);
    EXPECT_EQ(shot->width, c.width) << "F12 saves the whole window";
    EXPECT_EQ(shot->height, c.height);
    EXPECT_EQ(game.QuitWithEscape(), 0);
}

INSTANTIATE_TEST_SUITE_P(LogPixels, WindowsDpi,
                         ::testing::Values(DpiCase{96, 800, 450}, DpiCase{144, 1200, 675}, DpiCase{192, 1600, 900}),
                         [](const auto &info) { return "dpi" + std::to_string(info.param.dpi); });

// At 200 % every game pixel is an exact 2×2 block, and the picture they make is the Linux build's
// 800×450 title frame of the same time.
TEST(WindowsDpi192, TitleIsTheLinuxBuildsPictureDoubled) {
    DisplayDpi dpi(192);
    ASSERT_TRUE(dpi.set);
    std::optional<Picture> big;
    double bound = 0;
    {
        const auto started = std::chrono::steady_clock::now();
        WindowsGame game;
        ASSERT_TRUE(game.TitleShows(1600)) << game.process.Stdout() << game.process.Stderr();
        big = game.process.Screenshot();
        bound = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ASSERT_TRUE(big) << game.process.Stdout();
        EXPECT_EQ(game.QuitWithEscape(), 0);
    }
    ASSERT_EQ(big->width, 1600);
    ASSERT_EQ(big->height, 900);
    Picture small(800, 450);
    int blocksBroken = 0;
    for (int y = 0; y < 450; y++)
        for (int x = 0; x < 800; x++) {
            const Color p = big->At(2 * x, 2 * y);
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
                blocksBroken += !ktest::SameRgb(big->At(2 * x + dx, 2 * y + dy), p);
            small.Set(x, y, p);
        }
    EXPECT_EQ(blocksBroken, 0);
    ASSERT_TRUE(ShowsLogo(small));
    ExpectTheLinuxBuildsTitleFrame(small, bound);
}
