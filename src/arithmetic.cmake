# The program's arithmetic that needs no toolkit: the extended numbers, the
# phasor panel's and the source map's figures, the number texts and the
# distance rules. One list, used by the program's build and by the builds
# for other processors that check these figures (tests/cross).
set(LURENTA_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The program's sources")

# lurenta_add_arithmetic_library(<name> [SOFTWARE]): a static library of the
# arithmetic; SOFTWARE makes it use the software extended numbers even where
# long double is the extended format.
function(lurenta_add_arithmetic_library name)
  cmake_parse_arguments(ARG "SOFTWARE" "" "" ${ARGN})
  set(sources
    platform/extended.h
    platform/soft_extended.h
    platform/soft_extended.cpp
    platform/soft_extended_trig.cpp
    phasor_panel/phasor_math.h
    phasor_panel/phasor_math.cpp
    phasor_panel/elongation_table.h
    phasor_panel/elongation_table.cpp
    source_map/point_construction.h
    source_map/point_construction.cpp
    simulation/decimal_text.h
    simulation/decimal_text.cpp
    simulation/distance_rules.h
    simulation/distance_rules.cpp
  )
  list(TRANSFORM sources PREPEND "${LURENTA_SOURCE_DIR}/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${LURENTA_SOURCE_DIR})
  if(ARG_SOFTWARE)
    target_compile_definitions(${name} PUBLIC LURENTA_SOFTWARE_EXTENDED)
  endif()
  # Every double operation rounded by itself, as written: no fused
  # multiply-add where the processor has one.
  target_compile_options(${name} PRIVATE -ffp-contract=off)
endfunction()
