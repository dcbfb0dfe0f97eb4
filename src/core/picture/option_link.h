#pragma once

#include "core/picture/picture_options.h"

#include <string>
#include <string_view>

namespace lesson {
class Lesson;
}

// A link's query holds the options of a picture, as the browser page
// writes it and opens it: "w1=1,50&w2=2,25&steps=16&step=3".
namespace picture {

// The options a query gives, read as a browser reads a link's query: a
// leading "?" dropped, pairs split at "&", name and value at the first
// "=", "+" a space and %XX the byte XX. The first pair of a name counts;
// a flag is on unless its value is "0"; names that are no option of a
// link are passed over.
GivenOptions ReadLinkQuery(std::string_view query);

// The query of a link that opens what the lesson's picture shows, the
// options in the table's order.
std::string LinkQueryOf(const lesson::Lesson& lesson);

}  // namespace picture
