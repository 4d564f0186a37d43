# The layer check on a small tree of src/'s folders, clean or with one wrong
# include planted in one file.
# cmake -DCHECK=<check_layers.cmake> -DSCRATCH=<folder> -DCASE=<case> -P check_layers_planted.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: the file that gets the include, and the include.
set(quotes_file results/planted.cpp)
set(quotes_line [[#include "menus/menu.h"]])
set(angle_file base/planted.h)
set(angle_line [[#include <data/view.h>]])
set(relative_file reference/planted.cpp)
set(relative_line [[#include "../reports/list.h"]])
set(indented_file toolkit/planted.cpp)
set(indented_line [[  #include "data/view.h"]])
set(spaced_file menus/planted.cpp)
set(spaced_line [[# include "app/window.h"]])
set(engine_file data/store.cpp)
set(engine_line [[#include "data/view.h"]])
set(engine_toolkit_file data/cursor.h)
set(engine_toolkit_line [[#include "toolkit/button.h"]])
set(export_file export/card.cpp)
set(export_line [[#include "results/result.h"]])

if(NOT CASE STREQUAL "clean" AND NOT DEFINED ${CASE}_file)
  message(FATAL_ERROR "No case ${CASE}")
endif()

set(tree ${SCRATCH}/src)
file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${tree}/base/names.h "")
file(WRITE ${tree}/toolkit/button.h [[
#include "base/names.h"
#include <QString>
]])
# The check takes the engine from here: store and cursor.
file(WRITE ${tree}/data/CMakeLists.txt [[
lumeno_library(lumeno_engine
  SOURCES store.cpp
          cursor.cpp
  LINKS Qt6::Core SQLite::SQLite3)
lumeno_library(lumeno_data
  SOURCES view.cpp
  LINKS lumeno_engine lumeno_toolkit)
]])
file(WRITE ${tree}/data/cursor.h "")
file(WRITE ${tree}/data/store.cpp [[
#include "data/store.h"
#include "cursor.h"
#include "base/names.h"
#include <sqlite3.h>
#include <unicode/coll.h>
]])
file(WRITE ${tree}/data/view.cpp [[
#include "data/view.h"
#include "data/store.h"
#include "toolkit/button.h"
]])
file(WRITE ${tree}/menus/menu.cpp [[
#include "menus/menu.h"
#include "./menu.h"
#include "../menus/menu.h"
#include <data/view.h>
  #include "../toolkit/button.h"
# include <span>
]])
file(WRITE ${tree}/results/result.cpp [[
#include "data/view.h"
]])
file(WRITE ${tree}/reports/list.h [[
#include "data/store.h"
#include "toolkit/button.h"
]])
file(WRITE ${tree}/export/card.cpp [[
#include "export/card.h"
#include "data/store.h"
#include "toolkit/button.h"
]])
file(WRITE ${tree}/app/window.cpp [[
#include "menus/menu.h"
#include "export/card.h"
#include <reports/list.h>
#include "../results/result.h"
]])

if(NOT CASE STREQUAL "clean")
  set(file ${${CASE}_file})
  set(line ${${CASE}_line})
  file(APPEND ${tree}/${file} "${line}\n")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree} -P ${CHECK}
                RESULT_VARIABLE failed ERROR_VARIABLE message)
if(CASE STREQUAL "clean")
  if(failed)
    message(FATAL_ERROR "The check fails the clean tree:\n${message}")
  endif()
elseif(NOT failed)
  message(FATAL_ERROR "The check passes ${file} with: ${line}")
else()
  string(FIND "${message}" "${file}: " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The check fails without naming ${file}:\n${message}")
  endif()
endif()
