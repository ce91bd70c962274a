// The real game binary, started as a user starts it, under Xvfb with Mesa's software OpenGL,
// driven by real X events, with its sound written to a file by SDL's disk audio driver.
#include "frames.h"
#include "game_process.h"
#include "game_screen.h"
#include "shell.h"
#include "x_driver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Skull sprites: the cyan glow or the red bone, in the band around the horizon.
int SkullPixels(const Picture &picture) {
    int n = 0;
    for (int y = 60; y < 255; y++)
        for (int x = 0; x < picture.width; x++) {
            if (x >= 390 && x <= 410 && y >= 215 && y <= 235) continue;  // crosshair
            Color p = picture.At(x, y);
            bool cyan = p.r < 60 && p.g > 200 && p.b > 200;
            bool red = p.r > 120 && p.g < 70 && p.b < 70;
            if (cyan || red) n++;
        }
    return n;
}

int DifferentPixels(const Picture &a, const Picture &b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = 0; x < a.width; x++) {
            auto p = a.At(x, y), q = b.At(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) n++;
        }
    return n;
}

// Starts play with a key press and returns the first screenshot of the play screen.
std::optional<Picture> StartPlay(GameProcess &game) {
    if (game.Window().empty()) return std::nullopt;
    game.Xdotool("key space");
    // The first screenshots may still show the title screen (however many, on a busy machine);
    // a play frame has the crosshair at the centre.
    return game.ScreenshotUntil(ShowsCrosshair);
}

}  // namespace

