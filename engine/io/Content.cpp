/*
 * Loads game content from JSON: the scene table, clips, sounds and settings up front, then scenes
 * and templates on demand. Parsed documents and check results are cached, and built templates are
 * kept per world. Checking expands a file into a tree of names and component types and creates no
 * objects, so a dangling reference is found without touching a world. Building makes two passes
 * inside an activation batch, objects and components first and field values second, so a field can
 * point at an object anywhere in its file. RegisterScenes hands a scene's check and build to the
 * world as two separate callbacks.
 */
#include "engine/io/Content.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ObjectPaths.h"
#include "engine/io/Settings.h"
#include "engine/io/SoundBank.h"
#include "engine/math/Rotation.h"

namespace engine::io {
namespace {

// Ends the current step with a ContentException; Load, CheckSceneFile, BuildSceneFile and Template
// catch it at the outside. Being [[noreturn]], it can close functions that must return a value,
// such as ParseWrap. "path" is the object's path and "where" the field, clip or key; both are left
// empty when they do not apply.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& path,
                       const std::string& where, const std::string& message) {
    throw ContentException{ContentError{file.string(), path, where, message}};
}

// The empty parent is the level of the file's roots, so root paths get no leading slash: ("",
// "Door") gives "Door" and ("Door", "Handle") gives "Door/Handle".
std::string Join(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// --- checking -----------------------------------------------------------------------------------

// The tree a file describes once its template instances are expanded: names and component
// types, enough to check every path and component reference.
struct ExpandedNode {
    std::string name;
    // Holds the types listed in the file and those that came with a template; Transform need not
    // be among them, as HasType accepts it for every node.
    std::vector<const TypeInfo*> types;
    std::vector<ExpandedNode> children;
};

// Walks one path segment per round. For "Door/Handle" it finds "Door" among the roots, then
// "Handle" among that node's children, and returns there because no slash is left. Among siblings
// of the same name the first wins, which matches the paths recorded while building.
const ExpandedNode* FindExpanded(const std::vector<ExpandedNode>& roots, std::string_view path) {
    const std::vector<ExpandedNode>* level = &roots;
    const ExpandedNode* found = nullptr;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        found = nullptr;
        for (const ExpandedNode& n : *level) {
            if (n.name == name) {
                found = &n;
                break;
            }
        }
        // A missing segment ends the walk with null, even when more segments follow.
        if (found == nullptr || slash == std::string_view::npos) return found;
        path = path.substr(slash + 1);
        level = &found->children;
    }
}

// A derived component satisfies a request for its base type, because the test is IsA and not
// equality.
bool HasType(const ExpandedNode& node, const TypeInfo& type) {
    if (&type == &TypeOf<Transform>()) return true;
    return std::any_of(node.types.begin(), node.types.end(),
                       [&](const TypeInfo* t) { return t->IsA(type); });
}

class CheckingReader final : public FieldReader {
public:
    // Keeps a reference to the expanded roots, so they must be complete before the first lookup
    // and outlive the reader.
    CheckingReader(const std::vector<ExpandedNode>& roots, std::function<void(const std::string&)> checkTemplate)
        : roots_(roots), checkTemplate_(std::move(checkTemplate)) {}
    bool checking() const override { return true; }
    GameObject* Object(std::string_view path) override {
        if (FindExpanded(roots_, path) == nullptr) {
            throw FieldError{fmt::format("no object at \"{}\" (dangling reference)", path)};
        }
        // There is no object to hand out during a check. A field's check must therefore use the
        // call only for the error it may throw and not touch the result.
        return nullptr;
    }
    Component* ComponentAt(std::string_view path, const TypeInfo& type) override {
        const ExpandedNode* node = FindExpanded(roots_, path);
        if (node == nullptr) throw FieldError{fmt::format("no object at \"{}\" (dangling reference)", path)};
        if (!HasType(*node, type)) {
            throw FieldError{fmt::format("\"{}\" has no {} component", path, type.name)};
        }
        return nullptr;
    }
    GameObject* Template(std::string_view name) override {
        // Throws FieldError when the template is bad, so the failure is reported at the field that
        // names it.
        checkTemplate_(std::string(name));
        return nullptr;
    }

private:
    const std::vector<ExpandedNode>& roots_;
    std::function<void(const std::string&)> checkTemplate_;
};

// Checks one component's fields and stops at the first bad one. The reader and the field checks
// know only the message; this adds the file, the object path and "Type.field" to it.
void CheckFields(const TypeInfo& type, const Json& fields, FieldReader& reader,
                 const std::filesystem::path& file, const std::string& path) {
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (field == nullptr) Fail(file, path, type.name + "." + it.key(), "unknown field");
        // Fields marked as runtime state are known to the type but may not be set from a content
        // file.
        if (field->state) Fail(file, path, type.name + "." + it.key(), kRuntimeStateMessage);
        try {
            field->check(it.value(), reader);
        } catch (const FieldError& e) {
            Fail(file, path, type.name + "." + it.key(), e.message);
        }
    }
}

