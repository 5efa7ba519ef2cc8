// Every sprite the game's content names is in the UI's catalogue (engine/ui/Sprites.h), so no
// icon of a scene or template falls back to the empty frame: images' sprites and the main
// textures of renderers, wherever they sit in a scene, a template or a list of either, but for
// the render textures cameras of the content draw into.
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
// "mainTexture"; and the render textures cameras draw into ("targetTexture"), which a material
// may show instead of a sprite.
void CollectSprites(const Json& value, std::set<std::string>& names, std::set<std::string>& renderTextures) {
    if (value.is_object()) {
        if (const auto target = value.find("targetTexture"); target != value.end() && target->is_string()) {
            if (!target->get<std::string>().empty()) renderTextures.insert(target->get<std::string>());
        }
        if (value.value("type", "") == "Image" && value.contains("fields")) {
            const Json& sprite = value["fields"].value("sprite", Json(""));
            if (sprite.is_string() && !sprite.get<std::string>().empty()) names.insert(sprite.get<std::string>());
        }
        if (const auto texture = value.find("mainTexture"); texture != value.end() && texture->is_string()) {
            if (!texture->get<std::string>().empty()) names.insert(texture->get<std::string>());
        }
        for (const auto& item : value.items()) CollectSprites(item.value(), names, renderTextures);
    } else if (value.is_array()) {
        for (const Json& item : value) CollectSprites(item, names, renderTextures);
    }
}

TEST(SpriteNames, EverySpriteTheContentNamesIsDrawnFromTheCatalogue) {
    const std::filesystem::path root = engine::io::Content::DefaultRoot();
    std::set<std::string> names;
    std::set<std::string> renderTextures;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const Json content = Json::parse(std::ifstream(entry.path()), nullptr, false);
        ASSERT_FALSE(content.is_discarded());
        CollectSprites(content, names, renderTextures);
        ++files;
    }
    ASSERT_GT(files, 10u);
    // The maps, the locks and the check marks at least.
    EXPECT_TRUE(names.contains("lock"));
    EXPECT_TRUE(names.contains("check_on"));
    for (const std::string& name : names) {
        if (renderTextures.contains(name)) continue;  // a camera's picture, not a sprite
        EXPECT_NE(engine::FindSprite(name), nullptr) << "content names the sprite \"" << name
                                                     << "\", which engine/ui/SpriteCatalogue.cpp does not draw";
    }
}

}  // namespace
