/*
 * Turns a link's query into option values, and a lesson back into a query, both by way of the
 * option table. Only options with a `write` function take part in either direction.
 */
#include "core/picture/option_link.h"

#include "core/lesson/lesson.h"

#include <algorithm>

namespace picture {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Decoded(std::string_view part) {
    std::string text;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if (part[i] == '+') {
            // A percent sign without two hex digits after it stays as it is: "5%" reads "5%",
            // while "1%2C5" reads "1,5".
            text += ' ';
        } else if (part[i] == '%' && i + 2 < part.size() && HexDigit(part[i + 1]) >= 0 &&
                   HexDigit(part[i + 2]) >= 0) {
            text += char(HexDigit(part[i + 1]) * 16 + HexDigit(part[i + 2]));
            i += 2;
        } else {
            text += part[i];
        }
    }
    return text;
}
}  // namespace

GivenOptions ReadLinkQuery(std::string_view query) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    GivenOptions given;
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        // Split before decoding, so that %26 or %3D inside a value becomes "&" or "=" without
        // ending it.
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        if (pair.empty()) continue;
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string name = Decoded(pair.substr(0, equals));
        const std::string value = Decoded(pair.substr(std::min(equals + 1, pair.size())));
        const Option* option = FindOption(name);
        if (option && option->write) given.emplace(name, value);  // the first one stays
    }
    // Done after the whole query is read: in "name=0&name=1" the first pair holds the place until
    // then, so the flag ends off. Erased inside the loop, it would let the second pair in.
    for (const Option& option : Options())
        if (option.flag && given.count(option.name) && given[option.name] == "0") given.erase(option.name);
    return given;
}

std::string LinkQueryOf(const lesson::Lesson& lesson) {
    std::string query;
    for (const Option& option : Options()) {
        if (!option.write) continue;
        if (const auto value = option.write(lesson))
            query += (query.empty() ? "" : "&") + std::string(option.name) + "=" + *value;
    }
    return query;
}

}  // namespace picture