TEST(Game, OpensItsWindowOnTheTitleScreen) {
    GameProcess game(KIZE_BINARY);
    std::string window = game.Window();
    ASSERT_FALSE(window.empty()) << game.Stdout() << game.Stderr();

    std::string name, info, hints;
    ktest::Shell("xdotool getwindowname " + window, &name);
    EXPECT_EQ(name, "KIZE\n");
    ktest::Shell("xwininfo -id " + window, &info);
    EXPECT_NE(info.find("Width: 800"), std::string::npos) << info;
    EXPECT_NE(info.find("Height: 450"), std::string::npos) << info;
    // The minimum is set just after the window opens: look until it is there.
    EXPECT_TRUE(ktest::WaitUntil([&] {
        ktest::Shell("xprop -id " + window + " WM_NORMAL_HINTS", &hints);
        return hints.find("minimum size: 800 by 450") != std::string::npos;
    })) << hints;
    EXPECT_EQ(hints.find("maximum size"), std::string::npos) << "the window can be made bigger\n" << hints;

    // Read from the X server: the game's own F12 is a key press, which would start play.
    // The window is mapped before its first frame is drawn: look until the logo shows.
    std::optional<Picture> title;
    ASSERT_TRUE(ktest::WaitUntil([&] {
        title = game.Grab();
        return title && ShowsLogo(*title);
    })) << "the title never showed";
    ASSERT_EQ(title->width, 800);
    ASSERT_EQ(title->height, 450);

    for (int i = 0; i < kLogoRows; i++)
        for (int j = 0; j < kLogoColumns; j++) {
            Color p = title->At(LogoCellX(j), LogoCellY(i));
            if (kLogo[i][j] == '1')
                EXPECT_TRUE(p.r == 0 && p.b == 0 && p.g >= 150) << "cell " << i << "," << j;
            else
                EXPECT_TRUE(IsBlack(p)) << "cell " << i << "," << j;
        }
    // The reflection: the bottom logo row, dim green, highest of the reflection rows.
    Color reflection = title->At(LogoCellX(0), kReflectionTop + 3);
    EXPECT_EQ(reflection.r, 0);
    EXPECT_NEAR(reflection.g, 20, 2);
    EXPECT_EQ(reflection.b, 0);

    // The prompt pulses about once a second: keep looking until it shows green (a hang guard
    // of two minutes, however quick or slow the looks are).
    bool prompt = false;
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    for (int look = 0; !prompt && std::chrono::steady_clock::now() < giveUp; look++) {
        auto picture = look == 0 ? title : game.Grab();
        ASSERT_TRUE(picture);
        for (int y = 325; y < 345 && !prompt; y++)
            for (int x = 190; x < 420 && !prompt; x++) {
                auto p = picture->At(x, y);
                prompt = p.r == 0 && p.g > 200 && p.b > 0 && p.b < p.g;
            }
    }
    EXPECT_TRUE(prompt);

    // F12 saves the frame on screen, still the title screen, as screenshot000.png.
    auto saved = game.Screenshot();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(fs::exists(game.dir() / "screenshot000.png"));
    EXPECT_EQ(saved->width, 800);
    EXPECT_EQ(saved->height, 450);
    EXPECT_TRUE(ShowsLogo(*saved)) << "logo cell";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, KeyPressStartsPlayWithTheStartSound) {
    GameProcess game(KIZE_BINARY, DiskAudio("audio.raw"));
    auto play = StartPlay(game);
    ASSERT_TRUE(play) << game.Stdout();

    EXPECT_TRUE(ShowsCrosshair(*play)) << "crosshair";
    EXPECT_TRUE(IsBlack(play->At(700, 60))) << "sky";
    EXPECT_FALSE(IsBlack(play->At(700, 330))) << "floor";
    EXPECT_FALSE(IsBlack(play->At(100, 300))) << "floor";
    // The HUD, as the game's own F12 saved it: the weapon at rest (hud.h), three life icons from
    // (20, 366) 74 px apart, the counts in GREEN from (20, 20), the FPS counter from (720, 420).
    EXPECT_EQ(WeaponTop(*play), WeaponAtRest()) << "weapon at rest";
    for (int x : {20, 94, 168}) EXPECT_TRUE(Is(play->At(x + 32, 366 + 25), 172, 50, 50)) << "life icon at " << x;
    EXPECT_FALSE(Is(play->At(242 + 32, 366 + 25), 172, 50, 50)) << "a fourth life icon";
    bool text = false, textLeftOf20 = false;
    for (int y = 20; y < 40; y++) {
        for (int x = 20; x < 60; x++) text = text || Is(play->At(x, y), 0, 228, 48);
        for (int x = 0; x < 20; x++) textLeftOf20 = textLeftOf20 || Is(play->At(x, y), 0, 228, 48);
    }
    EXPECT_TRUE(text);
    EXPECT_FALSE(textLeftOf20);
    bool fps = false;  // LIME, ORANGE or RED, whatever the rate
    for (int y = 420; y < 442; y++)
        for (int x = 720; x < 800; x++) {
            auto p = play->At(x, y);
            fps = fps || Is(p, 0, 158, 47) || Is(p, 255, 161, 0) || Is(p, 230, 41, 55);
        }
    EXPECT_TRUE(fps);

    // The disk driver writes in real time: wait for the sound to reach the file, then quit.
    EXPECT_TRUE(ktest::WaitUntil([&] { return !AllZero(ReadAll(game.dir() / "audio.raw")); }))
        << "the start sound was not heard";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, LeftClickStartsPlay) {
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty());
    ASSERT_TRUE(ktest::WaitUntil([&] {
        auto title = game.Grab();
        return title && ShowsLogo(*title);
    }));
    game.Xdotool("click 1");
    // Watched from the X server, so that no key press (F12 is one) could start play instead.
    std::optional<Picture> play;
    EXPECT_TRUE(ktest::WaitUntil([&] {
        play = game.Grab();
        return play && ShowsCrosshair(*play);
    })) << "no crosshair: play did not start";
    ASSERT_TRUE(play);
    EXPECT_FALSE(IsBlack(play->At(700, 330))) << "floor";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, MouseTurnsTheViewAndWWalks) {
    GameProcess game(KIZE_BINARY);
    auto before = StartPlay(game);
    ASSERT_TRUE(before);

    game.Xdotool("mousemove_relative -- 150 0");
    game.Screenshot();
    auto turned = game.Screenshot();
    ASSERT_TRUE(turned);
    EXPECT_GT(DifferentPixels(*before, *turned, 240, 360), 2000) << "the view did not turn";

    game.Xdotool("keydown w");
    std::optional<Picture> walked;
    for (int i = 0; i < 15; i++) walked = game.Screenshot();
    game.Xdotool("keyup w");
    auto after = game.Screenshot();
    ASSERT_TRUE(walked && after);
    EXPECT_GT(DifferentPixels(*turned, *after, 240, 360), 2000) << "walking did not move the view";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, ClickFiresAndTheWeaponKicksBack) {
    GameProcess game(KIZE_BINARY);
    auto rest = StartPlay(game);
    ASSERT_TRUE(rest);
    int restTop = WeaponTop(*rest);

    // The shot shows in the frame after the one whose input poll saw the press: the weapon
    // drops there, then climbs back over the ten frames of the shot's cooldown.
    ASSERT_FALSE(game.Window().empty());
    std::string failure;
    auto shot = game.FrameAfter("mousedown 1", failure);
    game.Xdotool("mouseup 1");
    ASSERT_TRUE(shot) << failure;
    EXPECT_GT(WeaponTop(*shot), restTop) << "no recoil after a click";

    // Each screenshot is a frame of its own: twelve of them are past the cooldown.
    std::optional<Picture> later;
    for (int i = 0; i < 12; i++) later = game.Screenshot();
    ASSERT_TRUE(later);
    EXPECT_EQ(WeaponTop(*later), restTop) << "the weapon did not climb back";

    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, EnemiesAppearAndCanBeFoundByTurning) {
    GameProcess game(KIZE_BINARY);
    ASSERT_TRUE(StartPlay(game));
    bool found = false;
    // A quarter turn a step (about 524 pixels of mouse motion) until one is in sight; the first
    // comes after two seconds of play, however many steps that is (a hang guard of two minutes).
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    while (!found && std::chrono::steady_clock::now() < giveUp) {
        auto picture = game.Screenshot();
        ASSERT_TRUE(picture);
        found = SkullPixels(*picture) > 50;
        if (!found) game.Xdotool("mousemove_relative -- 524 0");
    }
    EXPECT_TRUE(found) << "no enemy in sight";
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, EscapeOnTheTitleScreenQuitsWithoutPlaying) {
    GameProcess game(KIZE_BINARY, DiskAudio("audio.raw"));
    ASSERT_TRUE(game.Grab());
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
    EXPECT_TRUE(AllZero(ReadAll(game.dir() / "audio.raw"))) << "a sound played";
}

