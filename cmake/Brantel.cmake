# Helpers shared by every folder: one for libraries, one for tests, one for executables.

set(BRANTEL_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
# The compilers the tree is checked with, those of Debian 12: gcc 12, clang 14 and clang 19. With another
# one (or another version) a warning it knows and these do not is printed but never stops the build.
set(BRANTEL_CHECKED_COMPILER OFF)
if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^12\\.")
   OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION MATCHES "^(14|19)\\."))
    set(BRANTEL_CHECKED_COMPILER ON)
endif()
if(BRANTEL_WERROR AND BRANTEL_CHECKED_COMPILER)
    list(APPEND BRANTEL_WARNINGS -Werror)
elseif(BRANTEL_WERROR)
    message(STATUS "Warnings are printed only: the tree is not checked with ${CMAKE_CXX_COMPILER_ID} "
                   "${CMAKE_CXX_COMPILER_VERSION}")
endif()
# Newer clang reports the deprecated std::get_temporary_buffer that libstdc++ 12 calls inside its own
# std::stable_sort; with such a pair the warning is off (gcc still reports a deprecated call of ours).
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-Werror=deprecated-declarations")
check_cxx_source_compiles([=[
#include <algorithm>
#include <vector>
int main() { std::vector<int> v{2, 1}; std::stable_sort(v.begin(), v.end()); return v[0]; }
]=] BRANTEL_STABLE_SORT_WITHOUT_DEPRECATION)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT BRANTEL_STABLE_SORT_WITHOUT_DEPRECATION)
    list(APPEND BRANTEL_WARNINGS -Wno-deprecated-declarations)
endif()

find_package(Threads REQUIRED)

