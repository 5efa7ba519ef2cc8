// game/effects/TurningTextSequence.h: the Text_control2 component, a sequence of texts that turn
// over one into the next, a little faster each time.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class Text_control2 : public engine::Behaviour {
public:
    /// Alpha of the first text object.
    float visible1 = 1.0f;
    /// Alpha of the second text object.
    float visible2 = 0.0f;
    /// Seconds each text stays, before acceleration.
    float delay = 3.0f;
    /// Divides delay; rises by 0.2 per turn.
    float acceleration = 1.0f;
    /// Its own object, taken at start.
    engine::Ref<engine::GameObject> first;
    /// Its child "text2", taken at start.
    engine::Ref<engine::GameObject> second;
    /// First text.
    std::string text1 = "YOUR FIRST TEXT";
    /// Second text.
    std::string text2 = "YOUR SECOND TEXT";
    /// Third text.
    std::string text3 = "YOUR THIRD TEXT";
    /// Fourth text.
    std::string text4 = "YOUR FOURTH TEXT";
    /// The text list; positions 1..3 hold text2..text4.
    std::array<std::string, 6> texts{};
    /// How many texts the sequence shows.
    int total_number_of_texts = 4;

    /// Prepares the sequence.
    void Start() override;
    /// Turns the texts over one into the next, each turn sooner than the last.
    void Update() override;

    /// Turns the text back towards level by a hundredth of its x angle.
    void rotate();

    static void Describe(engine::TypeBuilder<Text_control2>& t);

private:
    int count = 0;   // Texts turned so far.
    int dc = 0;      // Which object turns in next: 0 the second, 1 the first.
    float t = 0.0f;  // Time since the last turn, seconds.
};

}  // namespace effects
