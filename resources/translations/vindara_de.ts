<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Vindara</name>
    <message>
        <location filename="../../app/commandline.cpp" line="16"/>
        <source>show this help and end</source>
        <translation>diese Hilfe zeigen und enden</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="17"/>
        <source>show the version and end</source>
        <translation>die Version zeigen und enden</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="19"/>
        <source>add the contacts of IN to BOOK (created when missing)</source>
        <translation>die Kontakte aus IN zu BOOK hinzufügen (BOOK wird angelegt, wenn es fehlt)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="21"/>
        <source>write every contact of BOOK to OUT as vCards</source>
        <translation>alle Kontakte aus BOOK als vCards nach OUT schreiben</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="23"/>
        <source>add the contacts of the spreadsheet IN to BOOK (created when missing)</source>
        <translation>die Kontakte der Tabelle IN zu BOOK hinzufügen (BOOK wird angelegt, wenn es fehlt)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="26"/>
        <source>write every contact of BOOK to OUT as a spreadsheet</source>
        <translation>alle Kontakte aus BOOK als Tabelle nach OUT schreiben</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="28"/>
        <source>dial NUMBER as the Dial menu chose, as a tel: link does</source>
        <translation>NUMBER so wählen, wie das Menü „Wählen“ es festlegt, wie es ein tel:-Link tut</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="30"/>
        <source>set BOOK up to sync with the CardDAV server or address book at URL (asks for the password, kept in the keyring)</source>
        <translation>BOOK für den Abgleich mit dem CardDAV-Server oder -Adressbuch unter URL einrichten (fragt nach dem Passwort, das im Schlüsselbund bleibt)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="33"/>
        <source>sync BOOK with its CardDAV address book</source>
        <translation>BOOK mit seinem CardDAV-Adressbuch abgleichen</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="48"/>
        <source>vCard version that --vcard-export writes (3.0)</source>
        <translation>vCard-Version, die --vcard-export schreibt (3.0)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="52"/>
        <source>--sync-setup: the password is what CMD prints (never stored)</source>
        <translation>--sync-setup: das Passwort ist, was CMD ausgibt (nie gespeichert)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="56"/>
        <source>--sync-setup: trust the server certificate of that fingerprint</source>
        <translation>--sync-setup: dem Serverzertifikat mit diesem Fingerabdruck vertrauen</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="61"/>
        <source>--sync-setup: the address book to sync with, when the server offers several</source>
        <translation>--sync-setup: das abzugleichende Adressbuch, wenn der Server mehrere anbietet</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="66"/>
        <source>--sync, --sync-setup: how long the server may stay silent before giving up (60)</source>
        <translation>--sync, --sync-setup: wie lange der Server schweigen darf, bevor aufgegeben wird (60)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="123"/>
        <source>%option% needs a %value%</source>
        <translation>%option% braucht einen Wert %value%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="128"/>
        <source>%option% does not take &quot;%value%&quot;</source>
        <translation>%option% nimmt „%value%“ nicht an</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="134"/>
        <source>%option% cannot come with %other%</source>
        <translation>%option% kann nicht zusammen mit %other% stehen</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="138"/>
        <source>%option% needs %operands%</source>
        <translation>%option% braucht %operands%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="144"/>
        <source>unknown option %option%</source>
        <translation>unbekannte Option %option%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="148"/>
        <source>%option% takes no further files</source>
        <translation>%option% nimmt keine weiteren Dateien an</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="151"/>
        <source>%option% goes with a command</source>
        <translation>%option% gehört zu einem Befehl</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="158"/>
        <source>Usage: vindara [FILE.pbk | FILE.vcf | tel:NUMBER | callto:NUMBER]...
       vindara COMMAND

Opens the first phone book given (or an empty one) in a window and each further one in a window of its own,
imports the vCard files given and dials tel: and callto: links there.
A command runs without any window and ends:
</source>
        <translation>Aufruf: vindara [DATEI.pbk | DATEI.vcf | tel:NUMMER | callto:NUMMER]...
        vindara BEFEHL

Öffnet das erste angegebene Telefonbuch (oder ein leeres) in einem Fenster und jedes weitere in einem eigenen Fenster,
importiert die angegebenen vCard-Dateien und wählt dort tel:- und callto:-Links.
Ein Befehl läuft ohne Fenster und endet:
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="171"/>
        <source>Options of commands:
</source>
        <translation>Optionen der Befehle:
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="174"/>
        <source>&quot;--&quot; ends the options: every word after it is a file.