# lld links the program, the tools and the test programs in about a quarter of the processor time of the
# default linker; without it the default one links.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld BRANTEL_HAVE_LLD)
if(BRANTEL_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()
find_program(BRANTEL_XVFB_RUN xvfb-run)

# wxWidgets reaches targets only through this INTERFACE target.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS richtext html aui core base net xml)
add_library(brantel_wx INTERFACE)
target_include_directories(brantel_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(brantel_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(brantel_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(brantel_wx INTERFACE ${wxWidgets_LIBRARIES})

set_property(GLOBAL PROPERTY BRANTEL_WINDOW_FREE_TARGETS "")
set_property(GLOBAL PROPERTY BRANTEL_WINDOW_TARGETS "")

# With BRANTEL_FAST_BUILD the standard library's, the toolkit's and GoogleTest's headers are parsed once
# into a precompiled header per kind of target (window-free, window, test, window test) instead of once
# per source file, and test code is compiled with light optimization in release builds (the code under
# test keeps the build's own level). Our own headers are never precompiled.
option(BRANTEL_FAST_BUILD "Precompiled system headers and lightly optimized test code" OFF)
# With BRANTEL_UNITY_BUILD the sources of each library and test program are compiled in batches of
# BRANTEL_UNITY_BATCH files, one compiler run per batch, so that the headers every source includes are read
# once per batch instead of once per file. The precompiled headers are then left out: loading one costs a
# batch more than parsing the headers it holds.
option(BRANTEL_UNITY_BUILD "Compile the sources of each target in batches" OFF)
set(BRANTEL_UNITY_BATCH 8 CACHE STRING "Sources per compiler run with BRANTEL_UNITY_BUILD")
set(BRANTEL_PCH_STD <algorithm> <array> <atomic> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional>
    <map> <memory> <mutex> <optional> <set> <sstream> <string> <string_view> <thread> <unordered_map>
    <utility> <vector>)
set(BRANTEL_PCH_WX <wx/wx.h> <wx/bmpbuttn.h> <wx/dcbuffer.h> <wx/dcmemory.h> <wx/spinbutt.h>
    <wx/treectrl.h> <wx/listctrl.h> <wx/notebook.h> <wx/html/htmlwin.h> <wx/richtext/richtextctrl.h>)
set(BRANTEL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
# Time limits of the tests, scaled in a sanitizer build, where the programs run and the compile checks compile
# about three times slower.
set(BRANTEL_TEST_TIMEOUT 1500)
if(BRANTEL_SANITIZE)
    set(BRANTEL_TEST_TIMEOUT 4500)
endif()
set(BRANTEL_TEST_OPTIONS "")
if(BRANTEL_FAST_BUILD)
    set(BRANTEL_TEST_OPTIONS $<$<CONFIG:Release>:-O1>)
endif()
# Test sources build strings with operator+ throughout, where gcc 12 reports its std::string false positives
# (see below) at -O1 as at -O3: off for every test source rather than one by one.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    foreach(flag -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
        list(APPEND BRANTEL_TEST_OPTIONS $<$<CONFIG:Release>:${flag}>)
    endforeach()
endif()

# brantel__pch_anchor(<kind> <headers> <links>): the target whose precompiled header the targets of one
# kind reuse; built with the same options as they are.
function(brantel__pch_anchor kind headers links)
    set(anchor brantel_pch_${kind})
    if(TARGET ${anchor})
        return()
    endif()
    add_library(${anchor} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_compile_options(${anchor} PRIVATE ${BRANTEL_WARNINGS})
    if(kind MATCHES "test")
        target_compile_options(${anchor} PRIVATE ${BRANTEL_TEST_OPTIONS})
    endif()
    target_link_libraries(${anchor} PUBLIC ${links} Threads::Threads)
    target_precompile_headers(${anchor} PRIVATE ${headers})
endfunction()

# brantel__use_pch(<target> <kind>): kind is std, wx, test or wxtest.
function(brantel__use_pch target kind)
    if(NOT BRANTEL_FAST_BUILD OR BRANTEL_UNITY_BUILD)
        return()
    endif()
    if(kind STREQUAL "std")
        brantel__pch_anchor(std "${BRANTEL_PCH_STD}" "")
    elseif(kind STREQUAL "wx")
        brantel__pch_anchor(wx "${BRANTEL_PCH_STD};${BRANTEL_PCH_WX}" brantel_wx)
    elseif(kind STREQUAL "test")
        brantel__pch_anchor(test "${BRANTEL_PCH_STD};${BRANTEL_PCH_TEST}" "GTest::gtest;GTest::gmock")
    else()
        brantel__pch_anchor(wxtest "${BRANTEL_PCH_STD};${BRANTEL_PCH_WX};${BRANTEL_PCH_TEST}"
                            "brantel_wx;GTest::gtest;GTest::gmock")
    endif()
    target_precompile_headers(${target} REUSE_FROM brantel_pch_${kind})
endfunction()

function(brantel__use_unity target)
    if(BRANTEL_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BRANTEL_UNITY_BATCH})
        # gcc takes a .cpp included into a batch for a header, so a class of a .cpp with a member of that
        # file's anonymous namespace looks like one that every includer would define anew. Within a .cpp it
        # is sound; one in a real header is still reported by the one-source-at-a-time build, which
        # tools/checks/check_warnings.sh builds too.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()

# brantel_add_library(<name> DIRS <folders> [DEPS <targets>] [WX] [SOURCES <extra files>])
# Sources are every .cpp directly in the given folders. Without WX the target is window-free
# and the configure-time check keeps it so.
function(brantel_add_library name)
    cmake_parse_arguments(ARG "WX" "" "DIRS;DEPS;SOURCES" ${ARGN})
    set(sources ${ARG_SOURCES})
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
    target_compile_options(${name} PRIVATE ${BRANTEL_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
    brantel__use_unity(${name})
    if(ARG_WX)
        target_link_libraries(${name} PUBLIC brantel_wx)
        set_property(GLOBAL APPEND PROPERTY BRANTEL_WINDOW_TARGETS ${name})
        brantel__use_pch(${name} wx)
    else()
        set_property(GLOBAL APPEND PROPERTY BRANTEL_WINDOW_FREE_TARGETS ${name})
        brantel__use_pch(${name} std)
    endif()
endfunction()

# brantel_add_test(<name> LABEL core|gui DIRS <folders> DEPS <targets> [MAIN <main target>] [SHARDS <n>]
#                  [WRAP <command>] [SCREENS <WxH>...])
# One executable per area; GUI tests need a display (the test command runs ctest under xvfb-run). With
# SHARDS n the executable is registered as n tests <name>.1 ... <name>.n, each running its share of the
# test cases (GoogleTest sharding), so that ctest -j runs a long executable in parallel parts. WRAP is a
# command that runs the test command (e.g. in a session bus of its own). With SCREENS a GUI test is
# registered once per screen size (<name>_<WxH>), else on a 1600x1200 screen. A screen given as <WxH>@<scale>
# runs the toolkit with its text scaled by that factor (GDK_DPI_SCALE), as a user's larger text setting does,
# registered as <name>_<WxH>_text<scale>. SIZE_FREE names test cases (GoogleTest patterns) whose result does not
# depend on the screen's size: they run on the first screen of each text scale only.
function(brantel_add_test name)
    cmake_parse_arguments(ARG "" "LABEL;MAIN;SHARDS" "DIRS;DEPS;WRAP;SCREENS;SIZE_FREE" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT ARG_MAIN)
        set(ARG_MAIN brantel_test_main)
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${BRANTEL_WARNINGS} ${BRANTEL_TEST_OPTIONS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} ${ARG_MAIN} GTest::gtest GTest::gmock)
    brantel__use_unity(${name})
    if(ARG_LABEL STREQUAL "gui")
        brantel__use_pch(${name} wxtest)
    else()
        brantel__use_pch(${name} test)
    endif()
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    set(screens ${ARG_SCREENS})
    if(NOT screens)
        set(screens 1600x1200)
    endif()
    foreach(nShard RANGE 1 ${ARG_SHARDS})
      set(scalesSeen "")
      foreach(screenEntry IN LISTS screens)
        set(textScale "")
        if(screenEntry MATCHES "^([0-9]+x[0-9]+)@([0-9.]+)$")
            set(screen ${CMAKE_MATCH_1})
            set(textScale ${CMAKE_MATCH_2})
        else()
            set(screen ${screenEntry})
        endif()
        set(filter "")
        if(ARG_SIZE_FREE AND "x${textScale}" IN_LIST scalesSeen)
            list(JOIN ARG_SIZE_FREE ":" patterns)
            set(filter "--gtest_filter=-${patterns}")
        endif()
        list(APPEND scalesSeen "x${textScale}")
        if(ARG_SHARDS EQUAL 1)
            set(testName ${name})
        else()
            set(testName ${name}.${nShard})
        endif()
        if(ARG_SCREENS)
            set(testName ${testName}_${screen})
        endif()
        if(textScale)
            set(testName ${testName}_text${textScale})
        endif()
        if(ARG_LABEL STREQUAL "gui" AND BRANTEL_XVFB_RUN)
            # Each window test gets an X server of its own, so tests that type keys or move the focus never
            # share a display with another test running in parallel. Its keys never repeat (-r): a key's release
            # that a busy machine delays past the repeat delay would otherwise type the key again.
            get_property(nServer GLOBAL PROPERTY BRANTEL_NEXT_X_SERVER)
            if(NOT nServer)
                set(nServer 200)
            endif()
            math(EXPR nNext "${nServer} + 10")
            set_property(GLOBAL PROPERTY BRANTEL_NEXT_X_SERVER ${nNext})
            add_test(NAME ${testName}
                COMMAND ${ARG_WRAP} ${BRANTEL_XVFB_RUN} -a -n ${nServer} -s "-screen 0 ${screen}x24 -nolisten tcp -r"
                        $<TARGET_FILE:${name}> --gtest_brief=1 ${filter}
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        else()
            add_test(NAME ${testName} COMMAND ${ARG_WRAP} $<TARGET_FILE:${name}> --gtest_brief=1 ${filter}
                WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
        endif()
        set_tests_properties(${testName} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT ${BRANTEL_TEST_TIMEOUT})
        set(environment "")
        if(ARG_LABEL STREQUAL "gui")
            # The toolkit keeps its own settings in memory: no test writes the user's dconf database or needs
            # a session bus to reach it.
            list(APPEND environment "GSETTINGS_BACKEND=memory")
        endif()
        if(textScale)
            list(APPEND environment "GDK_DPI_SCALE=${textScale}")
        endif()
        if(BRANTEL_SANITIZE)
            # Leaks of the toolkit's process-wide caches are not ours to report; every other finding ends the
            # run. A window test case's own limit (300 s) is scaled as the test's.
            list(APPEND environment "ASAN_OPTIONS=detect_leaks=0:halt_on_error=1"
                "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1" "BRANTEL_TEST_SECONDS=900")
        endif()
        if(ARG_SHARDS GREATER 1)
            math(EXPR nIndex "${nShard} - 1")
            list(APPEND environment "GTEST_TOTAL_SHARDS=${ARG_SHARDS}" "GTEST_SHARD_INDEX=${nIndex}")
        endif()
        if(environment)
            set_tests_properties(${testName} PROPERTIES ENVIRONMENT "${environment}")
        endif()
      endforeach()
    endforeach()
endfunction()

# Fails the configure step when a window-free target reaches wxWidgets, directly or through a dependency.
function(brantel__collect_links target out)
    set(seen ${${out}})
    if(NOT TARGET ${target} OR target IN_LIST seen)
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    list(APPEND seen ${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(ilinks ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links ilinks)
        if(lib AND TARGET ${lib})
            brantel__collect_links(${lib} seen)
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(brantel_check_window_free)
    get_property(targets GLOBAL PROPERTY BRANTEL_WINDOW_FREE_TARGETS)
    foreach(t IN LISTS targets)
        set(reached "")
        brantel__collect_links(${t} reached)
        if("brantel_wx" IN_LIST reached)
            message(FATAL_ERROR "${t} is window-free but reaches wxWidgets")
        endif()
    endforeach()
endfunction()

# Fails the configure step when the window tests of the controls or of a window subsystem (tests_gui_<area>
# of brantel_<area>) reach a window library that brantel_<area> does not use itself: the
# application or a window subsystem beside or above it. Such tests belong to a test program of the
# application (tests/gui/mainwin, tests/gui/app).
function(brantel_check_window_test_links)
    get_property(windowTargets GLOBAL PROPERTY BRANTEL_WINDOW_TARGETS)
    foreach(lib IN LISTS windowTargets)
        string(REGEX REPLACE "^brantel_" "" area ${lib})
        if(lib STREQUAL "brantel_app" OR NOT TARGET tests_gui_${area})
            continue()
        endif()
        set(below "")
        brantel__collect_links(${lib} below)
        if(NOT "brantel_controls" IN_LIST below)
            continue()
        endif()
        set(reached "")
        brantel__collect_links(tests_gui_${area} reached)
        foreach(t IN LISTS reached)
            if(t IN_LIST windowTargets AND NOT t IN_LIST below)
                message(FATAL_ERROR "tests_gui_${area} links ${t}, a window library that ${lib} does not use")
            endif()
        endforeach()
    endforeach()
endfunction()

# gcc 12 warns of overlapping copies inside libstdc++'s std::string::_M_replace (basic_string.tcc), reached
# through replace, insert, assign and operator+ once they are inlined at -O2 and above, for copies that
# cannot overlap: GCC bug 105651, a false positive of that compiler series in the library's own header.
# With precompiled headers the same inlined copies are reported as -Wstringop-overflow, -Wstringop-overread
# or -Warray-bounds.
# In product code these are turned off for the sources where gcc 12 reports them, and for nothing else.
set(BRANTEL_GCC12_RESTRICT_SOURCES
    analysis/model/HandStrengthMatrixTip.cpp analysis/model/ScenarioAnalysis.cpp common/Formatting.cpp
    ev/model/EVDiagramTexts.cpp ev/model/EVHandTake.cpp ev/model/EVTreeFile.cpp
    evranges/model/MatrixHints.cpp evranges/model/RangeTreePick.cpp
    rangeeditor/HandRangeTreePage.cpp rangeeditor/model/GroupEquities.cpp
    rangeeditor/model/HandRangeEditModelStatistics.cpp
    rangeeditor/model/HandRangeTooltips.cpp rangeeditor/model/HitStatistics.cpp
    rangeeditor/model/RangeFileImport.cpp
    rangetools/model/Playabilities.cpp rangetools/model/RangeExportFiles.cpp
    sharedobjects/model/HandAmountReader.cpp
    tests/support/GuiTestGuards.cpp tests/analysis/handstrength/HandStrengthDistributionTest.cpp
    tests/app/model/PercentageReadersTest.cpp tests/app/model/UnreadableUserFilesTest.cpp
    tests/sharedobjects/model/HandHistoryParserTest.cpp tests/ev/model/SampleIndexTest.cpp tests/ev/model/TreeFileTest.cpp
    tests/gui/analysis/FlopFilterDialogTest.cpp tests/gui/app/HistoryDialogTest.cpp tests/gui/gallery/LayoutCheck.cpp
    tests/controls/model/RangeTreeItemsTest.cpp tests/controls/model/RangeTreeLabelsTest.cpp
    tests/trainers/model/SnakeScoresTest.cpp tools/emptyboardranges/main.cpp)

function(brantel_directories_below dir result)
    set(found ${dir})
    get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        brantel_directories_below(${subdirectory} below)
        list(APPEND found ${below})
    endforeach()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists, when every target exists.
function(brantel_quiet_gcc12_restrict)
    set(sources ${BRANTEL_GCC12_RESTRICT_SOURCES})
    list(TRANSFORM sources PREPEND ${CMAKE_SOURCE_DIR}/)
    brantel_directories_below(${CMAKE_SOURCE_DIR} directories)
    # Options of their own keep these sources out of gcc's batches; every compiler leaves them out, so that
    # a batch holds the same sources with clang (helpers of the same name in two sources of one batch clash).
    set_property(SOURCE ${sources} DIRECTORY ${directories} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
            AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13))
        return()
    endif()
    set_property(SOURCE ${sources} DIRECTORY ${directories} APPEND PROPERTY COMPILE_OPTIONS -Wno-restrict
                 -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endfunction()
