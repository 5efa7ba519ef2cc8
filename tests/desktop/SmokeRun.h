// Running the real program from a test: a shell command's status and output, and reading back
// the screenshot it wrote.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop::test {

/// A shell command's exit status (-1 when it did not exit) and what it printed (both streams).
struct Ran {
    int status = -1;
    std::string output;
};

inline Ran Shell(const std::string& command) {
    Ran ran;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) ran.output += buffer;
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

/// True when the virtual display can be started.
inline bool HaveXvfb() { return Shell("command -v xvfb-run && command -v xauth").status == 0; }

/// A PNG read back as RGB rows, top row first; empty pixels when it cannot be read.
struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<png_byte> pixels;  ///< width × height × 3

    /// The pixel at x, y (from the top left) as {r, g, b}.
    std::vector<int> At(unsigned x, unsigned y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

inline Picture ReadPng(const std::filesystem::path& file) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.pixels = std::move(pixels);
    return picture;
}

/// A test with a scratch folder of its own (`dir`, named by the prefix, the process and the
/// test), made before the test and removed after it.
class ScratchFolderTest : public ::testing::Test {
protected:
    explicit ScratchFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              (prefix_ + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    /// Makes `dir` a content folder whose one scene is "Lab" (scenes/Lab.json, written by the test).
    void MakeLabContent() const {
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes.json") << R"({"scenes": [{"name": "Lab", "file": "scenes/Lab.json"}]})";
    }

    std::filesystem::path dir;

private:
    std::string prefix_;
};

}  // namespace desktop::test