</source>
        <translation>„--“ beendet die Optionen: Jedes Wort danach ist eine Datei.
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="181"/>
        <source>Try &quot;vindara --help&quot;.</source>
        <translation>Siehe „vindara --help“.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="33"/>
        <source>cannot read %file%: %why%</source>
        <translation>%file% kann nicht gelesen werden: %why%</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="37"/>
        <source>cannot write %file%; it is as it was</source>
        <translation>%file% kann nicht geschrieben werden; die Datei ist unverändert</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="45"/>
        <source>it is not a Vindara phone book</source>
        <translation>es ist kein Vindara-Telefonbuch</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="54"/>
        <source>it is not a valid Vindara phone book</source>
        <translation>es ist kein gültiges Vindara-Telefonbuch</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="78"/>
        <source>cannot add to %book%: %why%</source>
        <translation>zu %book% kann nichts hinzugefügt werden: %why%</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="89"/>
        <source>cannot add to %book%: another program made it something that is not a Vindara phone book; nothing was written</source>
        <translation>zu %book% kann nichts hinzugefügt werden: Ein anderes Programm hat daraus etwas gemacht, das kein Vindara-Telefonbuch ist; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="94"/>
        <source>cannot write %file%: %why%; it is as it was</source>
        <translation>%file% kann nicht geschrieben werden: %why%; die Datei ist unverändert</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="98"/>
        <source>%book% was changed by another program meanwhile; its changes were kept too</source>
        <translation>%book% wurde inzwischen von einem anderen Programm geändert; dessen Änderungen wurden ebenfalls behalten</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="131"/>
        <source>%file% is not a vCard file; nothing was written</source>
        <translation>%file% ist keine vCard-Datei; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="136"/>
        <source>no contacts in %file%.</source>
        <translation>keine Kontakte in %file%.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="153"/>
        <source>%file% names no column of a contact (such as Name or Phone); nothing was written</source>
        <translation>%file% nennt keine Spalte eines Kontakts (wie Name oder Telefon); es wurde nichts geschrieben</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="174"/>
        <source>Exported %count% contact to %file% as vCard %version%.</source>
        <translation>%count% Kontakt als vCard %version% nach %file% exportiert.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="175"/>
        <source>Exported %count% contacts to %file% as vCard %version%.</source>
        <translation>%count% Kontakte als vCard %version% nach %file% exportiert.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="187"/>
        <source>Exported %count% contact to %file% as CSV.</source>
        <translation>%count% Kontakt als CSV nach %file% exportiert.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="188"/>
        <source>Exported %count% contacts to %file% as CSV.</source>
        <translation>%count% Kontakte als CSV nach %file% exportiert.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="201"/>
        <source>Handed %link% to %program%.</source>
        <translation>%link% an %program% übergeben.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="216"/>
        <source>%number% - take the phone and press Enter</source>
        <translation>%number% – nehmen Sie den Hörer ab und drücken Sie die Eingabetaste</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="228"/>
        <source>cannot start dialing</source>
        <translation>das Wählen kann nicht beginnen</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="234"/>
        <source>Dialled %number% on %port% and hung up.</source>
        <translation>%number% über %port% gewählt und aufgelegt.</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="24"/>
        <source>Password for %user%: </source>
        <translation>Passwort für %user%: </translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="51"/>
        <source>--timeout takes whole seconds, from 1 to 86400</source>
        <translation>--timeout nimmt ganze Sekunden von 1 bis 86400</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="65"/>
        <source>Give the one to sync with as --addressbook NAME-OR-URL.</source>
        <translation>Geben Sie das abzugleichende als --addressbook NAME-ODER-URL an.</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="86"/>
        <source>To trust this certificate, run the same command with --accept-certificate %fingerprint%</source>
        <translation>Um diesem Zertifikat zu vertrauen, führen Sie denselben Befehl mit --accept-certificate %fingerprint% aus</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="94"/>
        <source>To trust this certificate, run --sync-setup again with --accept-certificate %fingerprint%</source>
        <translation>Um diesem Zertifikat zu vertrauen, führen Sie --sync-setup erneut mit --accept-certificate %fingerprint% aus</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="47"/>
        <source>a phone book that had no file yet</source>
        <translation>ein Telefonbuch, das noch keine Datei hatte</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="49"/>
        <source>Vindara ended without saving your changes to
%book%
They were kept on %time%.</source>
        <translation>Vindara wurde beendet, ohne Ihre Änderungen zu speichern an
%book%
Sie wurden am %time% aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="52"/>
        <source>
The phone book was saved again after these changes were kept:
restoring puts them onto the book as it is now.</source>
        <translation>
Das Telefonbuch wurde gespeichert, nachdem diese Änderungen aufbewahrt wurden:
Wiederherstellen bringt sie in das Telefonbuch, wie es jetzt ist.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="54"/>
        <source>
Do you want to restore them?</source>
        <translation>
Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="74"/>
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
        <location filename="../../base/Recovery.cpp" line="161"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="161"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="162"/>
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
        <location filename="../../base/csv_documents.cpp" line="26"/>
        <source>CSV import of %file%:</source>
        <translation>CSV-Import von %file%:</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="36"/>
        <source>The contacts could not be exported to
%path%</source>
        <translation>Die Kontakte konnten nicht exportiert werden nach
%path%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="25"/>
        <source>The file you tried to Load is not
