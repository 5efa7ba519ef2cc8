// Components that the runner's tests put in their scenes: they note what reaches them (input,
// calls, host messages) in fields that the report shows.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "game/progress/UIStatic.h"

namespace app::test {

/// Counts input, takes calls of every argument kind, asks for videos, fails on request.
class RunnerProbe : public engine::Behaviour {
public:
    int count = 0;
    int heldFrames = 0;      ///< frames with "Fire" held
    int downFrames = 0;      ///< frames on which "Fire" went down
    int axisFrames = 0;      ///< frames with a raw "Horizontal" other than 0
    float lastAxis = 0.0f;   ///< the raw "Horizontal" of the last frame
    float speed = 0.0f;
    bool flag = false;
    std::string word;
    engine::Ref<engine::GameObject> seen;
    engine::Ref<engine::Text> label;
    bool roam = false;           ///< moves by a random step each frame
    bool disableOnAwake = false;  ///< switches itself off as it comes alive
    int failOnFrame = -1;        ///< raises an error out of Update on this frame

    void Awake() override {
        if (disableOnAwake) SetEnabled(false);
    }
    void Start() override {
        engine::Log::Infof("{} starts: map {} level {} Gold {} Name {}", gameObject().name(),
                           progress::UIStatic::intoMap, progress::UIStatic::intoLevel,
                           engine::Prefs::GetInt("Gold"), engine::Prefs::GetString("Name", "-"));
    }
    void Update() override {
        const engine::Input* in = engine::Input::Current();
        if (in->GetButton("Fire")) ++heldFrames;
        if (in->GetButtonDown("Fire")) ++downFrames;
        if (in->GetAxisRaw("Horizontal") != 0.0f) ++axisFrames;
        lastAxis = in->GetAxisRaw("Horizontal");
        if (roam) {
            transform().SetPosition(transform().position() +
                                    engine::Vec3(world().random().Range(-1.0f, 1.0f), 0.0f, 0.0f));
        }
        if (static_cast<int>(engine::time().frameCount) == failOnFrame) {
            throw std::runtime_error("probe update failed");
        }
    }
    void Add(int n) { count += n; }
    void Say(std::string text) { engine::Log::Info(text); }
    void Place(engine::Vec3 p) { transform().SetPosition(p); }
    void See(engine::GameObject* object) { seen = object; }
    void Show(engine::GameObject* object) {
        if (object != nullptr) object->SetActive(true);
    }
    void Mix(int n, float f, bool b) {
        count = n;
        speed = f;
        flag = b;
    }
    void Pause() { engine::time().timeScale = 0.0f; }
    void Resume() { engine::time().timeScale = 1.0f; }
    void AskVideo(int type) { engine::HostBridge::Current()->Call("GameVideo1", {std::to_string(type)}); }
    void Go(std::string scene) { world().scenes().LoadScene(scene); }
    void Fail() { throw std::runtime_error("probe call failed"); }
    void Warn() { engine::Log::Warning("probe warning"); }

    static void Describe(engine::TypeBuilder<RunnerProbe>& t) {
        t.Name("RunnerProbe")
            .Field("count", &RunnerProbe::count).Field("heldFrames", &RunnerProbe::heldFrames)
            .Field("downFrames", &RunnerProbe::downFrames).Field("axisFrames", &RunnerProbe::axisFrames)
            .Field("lastAxis", &RunnerProbe::lastAxis).Field("speed", &RunnerProbe::speed)
            .Field("flag", &RunnerProbe::flag).Field("word", &RunnerProbe::word)
            .Field("seen", &RunnerProbe::seen).Field("label", &RunnerProbe::label)
            .Field("roam", &RunnerProbe::roam).Field("disableOnAwake", &RunnerProbe::disableOnAwake)
            .Field("failOnFrame", &RunnerProbe::failOnFrame)
            .Op("Add", &RunnerProbe::Add).Op("Say", &RunnerProbe::Say).Op("Place", &RunnerProbe::Place)
            .Op("See", &RunnerProbe::See).Op("Show", &RunnerProbe::Show).Op("Mix", &RunnerProbe::Mix).Op("Pause", &RunnerProbe::Pause)
            .Op("Resume", &RunnerProbe::Resume).Op("AskVideo", &RunnerProbe::AskVideo)
            .Op("Go", &RunnerProbe::Go).Op("Fail", &RunnerProbe::Fail).Op("Warn", &RunnerProbe::Warn);
    }
};

/// Receives host messages and writes what arrived to the log.
class RunnerReceiver : public engine::Behaviour {
public:
    void AdSuccessCallBack(std::string type) { engine::Log::Infof("{} rewarded {}", gameObject().name(), type); }
    void UnlockBack() { engine::Log::Infof("{} unlocked", gameObject().name()); }
    static void Describe(engine::TypeBuilder<RunnerReceiver>& t) {
        t.Name("RunnerReceiver")
            .Op("AdSuccessCallBack", &RunnerReceiver::AdSuccessCallBack)
            .Op("UnlockBack", &RunnerReceiver::UnlockBack);
    }
};

}  // namespace app::test
