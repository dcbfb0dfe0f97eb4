# The program's arithmetic that needs no toolkit: the extended numbers, the
# phasor panel's and the source map's figures, the number texts and the
# distance rules. One list, used by the program's build and by the builds
# for other processors that check these figures (tests/cross).
set(LURENTA_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The program's sources")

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
    platform/extended.h
    platform/extended.cpp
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
  target_include_directories(${name} PUBLIC ${LURENTA_SOURCE_DIR} ${MPFR_INCLUDE_DIR})
  target_link_libraries(${name} PUBLIC ${MPFR_LIBRARY} ${GMP_LIBRARY})
  # Every double operation rounded by itself, as written: no fused
  # multiply-add where the processor has one.
  target_compile_options(${name} PRIVATE -ffp-contract=off)
endfunction()
