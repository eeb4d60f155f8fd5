<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Vindara</name>
    <message>
        <location filename="../../app/vindara.cpp" line="42"/>
        <source>The file you tried to imports is not
a valid Vindara File :(((</source>
        <translation>Die Datei, die Sie importieren wollten, ist
keine gültige Vindara-Datei :(((</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="173"/>
        <source>No other window could be opened for
%file%</source>
        <translation>Es ließ sich kein weiteres Fenster öffnen für
%file%</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="240"/>
        <source>The phone book could not be exported: no temporary file could be written for it.</source>
        <translation>Das Telefonbuch konnte nicht exportiert werden: Es ließ sich keine temporäre Datei dafür schreiben.</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="246"/>
        <source>The phone book could not be exported to
%file%</source>
        <translation>Das Telefonbuch konnte nicht exportiert werden nach
%file%</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="258"/>
        <source>No temporary file could be written to import
%file%</source>
        <translation>Es ließ sich keine temporäre Datei schreiben, um zu importieren:
%file%</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="46"/>
        <source>a phone book that had no file yet</source>
        <translation>ein Telefonbuch, das noch keine Datei hatte</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="48"/>
        <source>Vindara ended without saving your changes to
%book%
They were kept on %time%.</source>
        <translation>Vindara wurde beendet, ohne Ihre Änderungen zu speichern an
%book%
Sie wurden am %time% aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="51"/>
        <source>
The phone book was saved again after these changes were kept:
restoring puts them onto the book as it is now.</source>
        <translation>
Das Telefonbuch wurde gespeichert, nachdem diese Änderungen aufbewahrt wurden:
Wiederherstellen bringt sie in das Telefonbuch, wie es jetzt ist.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="53"/>
        <source>
Do you want to restore them?</source>
        <translation>
Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="73"/>
        <source>Vindara could not keep a copy of your unsaved changes in
%folder%
(%why%), so a crash would lose them.
It keeps trying; saving the phone book keeps them for good.</source>
        <translation>Vindara konnte keine Kopie Ihrer ungespeicherten Änderungen ablegen in
%folder%
(%why%), ein Absturz würde sie also verlieren.
Vindara versucht es weiter; Speichern des Telefonbuchs bewahrt sie dauerhaft.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="160"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="160"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="161"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="17"/>
        <source>%file% could not be read: %why%.</source>
        <translation>%file% konnte nicht gelesen werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="20"/>
        <source>%file% is not a list of contacts: its first row names no column such as Name or Phone.</source>
        <translation>%file% ist keine Kontaktliste: Ihre erste Zeile nennt keine Spalte wie Name oder Telefon.</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="27"/>
        <source>CSV import of %file%:</source>
        <translation>CSV-Import von %file%:</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="37"/>
        <source>The contacts could not be exported to
%path%</source>
        <translation>Die Kontakte konnten nicht exportiert werden nach
%path%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="21"/>
        <source>The file you tried to Load is not
a valid Vindara File :(((</source>
        <translation>Die Datei, die Sie laden wollten, ist
keine gültige Vindara-Datei :(((</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="49"/>
        <source>The file
%file%
could not be read: %why%.</source>
        <translation>Die Datei
%file%
konnte nicht gelesen werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="85"/>
        <source>its %count% new contact</source>
        <translation>seinen %count% neuen Kontakt</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="86"/>
        <source>its %count% new contacts</source>
        <translation>seine %count% neuen Kontakte</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="88"/>
        <source>its %count% deletion</source>
        <translation>seine %count% Löschung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="89"/>
        <source>its %count% deletions</source>
        <translation>seine %count% Löschungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="92"/>
        <source>its %count% change</source>
        <translation>seine %count% Änderung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="93"/>
        <source>its %count% changes</source>
        <translation>seine %count% Änderungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="95"/>
        <source>your %count% change</source>
        <translation>Ihre %count% Änderung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="96"/>
        <source>your %count% changes</source>
        <translation>Ihre %count% Änderungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="100"/>
        <source>%theirs% and %ours%</source>
        <translation>%theirs% und %ours%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="103"/>
        <source>the book as it is</source>
        <translation>das Telefonbuch, wie es ist</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="105"/>
        <source>This phone book was changed by another program since you opened it.
Vindara kept %kept%.</source>
        <translation>Dieses Telefonbuch wurde von einem anderen Programm geändert, seit Sie es geöffnet haben.
Vindara hat %kept% behalten.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="109"/>
        <source>
A contact that both changed is kept in both versions.</source>
        <translation>
Ein Kontakt, den beide geändert haben, bleibt in beiden Fassungen erhalten.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="114"/>
        <source>The phone book could not be saved to
%file%
%why%.</source>
        <translation>Das Telefonbuch konnte nicht gespeichert werden unter
%file%
%why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="133"/>
        <source>The file
%file%
is no longer a Vindara phone book: another program changed it.
Your contacts were not written into it. Save them to another file?</source>
        <translation>Die Datei
%file%
ist kein Vindara-Telefonbuch mehr: Ein anderes Programm hat sie geändert.
Ihre Kontakte wurden nicht hineingeschrieben. In einer anderen Datei speichern?</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="43"/>
        <source>%file% is not a vCard file.</source>
        <translation>%file% ist keine vCard-Datei.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="46"/>
        <source>There are no contacts in %file%.</source>
        <translation>In %file% sind keine Kontakte.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="59"/>
        <source>vCard import of %file%:
</source>
        <translation>vCard-Import von %file%:
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="60"/>
        <source>vCard import of %count% files:
</source>
        <translation>vCard-Import von %count% Dateien:
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="64"/>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="66"/>
        <source>Nothing was imported from the %count% files.</source>
        <translation>Aus den %count% Dateien wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="79"/>
        <source>The contacts could not be exported to
%file%</source>
        <translation>Die Kontakte konnten nicht exportiert werden nach
%file%</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="91"/>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="96"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="106"/>
        <source>The modem is busy with another call</source>
        <translation>Das Modem ist mit einem anderen Anruf beschäftigt</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="110"/>
        <source>The number could not be dialled:
No port is chosen: this computer lists no serial port.</source>
        <translation>Die Nummer konnte nicht gewählt werden:
Kein Anschluss gewählt: Dieser Computer hat keinen seriellen Anschluss.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="138"/>
        <source>Composing %number%
Take the Phone and press Ok</source>
        <translation>Wähle %number%
Nehmen Sie den Hörer ab und drücken Sie OK</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="140"/>
        <source>Composing %number% (%name%)
Take the Phone and press Ok</source>
        <translation>Wähle %number% (%name%)
Nehmen Sie den Hörer ab und drücken Sie OK</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="148"/>
        <source>The number could not be dialled:
It has %count% digits; at most %most% can be dialled.</source>
        <translation>Die Nummer konnte nicht gewählt werden:
Sie hat %count% Ziffern; höchstens %most% lassen sich wählen.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="168"/>
        <source>The number could not be dialled</source>
        <translation>Die Nummer konnte nicht gewählt werden</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="175"/>
        <source>No modem answers on %port%.</source>
        <translation>An %port% antwortet kein Modem.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="179"/>
        <source>The modem on %port% refused the call.</source>
        <translation>Das Modem an %port% hat den Anruf abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="192"/>
        <source>The modem could not be hung up</source>
        <translation>Das Modem konnte nicht auflegen</translation>
    </message>
    <message>
        <location filename="../../dial/dial_with.cpp" line="25"/>
        <source>The number could not be dialled:
It has no digit.</source>
        <translation>Die Nummer konnte nicht gewählt werden:
Sie hat keine Ziffer.</translation>
    </message>
    <message>
        <location filename="../../dial/dial_with.cpp" line="33"/>
        <source>The number could not be handed to %program%:
%why%</source>
        <translation>Die Nummer konnte nicht an %program% übergeben werden:
%why%</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="107"/>
        <source>The program %program% is not installed any more</source>
        <translation>Das Programm %program% ist nicht mehr installiert</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="116"/>
        <source>The program did not start</source>
        <translation>Das Programm ist nicht gestartet</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="110"/>
        <source>No port is chosen</source>
        <translation>Kein Anschluss gewählt</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="124"/>
        <source>The port is in use by another program or call</source>
        <translation>Der Anschluss wird von einem anderen Programm oder Anruf benutzt</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="138"/>
        <source>The port is not open</source>
        <translation>Der Anschluss ist nicht geöffnet</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="167"/>
        <source>The device did not take the bytes within %count% seconds</source>
        <translation>Das Gerät hat die Bytes nicht innerhalb von %count% Sekunden angenommen</translation>
    </message>
    <message>
        <location filename="../../platform/interface/PrintJob.cpp" line="66"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="151"/>
        <source>Up one folder (Alt+Up)</source>
        <translation>Einen Ordner höher (Alt+Hoch)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="152"/>
        <source>Up one folder</source>
        <translation>Einen Ordner höher</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="157"/>
        <source>Home folder (Alt+Home)</source>
        <translation>Persönlicher Ordner (Alt+Pos1)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="158"/>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="163"/>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="171"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="180"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="182"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="182"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="214"/>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="218"/>
        <source>Show hidden files</source>
        <translation>Versteckte Dateien zeigen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="225"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="268"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="295"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="313"/>
        <source>Cannot open the folder %value%: </source>
        <translation>Der Ordner %value% lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="490"/>
        <source>Type a name for the file.</source>
        <translation>Geben Sie einen Namen für die Datei ein.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="517"/>
        <source>There is no folder %value%.</source>
        <translation>Es gibt keinen Ordner %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="522"/>
        <source>%value% is a folder.</source>
        <translation>%value% ist ein Ordner.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="527"/>
        <source>There is no file %value%.</source>
        <translation>Es gibt keine Datei %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="537"/>
        <source>%value% already exists. Do you want to replace it?</source>
        <translation>%value% gibt es schon. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="542"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="555"/>
        <source>Name of the new folder:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="557"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="564"/>
        <source>Cannot make the folder %value%: </source>
        <translation>Der Ordner %value% lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="607"/>
        <source>Home</source>
        <comment>folder</comment>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="609"/>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="610"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="611"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="612"/>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="613"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="614"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="628"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../../ui/AboutWindow.cpp" line="11"/>
        <source>About Vindara</source>
        <translation>Über Vindara</translation>
    </message>
    <message>
        <location filename="../../ui/AddView.cpp" line="8"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../../ui/AddWindow.cpp" line="14"/>
        <source>To Add a Person,
 You Must enter a Name and a Phone Number</source>
        <translation>Um eine Person hinzuzufügen,
 geben Sie einen Namen und eine Telefonnummer ein</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="22"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="23"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="24"/>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="47"/>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="49"/>
        <source>Phone Number :</source>
        <translation>Telefonnummer :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="51"/>
        <source>Location :</source>
        <translation>Ort :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="52"/>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="54"/>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="56"/>
        <source>Note :</source>
        <translation>Notiz :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="65"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../ui/DialChoiceWindow.cpp" line="54"/>
        <source>Dial which number?</source>
        <translation>Welche Nummer wählen?</translation>
    </message>
    <message>
        <location filename="../../ui/DialChoiceWindow.cpp" line="61"/>
        <source>Dial %name% on:</source>
        <translation>%name% anrufen unter:</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="23"/>
        <source>Dial Number</source>
        <translation>Nummer wählen</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="31"/>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="37"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../../ui/EditView.cpp" line="17"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../ui/EditWindow.cpp" line="15"/>
        <source>To Edit a Person,
 You Must enter a Name and a Phone Number</source>
        <translation>Um eine Person zu ändern,
 geben Sie einen Namen und eine Telefonnummer ein</translation>
    </message>
    <message>
        <location filename="../../ui/EditWindow.cpp" line="17"/>
        <source>This contact is no longer in the phone book:
nothing was changed.</source>
        <translation>Dieser Kontakt ist nicht mehr im Telefonbuch:
Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../ui/EditWindow.cpp" line="26"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="95"/>
        <source>HOME</source>
        <translation>PRIVAT</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="95"/>
        <source>WORK</source>
        <translation>ARBEIT</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="104"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="51"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="52"/>
        <source>Load ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="53"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="54"/>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="55"/>
        <source>Import People Files</source>
        <translation>People-Dateien importieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="56"/>
        <source>Import ...</source>
        <translation>Importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="57"/>
        <source>Export ...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="58"/>
        <source>Import vCard ...</source>
        <translation>vCard importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="59"/>
        <source>Export vCard ...</source>
        <translation>vCard exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="60"/>
        <source>Import CSV ...</source>
        <translation>CSV importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="61"/>
        <source>Export CSV ...</source>
        <translation>CSV exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="62"/>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="63"/>
        <source>Export PDF ...</source>
        <translation>PDF exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="64"/>
        <source>Print Notes</source>
        <translation>Notizen drucken</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="65"/>
        <source>Sync ...</source>
        <translation>Abgleich ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="66"/>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="67"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="73"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="74"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="75"/>
        <source>Add Contact ...</source>
        <translation>Kontakt hinzufügen ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="76"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="80"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="81"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="123"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="133"/>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="172"/>
        <source>Dial Number ...</source>
        <translation>Nummer wählen ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="234"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="243"/>
        <source>No contact matches</source>
        <translation>Kein Kontakt passt</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="51"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to continue ?</source>
        <translation>Sie haben nichts gespeichert!
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="53"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to quit ?</source>
        <translation>Sie haben nichts gespeichert!
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="106"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="248"/>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="265"/>
        <source>Save and Exit</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="317"/>
        <source>Note for %name%</source>
        <translation>Notiz zu %name%</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="466"/>
        <source>Load phone book</source>
        <translation>Telefonbuch laden</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="467"/>
        <source>Save phone book as</source>
        <translation>Telefonbuch speichern unter</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="468"/>
        <source>Import DOS phone book</source>
        <translation>DOS-Telefonbuch importieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="469"/>
        <source>Export DOS phone book</source>
        <translation>DOS-Telefonbuch exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="470"/>
        <source>Import a CSV file</source>
        <translation>Eine CSV-Datei importieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="471"/>
        <source>Import vCard files</source>
        <translation>vCard-Dateien importieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="472"/>
        <source>vCard files</source>
        <translation>vCard-Dateien</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="473"/>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="474"/>
        <source>Phone books</source>
        <translation>Telefonbücher</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="490"/>
        <source>Export the selected contacts as CSV</source>
        <translation>Die ausgewählten Kontakte als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="491"/>
        <source>Export every contact as CSV</source>
        <translation>Alle Kontakte als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="494"/>
        <source>Export the selected contacts as vCards</source>
        <translation>Die gewählten Kontakte als vCards exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="495"/>
        <source>Export every contact as vCards</source>
        <translation>Alle Kontakte als vCards exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="561"/>
        <source>The user guide is in English.</source>
        <translation>Die Anleitung gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="569"/>
        <source>No program was found to show the user guide. It is the file
%file%</source>
        <translation>Es wurde kein Programm gefunden, das die Anleitung zeigt. Sie ist die Datei
%file%</translation>
    </message>
    <message>
        <location filename="../../ui/NoteWindow.cpp" line="35"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="33"/>
        <source>Adress :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="34"/>
        <source>State :</source>
        <translation>Bundesland :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="34"/>
        <source>Zip :</source>
        <translation>PLZ :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="35"/>
        <source>Country :</source>
        <translation>Land :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="35"/>
        <source>email :</source>
        <translation>E-Mail :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="36"/>
        <source>url :</source>
        <translation>URL :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="59"/>
        <source>Problem with the Name</source>
        <translation>Problem mit dem Namen</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="60"/>
        <source>No phone number</source>
        <translation>Keine Telefonnummer</translation>
    </message>
    <message>
        <location filename="../../ui/PhoneListPages.cpp" line="78"/>
        <source>Page %number%</source>
        <translation>Seite %number%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="38"/>
        <source>Phone book</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="52"/>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="56"/>
        <source>Drawing the pages ...</source>
        <translation>Die Seiten werden gezeichnet ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="69"/>
        <source>Cancelling ...</source>
        <translation>Wird abgebrochen ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="78"/>
        <source>Drawing the pages: %done% of %total% contacts</source>
        <translation>Die Seiten werden gezeichnet: %done% von %total% Kontakten</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="110"/>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="111"/>
        <source>The PDF file could not be made.</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="115"/>
        <source>The pages could not be sent to the printer.</source>
        <translation>Die Seiten konnten nicht an den Drucker gesendet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="121"/>
        <source>The phone list could not be written to
%path%</source>
        <translation>Die Telefonliste konnte nicht geschrieben werden nach
%path%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="189"/>
        <source>The phone book is being printed. Wait for it, or cancel it, first.</source>
        <translation>Das Telefonbuch wird gerade gedruckt. Warten Sie darauf oder brechen Sie den Druck zuerst ab.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="211"/>
        <source>Export the selected contacts as PDF</source>
        <translation>Die ausgewählten Kontakte als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="212"/>
        <source>Export the phone book as PDF</source>
        <translation>Das Telefonbuch als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="213"/>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="38"/>
        <source>Add</source>
        <comment>button</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="40"/>
        <source>Edit</source>
        <comment>button</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="42"/>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="44"/>
        <source>Note</source>
        <comment>button</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="46"/>
        <source>Dial</source>
        <comment>button</comment>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="57"/>
        <source>The Skin you tried to Load is not
a valid Skin returning to Default Skin :(((</source>
        <translation>Der Skin, den Sie laden wollten, ist
kein gültiger Skin, zurück zum Standard-Skin :(((</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="119"/>
        <source>The Default Skin is not complete:
%file%
Vindara shows its buttons without pictures.</source>
        <translation>Der Standard-Skin ist nicht vollständig:
%file%
Vindara zeigt seine Knöpfe ohne Bilder.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="65"/>
        <source>Looking for the address book</source>
        <translation>Suche das Adressbuch</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="160"/>
        <source>Save the phone book to a file first:
its sync account is kept for that file.</source>
        <translation>Speichern Sie das Telefonbuch zuerst in einer Datei:
Sein Abgleichkonto gehört zu dieser Datei.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="170"/>
        <source>The sync state beside %file% names an account that an earlier version kept there:

Server: %server%
Address book: %book%
User: %user%</source>
        <translation>Der Abgleichstand neben %file% nennt ein Konto, das eine frühere Version dort abgelegt hat:

Server: %server%
Adressbuch: %book%
Benutzer: %user%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="177"/>
        <source>
Password command: %command%</source>
        <translation>
Passwortbefehl: %command%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="180"/>
        <source>
Accepted certificate: %certificate%</source>
        <translation>
Angenommenes Zertifikat: %certificate%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="183"/>
        <source>

Keep syncing with this account? Keep it only if you set it up yourself.</source>
        <translation>

Mit diesem Konto weiter abgleichen? Behalten Sie es nur, wenn Sie es selbst eingerichtet haben.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="184"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="191"/>
        <source>The account could not be kept: %why%.</source>
        <translation>Das Konto konnte nicht behalten werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="264"/>
        <source>A sync is already running.</source>
        <translation>Ein Abgleich läuft bereits.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="272"/>
        <source>Starting</source>
        <translation>Beginne</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="299"/>
        <source>The server offers several address books: choose one, then Sync Now.</source>
        <translation>Der Server bietet mehrere Adressbücher an: Wählen Sie eines, dann „Jetzt abgleichen“.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="304"/>
        <source>%why%

Accept this certificate for this account?</source>
        <translation>%why%

Dieses Zertifikat für dieses Konto annehmen?</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="306"/>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="340"/>
        <source>The phone book changed while it was synced; sync again to bring the change over.</source>
        <translation>Das Telefonbuch wurde während des Abgleichs geändert; gleichen Sie erneut ab, um die Änderung zu übertragen.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="364"/>
        <source>Sync: the phone book could not be saved, so the sync is not kept.</source>
        <translation>Abgleich: Das Telefonbuch konnte nicht gespeichert werden, daher wird der Abgleich nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="372"/>
        <source>Sync: %why%.</source>
        <translation>Abgleich: %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="35"/>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="43"/>
        <source>CardDAV address book of %book%</source>
        <translation>CardDAV-Adressbuch von %book%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="47"/>
        <source>Server address :</source>
        <translation>Serveradresse :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="48"/>
        <source>User name :</source>
        <translation>Benutzername :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="49"/>
        <source>Password :</source>
        <translation>Passwort :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="51"/>
        <source>or password command :</source>
        <translation>oder Passwortbefehl :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="53"/>
        <source>Sync every (minutes) :</source>
        <translation>Abgleich alle (Minuten) :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="54"/>
        <source>Address book :</source>
        <translation>Adressbuch :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="68"/>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="69"/>
        <source>Give the server and your user name.</source>
        <translation>Geben Sie den Server und Ihren Benutzernamen an.</translation>
    </message>
</context>
</TS>
