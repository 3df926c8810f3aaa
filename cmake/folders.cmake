# morvane_folder(<name> [USES <folders>] [LINKS <libraries>])
#
# Makes the library morvane_<name> from the sources below src/<name>/, less any main.cpp. A folder sees the
# headers of the folders that it uses and no others: its include path holds only a link to itself, so an
# include that points down the layout does not compile.
function(morvane_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "" "USES;LINKS")
    set(source_dir ${PROJECT_SOURCE_DIR}/src/${name})
    set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${source_dir} ${include_dir}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.cpp ${source_dir}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM folder_USES PREPEND morvane_)

    add_library(morvane_${name} STATIC ${sources})
    target_include_directories(morvane_${name} PUBLIC ${include_dir})
    target_compile_options(morvane_${name} PRIVATE ${morvane_warnings})
    target_link_libraries(morvane_${name} PUBLIC ${folder_USES} PRIVATE ${folder_LINKS})
endfunction()
