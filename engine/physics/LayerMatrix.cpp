/*
 * Keeps one 32-bit row per layer, where bit b of row a says whether layers a and b collide. Set
 * writes each flag into both rows, so the matrix stays symmetric and a lookup needs to read just
 * one. LoadFile parses the file and hands the document to Load, which fills a separate matrix
 * through Set and copies it over this one at the end.
 */
#include "engine/physics/LayerMatrix.h"

#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

LayerMatrix::LayerMatrix() { Reset(); }

void LayerMatrix::Reset() { rows_.fill(0xFFFFFFFFu); }

bool LayerMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Errorf("layer collision {} / {}: layers run from 0 to 31", a, b);
        return false;
    }
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    if (collide) {
        // For a = 3 and b = 5 this sets bit 5 of row 3 and bit 3 of row 5.
        rows_[ua] |= 1u << b;
        rows_[ub] |= 1u << a;
    } else {
        rows_[ua] &= ~(1u << b);
        rows_[ub] &= ~(1u << a);
    }
    return true;
}

std::optional<std::string> LayerMatrix::Load(const nlohmann::json& document) {
    if (!document.is_object()) return "physics.json must hold an object";
    // Starts with every pair colliding, so pairs ignored earlier do not carry over, and the early
    // returns below leave the current matrix as it was.
    LayerMatrix loaded;
    if (auto it = document.find("ignore"); it != document.end()) {
        if (!it->is_array()) return "\"ignore\" must be a list of layer pairs";
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& pair = (*it)[i];
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() ||
                !pair[1].is_number_integer()) {
                return fmt::format("\"ignore\" entry {} must be a pair of layer numbers", i);
            }
            const int a = pair[0].get<int>();
            const int b = pair[1].get<int>();
            if (a < 0 || a > 31 || b < 0 || b > 31) {
                return fmt::format("\"ignore\" entry {}: layers run from 0 to 31, not [{}, {}]", i, a, b);
            }
            loaded.Set(a, b, false);
        }
    }
    *this = loaded;
    return std::nullopt;
}

std::optional<std::string> LayerMatrix::LoadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        Reset();
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) return fmt::format("cannot read {}", file.string());
    // The false argument turns parse exceptions off; bad input gives a discarded value instead,
    // tested next.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) return fmt::format("{} is not valid JSON", file.string());
    if (auto loadError = Load(document)) return fmt::format("{}: {}", file.string(), *loadError);
    return std::nullopt;
}

}  // namespace engine