// A "set" key inside an instance: "Child/Path:Type", or ":Type" for the instance root.
std::pair<std::string, std::string> SplitSetKey(const std::string& key) {
    // Splits at the last colon, so object names may contain colons themselves: "A:B/Lamp:Light"
    // gives "A:B/Lamp" and "Light", and ":Light" gives "" and "Light".
    const auto colon = key.rfind(':');
    if (colon == std::string::npos) return {key, ""};
    return {key.substr(0, colon), key.substr(colon + 1)};
}

// --- building -----------------------------------------------------------------------------------

class BuildingReader final : public FieldReader {
public:
    // Refers to the live path map, so reading fields has to wait until Build has recorded every
    // object of the file.
    BuildingReader(const std::map<std::string, GameObject*>& paths, std::function<GameObject*(const std::string&)> tpl)
        : paths_(paths), template_(std::move(tpl)) {}
    bool checking() const override { return false; }
    GameObject* Object(std::string_view path) override {
        auto it = paths_.find(std::string(path));
        if (it == paths_.end()) throw FieldError{fmt::format("no object at \"{}\"", path)};
        return it->second;
    }
    Component* ComponentAt(std::string_view path, const TypeInfo& type) override {
        GameObject* go = Object(path);
        // Takes the first component that is of the type or derived from it, so with several
        // matches their order on the object decides.
        for (const auto& c : go->components()) {
            if (c->type().IsA(type)) return c.get();
        }
        throw FieldError{fmt::format("\"{}\" has no {} component", path, type.name)};
    }
    GameObject* Template(std::string_view name) override {
        GameObject* root = template_(std::string(name));
        if (root == nullptr) throw FieldError{fmt::format("template \"{}\" is missing", name)};
        return root;
    }

private:
    const std::map<std::string, GameObject*>& paths_;
    std::function<GameObject*(const std::string&)> template_;
};

// One set of field values to be read after all objects exist. The JSON belongs to the cached
// document and is not copied, so that document must stay in place until ReadFields is done.
struct FieldJob {
    Component* component;
    const Json* fields;
    std::string path;
};

// Lives for the build of one file. The paths are those of that file alone, so a template built
// along the way gets its own state and its references cannot reach into the scene.
struct BuildState {
    World& world;
    std::filesystem::path file;
    std::map<std::string, GameObject*> paths;
    std::vector<FieldJob> jobs;
};

void RecordPaths(GameObject& go, const std::string& path, BuildState& state) {
    // emplace keeps an existing entry, so the first of several objects with the same path stays
    // the one that references find.
    state.paths.emplace(path, &go);
    for (Transform* child : go.transform().children()) {
        RecordPaths(child->gameObject(), Join(path, child->gameObject().name()), state);
    }
}

// Applies only the values the file gives. On a template copy, whatever is left out stays as the
// template had it; the rotation is given as Euler angles and converted.
void ApplyPose(GameObject& go, const ObjectNode& node) {
    if (node.tag) go.SetTag(*node.tag);
    if (node.layer) go.SetLayer(*node.layer);
    Transform& t = go.transform();
    if (node.position) t.SetLocalPosition(*node.position);
    if (node.rotation) t.SetLocalRotation(math::Euler(*node.rotation));
    if (node.scale) t.SetLocalScale(*node.scale);
}

