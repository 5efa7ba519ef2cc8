// The game's layer names against content/physics.json: the same names with the same numbers both
// ways, every layer a scene or template uses is named, the physics still reads the file, and the
// masks built from the names are the ones the game's rules give.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Content.h"
#include "engine/io/SceneDocument.h"
#include "engine/physics/LayerMatrix.h"
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/player/FPSRigidBodyWalker.h"

namespace layers {
namespace {

namespace fs = std::filesystem;

// The tests tie three sources together: the table kNamed, the "layers" object in physics.json, and
// the "layer" numbers set in the JSON files under scenes and templates. The first test reads the
// table and the file into maps from name to number and compares them whole, so a name or number
// present on one side alone fails. The content test walks both folders with CollectLayers and
// looks up what it found among the named numbers. The last two tests load the file through
// LayerMatrix and check masks bit by bit.
fs::path PhysicsFile() { return engine::io::Content::DefaultRoot() / "physics.json"; }

// Every "layer" an object in the JSON sets, with where it was found.
void CollectLayers(const nlohmann::json& j, const std::string& where, std::map<int, std::string>& out) {
    // Recursion goes on into an object's values even after its own "layer" was taken, so nested
    // children are collected too. The map keeps the first place a number was found, because
    // emplace leaves an existing key alone.
    if (j.is_object()) {
        if (auto it = j.find("layer"); it != j.end() && it->is_number_integer()) out.emplace(it->get<int>(), where);
        for (const auto& [key, value] : j.items()) CollectLayers(value, where, out);
    } else if (j.is_array()) {
        for (const auto& value : j) CollectLayers(value, where, out);
    }
}

TEST(LayersTest, TheHeaderAndPhysicsJsonNameTheSameLayers) {
    const nlohmann::json document = engine::io::ReadJsonFile(PhysicsFile());
    // An ASSERT, because the loop below indexes the const document, which nlohmann::json does not
    // allow for a missing key.
    ASSERT_TRUE(document.contains("layers") && document["layers"].is_object()) << PhysicsFile() << " names no layers";
    std::map<std::string, int> inFile;
    for (const auto& [name, number] : document["layers"].items()) {
        ASSERT_TRUE(number.is_number_integer()) << name;
        inFile[name] = number.get<int>();
    }
    std::map<std::string, int> inHeader;
    std::set<int> numbers;
    for (const NamedLayer& layer : kNamed) {
        inHeader[std::string(layer.name)] = layer.number;
        EXPECT_TRUE(layer.number >= 0 && layer.number < 32) << layer.name;
        // insert reports false in second when the number is already in the set, which is how two
        // names for one number are caught; comparing the two maps would not show it if both sides
        // had the same duplicate.
        EXPECT_TRUE(numbers.insert(layer.number).second) << "layer " << layer.number << " has two names";
    }
    EXPECT_EQ(inHeader, inFile);
}

TEST(LayersTest, EveryLayerTheContentUsesIsNamed) {
    std::set<int> named;
    for (const NamedLayer& layer : kNamed) named.insert(layer.number);
    std::map<int, std::string> used;
    const fs::path root = engine::io::Content::DefaultRoot();
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            CollectLayers(engine::io::ReadJsonFile(entry.path()), entry.path().filename().string(), used);
        }
    }
    // Without this, an empty result would let the loop below pass with nothing checked.
    EXPECT_FALSE(used.empty());
    for (const auto& [layer, where] : used) EXPECT_TRUE(named.contains(layer)) << "layer " << layer << " (" << where << ") has no name";
}

TEST(LayersTest, ThePhysicsStillReadsTheFile) {
    engine::LayerMatrix matrix;
    EXPECT_EQ(matrix.LoadFile(PhysicsFile()), std::nullopt);
}

TEST(LayersTest, MasksBuiltFromTheNamesAreTheGamesMasks) {
    // One bit per layer: 1 + 1024 + 2048 + 8192 + 1048576 = 1059841, which is 1 << 0, 10, 11, 13
    // and 20 added up.
    EXPECT_EQ(npc::kNpcSearchMask, 1059841u) << "layers 0, 10, 11, 13 and 20";
    EXPECT_EQ(npc::kNpcBodyMask, 8192u) << "layer 13";
    const player::FPSRigidBodyWalker walker;
    for (int layer = 0; layer < 32; ++layer) {
        const bool players = layer == 10 || layer == 11 || layer == 20;
        EXPECT_EQ(walker.clipMask.Contains(layer), !players) << "layer " << layer;
    }
}

}  // namespace
}  // namespace layers
