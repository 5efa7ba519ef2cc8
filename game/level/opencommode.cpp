// game/level/opencommode.cpp
#include "game/level/opencommode.h"

#include <array>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/TypeBuilder.h"
#include "game/level/Furniture.h"

namespace level {

namespace {

// One kind of piece, recognised by the exact name of its object: the clips its parent's animation
// player plays to open and close it (no close clip: it opens once and stays open).
struct Piece {
    std::string_view name;
    std::string_view openClip;
    std::string_view closeClip;
    bool fullSound = false;  ///< plays fullSound on every use
};

constexpr std::string_view kRemoteControl = "LogHouse_RemoteControl";
constexpr std::string_view kOneWayCloset = "HRK_Closet_001";

constexpr std::array kPieces{
    Piece{"HRK_Commode_001", "HRK_Commode_Open01", "HRK_Commode_Close01", true},
    Piece{"HRK_Commode_002", "HRK_Commode_Open02", "HRK_Commode_Close02", true},
    Piece{"HRK_Commode_003", "HRK_Commode_Open03", "HRK_Commode_Close03", true},
    Piece{"HRK_BedSideTable_001", "HRK_BedsideTable_Open", "HRK_BedsideTable_Close", true},
    Piece{"HRK_BedSideTableTwo_001", "HRK_BedsideTable2up_Open", "HRK_BedsideTable2up_Close", true},
    Piece{"HRK_BedSideTableTwo_002", "HRK_BedsideTable2down_Open", "HRK_BedsideTable2down_Close", true},
    Piece{"DoorCabinet01", "Cabinetrightopen", "Cabinetrightclose", true},
    Piece{"DoorCabinet02", "Cabinetleftopen", "Cabinetleftclose", true},
    Piece{"book_open", "Library", "", false},
    Piece{kRemoteControl, "", "", false},
    Piece{kOneWayCloset, "closet", "", true},
    Piece{"HRK_Closet_002", "closet2open", "closet2close", true},
};

const Piece* FindPiece(std::string_view name) {
    for (const Piece& piece : kPieces) {
        if (piece.name == name) return &piece;
    }
    return nullptr;
}

void PlayOnParent(const engine::GameObject& object, std::string_view clip) {
    engine::Transform* parent = object.transform().parent();
    if (parent == nullptr) return;
    if (auto* animation = parent->gameObject().GetComponent<engine::Animation>()) animation->Play(clip);
}

// The remote control shows its first child (the screen on) while open, its second while closed.
void SwitchRemoteChildren(const engine::GameObject& remote, bool opened) {
    const auto& children = remote.transform().children();
    if (children.size() > 0) children[0]->gameObject().SetActive(opened);
    if (children.size() > 1) children[1]->gameObject().SetActive(!opened);
}

}  // namespace

void opencommode::Describe(engine::TypeBuilder<opencommode>& t) {
    t.Name("opencommode")
        .State("myTransform", &opencommode::myTransform)
        .State("open", &opencommode::open)
        .Field("pickupSound", &opencommode::pickupSound)
        .Field("closeSound", &opencommode::closeSound)
        .Field("fullSound", &opencommode::fullSound)
        .Op("PickUpItem", &opencommode::PickUpItem)
        .Op("retard", &opencommode::retard);
}

void opencommode::Awake() { myTransform = transform(); }

void opencommode::PickUpItem() {
    const Piece* piece = FindPiece(gameObject().name());
    if (piece == nullptr) return;
    const engine::Vec3 at = myTransform ? myTransform->position() : transform().position();
    const bool wasOpen = open;
    const bool oneWay = piece->closeClip.empty() && piece->name != kRemoteControl;

    if (oneWay && wasOpen) {
        // A piece that only opens does nothing more; the closet still rattles.
        if (piece->fullSound) furniture::PlaySound(fullSound, at);
        return;
    }
    if (piece->name == kRemoteControl) {
        SwitchRemoteChildren(gameObject(), !wasOpen);
    } else {
        PlayOnParent(gameObject(), wasOpen ? piece->closeClip : piece->openClip);
    }
    open = !wasOpen;
    StartRoutine("retard", retard());
    if (!wasOpen) {
        furniture::PlaySound(pickupSound, at,
                             piece->name == kOneWayCloset ? furniture::kFullVolume : furniture::kUseVolume);
        // The opened closet leaves the use action, which only reaches usable colliders.
        if (piece->name == kOneWayCloset) gameObject().SetTag("Untagged");
    } else if (piece->name != kRemoteControl) {
        furniture::PlaySound(closeSound, at);
    }
    if (piece->fullSound) furniture::PlaySound(fullSound, at);
}

engine::Routine opencommode::retard() { return furniture::LockOut(gameObject()); }

}  // namespace level

template const engine::TypeInfo& engine::TypeOf<level::opencommode>();

namespace {
const engine::Registration<level::opencommode> registration;
}  // namespace