// The names must match exactly, upper and lower case included; an unknown one is an error and does
// not fall back to Default.
WrapMode ParseWrap(const Json& j, const std::filesystem::path& file, const std::string& clip) {
    if (!j.is_string()) Fail(file, "", clip, "wrap mode must be a text");
    const std::string w = j.get<std::string>();
    if (w == "Default") return WrapMode::Default;
    if (w == "Once") return WrapMode::Once;
    if (w == "Loop") return WrapMode::Loop;
    if (w == "PingPong") return WrapMode::PingPong;
    if (w == "ClampForever") return WrapMode::ClampForever;
    Fail(file, "", clip, "wrap mode must be Default, Once, Loop, PingPong or ClampForever");
}

// The length is required, and zero is allowed. FloatOf reports a bad number as a FieldError, which
// is turned into a ContentException here because Load catches only that kind.
float ReadLength(const Json& entry, const std::filesystem::path& file, const std::string& clip) {
    constexpr const char* kWanted = "a clip needs a \"length\" of zero or more seconds";
    if (!entry.contains("length")) Fail(file, "", clip, kWanted);
    float length = 0.0f;
    try {
        length = detail::FloatOf(entry["length"], "a length in seconds");
    } catch (const FieldError& e) {
        Fail(file, "", clip, e.message);
    }
    if (length < 0.0f) Fail(file, "", clip, kWanted);
    return length;
}

// The fallback stands in only for a missing entry; one that is present but malformed is an error,
// so a typing slip does not quietly become the default pose.
Vec3 KeyVec(const Json& key, const char* name, Vec3 fallback, const std::filesystem::path& file,
            const std::string& clip) {
    if (!key.contains(name)) return fallback;
    const Json& v = key[name];
    if (!v.is_array() || v.size() != 3) Fail(file, "", clip, fmt::format("key \"{}\" must be [x, y, z]", name));
    try {
        return Vec3(detail::FloatOf(v[0], "[x, y, z]"), detail::FloatOf(v[1], "[x, y, z]"),
                    detail::FloatOf(v[2], "[x, y, z]"));
    } catch (const FieldError& e) {
        Fail(file, "", clip, fmt::format("key \"{}\": {}", name, e.message));
    }
}

void ReadClips(const std::filesystem::path& file, const Json& j);

void LoadClips(const std::filesystem::path& file) {
    // The clips file is optional: without it no clips are added and loading goes on.
    if (!std::filesystem::exists(file)) return;
    const Json j = ReadJsonFile(file);
    try {
        ReadClips(file, j);
    } catch (const Json::exception& e) {
        // A value of the wrong kind where the reader takes a default ("time", "path", ...).
        Fail(file, "", "", fmt::format("unexpected value: {}", e.what()));
    }
}

void ReadClips(const std::filesystem::path& file, const Json& j) {
    if (!j.is_object()) Fail(file, "", "", "a clips file is {\"audio\": [...], \"animation\": [...]}");
    if (j.contains("audio")) {
        for (const Json& a : j["audio"]) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                Fail(file, "", "audio", "each sound clip needs a \"name\"");
            }
            AudioClip clip;
            clip.name = a["name"].get<std::string>();
            clip.length = ReadLength(a, file, clip.name);
            AudioClips::Add(std::move(clip));
        }
    }
    if (j.contains("animation")) {
        for (const Json& a : j["animation"]) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                Fail(file, "", "animation", "each animation clip needs a \"name\"");
            }
            AnimationClip clip;
            clip.name = a["name"].get<std::string>();
            clip.length = ReadLength(a, file, clip.name);
            if (a.contains("wrap")) clip.wrapMode = ParseWrap(a["wrap"], file, clip.name);
            if (a.contains("tracks")) {
                for (const Json& t : a["tracks"]) {
                    // A track that is not an object makes value() throw, and LoadClips reports it.
                    // Each flag left out counts as false.
                    TransformTrack track;
                    track.path = t.value("path", std::string());
                    track.position = t.value("position", false);
                    track.rotation = t.value("rotation", false);
                    track.scale = t.value("scale", false);
                    track.alpha = t.value("alpha", false);
                    track.active = t.value("active", false);
                    // A track without "keys" is accepted and stays empty.
                    for (const Json& k : t.value("keys", Json::array())) {
                        TransformKey key;
                        key.time = k.value("time", 0.0f);
                        // What a key leaves out gets a neutral value: {"time": 0.5} becomes
                        // position and rotation 0, scale 1, alpha 1 and active.
                        key.position = KeyVec(k, "position", Vec3(0.0f), file, clip.name);
                        key.eulerAngles = KeyVec(k, "rotation", Vec3(0.0f), file, clip.name);
                        key.scale = KeyVec(k, "scale", Vec3(1.0f), file, clip.name);
                        key.alpha = k.value("alpha", 1.0f);
                        key.active = k.value("active", true);
                        // The sort below is stable, so keys with equal times keep their file
                        // order: times 1, 0, 1 become 0, 1, 1 with the first-listed 1 still ahead
                        // of the other.
                        track.keys.push_back(key);
                    }
                    // Sampling walks keys in time order; files may list them in any order.
                    std::stable_sort(track.keys.begin(), track.keys.end(),
                                     [](const TransformKey& x, const TransformKey& y) { return x.time < y.time; });
                    clip.tracks.push_back(std::move(track));
                }
            }
            AnimationClips::Add(std::move(clip));
        }
    }
}

}  // namespace

