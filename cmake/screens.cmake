# Compiles ui/ (the QML module Morvane) and art/sprites/ into the shell. A program that opens the window
# links morvane_ui.

file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/ui/*.qml)
foreach(file IN LISTS qml_files)
    file(RELATIVE_PATH alias ${PROJECT_SOURCE_DIR}/ui ${file})
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
endforeach()
set_source_files_properties(${PROJECT_SOURCE_DIR}/ui/Theme.qml ${PROJECT_SOURCE_DIR}/ui/Layers.qml
    PROPERTIES QT_QML_SINGLETON_TYPE TRUE)

# The release compiles its QML ahead, for a quicker start; the other builds would rather be built quickly.
string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Release precompile_qml)
if(NOT precompile_qml)
    set(no_cachegen NO_CACHEGEN)
endif()
# Bindings this thin gain nothing from becoming C++, and their bytecode builds far sooner in a few big files.
set_target_properties(morvane_shell PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode
    UNITY_BUILD ${precompile_qml} UNITY_BUILD_BATCH_SIZE 40)
get_target_property(shell_sources morvane_shell SOURCES)
set_source_files_properties(${shell_sources} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
qt_add_qml_module(morvane_shell URI Morvane VERSION 1.0 RESOURCE_PREFIX / ${no_cachegen} NO_LINT
    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Morvane DEPENDENCIES QtQuick QML_FILES ${qml_files})
target_include_directories(morvane_shell PRIVATE ${PROJECT_SOURCE_DIR}/src/shell)

file(GLOB_RECURSE sprites CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/sprites/*.svg)
qt_add_resources(morvane_shell sprites PREFIX /sprites BASE ${PROJECT_SOURCE_DIR}/art/sprites FILES ${sprites})

add_library(morvane_ui INTERFACE)
target_link_libraries(morvane_ui INTERFACE morvane_shell morvane_shellplugin)

add_custom_target(lint-qml
    COMMAND Qt6::qmllint -I ${PROJECT_BINARY_DIR}/qml ${qml_files}
    DEPENDS morvane_shell)
