// engine/io/Content.h: the game's content folder: the scene table, the clips, the scenes and the
// templates. Every scene is checked whole before anything of it is built, so a scene with an
// error never starts running half-built.
//
// content/
//   scenes.json      {"scenes": [{"name": "Menu", "file": "scenes/Menu.json"}, ...]} (build order)
//   clips.json       {"audio": [{"name", "length"}] (sounds without samples), "animation": [{"name", "length", "wrap",
//                     "tracks"}]}
//   sounds.json      the recipes the sound clips are made from (SoundBank.h)
//   scenes/*.json    scene files (SceneDocument.h)
//   templates/*.json template files, one per template, named after it
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/io/SceneDocument.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::io {

/// A scene of the table.
struct SceneEntry {
    std::string name;
    std::filesystem::path file;  ///< relative to the content folder
};

/// The content folder and what was read from it.
class Content {
public:
    explicit Content(std::filesystem::path root);
    ~Content();
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;

    /// $GAME_CONTENT when set, else the content folder of the source tree.
    static std::filesystem::path DefaultRoot();

    /// Reads the scene table and the clips; the error when they are bad.
    std::optional<ContentError> Load();
    /// The scenes in build order (after Load).
    const std::vector<SceneEntry>& scenes() const { return scenes_; }
    /// Puts every scene of the table into the world's scene table (after Load).
    void RegisterScenes(World& world);

    /// Checks a scene of the table: its file, its templates, every field value and reference.
    std::optional<ContentError> CheckScene(const std::string& name);
    /// Checks a scene file that is not in the table (tests, tools).
    std::optional<ContentError> CheckSceneFile(const std::filesystem::path& file);
    /// Forgets what was read and checked of a scene file, so that the next check reads it again
    /// (a file that changed on disk: tools, fuzzing).
    void Forget(const std::filesystem::path& file);
    /// Builds a checked scene into the world (inside the world's scene load).
    void BuildScene(const std::string& name, World& world);
    /// Builds a checked scene file into the world.
    void BuildSceneFile(const std::filesystem::path& file, World& world);
    /// The root of a template in the world, built from its file on first use; null (and an
    /// error in the log) when the template is bad.
    GameObject* Template(World& world, const std::string& name);

    const std::filesystem::path& root() const { return root_; }

private:
    struct Checked;
    const Document& SceneDocumentOf(const std::filesystem::path& file);
    const Document& TemplateDocument(const std::string& name);
    void CheckTemplate(const std::string& name, std::vector<std::string>& stack);
    void CheckDocument(const Document& doc, std::vector<std::string>& stack);

    std::filesystem::path root_;
    std::vector<SceneEntry> scenes_;
    std::map<std::string, Document> documents_;        // by file path
    std::map<std::string, Document> templateDocs_;     // by template name
    std::map<std::string, std::optional<ContentError>> checked_;  // by file or "template:" + name
    std::map<const World*, std::map<std::string, Ref<GameObject>>> templates_;
};

}  // namespace engine::io