Content::Content(std::filesystem::path root) : root_(std::move(root)) {}

Content::~Content() = default;

std::filesystem::path Content::DefaultRoot() {
    // The environment variable wins over the path set at build time, and an empty value counts as
    // not set.
    if (const char* env = std::getenv("GAME_CONTENT"); env != nullptr && *env != '\0') return env;
#ifdef GAME_CONTENT_DIR
    return GAME_CONTENT_DIR;
#else
    // A relative path, so it depends on the directory the program is started from.
    return "content";
#endif
}

// Returns the first content error, or nothing on success. The helpers report in different ways
// (exceptions, an optional error, a text); all are turned into a ContentException so that one
// handler covers them.
std::optional<ContentError> Content::Load() {
    try {
        const std::filesystem::path tableFile = root_ / "scenes.json";
        const Json j = ReadJsonFile(tableFile);
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
            Fail(tableFile, "", "", "the scene table is {\"scenes\": [{\"name\", \"file\"}, ...]}");
        }
        // Collected in a local list, so that an error further down leaves the scene table as it
        // was.
        std::vector<SceneEntry> scenes;
        for (const Json& s : j["scenes"]) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("file") ||
                !s["file"].is_string()) {
                Fail(tableFile, "", "", "each scene needs a \"name\" and a \"file\"");
            }
            scenes.push_back(SceneEntry{s["name"].get<std::string>(), s["file"].get<std::string>()});
        }
        LoadClips(root_ / "clips.json");
        if (auto error = LoadSoundBank(root_ / "sounds.json")) throw ContentException{*error};
        if (std::string error = Settings::LoadFile(root_ / "settings.json"); !error.empty()) {
            throw ContentException{ContentError{(root_ / "settings.json").string(), "", "", error}};
        }
        // Replaces the table only after all the other files have loaded.
        scenes_ = std::move(scenes);
    } catch (const ContentException& e) {
        return e.error;
    }
    return std::nullopt;
}

void Content::RegisterScenes(World& world) {
    for (const SceneEntry& entry : scenes_) {
        // Copied into the callbacks, which run later, when a new Load may have replaced scenes_.
        // They also capture this, so the Content must outlive the scene definitions it registers.
        const std::string name = entry.name;
        world.scenes().Register(SceneDefinition{
            name,
            [this, name] {
                // An empty text means that the scene passed.
                auto error = CheckScene(name);
                return error ? error->Describe() : std::string();
            },
            [this, name](World& w) { BuildScene(name, w); }});
    }
}

void Content::Forget(const std::filesystem::path& file) {
    // The parsed document and its check result go together; with only one dropped, a new text
    // would be paired with an old verdict. Both are keyed by the path's text, so the path must be
    // written as it was when the file was loaded. Templates are cached by name and are not
    // affected.
    documents_.erase(file.string());
    checked_.erase(file.string());
}

const Document& Content::SceneDocumentOf(const std::filesystem::path& file) {
    const std::string key = file.string();
    auto it = documents_.find(key);
    // Parsing comes before the insertion, so a file that fails to parse leaves no entry behind.
    if (it == documents_.end()) it = documents_.emplace(key, ParseSceneFile(file)).first;
    return it->second;
}

