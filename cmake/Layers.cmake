# Each folder of src/ is the library of one layer. A layer sees its own
# headers and those of the layers it stands on, nothing else: its include
# path is a folder of its own (layers/NAME in the build tree) that links to
# exactly those folders of src/. An include that points up or across
# therefore does not compile. scripts/check-layers.sh reads the same table
# from this file, so the two never disagree.
#
#   tg_add_layer(NAME [ON LAYER...])   ON lists every layer NAME may use

function(tg_add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ON")
  set(view ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN ITEMS ${name} LISTS arg_ON)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(tg_${name} STATIC ${sources})
  target_include_directories(tg_${name} PRIVATE ${view})
  foreach(below IN LISTS arg_ON)
    target_link_libraries(tg_${name} PUBLIC tg_${below})
  endforeach()
endfunction()

# The layers from the bottom up. The terminal layer stands beside the editor's
# mechanism, not under it: only the entry point (app) sees both.
tg_add_layer(screenkit)
tg_add_layer(terminal   ON screenkit)
tg_add_layer(core       ON screenkit)
tg_add_layer(help       ON screenkit core)
tg_add_layer(files      ON screenkit core help)
tg_add_layer(draw       ON screenkit core help files)
tg_add_layer(specialbox ON screenkit core help files)
tg_add_layer(export     ON screenkit core help files)
tg_add_layer(convert    ON screenkit core help files)
tg_add_layer(editor     ON screenkit core help files draw specialbox export convert)

# The program's own entry sees every layer.
set(TG_APP_LAYERS screenkit terminal core help files draw specialbox export convert editor)

# Every layer at once, with src/ as the include path: for the tests, fuzz
# targets and benchmarks, which reach into any layer.
add_library(tg_layers INTERFACE)
target_include_directories(tg_layers INTERFACE ${CMAKE_SOURCE_DIR}/src)
foreach(layer IN LISTS TG_APP_LAYERS)
  target_link_libraries(tg_layers INTERFACE tg_${layer})
endforeach()