TEST(Game, WindowCloseRequestQuitsDuringPlay) {
    GameProcess game(KIZE_BINARY);
    ASSERT_TRUE(StartPlay(game));
    ASSERT_TRUE(ktest::SendWmDelete(game.Window()));
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, WindowCloseRequestQuitsOnTheTitleScreen) {
    GameProcess game(KIZE_BINARY);
    ASSERT_FALSE(game.Window().empty());
    ASSERT_TRUE(ktest::SendWmDelete(game.Window()));
    EXPECT_EQ(game.WaitExit(), 0);
}

TEST(Game, WithoutADisplayItSaysSoOnceAndExits) {
    GameProcess game(KIZE_BINARY, {{"DISPLAY", ":4999"}});
    EXPECT_EQ(game.WaitExit(), 1);
    std::string err = game.Stderr();
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("window"), std::string::npos) << err;
}

TEST(Game, WithoutASoundCardItPlaysSilently) {
    GameProcess game(KIZE_BINARY, {{"SDL_AUDIODRIVER", "no-such-driver"}});
    auto play = StartPlay(game);
    ASSERT_TRUE(play) << game.Stdout();
    EXPECT_FALSE(IsBlack(play->At(700, 330)));
    game.Xdotool("key Escape");
    EXPECT_EQ(game.WaitExit(), 0);
}

// At exit every texture, the model, the audio device and the window are released once,
// sounds and device first, then the textures (the floor's first), the model, the window.
TEST(Game, TeardownReleasesEverythingOnceInOrder) {
    GameProcess game(KIZE_BINARY);
    ASSERT_TRUE(StartPlay(game));
    game.Xdotool("key Escape");
    ASSERT_EQ(game.WaitExit(), 0);
    std::string out = game.Stdout();

    std::regex loaded(R"(TEXTURE: \[ID (\d+)\] Texture loaded successfully \((\d+)x(\d+))");
    std::regex unloaded(R"(TEXTURE: \[ID (\d+)\] Unloaded texture data)");
    std::vector<std::string> ids, sizes, freed;
    std::vector<size_t> freedAt;
    for (std::sregex_iterator it(out.begin(), out.end(), loaded), end; it != end; ++it) {
        ids.push_back((*it)[1]);
        sizes.push_back((*it)[2].str() + "x" + (*it)[3].str());
    }
    for (std::sregex_iterator it(out.begin(), out.end(), unloaded), end; it != end; ++it) {
        freed.push_back((*it)[1]);
        freedAt.push_back(size_t(it->position()));
    }
    // The game's six pictures are the last textures loaded before the first frame.
    ASSERT_GE(ids.size(), 6u) << out;
    std::vector<std::string> game6(ids.end() - 6, ids.end());
    std::vector<std::string> sizes6(sizes.end() - 6, sizes.end());
    EXPECT_EQ(sizes6, (std::vector<std::string>{"1024x1024", "1024x1024", "64x64", "64x64", "1024x1024", "32x32"}));
    for (const std::string &id : game6) EXPECT_EQ(std::count(freed.begin(), freed.end(), id), 1) << "texture " << id;
    // The floor texture goes first.
    auto first = std::find_first_of(freed.begin(), freed.end(), game6.begin(), game6.end());
    ASSERT_NE(first, freed.end());
    EXPECT_EQ(*first, game6[5]);

    size_t audio = out.find("AUDIO: Device closed");
    if (audio == std::string::npos) audio = out.find("AUDIO: Device could not be closed");
    size_t model = out.find("MODEL: Unloaded model");
    size_t window = out.find("Window closed successfully");
    ASSERT_NE(audio, std::string::npos) << out;
    ASSERT_NE(model, std::string::npos) << out;
    ASSERT_NE(window, std::string::npos) << out;
    size_t firstTexture = freedAt[size_t(first - freed.begin())];
    EXPECT_LT(audio, firstTexture);
    EXPECT_LT(firstTexture, model);
    EXPECT_LT(model, window);
    EXPECT_EQ(out.find("MODEL: Unloaded model", model + 1), std::string::npos) << "model released twice";
}
