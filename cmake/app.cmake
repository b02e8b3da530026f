# The desktop application `tarvo-hud`: the Qt WebEngine shell over the core, with the pages of
# web/ built by npm and Vite and embedded in the executable, compressed.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets WebEngineCore WebEngineWidgets WebChannel)
find_program(TARVO_NPM npm REQUIRED)
find_program(TARVO_NODE node REQUIRED)

set(TARVO_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(TARVO_WEB_DIST ${TARVO_WEB_DIR}/dist)
set(TARVO_WEB_STAMPS ${CMAKE_BINARY_DIR}/web)
file(MAKE_DIRECTORY ${TARVO_WEB_STAMPS})

# The pages' npm packages, installed only when the lock file changed since the last install
# (scripts/install-node-packages, which scripts/setup runs too: a build after it installs
# nothing again).
set(TARVO_WEB_INSTALLED ${TARVO_WEB_STAMPS}/node-packages.stamp)
add_custom_command(
  OUTPUT ${TARVO_WEB_INSTALLED}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/install-node-packages web
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVO_WEB_INSTALLED}
  DEPENDS ${TARVO_WEB_DIR}/package.json ${TARVO_WEB_DIR}/package-lock.json
  COMMENT "Installing the pages' npm packages if their lock file changed"
  VERBATIM)

file(GLOB_RECURSE TARVO_WEB_SOURCES CONFIGURE_DEPENDS
  ${TARVO_WEB_DIR}/src/* ${TARVO_WEB_DIR}/public/*)
list(FILTER TARVO_WEB_SOURCES EXCLUDE REGEX "\\.test\\.tsx?$")
add_custom_command(
  OUTPUT ${TARVO_WEB_STAMPS}/pages.stamp
  COMMAND ${TARVO_NPM} run --silent build -- --logLevel warn
  COMMAND ${CMAKE_COMMAND} -E touch ${TARVO_WEB_STAMPS}/pages.stamp
  DEPENDS ${TARVO_WEB_INSTALLED} ${TARVO_WEB_SOURCES}
    ${TARVO_WEB_DIR}/index.html ${TARVO_WEB_DIR}/overlay.html ${TARVO_WEB_DIR}/sim.html ${TARVO_WEB_DIR}/vite.config.ts ${TARVO_WEB_DIR}/tailwind.config.js
    ${TARVO_WEB_DIR}/postcss.config.js ${TARVO_WEB_DIR}/tsconfig.json
  WORKING_DIRECTORY ${TARVO_WEB_DIR}
  COMMENT "Building the pages with Vite"
  VERBATIM)

set(TARVO_PAGES_TABLE ${CMAKE_BINARY_DIR}/generated/embedded_pages.cpp)
set(TARVO_PAGES_BLOB ${CMAKE_BINARY_DIR}/generated/embedded_pages.bin)
add_custom_command(
  OUTPUT ${TARVO_PAGES_TABLE} ${TARVO_PAGES_BLOB}
  COMMAND ${TARVO_NODE} ${TARVO_WEB_DIR}/scripts/embed-pages.mjs ${TARVO_WEB_DIST} ${TARVO_PAGES_TABLE} ${TARVO_PAGES_BLOB}
  DEPENDS ${TARVO_WEB_STAMPS}/pages.stamp ${TARVO_WEB_DIR}/scripts/embed-pages.mjs
  COMMENT "Embedding the pages"
  VERBATIM)
set_source_files_properties(${TARVO_PAGES_TABLE} PROPERTIES OBJECT_DEPENDS ${TARVO_PAGES_BLOB})

file(GLOB TARVO_APP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/shell/*.cpp)
add_executable(tarvo-hud ${TARVO_APP_SOURCES} ${TARVO_PAGES_TABLE})
set_target_properties(tarvo-hud PROPERTIES AUTOMOC ON)
target_precompile_headers(tarvo-hud PRIVATE ${TARVO_APP_PCH})
target_link_libraries(tarvo-hud PRIVATE tarvo_core tarvo_warnings
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::WebEngineCore Qt6::WebEngineWidgets Qt6::WebChannel)
if(TARVO_DEV_PAGES)
  target_compile_definitions(tarvo-hud PRIVATE TARVO_DEV_PAGES=1)
endif()

if(TARVO_TESTS)
  # The pages' own unit tests (Vitest) and the end-to-end checks of the real application.
  add_test(NAME web_units COMMAND ${TARVO_NPM} test --silent WORKING_DIRECTORY ${TARVO_WEB_DIR})
  # The pages' layout (Prettier) and lint (ESLint): each fails naming the files at fault.
  add_test(NAME web_format COMMAND ${TARVO_NPM} run --silent format:check WORKING_DIRECTORY ${TARVO_WEB_DIR})
  add_test(NAME web_lint COMMAND ${TARVO_NPM} run --silent lint WORKING_DIRECTORY ${TARVO_WEB_DIR})
  # The end-to-end checks (tests/e2e/), one test a file: "e2e_<file>" in English and, for a
  # file with page checks (marked ":pl" here), "e2e_<file>_pl" once more in Polish, which runs
  # the checks not marked English-only and fails on any sentence left untranslated. A new file
  # is one more line of this list.
  set(TARVO_E2E_FILES
    shell:pl
    overlay
    overlay_page:pl
    simulator:pl
    replay:pl
    hud_customize:pl
    hud_window:pl
    settings_data:pl
    hands:pl
    ideas:pl
    odds:pl
    help:pl
    sites_setup:pl
    damaged_data
    statistics:pl
    sessions:pl
    players:pl
    reports:pl
    dashboard:pl)
  foreach(entry ${TARVO_E2E_FILES})
    string(REPLACE ":" ";" languages ${entry})
    list(POP_FRONT languages file)
    add_test(NAME e2e_${file}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run $<TARGET_FILE:tarvo-hud> ./${file}.test.mjs)
    set_tests_properties(e2e_${file} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
    foreach(language ${languages})
      add_test(NAME e2e_${file}_${language}
        COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run --language ${language} $<TARGET_FILE:tarvo-hud>
          ./${file}.test.mjs)
      set_tests_properties(e2e_${file}_${language} PROPERTIES TIMEOUT 600 RUN_SERIAL TRUE)
    endforeach()
  endforeach()
endif()
