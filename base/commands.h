// The program's command codes: four (or three) characters, the first in the high byte.
#pragma once

#include <SupportDefs.h>

enum : uint32 {
    MSG_NEW = 0x006e6577,            // 'new'  File > New
    MSG_LOAD = 0x6c6f6164,           // 'load' File > Load ..., then the open panel
    MSG_SAVE = 0x73617665,           // 'save' File > Save
    MSG_SAVE_AS = 0x73617661,        // 'sava' File > Save As ...
    MSG_IMPORT_PEOPLE = 0x696d7065,  // 'impe' File > Import People Files
    MSG_IMPORT = 0x696d706f,         // 'impo' File > Import ..., then the open panel
    MSG_EXPORT = 0x6578706f,         // 'expo' File > Export ..., then the save panel
    MSG_SKIN = 0x736b696e,           // 'skin' an item of Skins: "SkinPath"
    MSG_COM = 0x00636f6d,            // 'com'  an item of Dial: "com"
    MSG_ABOUT = 0x61627574,          // 'abut' ? > About
    MSG_HELP = 0x68656c70,           // 'help' ? > Help
    MSG_ADD = 0x00416464,            // 'Add'  Add button; the add form's Add
    MSG_EDIT = 0x45646974,           // 'Edit' Edit button; the edit form's Ok
    MSG_DELETE = 0x44656c65,         // 'Dele' Delete button
    MSG_NOTE = 0x4e6f7465,           // 'Note' Note button
    MSG_DIAL = 0x4469616c,           // 'Dial' Dial button; a row invoked
    MSG_HOME = 0x486f6d65,           // 'Home' the forms' Home radio button
    MSG_WORK = 0x576f726b,           // 'Work' the forms' Work radio button
    MSG_CANCEL = 0x43616e63,         // 'Canc' the forms' Cancel
    MSG_REFRESH = 0x72656672,        // 'refr' rebuild the rows from the store
    MSG_INDEX = 0x696e6478,          // 'indx' select the row "index"
    MSG_DRAG_ADD = 0x44416464,       // 'DAdd' contacts dragged from another copy
    MSG_VCARD_IMPORT = 0x76696d70,   // 'vimp' File > Import vCard ..., then the open panel
    MSG_VCARD_EXPORT = 0x76657870,   // 'vexp' File > Export vCard ..., then the save panel: "index"
    MSG_UNDO = 0x756e646f,           // 'undo' Edit > Undo (Ctrl+Z)
    MSG_RECOVERY_TICK = 0x7263766b,  // 'rcvk' time to keep the recovery copy
    MSG_RECOVERY_OFFER = 0x7263766f, // 'rcvo' offer the work an earlier run left
    MSG_REDO = 0x7265646f,           // 'redo' Edit > Redo (Ctrl+Shift+Z)
    MSG_FIND = 0x66696e64,           // 'find' Ctrl+F, or "/" in the list: find as you type
    MSG_FIND_CHANGED = 0x666e6463,   // 'fndc' the find field's text changed
    MSG_ASK_NUMBER = 0x6461736b,     // 'dask' Dial > Dial Number ...
    MSG_DIAL_NUMBER = 0x646e756d,    // 'dnum' dial "number": a tel: link, the Dial Number window
    MSG_DIAL_CHOSEN = 0x6463686f,    // 'dcho' one of a contact's numbers: "number", "contact", "stored"
    MSG_DIAL_WITH = 0x64777468,      // 'dwth' an item of Dial: another program dials: "handler"
    MSG_SYNC_WINDOW = 0x53796e63,    // 'Sync' File > Sync ...
    MSG_SYNC_NOW = 0x53794e77,       // 'SyNw' File > Sync Now (Ctrl+R)
    MSG_SYNC_START = 0x53795374,     // 'SySt' the Sync window's Sync Now: "server", "user", ...
    MSG_SYNC_PROGRESS = 0x53795072,  // 'SyPr' from the sync thread: "what", "done", "total"
    MSG_SYNC_DONE = 0x5379446e,      // 'SyDn' from the sync thread: its outcome is ready
    MSG_SYNC_TICK = 0x5379546b,      // 'SyTk' once a minute: time for the sync every N minutes?
    MSG_CSV_IMPORT = 0x63696d70,     // 'cimp' File > Import CSV ..., then the open panel
    MSG_CSV_EXPORT = 0x63657870,     // 'cexp' File > Export CSV ..., then the save panel: "index"
    MSG_PRINT = 0x70726e74,          // 'prnt' File > Print ... (Ctrl+Shift+P)
    MSG_EXPORT_PDF = 0x65706466,     // 'epdf' File > Export PDF ...
    MSG_PDF_CHOSEN = 0x70646663,     // 'pdfc' the PDF save panel's answer: "index"
    MSG_PRINT_NOTES = 0x706e6f74,    // 'pnot' File > Print Notes: notes under their contacts
    MSG_PRINT_PROGRESS = 0x50725072, // 'PrPr' time to look at the print; to its window: "done", "total"
    MSG_PRINT_DONE = 0x5072446e,     // 'PrDn' to the print progress window: the print ended
    MSG_PRINT_CANCEL = 0x5072436e,   // 'PrCn' the print progress window's Cancel
    MSG_SYNC_BOOK = 0x5379426b,      // 'SyBk' the Sync window: an address book chosen
    MSG_OPEN_RECENT = 0x6f726563,    // 'orec' File > Recent Books: load the book at "path"
};
