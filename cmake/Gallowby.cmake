# gallowby_glob_library(<target> <folder> [AUTOMOC]): a static library of every .cpp/.h in <folder>.
# A folder that has no sources yet still gives a (empty) target, so that the targets that link it
# build.
function(gallowby_glob_library target folder)
    file(GLOB cpp_sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
    set(sources ${cpp_sources} ${headers})
    if(NOT cpp_sources)
        set(empty ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
        file(WRITE ${empty} "// no sources yet\n")
        list(APPEND sources ${empty})
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${folder})
    if("AUTOMOC" IN_LIST ARGN)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

# gallowby_add_tests(<name> <folder> LIBS <libs...> [QT]): one GoogleTest executable of every
# *_test.cpp in <folder>. With QT the tests run in one QApplication on the offscreen platform
# (tests/support/qt_test_main.cpp); without it they link gtest_main and need no window system.
function(gallowby_add_tests name folder)
    cmake_parse_arguments(ARG "QT" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp ${folder}/*.h ${folder}/*_support.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${folder} ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    # Tests write their files under the build tree, never beside the sources.
    target_compile_definitions(${name} PRIVATE
        GALLOWBY_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp"
        GALLOWBY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # One folder below the build tree's top, as bin/ is: the program's own files (help, sound
    # module, shipped categories) are found from the tests as from the game.
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(${name} gallowby_program_files)
    if(ARG_QT)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
        target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # A test that waits on a dialog nobody answers must fail, not stall the whole run.
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
    endif()
endfunction()
