// ExportImage writes PNG files that decode back to the same pixels; failures say so once.
#include "pixels.h"
#include "raylib.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

// Both tests pass ExportImage tiny images built over a stack buffer, capture standard output
// around the call, and compare both the log text and what is on disk afterwards. The round trip
// reads each file back through ktest::StbLoad and compares raw bytes, while the refusal test
// checks that nothing was created. TempPath puts the process id in the name, so test processes
// running at the same time do not share files.
std::string TempPath(const char *name) { return testing::TempDir() + std::to_string(getpid()) + "_" + name; }

TEST(ExportImage, PngRoundTripsEveryPixelFormatItWrites) {
    // Sized for the widest format, 2 x 3 pixels of 4 channels; narrower ones use a prefix, so RGB
    // reads the first 18 bytes. The values run from 0 to 23 * 11 = 253 without wrapping, so all
    // differ and a swapped channel or shifted row shows up.
    unsigned char px[2 * 3 * 4];
    for (int i = 0; i < 24; i++) px[i] = static_cast<unsigned char>(i * 11);
    struct Case {
        int format, comp;
    } cases[] = {{PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 4},
                 {PIXELFORMAT_UNCOMPRESSED_R8G8B8, 3},
                 {PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, 2},
                 {PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = TempPath("export.png");
        testing::internal::CaptureStdout();
        ASSERT_TRUE(ExportImage(Image{px, 2, 3, 1, c.format}, path.c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "INFO: FILEIO: [" + path +
                                                              "] File saved successfully\nINFO: FILEIO: [" + path +
                                                              "] Image exported successfully\n");
        const ktest::StbPicture back = ktest::StbLoad(path);
        ASSERT_FALSE(back.data.empty()) << back.failure;
        EXPECT_EQ(back.width, 2);
        EXPECT_EQ(back.height, 3);
        ASSERT_EQ(back.channels, c.comp);
        EXPECT_EQ(std::string(back.data.begin(), back.data.end()),
                  std::string(reinterpret_cast<char *>(px), 2 * 3 * c.comp));
        remove(path.c_str());
    }
}

TEST(ExportImage, RefusesWhatItCannotWriteWithOneLine) {
    unsigned char px[4] = {1, 2, 3, 4};
    const std::string png = TempPath("refused.png");
    struct Case {
        const char *name;
        Image image;
        std::string path;
    } cases[] = {
        {"no pixels", Image{nullptr, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, png},
        {"zero size", Image{px, 0, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, png},
        {"format PNG cannot hold", Image{px, 1, 1, 1, PIXELFORMAT_COMPRESSED_DXT1_RGB}, png},
        {"not a .png name", Image{px, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, TempPath("refused.bmp")},
        {"directory missing", Image{px, 1, 1, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8}, "/nonexistent-dir/kize/x.png"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(ExportImage(c.image, c.path.c_str()));
        const std::string log = testing::internal::GetCapturedStdout();
        // The two checks work together: the first newline must be the last character, which rules
        // out a second line, but an empty log would pass that too, since npos equals size() - 1
        // when the size is 0. The prefix check rejects the empty log.
        EXPECT_EQ(log.rfind("WARNING: ", 0), 0u) << log;
        EXPECT_EQ(log.find('\n'), log.size() - 1) << log;
        EXPECT_NE(access(c.path.c_str(), F_OK), 0) << "a file was left behind";
    }
}

}  // namespace
