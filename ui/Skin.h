// The colour of the current skin, and the reading of a skin's "Color" file.
#pragma once

#include <istream>

#include <GraphicsDefs.h>

// The current skin's colour with alpha 255: the main view's and the forms' view colour. All
// zero before the first skin is applied.
extern rgb_color color;

// Reads red, green and blue as "%d %d %d" does: each number after optional white space, with an
// optional sign, ending at the first character that is not a digit, which the next number must
// then start with (after white space). Each is taken modulo 256. Reading stops at the first
// number that is not there (so "10,20,30" gives red only); the components not read keep their
// values. Returns how many were read.
int ReadSkinColor(std::istream& in, rgb_color* target);
