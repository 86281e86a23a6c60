# Precompiled headers. Most of a file's compile time here goes into parsing Qt's headers, and in the
# tests GoogleTest's too: each kind of target reuses one precompiled set of them, made once a build.
# None of these headers reads a macro that differs between the targets of one kind (QtTest's do,
# so it is left out).
option(QUORVEL_PRECOMPILE_HEADERS "Precompile the Qt and GoogleTest headers" ON)

# A precompiled header serves only files compiled with the macros it was made with. The sound
# libraries' pkg-config flags define _REENTRANT (the threads' macro, which libstdc++ reads), so
# every file defines it.
add_compile_definitions(_REENTRANT)

set(QUORVEL_PCH_core <QtCore/QtCore>)
set(QUORVEL_PCH_gui <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>)
set(QUORVEL_PCH_test_core ${QUORVEL_PCH_core} <gtest/gtest.h> <gmock/gmock.h>)
set(QUORVEL_PCH_test_gui ${QUORVEL_PCH_gui} <gtest/gtest.h> <gmock/gmock.h>)

# quorvel_precompiled_headers(<core|gui|test_core|test_gui> <target>...)
# The first use of a kind makes its host, an object library that only builds the headers.
function(quorvel_precompiled_headers kind)
    if(NOT QUORVEL_PRECOMPILE_HEADERS)
        return()
    endif()
    set(host quorvel_pch_${kind})
    if(NOT TARGET ${host})
        add_library(${host} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/empty.cpp)
        set_target_properties(${host} PROPERTIES AUTOMOC OFF)
        if(kind MATCHES "gui")
            target_link_libraries(${host} PRIVATE Qt6::Widgets)
        else()
            target_link_libraries(${host} PRIVATE Qt6::Core)
        endif()
        if(kind MATCHES "test")
            target_link_libraries(${host} PRIVATE GTest::gtest GTest::gmock)
        endif()
        target_precompile_headers(${host} PRIVATE ${QUORVEL_PCH_${kind}})
    endif()
    foreach(target IN LISTS ARGN)
        target_precompile_headers(${target} REUSE_FROM ${host})
    endforeach()
endfunction()
