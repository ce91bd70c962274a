/*
 * Reads whole files in binary mode, so bytes arrive untranslated; the text form is built on the
 * byte form and so is also empty on failure.
 */
#include "files.h"

#include <fstream>
#include <iterator>

namespace ktest {

std::vector<unsigned char> ReadFile(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

testing::AssertionResult ReadFile(const std::filesystem::path &file, std::vector<unsigned char> &bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The buffer iterators leave the stream's state alone, so this reports a failed open, and an
    // empty file still succeeds.
    if (!in) return testing::AssertionFailure() << "cannot read " << file.string();
    return testing::AssertionSuccess();
}

std::string ReadText(const std::filesystem::path &file) {
    const std::vector<unsigned char> bytes = ReadFile(file);
    return {bytes.begin(), bytes.end()};
}

}  // namespace ktest
