// game/progress/DinosaurCount.cpp
#include "game/progress/DinosaurCount.h"

#include "engine/core/TypeBuilder.h"

namespace progress {

void DinosaurCount::Describe(engine::TypeBuilder<DinosaurCount>& t) {
    t.Name("DinosaurCount")
        .Field("componentAd", &DinosaurCount::componentAd)
        .Field("failAd", &DinosaurCount::failAd)
        .Field("DinoCount", &DinosaurCount::DinoCount)
        .Field("Timepositive", &DinosaurCount::Timepositive)
        .Field("Map", &DinosaurCount::Map)
        .Field("Level", &DinosaurCount::Level)
        .Field("Weapon", &DinosaurCount::Weapon)
        .Field("Weapon2", &DinosaurCount::Weapon2)
        .Field("lose", &DinosaurCount::lose)
        .Field("win", &DinosaurCount::win)
        .Field("begin", &DinosaurCount::begin)
        .Field("Knife", &DinosaurCount::Knife)
        .Field("M1911", &DinosaurCount::M1911)
        .Field("Shotgun", &DinosaurCount::Shotgun)
        .Field("MP5", &DinosaurCount::MP5)
        .Field("AK47", &DinosaurCount::AK47)
        .Field("MP4", &DinosaurCount::MP4)
        .Field("Sniper", &DinosaurCount::Sniper)
        .Field("Katana", &DinosaurCount::Katana)
        .Field("Bow", &DinosaurCount::Bow)
        .Field("Shield", &DinosaurCount::Shield)
        .Field("FragGrenade", &DinosaurCount::FragGrenade)
        .Field("Baseball", &DinosaurCount::Baseball)
        .Field("textColor", &DinosaurCount::textColor)
        .Field("horizontalOffset", &DinosaurCount::horizontalOffset)
        .Field("verticalOffset", &DinosaurCount::verticalOffset)
        .Field("horizontalOffsetAmt", &DinosaurCount::horizontalOffsetAmt)
        .Field("verticalOffsetAmt", &DinosaurCount::verticalOffsetAmt)
        .Field("fontScale", &DinosaurCount::fontScale)
        .Field("guiTextComponent", &DinosaurCount::guiTextComponent)
        .Field("oldWidth", &DinosaurCount::oldWidth);
}

void DinosaurCount::Awake() {
    // Gives the player the weapons chosen in the shop and adds their bought upgrades.
}

void DinosaurCount::Start() {
    // Resets the level's keys, sets target score and time limit, and shows the start banner.
}

}  // namespace progress

template const engine::TypeInfo& engine::TypeOf<progress::DinosaurCount>();
namespace { const engine::Registration<progress::DinosaurCount> registration; }
