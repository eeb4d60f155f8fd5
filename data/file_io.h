// Every operation on files at once, for a caller that uses several: outside files read within
// a bound, names and links, the user's folders, paths as text, safe replaces and the repair of
// a rewrite cut short. Each has a header of its own, which is what a caller of one includes.
#pragma once

#include "cut_rewrite_repair.h"
#include "file_names.h"
#include "outside_file.h"
#include "path_text.h"
#include "safe_replace.h"
#include "user_folders.h"
