// The skin maker's work, shared by vindara-skinmaker and vindara-skingen: turns a folder of PNG
// pictures and a "Color" text into a skin folder of archived bitmaps that the program loads.
#pragma once

#include <QString>

// Reads SOURCE/<Name>.png for every bitmap of a skin and SOURCE/Color, checks them, and writes
// DEST/<Name> (one flattened archived BBitmap each) and DEST/Color. Nothing is written unless
// every required picture is there and of the right size. On failure returns false with a message
// that names the file and what is wrong with it.
bool MakeSkin(const QString& sourceDir, const QString& destDir, QString* error);
