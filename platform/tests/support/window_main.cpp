// The main of a test program whose tests share one window (shared_window.h).
#include "raylib.h"
#include "shared_window.h"

#include <gtest/gtest.h>

namespace {

class SharedWindowEnvironment : public testing::Environment {
public:
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        const ktest::WindowWanted wanted = ktest::SharedWindow();
        InitWindow(wanted.width, wanted.height, wanted.title);
        // A fatal failure returns from SetUp, so SharedWindowOpened is not called without a
        // window; TearDown makes the same check and skips its half.
        ASSERT_TRUE(IsWindowReady()) << "no window: every test here needs one";
        ktest::SharedWindowOpened();
    }
    void TearDown() override {
        if (!IsWindowReady()) return;
        ktest::SharedWindowClosing();
        CloseWindow();
    }
};

}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    // googletest takes ownership and deletes the environment, so there is no delete here; it must
    // be registered before RUN_ALL_TESTS.
    testing::AddGlobalTestEnvironment(new SharedWindowEnvironment);
    return RUN_ALL_TESTS();
}
