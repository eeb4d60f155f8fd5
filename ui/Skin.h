// The colour of the current skin, and the reading of a skin's "Color" file.
#pragma once

#include <istream>

#include <GraphicsDefs.h>

// The current skin's colour with alpha 255: the main view's and the forms' view colour. All
// zero before the first skin is applied.
extern rgb_color color;

// Reads up to three decimal integers (red, green, blue), separated by white space, each taken
// modulo 256. Reading stops at the first text that is not a number; the components not read
// keep their values. Returns how many were read.
int ReadSkinColor(std::istream& in, rgb_color* target);
