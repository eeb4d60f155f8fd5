// vindara-skinmaker SRC_DIR DEST_DIR: makes a skin folder from PNG pictures (see docs/skins.md).
#include <cstdio>

#include <QCoreApplication>

#include "skinfiles.h"

// Takes exactly two folders; argc also counts the program's own name, hence 3. The exit status is
// 2 for a wrong call, 1 when MakeSkin fails, with its reason on standard error, and 0 on success.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vindara-skinmaker SRC_DIR DEST_DIR\n"
                             "Turns SRC_DIR/AddB.png ... Sicon.png and SRC_DIR/Color into the "
                             "skin folder DEST_DIR.\n");
        return 2;
    }
    QString error;
    if (!MakeSkin(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), &error)) {
        std::fprintf(stderr, "vindara-skinmaker: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
