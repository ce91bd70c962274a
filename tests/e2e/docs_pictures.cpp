// Takes the README's pictures with the game's own F12 key: the title screen, and a moment of
// play with skulls in sight and a shot striking. Usage: docs_pictures KIZE_BINARY OUTPUT_DIR
#include "game_process.h"

#include <cmath>
#include <cstdio>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
// Centre x of the skull pixels in the band around the horizon, or -1 if none.
int SkullCentre(const Picture &p, int *count) {
    long sum = 0;
    int n = 0;
    for (int y = 100; y < 255; y++)
        for (int x = 0; x < p.width; x++) {
            auto c = p.At(x, y);
            if ((c.r < 60 && c.g > 200 && c.b > 200) || (c.r > 120 && c.g < 70 && c.b < 70)) {
                sum += x;
                n++;
            }
        }
    *count = n;
    return n ? int(sum / n) : -1;
}

bool Save(GameProcess &game, const fs::path &to) {
    const fs::path from = game.dir() / ("screenshot" + [&] {
                              char b[16];
                              std::snprintf(b, sizeof b, "%03d", game.screenshots() - 1);
                              return std::string(b);
                          }() + ".png");
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "docs_pictures: cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
    return !ec;
}
}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s KIZE_BINARY OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    fs::path out = argv[2];
    GameProcess game(argv[1]);
    if (game.Window().empty()) return 1;

    // The title screen with the prompt near full brightness: watch the window until the pulse
    // is high, then press F12. Like any key, F12 also starts play.
    for (int i = 0; i < 600; i++) {
        auto p = game.Grab();
        if (!p) return 1;
        if (p->At(196, 333).g > 200) break;
    }
    if (!game.Screenshot()) return 1;
    bool saved = Save(game, out / "title.png");

    // Let a few skulls come, then face them and shoot.
    auto start = std::chrono::steady_clock::now();
    bool shot = false;
    while (std::chrono::steady_clock::now() - start < 40s) {
        auto p = game.Screenshot();
        if (!p) return 1;
        int n = 0, x = SkullCentre(*p, &n);
        bool waited = std::chrono::steady_clock::now() - start > 9s;
        if (x < 0) {
            game.Xdotool("mousemove_relative -- 300 0");
            continue;
        }
        double angle = std::atan((x - 400) / 389.7);  // the camera's 60° vertical field at 450 px
        int dx = int(angle / 0.003);
        if (std::abs(dx) > 8) {
            game.Xdotool("mousemove_relative -- " + std::to_string(dx) + " 0");
        } else if (waited && n > 400) {
            game.Xdotool("click 1");
            game.Screenshot();
            game.Screenshot();
            shot = true;
            break;
        }
    }
    bool ok = shot && Save(game, out / "play.png");
    game.Xdotool("key Escape");
    game.WaitExit();
    return ok && saved ? 0 : 1;
}
