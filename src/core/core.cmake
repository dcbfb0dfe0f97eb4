# Everything of the program that needs no toolkit: the extended numbers,
# the phasor panel's and the source map's figures, the decimal texts, the
# distance rules and the lesson's state. One list, used by the program's build and by the builds
# for other processors that check these figures (tests/cross).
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

# lurenta_add_arithmetic_library(<name>): a static library of the arithmetic.
function(lurenta_add_arithmetic_library name)
  set(sources
    core/decimal_text.h
    core/decimal_text.cpp
    core/distance_rules.h
    core/distance_rules.cpp
    core/elongation_table.h
    core/elongation_table.cpp
    core/extended.h
    core/extended.cpp
    core/phasor_math.h
    core/phasor_math.cpp
    core/point_construction.h
    core/point_construction.cpp
    core/simulation_state.h
  )
  list(TRANSFORM sources PREPEND "${LURENTA_SOURCE_DIR}/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${LURENTA_SOURCE_DIR} ${MPFR_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${MPFR_LIBRARY} ${GMP_LIBRARY})
  # Every double operation rounded by itself, as written: no fused
  # multiply-add where the processor has one.
  target_compile_options(${name} PRIVATE -ffp-contract=off)
endfunction()
