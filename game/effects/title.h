// game/effects/title.h: types three titles letter by letter, one letter every 0.1 s, at 1, 3 and 5
// times delay.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace effects {

class title : public engine::Behaviour {
public:
    /// The first title as characters.
    static std::string characters1;
    /// The second title as characters.
    static std::string characters2;
    /// The third title as characters.
    static std::string characters3;

    /// The text of the object named "title1".
    std::string title1 = "YOUR FIRST TITLE";
    /// The text of the object named "title2".
    std::string title2 = "YOUR SECOND TITLE";
    /// The text of the object named "title3".
    std::string title3 = "ADD AS MANY TITLES, AS YOU NEED";
    /// The letter template, with a 3D text and t_l_script.
    engine::Ref<engine::GameObject> t_l;
    /// Start time unit of the titles, seconds.
    float delay = 3.0f;

    /// Takes the titles' characters.
    void Start() override;
    /// Types the next letter of this object's title every 0.1 s once its time has come.
    void Update() override;

    static void Describe(engine::TypeBuilder<title>& t);

private:
    float t = 0.0f;          // Time since the last letter, seconds.
    float t_general = 0.0f;  // Time since the scene started, seconds.
    int let_n = 0;           // Index of the next letter.
    bool t1_stop = false;    // The first title is typed.
    bool t2_stop = false;    // The second title is typed.
    bool t3_stop = false;    // The third title is typed.
    std::vector<std::string> letters_;  // This object's title, one character each.
};

}  // namespace effects
