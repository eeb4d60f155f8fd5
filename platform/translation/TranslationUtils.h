// BTranslationUtils: reads picture files (JPEG, PNG and the other formats Qt's image readers
// know) into bitmaps.
#pragma once

class BBitmap;

class BTranslationUtils {
public:
    // A new B_RGBA32 bitmap with the picture in the file, owned by the caller; nullptr when the
    // file cannot be read or is not a picture. The format is found from the content.
    static BBitmap* GetBitmap(const char* path);
};
