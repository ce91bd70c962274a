// Reading a whole file, for tests that look at what was written.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ktest {

// The file's bytes; empty when it cannot be read (a file still to appear, say).
std::vector<unsigned char> ReadFile(const std::filesystem::path &file);
// The same into `bytes`, for a file that must be there: EXPECT_TRUE(ReadFile(f, b)) names it if not.
testing::AssertionResult ReadFile(const std::filesystem::path &file, std::vector<unsigned char> &bytes);
// The same as text, to compare with a string.
std::string ReadText(const std::filesystem::path &file);

}  // namespace ktest
