// Every sprite the game's content names is in the UI's catalogue (engine/ui/Sprites.h), so no
// icon of a scene or template falls back to the empty frame: images' sprites and the main
// textures of renderers, wherever they sit in a scene, a template or a list of either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Content.h"
#include "engine/ui/Sprites.h"

namespace {

using Json = nlohmann::json;

// The sprite names of every component below a JSON value: an Image's "sprite", a material's
// "mainTexture".
void CollectSprites(const Json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        if (value.value("type", "") == "Image" && value.contains("fields")) {
            const Json& sprite = value["fields"].value("sprite", Json(""));
            if (sprite.is_string() && !sprite.get<std::string>().empty()) names.insert(sprite.get<std::string>());
        }
        if (const auto texture = value.find("mainTexture"); texture != value.end() && texture->is_string()) {
            if (!texture->get<std::string>().empty()) names.insert(texture->get<std::string>());
        }
        for (const auto& item : value.items()) CollectSprites(item.value(), names);
    } else if (value.is_array()) {
        for (const Json& item : value) CollectSprites(item, names);
    }
}

TEST(SpriteNames, EverySpriteTheContentNamesIsDrawnFromTheCatalogue) {
    const std::filesystem::path root = engine::io::Content::DefaultRoot();
    std::set<std::string> names;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const Json content = Json::parse(std::ifstream(entry.path()), nullptr, false);
        ASSERT_FALSE(content.is_discarded());
        CollectSprites(content, names);
        ++files;
    }
    ASSERT_GT(files, 10u);
    // The maps, the locks and the check marks at least.
    EXPECT_TRUE(names.contains("lock"));
    EXPECT_TRUE(names.contains("check_on"));
    for (const std::string& name : names) {
        EXPECT_NE(engine::FindSprite(name), nullptr) << "content names the sprite \"" << name
                                                     << "\", which engine/ui/SpriteCatalogue.cpp does not draw";
    }
}

}  // namespace
