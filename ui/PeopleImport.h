// People files into the store: a People file's attributes (META:name, META:hphone, ...) made
// into a contact, one file at a time or every People file of the home folder's "people". The
// main window calls it for File > Import People Files and for People files dropped on it.
#pragma once

class BNode;
class BookChange;

class PeopleImport {
public:
    // Makes a contact of the node and adds it through the change unless the store holds one
    // with the same name and number; the change then selects it. The caller ends the change
    // once its files are in.
    static void AddPerson(const BNode& node, BookChange& change);
    // Every People file directly in the People folder; other entries are passed over.
    static void ImportFolder();
};
