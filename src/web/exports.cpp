// The functions the page calls. A command returns PageLesson's change
// bits; the page then reads what they name. Texts cross as UTF-8.

#include "core/input/map_keys.h"
#include "core/input/view_commands.h"
#include "core/lesson/command_wire.h"
#include "web/page_lesson.h"

#include <emscripten/emscripten.h>

#include <string>
#include <utility>

extern "C" {

EMSCRIPTEN_KEEPALIVE PageLesson* lesson_create() { return new PageLesson(); }
EMSCRIPTEN_KEEPALIVE void lesson_destroy(PageLesson* l) { delete l; }

// The words of the lines of values and the decimal separator; before
// lesson_open.
EMSCRIPTEN_KEEPALIVE void lesson_set_values_texts(PageLesson* l, const char* distance1,
                                                  const char* distance2, const char* steps,
                                                  const char* step, const char* phase2,
                                                  const char* amplitude2, int separator) {
    picture::ValuesTexts texts;
    texts.distance1 = distance1;
    texts.distance2 = distance2;
    texts.stepsPerPeriod = steps;
    texts.step = step;
    texts.phase2 = phase2;
    texts.amplitude2 = amplitude2;
    texts.decimalSeparator = char(separator);
    l->SetValuesTexts(std::move(texts));
}

// The words of a slit arrangement's lines of values, in the order of
// picture::ValuesTexts; after lesson_set_values_texts.
EMSCRIPTEN_KEEPALIVE void lesson_set_slit_values_texts(PageLesson* l, const char* arrangement,
                                                       const char* doubleSlit, const char* grating,
                                                       const char* singleSlit, const char* slitCount,
                                                       const char* slitSpacing, const char* slitWidth,
                                                       const char* direction, const char* pathDifference,
                                                       const char* phaseDifference, const char* intensity) {
    picture::ValuesTexts texts = l->ValuesTexts();
    texts.arrangement = arrangement;
    texts.doubleSlit = doubleSlit;
    texts.grating = grating;
    texts.singleSlit = singleSlit;
    texts.slitCount = slitCount;
    texts.slitSpacing = slitSpacing;
    texts.slitWidth = slitWidth;
    texts.direction = direction;
    texts.pathDifference = pathDifference;
    texts.phaseDifference = phaseDifference;
    texts.intensity = intensity;
    l->SetValuesTexts(std::move(texts));
}

// The query of the page's address as the browser has it ("?w1=1,50&step=3",
// or empty), read as PageLesson::OpenLink says.
EMSCRIPTEN_KEEPALIVE int lesson_open(PageLesson* l, const char* query) {
    return l->OpenLink(query ? query : "");
}

// A command in its plain-number form (core/lesson/command_wire.h): the
// page's bindings (bindings.js, made from the same definitions) say which
// kind takes which numbers and text. A kind that names no command does
// nothing.
EMSCRIPTEN_KEEPALIVE int lesson_apply(PageLesson* l, int kind, double n0, double n1, double n2,
                                      const char* text) {
    const double numbers[lesson::kWireNumbers] = {n0, n1, n2};
    const std::optional<lesson::Command> command =
        lesson::CommandFromWire(kind, numbers, text ? text : "");
    return command ? l->Apply(*command) : 0;
}
// The lesson's command for an action of the full-screen keys
// (view_key_action), carried out; 0 for the view's own actions.
EMSCRIPTEN_KEEPALIVE int lesson_apply_view_action(PageLesson* l, int action) {
    const auto command = input::LessonCommandFor(input::ViewAction(action), l->lesson());
    return command ? l->Apply(*command) : 0;
}

// A key on the map (input::MapKeyCommand, the key as KeyboardEvent.key
// names it), carried out; -1 where it is none of the map's keys.
EMSCRIPTEN_KEEPALIVE int lesson_apply_map_key(PageLesson* l, const char* key, int shift, int ctrl, int alt,
                                              int meta) {
    const auto command = input::MapKeyCommand(key ? key : "", shift != 0, {ctrl != 0, alt != 0, meta != 0},
                                              l->lesson());
    return command ? l->Apply(*command) : -1;
}

// The texts of the page's two fields, checked as PageLesson::SetSources says.
EMSCRIPTEN_KEEPALIVE int lesson_set_sources(PageLesson* l, const char* phase2, const char* amplitude2) {
    return l->SetSources(phase2 ? phase2 : "", amplitude2 ? amplitude2 : "");
}
EMSCRIPTEN_KEEPALIVE int lesson_set_slit_texts(PageLesson* l, const char* count, const char* spacing,
                                              const char* width) {
    return l->SetSlitTexts(count ? count : "", spacing ? spacing : "", width ? width : "");
}
// The arrangement shown (0 two sources, 1 double slit, 2 grating, 3 single
// slit) and the settings the slit dialog opens with.
// The picture's colour style (lesson::command::SetColours).
EMSCRIPTEN_KEEPALIVE int lesson_colours(PageLesson* l) { return l->lesson().Colours(); }
EMSCRIPTEN_KEEPALIVE int lesson_arrangement(PageLesson* l) { return int(l->lesson().Slits().arrangement()); }
EMSCRIPTEN_KEEPALIVE int lesson_grating_slits(PageLesson* l) { return l->lesson().Slits().GratingSlits(); }
EMSCRIPTEN_KEEPALIVE double lesson_slit_spacing(PageLesson* l) { return l->lesson().Slits().Spacing(); }
EMSCRIPTEN_KEEPALIVE double lesson_slit_width(PageLesson* l) { return l->lesson().Slits().Width(); }
EMSCRIPTEN_KEEPALIVE const char* lesson_entry_text(PageLesson* l, int source) {
    return l->lesson().Entry(source).text.c_str();
}
EMSCRIPTEN_KEEPALIVE int lesson_arrow_position(PageLesson* l, int source) {
    return l->lesson().Entry(source).arrowPosition;
}
EMSCRIPTEN_KEEPALIVE int lesson_steps(PageLesson* l) { return l->lesson().State().n_steps; }
EMSCRIPTEN_KEEPALIVE int lesson_pause(PageLesson* l) { return l->lesson().State().delay_ms; }
EMSCRIPTEN_KEEPALIVE int lesson_lines_shown(PageLesson* l) { return l->lesson().Layers().lines; }
EMSCRIPTEN_KEEPALIVE int lesson_field_shown(PageLesson* l) { return l->lesson().Layers().field; }
EMSCRIPTEN_KEEPALIVE int lesson_chain_shown(PageLesson* l) { return l->lesson().ChainShown(); }
EMSCRIPTEN_KEEPALIVE int lesson_phase2(PageLesson* l) { return l->lesson().State().phase2; }
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* lesson_amplitude2_text(PageLesson* l) {
    return l->Amplitude2Text().c_str();
}
// 0 no pass due, 1 as soon as the page is idle, 2 after the pause.
EMSCRIPTEN_KEEPALIVE int lesson_schedule(PageLesson* l) { return int(l->lesson().Schedule()); }
EMSCRIPTEN_KEEPALIVE int lesson_running(PageLesson* l) { return l->lesson().RunInProgress(); }
// The last message: its key's German text, which the page's translations
// are looked up by, with %1 ... for the arguments; the arguments; the option
// it names ("" for none).
EMSCRIPTEN_KEEPALIVE const char* lesson_message(PageLesson* l) {
    return lesson::TextOf(l->Message().key).german;
}
EMSCRIPTEN_KEEPALIVE int lesson_message_argument_count(PageLesson* l) {
    return int(l->Message().args.size());
}
EMSCRIPTEN_KEEPALIVE const char* lesson_message_argument(PageLesson* l, int i) {
    const auto& args = l->Message().args;
    return i >= 0 && i < int(args.size()) ? args[std::size_t(i)].c_str() : "";
}
EMSCRIPTEN_KEEPALIVE const char* lesson_message_option(PageLesson* l) {
    return l->Message().option.c_str();
}

// What the picture shows, in words: lesson_describe makes the sentences
// and says how many; each is read as a message is, by its key's German
// text and its arguments. Valid until the next lesson_describe.
EMSCRIPTEN_KEEPALIVE int lesson_describe(PageLesson* l) { return int(l->Describe().size()); }
EMSCRIPTEN_KEEPALIVE const char* lesson_sentence(PageLesson* l, int i) {
    const auto& sentences = l->Described();
    return i >= 0 && i < int(sentences.size()) ? lesson::TextOf(sentences[std::size_t(i)].key).german : "";
}
EMSCRIPTEN_KEEPALIVE int lesson_sentence_argument_count(PageLesson* l, int i) {
    const auto& sentences = l->Described();
    return i >= 0 && i < int(sentences.size()) ? int(sentences[std::size_t(i)].args.size()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* lesson_sentence_argument(PageLesson* l, int i, int j) {
    const auto& sentences = l->Described();
    if (i < 0 || i >= int(sentences.size())) return "";
    const auto& args = sentences[std::size_t(i)].args;
    return j >= 0 && j < int(args.size()) ? args[std::size_t(j)].c_str() : "";
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* lesson_canvas(PageLesson* l) { return l->CanvasBytes(); }
EMSCRIPTEN_KEEPALIVE int lesson_canvas_width(PageLesson* l) { return l->CanvasSize().width; }
EMSCRIPTEN_KEEPALIVE int lesson_canvas_height(PageLesson* l) { return l->CanvasSize().height; }
// The changed parts: how many, and of each 0 left, 1 top, 2 width, 3 height.
EMSCRIPTEN_KEEPALIVE int lesson_dirty_count(PageLesson* l) { return int(l->DirtyAreas().size()); }
EMSCRIPTEN_KEEPALIVE int lesson_dirty(PageLesson* l, int area, int side) {
    if (area < 0 || area >= int(l->DirtyAreas().size()) || side < 0 || side > 3) return 0;
    const raster::Rect& r = l->DirtyAreas()[std::size_t(area)];
    const int sides[] = {r.left, r.top, r.width, r.height};
    return sides[side];
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* lesson_compose(PageLesson* l, int scale) {
    return l->Composed(scale).data();
}
EMSCRIPTEN_KEEPALIVE int lesson_composed_width(PageLesson* l) { return l->ComposedSize().width; }
EMSCRIPTEN_KEEPALIVE int lesson_composed_height(PageLesson* l) { return l->ComposedSize().height; }

// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* lesson_link_query(PageLesson* l) { return l->LinkQuery().c_str(); }

}  // extern "C"