// Parses a template on first use and keeps it. Callers hold the returned reference while nested
// templates are added, so the container must not move its elements when it grows.
const Document& Content::TemplateDocument(const std::string& name) {
    auto it = templateDocs_.find(name);
    if (it == templateDocs_.end()) {
        const std::filesystem::path file = root_ / "templates" / (name + ".json");
        if (!std::filesystem::exists(file)) Fail(file, "", "", fmt::format("no template \"{}\"", name));
        it = templateDocs_.emplace(name, ParseTemplateFile(file, name)).first;
    }
    return it->second;
}

// Checks a template once and remembers the outcome, throwing the stored error again on later
// calls. The stack lists the templates being checked right now, outermost first; it is how a cycle
// is noticed.
void Content::CheckTemplate(const std::string& name, std::vector<std::string>& stack) {
    const std::string key = "template:" + name;
    if (auto it = checked_.find(key); it != checked_.end()) {
        if (it->second) throw ContentException{*it->second};
        return;
    }
    // With A using B and B using A, the stack is [A, B] when A comes up again, and the message
    // ends in "A -> B -> A".
    if (std::find(stack.begin(), stack.end(), name) != stack.end()) {
        std::string cycle;
        for (const std::string& s : stack) cycle += s + " -> ";
        Fail(root_ / "templates" / (name + ".json"), "", "", "template cycle: " + cycle + name);
    }
    stack.push_back(name);
    try {
        CheckDocument(TemplateDocument(name), stack);
        // An entry without an error means passed; no entry at all means not checked yet.
        checked_[key] = std::nullopt;
    } catch (const ContentException& e) {
        // A cycle is not a property of the template alone; do not remember it.
        if (e.error.message.rfind("template cycle", 0) != 0) checked_[key] = e.error;
        // Popped on the failing path too, so the caller's stack holds only templates still in
        // progress.
        stack.pop_back();
        throw;
    }
    stack.pop_back();
}

// Works in two passes: it expands every root, then checks fields and "set" entries against the
// result. All roots must be expanded first, because a field in the first root may refer to an
// object in the last.
void Content::CheckDocument(const Document& doc, std::vector<std::string>& stack) {
    // Expand the instances, checking their templates first.
    std::function<ExpandedNode(const ObjectNode&)> expand = [&](const ObjectNode& node) {
        ExpandedNode e;
        if (!node.templateName.empty()) {
            // Must come before the expansion on the next line: it throws on a cycle, which would
            // otherwise make expand call itself without end.
            CheckTemplate(node.templateName, stack);
            e = expand(TemplateDocument(node.templateName).roots.front());
        }
        // The instance's own name replaces that of the template's root, and its components and
        // children are added to the template's. A template with a child "Handle", placed as
        // "Front" with an extra child "Sign", expands to "Front" with children "Handle" and
        // "Sign".
        e.name = node.name;
        for (const ComponentNode& c : node.components) e.types.push_back(c.type);
        for (const ObjectNode& child : node.children) e.children.push_back(expand(child));
        return e;
    };
    std::vector<ExpandedNode> roots;
    for (const ObjectNode& root : doc.roots) roots.push_back(expand(root));

    CheckingReader reader(roots, [&](const std::string& name) {
        try {
            // Shares the stack with the expansion, so a cycle that runs through a field is noticed
            // as well as one made of nested instances.
            CheckTemplate(name, stack);
        } catch (const ContentException& e) {
            throw FieldError{fmt::format("template \"{}\" is bad: {}", name, e.error.Describe())};
        }
    });
    std::function<void(const ObjectNode&, const ExpandedNode&, const std::string&)> check =
        [&](const ObjectNode& node, const ExpandedNode& expanded, const std::string& path) {
            for (const ComponentNode& c : node.components) CheckFields(*c.type, c.fields, reader, doc.file, path);
            for (auto it = node.set.begin(); it != node.set.end(); ++it) {
                auto [relative, typeName] = SplitSetKey(it.key());
                const TypeInfo* type = TypeRegistry::Find(typeName);
                if (type == nullptr) {
                    Fail(doc.file, path, "set " + it.key(), fmt::format("unknown component type \"{}\"", typeName));
                }
                // The path is relative to the copy: ":Light" means the copy itself, "Handle:Light"
                // its child "Handle".
                const ExpandedNode* target =
                    relative.empty() ? &expanded : FindExpanded(expanded.children, relative);
                if (target == nullptr) Fail(doc.file, path, "set " + it.key(), "no such object in the copy");
                if (!HasType(*target, *type)) {
                    Fail(doc.file, path, "set " + it.key(), fmt::format("no {} component there", typeName));
                }
                if (!it.value().is_object()) Fail(doc.file, path, "set " + it.key(), "expected {field: value}");
                CheckFields(*type, it.value(), reader, doc.file, Join(path, relative));
            }
            // Children of an instance follow the template's own children in the expanded node.
            const std::size_t first = expanded.children.size() - node.children.size();
            // Pairs each child in the file with its expanded node. If the template brings 2
            // children and the instance adds 1, the expanded node has 3, first is 2, and child 0
            // pairs with expanded child 2; for a plain object first is 0.
            for (std::size_t i = 0; i < node.children.size(); ++i) {
                check(node.children[i], expanded.children[first + i], Join(path, node.children[i].name));
            }
        };
    for (std::size_t i = 0; i < doc.roots.size(); ++i) check(doc.roots[i], roots[i], doc.roots[i].name);
}