a valid Vindara File :(((</source>
        <translation>Die Datei, die Sie laden wollten, ist
keine gültige Vindara-Datei :(((</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="53"/>
        <source>The file
%file%
could not be read: %why%.</source>
        <translation>Die Datei
%file%
konnte nicht gelesen werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="103"/>
        <source>its %count% new contact</source>
        <translation>seinen %count% neuen Kontakt</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="104"/>
        <source>its %count% new contacts</source>
        <translation>seine %count% neuen Kontakte</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="106"/>
        <source>its %count% deletion</source>
        <translation>seine %count% Löschung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="107"/>
        <source>its %count% deletions</source>
        <translation>seine %count% Löschungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="110"/>
        <source>its %count% change</source>
        <translation>seine %count% Änderung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="111"/>
        <source>its %count% changes</source>
        <translation>seine %count% Änderungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="113"/>
        <source>your %count% change</source>
        <translation>Ihre %count% Änderung</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="114"/>
        <source>your %count% changes</source>
        <translation>Ihre %count% Änderungen</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="118"/>
        <source>%theirs% and %ours%</source>
        <translation>%theirs% und %ours%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="121"/>
        <source>the book as it is</source>
        <translation>das Telefonbuch, wie es ist</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="123"/>
        <source>This phone book was changed by another program since you opened it.
Vindara kept %kept%.</source>
        <translation>Dieses Telefonbuch wurde von einem anderen Programm geändert, seit Sie es geöffnet haben.
Vindara hat %kept% behalten.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="127"/>
        <source>
A contact that both changed is kept in both versions.</source>
        <translation>
Ein Kontakt, den beide geändert haben, bleibt in beiden Fassungen erhalten.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="132"/>
        <source>The phone book could not be saved to
%file%
%why%.</source>
        <translation>Das Telefonbuch konnte nicht gespeichert werden unter
%file%
%why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="151"/>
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
        <location filename="../../base/vcard_documents.cpp" line="40"/>
        <source>%file% is not a vCard file.</source>
        <translation>%file% ist keine vCard-Datei.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="43"/>
        <source>There are no contacts in %file%.</source>
        <translation>In %file% sind keine Kontakte.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="55"/>
        <source>vCard import of %file%:
</source>
        <translation>vCard-Import von %file%:
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="56"/>
        <source>vCard import of %count% files:
</source>
        <translation>vCard-Import von %count% Dateien:
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="60"/>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="62"/>
        <source>Nothing was imported from the %count% files.</source>
        <translation>Aus den %count% Dateien wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="75"/>
        <source>The contacts could not be exported to
%file%</source>
        <translation>Die Kontakte konnten nicht exportiert werden nach
%file%</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="87"/>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="92"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="461"/>
        <source>%count% contact added</source>
        <translation>%count% Kontakt hinzugefügt</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="461"/>
        <source>%count% contacts added</source>
        <translation>%count% Kontakte hinzugefügt</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="463"/>
        <source>, %count% skipped as already in the phone book</source>
        <translation>, %count% übersprungen, weil schon im Telefonbuch</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="466"/>
        <source>, %count% row without a name or number skipped</source>
        <translation>, %count% Zeile ohne Name oder Nummer übersprungen</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="467"/>
        <source>, %count% rows without a name or number skipped</source>
        <translation>, %count% Zeilen ohne Name oder Nummer übersprungen</translation>
    </message>
    <message>
        <location filename="../../data/data.cpp" line="333"/>
        <source>it has no file yet</source>
        <translation>es hat noch keine Datei</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="23"/>
        <source>it is larger than %size% MB</source>
        <translation>es ist größer als %size% MB</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="25"/>
        <source>it is larger than %size% KB</source>
        <translation>es ist größer als %size% KB</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="38"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="135"/>
        <source>it could not be written</source>
        <translation>es konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="151"/>
        <source>it would be larger than %size% MB, which Vindara cannot open again</source>
        <translation>es wäre größer als %size% MB, und das kann Vindara nicht wieder öffnen</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="272"/>
        <source>another program is writing it right now; try again in a moment</source>
        <translation>ein anderes Programm schreibt gerade darin; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="300"/>
        <source>The last save of
%file%
was cut short, so the phone book is back as it was before that save.</source>
        <translation>Das letzte Speichern von
%file%
wurde unterbrochen, daher ist das Telefonbuch wieder so wie vor diesem Speichern.</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="305"/>
        <source>The last save of
%file%
was cut short; the phone book as it was before that save is in
%backup%</source>
        <translation>Das letzte Speichern von
%file%
wurde unterbrochen; das Telefonbuch, wie es vor diesem Speichern war, liegt in
%backup%</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="263"/>
        <source>, %count% card without a name or number skipped</source>
        <translation>, %count% Karte ohne Name oder Nummer übersprungen</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="264"/>
        <source>, %count% cards without a name or number skipped</source>
        <translation>, %count% Karten ohne Name oder Nummer übersprungen</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="267"/>
        <source>, %count% line skipped (%line%; the rest of the card was kept)</source>
        <translation>, %count% Zeile übersprungen (%line%; der Rest der Karte wurde behalten)</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="268"/>
        <source>, %count% lines skipped (first: %line%; the rest of the card was kept)</source>
        <translation>, %count% Zeilen übersprungen (erste: %line%; der Rest der Karte wurde behalten)</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="273"/>
        <source> %count% card had no character set; read as Windows-1252.</source>
        <translation> %count% Karte hatte keinen Zeichensatz; als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="274"/>
        <source> %count% cards had no character set; read as Windows-1252.</source>
        <translation> %count% Karten hatten keinen Zeichensatz; als Windows-1252 gelesen.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="277"/>
        <source> %count% card named a character set Vindara does not know (%charset%); read as UTF-8 or Windows-1252.</source>
        <translation> %count% Karte nannte einen Zeichensatz, den Vindara nicht kennt (%charset%); als UTF-8 oder Windows-1252 gelesen.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="279"/>
        <source> %count% cards named a character set Vindara does not know (%charset%); read as UTF-8 or Windows-1252.</source>
        <translation> %count% Karten nannten einen Zeichensatz, den Vindara nicht kennt (%charset%); als UTF-8 oder Windows-1252 gelesen.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="283"/>
        <source> %count% photo was not kept.</source>
        <translation> %count% Foto wurde nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="284"/>
        <source> %count% photos were not kept.</source>
        <translation> %count% Fotos wurden nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="180"/>
        <source>no colon</source>
        <translation>kein Doppelpunkt</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="197"/>
        <source>not a property name</source>
        <translation>kein Eigenschaftsname</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="240"/>
        <source>line %line%: %why%</source>
        <translation>Zeile %line%: %why%</translation>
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
        <location filename="../../platform/app/Roster.cpp" line="109"/>
        <source>The program %program% is not installed any more</source>
        <translation>Das Programm %program% ist nicht mehr installiert</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="118"/>
        <source>The program did not start</source>
        <translation>Das Programm ist nicht gestartet</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="112"/>
        <source>No port is chosen</source>
        <translation>Kein Anschluss gewählt</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="126"/>
        <source>The port is in use by another program or call</source>
        <translation>Der Anschluss wird von einem anderen Programm oder Anruf benutzt</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="140"/>
        <source>The port is not open</source>
        <translation>Der Anschluss ist nicht geöffnet</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="169"/>
        <source>The device did not take the bytes within %count% seconds</source>
        <translation>Das Gerät hat die Bytes nicht innerhalb von %count% Sekunden angenommen</translation>
    </message>
    <message>
        <location filename="../../platform/interface/PrintJob.cpp" line="66"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="93"/>
        <source>Up one folder (Alt+Up)</source>
        <translation>Einen Ordner höher (Alt+Hoch)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="94"/>
        <source>Up one folder</source>
        <translation>Einen Ordner höher</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="99"/>
        <source>Home folder (Alt+Home)</source>
        <translation>Persönlicher Ordner (Alt+Pos1)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="100"/>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="105"/>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="113"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="122"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="124"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="124"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="156"/>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="160"/>
        <source>Show hidden files</source>
        <translation>Versteckte Dateien zeigen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="167"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="210"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="238"/>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="255"/>
        <source>Cannot open the folder %value%: </source>
        <translation>Der Ordner %value% lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="409"/>
        <source>Type a name for the file.</source>
        <translation>Geben Sie einen Namen für die Datei ein.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="436"/>
        <source>There is no folder %value%.</source>
        <translation>Es gibt keinen Ordner %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="441"/>
        <source>%value% is a folder.</source>
        <translation>%value% ist ein Ordner.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="446"/>
        <source>There is no file %value%.</source>
        <translation>Es gibt keine Datei %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="456"/>
        <source>%value% already exists. Do you want to replace it?</source>
        <translation>%value% gibt es schon. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="461"/>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="474"/>
        <source>Name of the new folder:</source>
        <translation>Name des neuen Ordners:</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="476"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="483"/>
        <source>Cannot make the folder %value%: </source>
        <translation>Der Ordner %value% lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="528"/>
        <source>Home</source>
        <comment>folder</comment>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="530"/>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="531"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="532"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="533"/>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="534"/>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="535"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="549"/>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <location filename="../../platform/storage/FilePanel.cpp" line="101"/>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location filename="../../sync/core/AddressBookChoice.cpp" line="59"/>
        <source>The server has no address book &quot;%name%&quot;; it offers %books%.</source>
        <translation>Der Server hat kein Adressbuch „%name%“; er bietet %books% an.</translation>
    </message>
    <message>
        <location filename="../../sync/core/AddressBookChoice.cpp" line="76"/>
        <source>The server offers %count% address books: %books%. Choose the one to sync with.</source>
        <translation>Der Server bietet %count% Adressbücher an: %books%. Wählen Sie das abzugleichende.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="56"/>
        <source>the password is sent only over https://, or over http:// to this computer itself</source>
        <translation>das Passwort wird nur über https:// gesendet, oder über http:// an diesen Computer selbst</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="68"/>
        <source>The server %host% cannot be reached (%why%).</source>
        <translation>Der Server %host% ist nicht erreichbar (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="73"/>
        <source>The server %host% did not answer in time.</source>
        <translation>Der Server %host% hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="80"/>
        <source>The certificate of %host% is not trusted (%why%). Its SHA-256 fingerprint is %fingerprint%. Accept it only if you know it is your server&apos;s.</source>
        <translation>Dem Zertifikat von %host% wird nicht vertraut (%why%). Sein SHA-256-Fingerabdruck ist %fingerprint%. Nehmen Sie es nur an, wenn Sie wissen, dass es das Ihres Servers ist.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="87"/>
        <source>A secure connection to %host% failed (%why%).</source>
        <translation>Eine sichere Verbindung zu %host% ist gescheitert (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="92"/>
        <source>The server %host% sent more than %size% MiB in answer to %method%, more than any address book needs, so the sync was stopped.</source>
        <translation>Der Server %host% hat auf %method% mehr als %size% MiB gesendet, mehr als irgendein Adressbuch braucht, daher wurde der Abgleich beendet.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="101"/>
        <source>The request was not sent: %why%.</source>
        <translation>Die Anfrage wurde nicht gesendet: %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="105"/>
        <source>The request to %host% failed (%why%).</source>
        <translation>Die Anfrage an %host% ist gescheitert (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="115"/>
        <source>The server %host% refused the user name or password.</source>
        <translation>Der Server %host% hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="117"/>
        <source>The server %host% refused the user name or password (it asks for %schemes%).</source>
        <translation>Der Server %host% hat den Benutzernamen oder das Passwort abgelehnt (er verlangt %schemes%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="123"/>
        <source>The server %host% does not allow this (%method% %url% answered 403 Forbidden).</source>
        <translation>Der Server %host% erlaubt dies nicht (%method% %url% ergab 403 Forbidden).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="128"/>
        <source>Nothing was found at %url%.</source>
        <translation>Unter %url% wurde nichts gefunden.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="132"/>
        <source>The server %host% reported an error (%status%) to %method%.</source>
        <translation>Der Server %host% hat auf %method% einen Fehler gemeldet (%status%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="136"/>
        <source>The server %host% answered %status% to %method% %url%.</source>
        <translation>Der Server %host% hat auf %method% %url% mit %status% geantwortet.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="146"/>
        <source>the report answered %status%</source>
        <translation>der Bericht ergab %status%</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="152"/>
        <source>The server %host% gave an answer that is not CardDAV (%why%).</source>
        <translation>Der Server %host% hat eine Antwort gegeben, die kein CardDAV ist (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="185"/>
        <source>the password goes only to %origin%, where this account was set up</source>
        <translation>das Passwort geht nur an %origin%, wo dieses Konto eingerichtet wurde</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="250"/>
        <source>the server %host% sent it on to %to%, and the password goes only to %origin% (give that address yourself if it is your server)</source>
        <translation>der Server %host% hat sie an %to% weitergeleitet, und das Passwort geht nur an %origin% (geben Sie diese Adresse selbst an, wenn es Ihr Server ist)</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="274"/>
        <source>PROPFIND answered %status%</source>
        <translation>PROPFIND ergab %status%</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="296"/>
        <source>&quot;%url%&quot; is not an http:// or https:// address.</source>
        <translation>„%url%“ ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="301"/>
        <source>&quot;%url%&quot; is plain http://: %why%.</source>
        <translation>„%url%“ ist unverschlüsseltes http://: %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="326"/>
        <source>no properties</source>
        <translation>keine Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="380"/>
        <source>No CardDAV address book was found at %url%. Give the address of the address book itself.</source>
        <translation>Unter %url% wurde kein CardDAV-Adressbuch gefunden. Geben Sie die Adresse des Adressbuchs selbst an.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="502"/>
        <source>the card %path% is larger than %size% MiB, more than a contact of a phone book holds</source>
        <translation>die Karte %path% ist größer als %size% MiB, mehr als ein Kontakt eines Telefonbuchs fasst</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="93"/>
        <source>the answer is not a multistatus document</source>
        <translation>die Antwort ist kein Multistatus-Dokument</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="207"/>
        <source>the answer declares a document type</source>
        <translation>die Antwort erklärt einen Dokumenttyp</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="211"/>
        <source>the answer declares an entity</source>
        <translation>die Antwort erklärt eine Entität</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="218"/>
        <source>the answer is empty</source>
        <translation>die Antwort ist leer</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="224"/>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="240"/>
        <source>the answer is not well-formed XML (line %line%: %why%)</source>
        <translation>die Antwort ist kein wohlgeformtes XML (Zeile %line%: %why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/Digest.cpp" line="218"/>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="29"/>
        <source>the password command could not be started</source>
        <translation>der Passwortbefehl konnte nicht gestartet werden</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="74"/>
        <source>the password command did not finish within %seconds% seconds</source>
        <translation>der Passwortbefehl ist nicht innerhalb von %seconds% Sekunden fertig geworden</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="80"/>
        <source>the password command failed (exit status %status%)</source>
        <translation>der Passwortbefehl ist gescheitert (Rückgabewert %status%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="82"/>
        <source>the password command failed (killed by a signal)</source>
        <translation>der Passwortbefehl ist gescheitert (durch ein Signal beendet)</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="89"/>
        <source>the password command printed no password</source>
        <translation>der Passwortbefehl hat kein Passwort ausgegeben</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="46"/>
        <source>the sync accounts file %file% cannot be read (%why%)</source>
        <translation>die Datei der Abgleichkonten %file% kann nicht gelesen werden (%why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="56"/>
        <source>the sync accounts file %file% is damaged</source>
        <translation>die Datei der Abgleichkonten %file% ist beschädigt</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="138"/>
        <source>the sync accounts file %file% could not be written</source>
        <translation>die Datei der Abgleichkonten %file% konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="14"/>
        <source>Conflict copy: this contact was changed here while the server&apos;s copy changed too.</source>
        <translation>Konfliktkopie: Dieser Kontakt wurde hier geändert, während sich auch die Fassung auf dem Server geändert hat.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="78"/>
        <source>The address book of this account is not known yet: set the account up again.</source>
        <translation>Das Adressbuch dieses Kontos ist noch nicht bekannt: Richten Sie das Konto erneut ein.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="180"/>
        <source>Looking for changes on the server</source>
        <translation>Suche Änderungen auf dem Server</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="249"/>
        <source>Fetching contacts</source>
        <translation>Hole Kontakte</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="464"/>
        <source>Sending changes</source>
        <translation>Sende Änderungen</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="600"/>
        <source>The server refuses every new card for &quot;%name%&quot;.</source>
        <translation>Der Server lehnt jede neue Karte für „%name%“ ab.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="26"/>
        <source>there is no sync state beside this phone book</source>
        <translation>neben diesem Telefonbuch liegt kein Abgleichstand</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="37"/>
        <source>the sync state file is damaged (line %line%: %why%)</source>
        <translation>die Datei des Abgleichstands ist beschädigt (Zeile %line%: %why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="46"/>
        <source>not a sync state file</source>
        <translation>keine Datei eines Abgleichstands</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="49"/>
        <source>bad escape</source>
        <translation>ungültige Maskierung</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="51"/>
        <source>card inside a card</source>
        <translation>Karte in einer Karte</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="54"/>
        <source>end outside a card</source>
        <translation>Ende außerhalb einer Karte</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="55"/>
        <source>card without href</source>
        <translation>Karte ohne href</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="69"/>
        <source>bad location</source>
        <translation>ungültiger Ort</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="89"/>
        <source>bad interval</source>
        <translation>ungültiger Abstand</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="98"/>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="99"/>
        <source>the last card is cut short</source>
        <translation>die letzte Karte ist abgeschnitten</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="129"/>
        <source>the sync state file %file% could not be written</source>
        <translation>die Datei des Abgleichstands %file% konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="6"/>
        <source>Sync done: %received% received, %sent% sent, %deletedHere% deleted here, %deletedThere% deleted on the server</source>
        <translation>Abgleich fertig: %received% empfangen, %sent% gesendet, %deletedHere% hier gelöscht, %deletedThere% auf dem Server gelöscht</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="14"/>
        <source>, %count% conflict (the local version kept as a conflict copy)</source>
        <translation>, %count% Konflikt (die hiesige Fassung als Konfliktkopie behalten)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="15"/>
        <source>, %count% conflicts (the local version kept as a conflict copy)</source>
        <translation>, %count% Konflikte (die hiesige Fassung als Konfliktkopie behalten)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="23"/>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="25"/>
        <source>Sync stopped after sending %sent% of %count% contact; the next sync finishes it.</source>
        <translation>Der Abgleich wurde nach dem Senden von %sent% von %count% Kontakt beendet; der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="26"/>
        <source>Sync stopped after sending %sent% of %count% contacts; the next sync finishes it.</source>
        <translation>Der Abgleich wurde nach dem Senden von %sent% von %count% Kontakten beendet; der nächste Abgleich schließt ihn ab.</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="16"/>
        <source>the keyring holds no password for this account</source>
        <translation>der Schlüsselbund enthält kein Passwort für dieses Konto</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="18"/>
        <source>no keyring is available (no Secret Service is running); use a password command instead</source>
        <translation>kein Schlüsselbund ist verfügbar (kein Secret Service läuft); verwenden Sie stattdessen einen Passwortbefehl</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="22"/>
        <source>the keyring refused access (%why%)</source>
        <translation>der Schlüsselbund hat den Zugriff verweigert (%why%)</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="26"/>
        <source>no keyring could be reached (%why%); give a password command instead</source>
        <translation>kein Schlüsselbund war erreichbar (%why%); geben Sie stattdessen einen Passwortbefehl an</translation>
    </message>
    <message>
        <location filename="../../sync/net/QtHttpClient.cpp" line="136"/>
        <source>the server stopped answering</source>
        <translation>der Server hat aufgehört zu antworten</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="27"/>
        <source>Sync set-up failed</source>
        <translation>Die Einrichtung des Abgleichs ist gescheitert</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="28"/>
        <source>Sync failed</source>
        <translation>Der Abgleich ist gescheitert</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="90"/>
        <source>The password could not be read: %why%.</source>
        <translation>Das Passwort konnte nicht gelesen werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="95"/>
        <source>server %server%, address book %book%, user %user%</source>
        <translation>Server %server%, Adressbuch %book%, Benutzer %user%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="99"/>
        <source>, password command &quot;%command%&quot;</source>
        <translation>, Passwortbefehl „%command%“</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="101"/>
        <source>, accepted certificate %fingerprint%</source>
        <translation>, angenommenes Zertifikat %fingerprint%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="110"/>
        <source>%what%: %why%</source>
        <translation>%what%: %why%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="117"/>
        <source>A user name is needed.</source>
        <translation>Ein Benutzername wird gebraucht.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="123"/>
        <source>A password or a password command is needed.</source>
        <translation>Ein Passwort oder ein Passwortbefehl wird gebraucht.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="167"/>
        <source>The password could not be kept: %why%.</source>
        <translation>Das Passwort konnte nicht aufbewahrt werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="174"/>
        <source>%book% could not be created.</source>
        <translation>%book% konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="183"/>
        <source>Sync is set up with the address book %book%.</source>
        <translation>Der Abgleich ist mit dem Adressbuch %book% eingerichtet.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="202"/>
        <source>the sync state beside it names an account of an earlier version (%account%), which is used only once you agree: set the account up again, or keep it in File &gt; Sync</source>
        <translation>der Abgleichstand daneben nennt ein Konto einer früheren Version (%account%), das erst verwendet wird, wenn Sie zustimmen: Richten Sie das Konto erneut ein oder behalten Sie es unter Datei &gt; Abgleich</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="211"/>
        <source>no sync account is set up for this phone book on this computer</source>
        <translation>für dieses Telefonbuch ist auf diesem Computer kein Abgleichkonto eingerichtet</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="216"/>
        <source>The sync state beside %book% belongs to another address book (%other%), so it was set aside: this sync matches the contacts with %addressbook% anew.</source>
        <translation>Der Abgleichstand neben %book% gehört zu einem anderen Adressbuch (%other%) und wurde daher beiseitegelegt: Dieser Abgleich ordnet die Kontakte %addressbook% neu zu.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="232"/>
        <source>the earlier account names no address book it may send a password to</source>
        <translation>das frühere Konto nennt kein Adressbuch, an das es ein Passwort senden darf</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="256"/>
        <source>The address book of this account is not known: set the account up again.</source>
        <translation>Das Adressbuch dieses Kontos ist nicht bekannt: Richten Sie das Konto erneut ein.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="288"/>
        <source>Sync of %book%: %why%.</source>
        <translation>Abgleich von %book%: %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="292"/>
        <source>%book% could not be read as a phone book.</source>
        <translation>%book% konnte nicht als Telefonbuch gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="303"/>
        <source>%book% could not be written.</source>
        <translation>%book% konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="304"/>
        <source>%book% could not be written: %why%.</source>
        <translation>%book% konnte nicht geschrieben werden: %why%.</translation>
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
        <location filename="../../ui/AddWindow.cpp" line="15"/>
        <source>To Add a Person,
 You Must enter a Name and a Phone Number</source>
        <translation>Um eine Person hinzuzufügen,
 geben Sie einen Namen und eine Telefonnummer ein</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="37"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to continue ?</source>
        <translation>Sie haben nichts gespeichert!
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="39"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to quit ?</source>
        <translation>Sie haben nichts gespeichert!
Möchten Sie wirklich beenden?</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="41"/>
        <source>The file you tried to imports is not
a valid Vindara File :(((</source>
        <translation>Die Datei, die Sie importieren wollten, ist
keine gültige Vindara-Datei :(((</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="50"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="50"/>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="156"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="160"/>
        <source>Save and Exit</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="197"/>
        <source>Load phone book</source>
        <translation>Telefonbuch laden</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="198"/>
        <source>Save phone book as</source>
        <translation>Telefonbuch speichern unter</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="199"/>
        <source>Import DOS phone book</source>
        <translation>DOS-Telefonbuch importieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="200"/>
        <source>Export DOS phone book</source>
        <translation>DOS-Telefonbuch exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="201"/>
        <source>Import a CSV file</source>
        <translation>Eine CSV-Datei importieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="202"/>
        <source>Import vCard files</source>
        <translation>vCard-Dateien importieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="204"/>
        <source>vCard files</source>
        <translation>vCard-Dateien</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="205"/>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="206"/>
        <source>Phone books</source>
        <translation>Telefonbücher</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="222"/>
        <source>Export the selected contacts as CSV</source>
        <translation>Die ausgewählten Kontakte als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="223"/>
        <source>Export every contact as CSV</source>
        <translation>Alle Kontakte als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="226"/>
        <source>Export the selected contacts as vCards</source>
        <translation>Die gewählten Kontakte als vCards exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="227"/>
        <source>Export every contact as vCards</source>
        <translation>Alle Kontakte als vCards exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="280"/>
        <source>The phone book could not be exported to
%file%</source>
        <translation>Das Telefonbuch konnte nicht exportiert werden nach
%file%</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="311"/>
        <source>No other window could be opened for
%file%</source>
        <translation>Es ließ sich kein weiteres Fenster öffnen für
%file%</translation>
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
        <location filename="../../ui/MainView.cpp" line="52"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="53"/>
        <source>Load ...</source>
        <translation>Laden ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="55"/>
        <source>Save As ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="56"/>
        <source>Import People Files</source>
        <translation>People-Dateien importieren</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="57"/>
        <source>Import ...</source>
        <translation>Importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="58"/>
        <source>Export ...</source>
        <translation>Exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="59"/>
        <source>Import vCard ...</source>
        <translation>vCard importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="60"/>
        <source>Export vCard ...</source>
        <translation>vCard exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="61"/>
        <source>Import CSV ...</source>
        <translation>CSV importieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="62"/>
        <source>Export CSV ...</source>
        <translation>CSV exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="63"/>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="64"/>
        <source>Export PDF ...</source>
        <translation>PDF exportieren ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="65"/>
        <source>Print Notes</source>
        <translation>Notizen drucken</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="66"/>
        <source>Sync ...</source>
        <translation>Abgleich ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="67"/>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="68"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="74"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="75"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="76"/>
        <source>Add Contact ...</source>
        <translation>Kontakt hinzufügen ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="77"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="81"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="82"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="130"/>
        <source>Recent Books</source>
        <translation>Zuletzt geöffnete Telefonbücher</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="132"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="155"/>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="194"/>
        <source>Dial Number ...</source>
        <translation>Nummer wählen ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="256"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="265"/>
        <source>No contact matches</source>
        <translation>Kein Kontakt passt</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="103"/>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="287"/>
        <source>Note for %name%</source>
        <translation>Notiz zu %name%</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="433"/>
        <source>The user guide is in English.</source>
        <translation>Die Anleitung gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="441"/>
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
        <location filename="../../ui/PeopleImport.cpp" line="29"/>
        <source>Adress :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="30"/>
        <source>State :</source>
        <translation>Bundesland :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="30"/>
        <source>Zip :</source>
        <translation>PLZ :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="31"/>
        <source>Country :</source>
        <translation>Land :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="31"/>
        <source>email :</source>
        <translation>E-Mail :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="32"/>
        <source>url :</source>
        <translation>URL :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="55"/>
        <source>Problem with the Name</source>
        <translation>Problem mit dem Namen</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="56"/>
        <source>No phone number</source>
        <translation>Keine Telefonnummer</translation>
    </message>
    <message>
        <location filename="../../ui/PhoneListPages.cpp" line="78"/>
        <source>Page %number%</source>
        <translation>Seite %number%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="39"/>
        <source>Phone book</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="53"/>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="57"/>
        <source>Drawing the pages ...</source>
        <translation>Die Seiten werden gezeichnet ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="70"/>
        <source>Cancelling ...</source>
        <translation>Wird abgebrochen ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="79"/>
        <source>Drawing the pages: %done% of %total% contacts</source>
        <translation>Die Seiten werden gezeichnet: %done% von %total% Kontakten</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="111"/>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="112"/>
        <source>The PDF file could not be made.</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="116"/>
        <source>The pages could not be sent to the printer.</source>
        <translation>Die Seiten konnten nicht an den Drucker gesendet werden.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="122"/>
        <source>The phone list could not be written to
%path%</source>
        <translation>Die Telefonliste konnte nicht geschrieben werden nach
%path%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="190"/>
        <source>The phone book is being printed. Wait for it, or cancel it, first.</source>
        <translation>Das Telefonbuch wird gerade gedruckt. Warten Sie darauf oder brechen Sie den Druck zuerst ab.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="212"/>
        <source>Export the selected contacts as PDF</source>
        <translation>Die ausgewählten Kontakte als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="213"/>
        <source>Export the phone book as PDF</source>
        <translation>Das Telefonbuch als PDF exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="214"/>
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
        <location filename="../../ui/SyncController.cpp" line="132"/>
        <source>Save the phone book to a file first:
its sync account is kept for that file.</source>
        <translation>Speichern Sie das Telefonbuch zuerst in einer Datei:
Sein Abgleichkonto gehört zu dieser Datei.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="142"/>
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
        <location filename="../../ui/SyncController.cpp" line="149"/>
        <source>
Password command: %command%</source>
        <translation>
Passwortbefehl: %command%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="152"/>
        <source>
Accepted certificate: %certificate%</source>
        <translation>
Angenommenes Zertifikat: %certificate%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="155"/>
        <source>

Keep syncing with this account? Keep it only if you set it up yourself.</source>
        <translation>

Mit diesem Konto weiter abgleichen? Behalten Sie es nur, wenn Sie es selbst eingerichtet haben.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="156"/>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="163"/>
        <source>The account could not be kept: %why%.</source>
        <translation>Das Konto konnte nicht behalten werden: %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="237"/>
        <source>A sync is already running.</source>
        <translation>Ein Abgleich läuft bereits.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="245"/>
        <source>Starting</source>
        <translation>Beginne</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="272"/>
        <source>The server offers several address books: choose one, then Sync Now.</source>
        <translation>Der Server bietet mehrere Adressbücher an: Wählen Sie eines, dann „Jetzt abgleichen“.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="278"/>
        <source>%why%

Accept this certificate for this account?</source>
        <translation>%why%

Dieses Zertifikat für dieses Konto annehmen?</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="280"/>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="314"/>
        <source>The phone book changed while it was synced; sync again to bring the change over.</source>
        <translation>Das Telefonbuch wurde während des Abgleichs geändert; gleichen Sie erneut ab, um die Änderung zu übertragen.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="328"/>
        <source>Sync: the phone book could not be saved, so the sync is not kept.</source>
        <translation>Abgleich: Das Telefonbuch konnte nicht gespeichert werden, daher wird der Abgleich nicht behalten.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="332"/>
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
        <location filename="../../ui/SyncWindow.cpp" line="56"/>
        <source>Address book :</source>
        <translation>Adressbuch :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="70"/>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="71"/>
        <source>Give the server and your user name.</source>
        <translation>Geben Sie den Server und Ihren Benutzernamen an.</translation>
    </message>
</context>
</TS>
