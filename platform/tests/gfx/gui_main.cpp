// One window for every graphics test in this program (a GL context per test would be slow).
#include "frame.h"

namespace {
class Window : public testing::Environment {
public:
    void SetUp() override {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(kW, kH, "KIZE gfx test");
        ASSERT_TRUE(IsWindowReady());
        ASSERT_EQ(GetRenderWidth(), kW);
        ASSERT_EQ(GetRenderHeight(), kH);
    }
    void TearDown() override { CloseWindow(); }
};
}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new Window);
    return RUN_ALL_TESTS();
}
