# Everything of the program that needs no toolkit: the extended numbers,
# the phasor panel's and the source map's figures, the decimal texts, the
# distance rules, the lesson's state, the full-screen view's keys and
# pointer rules, and the slit arrangements' far screen. One list, used by
# the program's build and by the builds for other processors that check
# these figures (tests/cross).
# Headers are named from src/ ("core/extended.h").
get_filename_component(LURENTA_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(LURENTA_SOURCE_DIR ${LURENTA_SOURCE_DIR} CACHE INTERNAL "The program's sources")

# MPFR (on GMP) works out the extended numbers. Debian 12 has no pkg-config
# file for it; for a cross build the compiler's own library directory is
# searched.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
if(NOT MPFR_INCLUDE_DIR OR NOT MPFR_LIBRARY OR NOT GMP_LIBRARY)
  message(FATAL_ERROR "MPFR and GMP not found (Debian: libmpfr-dev)")
endif()

# Floating-point <charconv>: missing from the C++ library of Debian 12's
# Emscripten; decimal_text.cpp then takes the C library's conversions.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++17")
check_cxx_source_compiles([[
  #include <charconv>
  int main() {
    char b[32]; double v = 0;
    std::to_chars(b, b + 32, 1.5, std::chars_format::fixed, 2);
    std::from_chars(b, b + 32, v);
  }]] LURENTA_FLOAT_CHARCONV)
unset(CMAKE_REQUIRED_FLAGS)

# lurenta_expose(<target> <folder>): the target and whoever links it
# include the headers of src/<folder> as "<folder>/…", and no other folder
# of src/: an include of a folder that is not linked fails to build.
function(lurenta_expose target folder)
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${LURENTA_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# lurenta_add_core_library(<name>): the static library of the engine.
function(lurenta_add_core_library name)
  set(sources
    core/decimal_text.h
    core/decimal_text.cpp
    core/distance_rules.h
    core/distance_rules.cpp
    core/elongation_table.h
    core/elongation_table.cpp
    core/extended.h
    core/extended.cpp
    core/message.h
    core/message.cpp
    core/phasor_math.h
    core/phasor_math.cpp
    core/point_construction.h
    core/point_construction.cpp
    core/input/drag_start.h
    core/input/drag_start.cpp
    core/input/move_throttle.h
    core/input/move_throttle.cpp
    core/input/pointer_drag.h
    core/input/view_keys.h
    core/input/view_commands.h
    core/input/view_commands.cpp
    core/input/view_keys.cpp
    core/input/map_keys.h
    core/input/map_keys.cpp
    core/simulation_state.h
    core/raster/boxes.h
    core/raster/boxes.cpp
    core/raster/canvas.h
    core/raster/canvas.cpp
    core/raster/dejavu_sans_glyphs.cpp
    core/raster/figures.h
    core/raster/figures.cpp
    core/raster/glyph_table.h
    core/raster/lines.h
    core/raster/lines.cpp
    core/raster/pixel_buffer.h
    core/raster/pixel_buffer.cpp
    core/raster/span_writer.h
    core/raster/text.h
    core/raster/text.cpp
    core/raster/text_drawing.h
    core/drawing/interference_lines.h
    core/drawing/interference_lines.cpp
    core/drawing/map_drawing.h
    core/drawing/map_drawing.cpp
    core/drawing/map_geometry.h
    core/drawing/map_geometry.cpp
    core/drawing/panel_drawing.h
    core/drawing/frame_drawing.cpp
    core/drawing/far_screen_drawing.h
    core/drawing/far_screen_drawing.cpp
    core/drawing/arrangement_drawing.h
    core/drawing/arrangement_drawing.cpp
    core/drawing/slit_field.h
    core/drawing/slit_field.cpp
    core/drawing/panel_pen.h
    core/drawing/panel_pen.cpp
    core/drawing/phasor_chain.h
    core/drawing/phasor_chain.cpp
    core/drawing/superposition_row.cpp
    core/drawing/wave_field.h
    core/drawing/wave_field.cpp
    core/drawing/wave_row.cpp
    core/lesson/command.h
    core/lesson/command.cpp
    core/lesson/command_wire.h
    core/lesson/distance_text.h
    core/lesson/distance_text.cpp
    core/lesson/lesson.h
    core/lesson/lesson.cpp
    core/lesson/lesson_description.h
    core/lesson/lesson_description.cpp
    core/lesson/start_values.h
    core/picture/lesson_pictures.h
    core/picture/lesson_pictures.cpp
    core/picture/live_picture.h
    core/picture/live_picture.cpp
    core/picture/picture.h
    core/picture/picture_options.h
    core/picture/picture_options.cpp
    core/picture/option_link.h
    core/picture/option_link.cpp
    core/picture/picture.cpp
    core/picture/colour_styles.h
    core/picture/colour_styles.cpp
    core/picture/pixel_blocks.h
    core/picture/pixel_blocks.cpp
    core/picture/ppm.h
    core/picture/ppm.cpp
    core/picture/screen_layout.h
    core/picture/screen_layout.cpp
    core/vector/png.h
    core/vector/png.cpp
    core/vector/vector_picture.h
    core/vector/vector_picture.cpp
    core/vector/svg.h
    core/vector/svg.cpp
    core/slits/far_screen.h
    core/slits/far_screen.cpp
    core/slits/screen_curve.h
    core/slits/screen_curve.cpp
    core/slits/slit_setup.h
    core/slits/slit_setup.cpp
  )
  list(TRANSFORM sources PREPEND "${LURENTA_SOURCE_DIR}/")
  add_library(${name} STATIC ${sources})
  lurenta_expose(${name} core)
  # No Qt here: nothing for Qt's code generators to look at.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_include_directories(${name} PUBLIC ${MPFR_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${MPFR_LIBRARY} ${GMP_LIBRARY})
  # Every double operation rounded by itself, as written: no fused
  # multiply-add where the processor has one.
  target_compile_options(${name} PRIVATE -ffp-contract=off)
  target_compile_definitions(${name} PRIVATE
    LURENTA_FLOAT_CHARCONV=$<BOOL:${LURENTA_FLOAT_CHARCONV}>)
endfunction()

# lurenta_node_program(<target>): under Emscripten, the program runs in
# node and reads and writes the real files, like the native one.
function(lurenta_node_program target)
  if(EMSCRIPTEN)
    # The module inside the script: node 18 and later would fetch() a
    # .wasm beside it as an address, which a file path is not.
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                        -sSINGLE_FILE=1)
  endif()
endfunction()
