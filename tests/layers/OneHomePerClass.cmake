# Fails when a member of a class is defined outside the file named after the class: every
# member of MainWindow is in MainWindow.cpp, every member of BWindow in Window.cpp. data/ (and paths/) names
# its files in lower case with words joined by underscores, so there the file's name without its
# underscores is the class's name in lower case (PhoneBookFile in phonebook_file.cpp, Data in
# data.cpp), and a type of the vcard namespace carries the prefix vcard_ (vcard::Property in
# vcard_property.cpp). The program's application object keeps the module name it has always had
# (app/vindara.cpp).
cmake_minimum_required(VERSION 3.25)
set(folders paths data sync/core sync/net ui base dial app platform/app platform/interface platform/storage platform/support
            platform/device platform/kernel platform/translation platform/columnlist
            platform/locale
            platform/private)
set(faults "")
foreach(folder ${folders})
  file(GLOB sources ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    file(STRINGS ${source} lines REGEX "^[A-Za-z].*[A-Za-z0-9_]::~?[A-Za-z_][A-Za-z0-9_]*\\(")
    foreach(line ${lines})
      if(line MATCHES ";") # a declaration or a statement, not the head of a definition
        continue()
      endif()
      string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\\(" found "${line}")
      set(class ${CMAKE_MATCH_1})
      if(class STREQUAL stem OR class STREQUAL "B${stem}")
        continue()
      endif()
      if(folder STREQUAL "data" OR folder STREQUAL "paths")
        string(REPLACE "_" "" words ${stem})
        string(TOLOWER ${class} lower)
        if(words STREQUAL lower OR words STREQUAL "vcard${lower}")
          continue()
        endif()
      endif()
      if(stem STREQUAL "vindara" AND class STREQUAL "VindaraApp")
        continue()
      endif()
      file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
      list(APPEND faults "${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Members defined away from their class's file:\n  ${text}")
endif()
