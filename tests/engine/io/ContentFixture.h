// A content folder written into a temporary directory, with a world to load it into.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Core.h"
#include "engine/io/Content.h"

namespace engine::io::test {

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("content-test-" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        Log::Clear();
    }
    ~ContentTest() override { std::filesystem::remove_all(root_); }

    /// Writes a file under the content folder.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / relative) << text;
    }
    /// Writes a scene table naming the given scenes (each in scenes/NAME.json).
    void Table(std::initializer_list<const char*> names) {
        std::string json = "{\"scenes\": [";
        bool first = true;
        for (const char* n : names) {
            json += std::string(first ? "" : ",") + "{\"name\": \"" + n + "\", \"file\": \"scenes/" + n + ".json\"}";
            first = false;
        }
        Write("scenes.json", json + "]}");
    }
    /// Loads the content folder and puts its scenes into the world.
    Content& Load() {
        content_ = std::make_unique<Content>(root_);
        auto error = content_->Load();
        EXPECT_FALSE(error) << (error ? error->Describe() : "");
        content_->RegisterScenes(world);
        return *content_;
    }

    World world;
    std::filesystem::path root_;
    std::unique_ptr<Content> content_;
};

}  // namespace engine::io::test
