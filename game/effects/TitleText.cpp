// game/effects/TitleText.cpp
#include "game/effects/TitleText.h"

#include "engine/ui/Ui.h"

namespace effects::titles {

// Reads and whitens the text on an object, and cuts UTF-8 text into characters. AlphaOf prefers a
// TextMesh to a Text, while SetWhite writes to both when both are there.
float AlphaOf(const engine::GameObject& object) {
    if (const auto* mesh = object.GetComponent<engine::TextMesh>()) return mesh->color.a;
    if (const auto* text = object.GetComponent<engine::Text>()) return text->color.a;
    return 1.0f;
}

void SetWhite(engine::GameObject& object, float alpha) {
    const engine::Color white{1.0f, 1.0f, 1.0f, alpha};
    if (auto* mesh = object.GetComponent<engine::TextMesh>()) mesh->color = white;
    if (auto* text = object.GetComponent<engine::Text>()) text->color = white;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xC3 begins with 110, so it announces 2 bytes.
        // A stray continuation byte counts as 1.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            // On a bad follower only the lead byte is split off, and the loop resumes at the next
            // one, so no byte is lost.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace effects::titles
