// A folder of documents that the targets which open files by name (dropped file lists, the
// command line) find laid out the same in every run, so that their seeds can name them: a
// phone book, a damaged one, two People files, a vCard file, a plain text file and a folder.
#pragma once

#include <string>

namespace fuzzing {

// "/tmp/vindara-fuzz-files", laid out on the first call.
const std::string& DocumentFolder();

} // namespace fuzzing