// Remembers success and failure alike, so a corrected file is checked again only after Forget.
std::optional<ContentError> Content::CheckSceneFile(const std::filesystem::path& file) {
    const std::string key = file.string();
    if (auto it = checked_.find(key); it != checked_.end()) return it->second;
    try {
        std::vector<std::string> stack;
        CheckDocument(SceneDocumentOf(file), stack);
        checked_[key] = std::nullopt;
        return std::nullopt;
    } catch (const ContentException& e) {
        checked_[key] = e.error;
        return e.error;
    }
}

std::optional<ContentError> Content::CheckScene(const std::string& name) {
    for (const SceneEntry& entry : scenes_) {
        // File names in the table are relative to the content root; if a name occurs twice, the
        // first entry is used, as in BuildScene.
        if (entry.name == name) return CheckSceneFile(root_ / entry.file);
    }
    return ContentError{(root_ / "scenes.json").string(), "", "", fmt::format("no scene \"{}\"", name)};
}

namespace {

// Builds one object of a file (and everything under it) into the world.
class Builder {
public:
    Builder(Content& content, BuildState& state) : content_(content), state_(state) {}

    // Creates the node and everything under it, but only queues its field values for ReadFields.
    // templateRoot is true just for the top node of a template build; the children are always
    // built with false.
    GameObject& Build(const ObjectNode& node, Transform* parent, const std::string& parentPath,
                      bool templateRoot) {
        World& world = state_.world;
        const std::string path = Join(parentPath, node.name);
        GameObject* go = nullptr;
        if (!node.templateName.empty()) {
            GameObject* tpl = content_.Template(world, node.templateName);
            if (tpl == nullptr) {
                // A plain object takes the place of the missing copy, so the node's children still
                // have a parent and references to its path still resolve.
                go = &world.CreateObject(node.name, parent);  // already logged
            } else {
                go = &world.Instantiate(*tpl, parent);
                go->SetName(node.name);
            }
            // Comes after the renaming, so the paths start with the instance's name, and before
            // the node's own children are built, so the template's children come first in paths as
            // they do in the check.
            RecordPaths(*go, path, state_);
            for (auto it = node.set.begin(); it != node.set.end(); ++it) {
                auto [relative, typeName] = SplitSetKey(it.key());
                Transform* target = relative.empty() ? &go->transform() : go->transform().Find(relative);
                const TypeInfo* type = TypeRegistry::Find(typeName);
                // Skipped without a message; CheckDocument is where such an entry is reported.
                if (target == nullptr || type == nullptr) continue;
                for (const auto& c : target->gameObject().components()) {
                    if (c->type().IsA(*type)) {
                        // The values go to the copy's component and not to the template, so other
                        // copies keep theirs. Only the first matching component gets them.
                        state_.jobs.push_back(FieldJob{c.get(), &it.value(), Join(path, relative)});
                        break;
                    }
                }
            }
        } else if (templateRoot) {
            go = &world.CreateTemplate(node.name);
            state_.paths.emplace(path, go);
        } else {
            go = &world.CreateObject(node.name, parent);
            state_.paths.emplace(path, go);
        }
        // Runs after the copy is made, so the file's values override those taken from the
        // template.
        ApplyPose(*go, node);
        for (const ComponentNode& c : node.components) {
            Component& added = go->AddComponent(*c.type);
            // Switched off before the scene's batch closes: it comes alive but is not enabled.
            if (!c.enabled) added.SetEnabled(false);
            state_.jobs.push_back(FieldJob{&added, &c.fields, path});
        }
        for (const ObjectNode& child : node.children) Build(child, &go->transform(), path, false);
        // Switch off last, so the children were created under an active parent chain; nothing
        // comes alive before the scene's batch closes anyway.
        if (node.active) go->SetActive(*node.active);
        return *go;
    }

