#include "engine/io/JsonText.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

namespace engine::io {
namespace {

using Json = nlohmann::json;

// nlohmann's own document builder, which stops at the first error and keeps its position (the
// number of characters read so far) instead of throwing.
class PositionedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit PositionedBuilder(Json& document) : json_sax_dom_parser(document, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& ex) {
        failed = true;
        errorPosition = position;
        errorToken = token;
        errorId = ex.id;
        errorText = ex.what();
        return false;
    }

    bool failed = false;
    std::size_t errorPosition = 0;  // characters read when the error was found
    std::string errorToken;          // the token being read
    int errorId = 0;                 // nlohmann's exception id (406: a number out of range)
    std::string errorText;
};

// The 1-based line and column of the character just before `position`.
std::pair<std::size_t, std::size_t> LineAndColumn(std::string_view text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, end - lineStart};
}

}  // namespace

nlohmann::json ParseJsonText(std::string_view text) {
    Json root;
    PositionedBuilder builder(root);
    const bool ok = Json::sax_parse(text.begin(), text.end(), &builder) && !builder.failed;
    if (ok) return root;
    const auto [line, column] = LineAndColumn(text, builder.errorPosition);
    // 406 is nlohmann's "number overflow": a number no double holds.
    if (builder.errorId == 406) {
        throw JsonTextError{fmt::format("the number {} at line {}, column {} is beyond the range of "
                                        "numbers (at most about 1.8e308 either way)",
                                        builder.errorToken, line, column)};
    }
    throw JsonTextError{builder.errorText};  // nlohmann's message names the line and column
}

}  // namespace engine::io
