// engine/io/JsonText.h: reading JSON text that comes from outside the program (scene, template,
// settings and script files), where a bad file is an error message and never an escaped
// exception: nlohmann's parser throws out_of_range, not parse_error, for a number beyond the
// range of a double ("1e999"), and says neither the line nor the column.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::io {

/// Why a text is not JSON, naming the line and column (1-based) where the reading stopped.
struct JsonTextError {
    std::string message;
};

/// The JSON document in text; throws JsonTextError for invalid JSON, including a number beyond
/// the range of a double.
nlohmann::json ParseJsonText(std::string_view text);

}  // namespace engine::io