    // Second pass, to be run once after the last Build call. A field that cannot be read is logged
    // and the rest are still read, so one bad value does not stop the build.
    void ReadFields() {
        // A field that names a template may build it here, through Content::Template with a
        // BuildState of its own.
        BuildingReader reader(state_.paths, [this](const std::string& name) {
            return content_.Template(state_.world, name);
        });
        for (const FieldJob& job : state_.jobs) {
            const TypeInfo& type = job.component->type();
            for (auto it = job.fields->begin(); it != job.fields->end(); ++it) {
                const FieldInfo* field = type.FindField(it.key());
                // Unknown names are passed over; CheckFields is what rejects them.
                if (field == nullptr) continue;
                try {
                    field->read(*job.component, it.value(), reader);
                } catch (const FieldError& e) {
                    Log::Error(ContentError{state_.file.string(), job.path, type.name + "." + it.key(), e.message}.Describe());
                }
            }
        }
    }

private:
    Content& content_;
    BuildState& state_;
};

}  // namespace

void Content::BuildSceneFile(const std::filesystem::path& file, World& world) {
    const Document* doc = nullptr;
    try {
        // A file that does not parse is logged before anything is created, so the world stays as
        // it was.
        doc = &SceneDocumentOf(file);
    } catch (const ContentException& e) {
        Log::Error(e.error.Describe());
        return;
    }
    // Declared ahead of the state and the builder so that it is destroyed last: objects come alive
    // only once their fields have been read.
    World::ActivationBatch batch(world);
    BuildState state{world, file, {}, {}};
    Builder builder(*this, state);
    // Every root is built before ReadFields, so references between roots work in either direction.
    for (const ObjectNode& root : doc->roots) builder.Build(root, nullptr, "", false);
    builder.ReadFields();
}

void Content::BuildScene(const std::string& name, World& world) {
    for (const SceneEntry& entry : scenes_) {
        if (entry.name == name) {
            BuildSceneFile(root_ / entry.file, world);
            return;
        }
    }
    Log::Errorf("no scene \"{}\" in the scene table", name);
}

// Gives the template's root in this world, building it on first use. A bad template is logged and
// gives null, which callers must handle: Build puts in a plain object and BuildingReader throws a
// FieldError.
GameObject* Content::Template(World& world, const std::string& name) {
    auto& cache = templates_[&world];
    if (auto it = cache.find(name); it != cache.end()) {
        // An entry whose object is gone does not count; the template is then built again and the
        // entry replaced.
        if (GameObject* root = it->second.get()) return root;
    }
    try {
        std::vector<std::string> stack;
        // Starts with an empty stack, as no check is in progress here; for a template already
        // checked, this only looks up the stored result.
        CheckTemplate(name, stack);
    } catch (const ContentException& e) {
        Log::Error(e.error.Describe());
        return nullptr;
    }
    const Document& doc = TemplateDocument(name);
    World::ActivationBatch batch(world);
    BuildState state{world, doc.file, {}, {}};
    Builder builder(*this, state);
    GameObject& root = builder.Build(doc.roots.front(), nullptr, "", true);
    // Stored before the fields are read, so a lookup of the same name during ReadFields gets this
    // root and does not start another build.
    cache[name] = Ref<GameObject>(root);
    builder.ReadFields();
    return &root;
}

}  // namespace engine::io
