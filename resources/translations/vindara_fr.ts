<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Vindara</name>
    <message>
        <location filename="../../app/commandline.cpp" line="16"/>
        <source>show this help and end</source>
        <translation>afficher cette aide et terminer</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="17"/>
        <source>show the version and end</source>
        <translation>afficher la version et terminer</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="19"/>
        <source>add the contacts of IN to BOOK (created when missing)</source>
        <translation>ajouter les contacts de IN à BOOK (créé s’il manque)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="21"/>
        <source>write every contact of BOOK to OUT as vCards</source>
        <translation>écrire tous les contacts de BOOK dans OUT en vCards</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="23"/>
        <source>add the contacts of the spreadsheet IN to BOOK (created when missing)</source>
        <translation>ajouter les contacts du tableur IN à BOOK (créé s’il manque)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="26"/>
        <source>write every contact of BOOK to OUT as a spreadsheet</source>
        <translation>écrire tous les contacts de BOOK dans OUT en tableur</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="28"/>
        <source>dial NUMBER as the Dial menu chose, as a tel: link does</source>
        <translation>appeler NUMBER comme le menu Appeler l’a choisi, comme le fait un lien tel:</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="30"/>
        <source>set BOOK up to sync with the CardDAV server or address book at URL (asks for the password, kept in the keyring)</source>
        <translation>configurer BOOK pour se synchroniser avec le serveur ou le carnet d’adresses CardDAV à l’adresse URL (demande le mot de passe, gardé dans le trousseau)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="33"/>
        <source>sync BOOK with its CardDAV address book</source>
        <translation>synchroniser BOOK avec son carnet d’adresses CardDAV</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="48"/>
        <source>vCard version that --vcard-export writes (3.0)</source>
        <translation>version de vCard qu’écrit --vcard-export (3.0)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="52"/>
        <source>--sync-setup: the password is what CMD prints (never stored)</source>
        <translation>--sync-setup : le mot de passe est ce qu’affiche CMD (jamais enregistré)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="56"/>
        <source>--sync-setup: trust the server certificate of that fingerprint</source>
        <translation>--sync-setup : faire confiance au certificat du serveur ayant cette empreinte</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="61"/>
        <source>--sync-setup: the address book to sync with, when the server offers several</source>
        <translation>--sync-setup : le carnet d’adresses à synchroniser, quand le serveur en propose plusieurs</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="66"/>
        <source>--sync, --sync-setup: how long the server may stay silent before giving up (60)</source>
        <translation>--sync, --sync-setup : combien de temps le serveur peut rester muet avant l’abandon (60)</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="123"/>
        <source>%option% needs a %value%</source>
        <translation>%option% demande une valeur %value%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="128"/>
        <source>%option% does not take &quot;%value%&quot;</source>
        <translation>%option% n’accepte pas « %value% »</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="134"/>
        <source>%option% cannot come with %other%</source>
        <translation>%option% ne peut pas aller avec %other%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="138"/>
        <source>%option% needs %operands%</source>
        <translation>%option% demande %operands%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="144"/>
        <source>unknown option %option%</source>
        <translation>option inconnue %option%</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="148"/>
        <source>%option% takes no further files</source>
        <translation>%option% n’accepte pas d’autres fichiers</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="151"/>
        <source>%option% goes with a command</source>
        <translation>%option% va avec une commande</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="158"/>
        <source>Usage: vindara [FILE.pbk | FILE.vcf | tel:NUMBER | callto:NUMBER]...
       vindara COMMAND

Opens the first phone book given (or an empty one) in a window and each further one in a window of its own,
imports the vCard files given and dials tel: and callto: links there.
A command runs without any window and ends:
</source>
        <translation>Usage : vindara [FICHIER.pbk | FICHIER.vcf | tel:NUMÉRO | callto:NUMÉRO]...
        vindara COMMANDE

Ouvre le premier carnet donné (ou un carnet vide) dans une fenêtre et chaque carnet suivant dans une fenêtre à lui,
importe les fichiers vCard donnés et y appelle les liens tel: et callto:.
Une commande s’exécute sans fenêtre et se termine :
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="171"/>
        <source>Options of commands:
</source>
        <translation>Options des commandes :
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="174"/>
        <source>&quot;--&quot; ends the options: every word after it is a file.
</source>
        <translation>« -- » termine les options : chaque mot qui suit est un fichier.
</translation>
    </message>
    <message>
        <location filename="../../app/commandline.cpp" line="181"/>
        <source>Try &quot;vindara --help&quot;.</source>
        <translation>Essayez « vindara --help ».</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="33"/>
        <source>cannot read %file%: %why%</source>
        <translation>impossible de lire %file% : %why%</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="37"/>
        <source>cannot write %file%; it is as it was</source>
        <translation>impossible d’écrire %file% ; il est resté tel quel</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="45"/>
        <source>it is not a Vindara phone book</source>
        <translation>ce n’est pas un carnet Vindara</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="54"/>
        <source>it is not a valid Vindara phone book</source>
        <translation>ce n’est pas un carnet Vindara valide</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="78"/>
        <source>cannot add to %book%: %why%</source>
        <translation>impossible d’ajouter à %book% : %why%</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="89"/>
        <source>cannot add to %book%: another program made it something that is not a Vindara phone book; nothing was written</source>
        <translation>impossible d’ajouter à %book% : un autre programme en a fait autre chose qu’un carnet Vindara ; rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="94"/>
        <source>cannot write %file%: %why%; it is as it was</source>
        <translation>impossible d’écrire %file% : %why% ; il est resté tel quel</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="98"/>
        <source>%book% was changed by another program meanwhile; its changes were kept too</source>
        <translation>%book% a été modifié entre-temps par un autre programme ; ses modifications ont été gardées aussi</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="131"/>
        <source>%file% is not a vCard file; nothing was written</source>
        <translation>%file% n’est pas un fichier vCard ; rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="136"/>
        <source>no contacts in %file%.</source>
        <translation>aucun contact dans %file%.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="153"/>
        <source>%file% names no column of a contact (such as Name or Phone); nothing was written</source>
        <translation>%file% ne nomme aucune colonne de contact (comme Nom ou Téléphone) ; rien n’a été écrit</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="174"/>
        <source>Exported %count% contact to %file% as vCard %version%.</source>
        <translation>%count% contact exporté vers %file% en vCard %version%.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="175"/>
        <source>Exported %count% contacts to %file% as vCard %version%.</source>
        <translation>%count% contacts exportés vers %file% en vCard %version%.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="187"/>
        <source>Exported %count% contact to %file% as CSV.</source>
        <translation>%count% contact exporté vers %file% en CSV.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="188"/>
        <source>Exported %count% contacts to %file% as CSV.</source>
        <translation>%count% contacts exportés vers %file% en CSV.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="201"/>
        <source>Handed %link% to %program%.</source>
        <translation>%link% confié à %program%.</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="216"/>
        <source>%number% - take the phone and press Enter</source>
        <translation>%number% – décrochez le téléphone et appuyez sur Entrée</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="228"/>
        <source>cannot start dialing</source>
        <translation>impossible de commencer l’appel</translation>
    </message>
    <message>
        <location filename="../../app/headless.cpp" line="234"/>
        <source>Dialled %number% on %port% and hung up.</source>
        <translation>%number% appelé sur %port%, puis raccroché.</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="24"/>
        <source>Password for %user%: </source>
        <translation>Mot de passe de %user% : </translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="51"/>
        <source>--timeout takes whole seconds, from 1 to 86400</source>
        <translation>--timeout prend des secondes entières, de 1 à 86400</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="65"/>
        <source>Give the one to sync with as --addressbook NAME-OR-URL.</source>
        <translation>Indiquez celui à synchroniser avec --addressbook NOM-OU-URL.</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="86"/>
        <source>To trust this certificate, run the same command with --accept-certificate %fingerprint%</source>
        <translation>Pour faire confiance à ce certificat, relancez la même commande avec --accept-certificate %fingerprint%</translation>
    </message>
    <message>
        <location filename="../../app/sync_commands.cpp" line="94"/>
        <source>To trust this certificate, run --sync-setup again with --accept-certificate %fingerprint%</source>
        <translation>Pour faire confiance à ce certificat, relancez --sync-setup avec --accept-certificate %fingerprint%</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="47"/>
        <source>a phone book that had no file yet</source>
        <translation>un carnet qui n&apos;avait pas encore de fichier</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="49"/>
        <source>Vindara ended without saving your changes to
%book%
They were kept on %time%.</source>
        <translation>Vindara s&apos;est arrêté sans enregistrer vos modifications de
%book%
Elles ont été conservées le %time%.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="52"/>
        <source>
The phone book was saved again after these changes were kept:
restoring puts them onto the book as it is now.</source>
        <translation>
Le carnet a été enregistré après que ces modifications ont été conservées :
les restaurer les applique au carnet tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="54"/>
        <source>
Do you want to restore them?</source>
        <translation>
Voulez-vous les restaurer ?</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="74"/>
        <source>Vindara could not keep a copy of your unsaved changes in
%folder%
(%why%), so a crash would lose them.
It keeps trying; saving the phone book keeps them for good.</source>
        <translation>Vindara n&apos;a pas pu garder une copie de vos modifications non enregistrées dans
%folder%
(%why%), un plantage les perdrait donc.
Vindara continue d&apos;essayer ; enregistrer le carnet les garde pour de bon.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="161"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="161"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="162"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="17"/>
        <source>%file% could not be read: %why%.</source>
        <translation>%file% n&apos;a pas pu être lu : %why%.</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="20"/>
        <source>%file% is not a list of contacts: its first row names no column such as Name or Phone.</source>
        <translation>%file% n’est pas une liste de contacts : sa première ligne ne nomme aucune colonne comme Nom ou Téléphone.</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="26"/>
        <source>CSV import of %file%:</source>
        <translation>Importation CSV de %file% :</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="36"/>
        <source>The contacts could not be exported to
%path%</source>
        <translation>Les contacts n’ont pas pu être exportés vers
%path%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="25"/>
        <source>The file you tried to Load is not
a valid Vindara File :(((</source>
        <translation>Le fichier que vous avez voulu charger n&apos;est pas
un fichier Vindara valide :(((</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="53"/>
        <source>The file
%file%
could not be read: %why%.</source>
        <translation>Le fichier
%file%
n&apos;a pas pu être lu : %why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="103"/>
        <source>its %count% new contact</source>
        <translation>son %count% nouveau contact</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="104"/>
        <source>its %count% new contacts</source>
        <translation>ses %count% nouveaux contacts</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="106"/>
        <source>its %count% deletion</source>
        <translation>sa %count% suppression</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="107"/>
        <source>its %count% deletions</source>
        <translation>ses %count% suppressions</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="110"/>
        <source>its %count% change</source>
        <translation>sa %count% modification</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="111"/>
        <source>its %count% changes</source>
        <translation>ses %count% modifications</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="113"/>
        <source>your %count% change</source>
        <translation>votre %count% modification</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="114"/>
        <source>your %count% changes</source>
        <translation>vos %count% modifications</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="118"/>
        <source>%theirs% and %ours%</source>
        <translation>%theirs% et %ours%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="121"/>
        <source>the book as it is</source>
        <translation>le carnet tel qu&apos;il est</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="123"/>
        <source>This phone book was changed by another program since you opened it.
Vindara kept %kept%.</source>
        <translation>Ce carnet a été modifié par un autre programme depuis que vous l&apos;avez ouvert.
Vindara a gardé %kept%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="127"/>
        <source>
A contact that both changed is kept in both versions.</source>
        <translation>
Un contact modifié des deux côtés est gardé dans ses deux versions.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="132"/>
        <source>The phone book could not be saved to
%file%
%why%.</source>
        <translation>Le carnet n&apos;a pas pu être enregistré dans
%file%
%why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="151"/>
        <source>The file
%file%
is no longer a Vindara phone book: another program changed it.
Your contacts were not written into it. Save them to another file?</source>
        <translation>Le fichier
%file%
n&apos;est plus un carnet Vindara : un autre programme l&apos;a modifié.
Vos contacts n&apos;y ont pas été écrits. Les enregistrer dans un autre fichier ?</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="40"/>
        <source>%file% is not a vCard file.</source>
        <translation>%file% n&apos;est pas un fichier vCard.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="43"/>
        <source>There are no contacts in %file%.</source>
        <translation>Il n&apos;y a aucun contact dans %file%.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="55"/>
        <source>vCard import of %file%:
</source>
        <translation>Import vCard de %file% :
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="56"/>
        <source>vCard import of %count% files:
</source>
        <translation>Import vCard de %count% fichiers :
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="60"/>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="62"/>
        <source>Nothing was imported from the %count% files.</source>
        <translation>Rien n&apos;a été importé des %count% fichiers.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="75"/>
        <source>The contacts could not be exported to
%file%</source>
        <translation>Les contacts n&apos;ont pas pu être exportés vers
%file%</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="87"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="92"/>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="461"/>
        <source>%count% contact added</source>
        <translation>%count% contact ajouté</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="461"/>
        <source>%count% contacts added</source>
        <translation>%count% contacts ajoutés</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="463"/>
        <source>, %count% skipped as already in the phone book</source>
        <translation>, %count% ignorés car déjà dans le carnet</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="466"/>
        <source>, %count% row without a name or number skipped</source>
        <translation>, %count% ligne sans nom ni numéro ignorée</translation>
    </message>
    <message>
        <location filename="../../data/csv_book.cpp" line="467"/>
        <source>, %count% rows without a name or number skipped</source>
        <translation>, %count% lignes sans nom ni numéro ignorées</translation>
    </message>
    <message>
        <location filename="../../data/data.cpp" line="333"/>
        <source>it has no file yet</source>
        <translation>il n’a pas encore de fichier</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="23"/>
        <source>it is larger than %size% MB</source>
        <translation>il dépasse %size% Mo</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="25"/>
        <source>it is larger than %size% KB</source>
        <translation>il dépasse %size% Ko</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="38"/>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <location filename="../../data/outside_file.cpp" line="39"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="135"/>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="151"/>
        <source>it would be larger than %size% MB, which Vindara cannot open again</source>
        <translation>il dépasserait %size% Mo, ce que Vindara ne peut pas rouvrir</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="272"/>
        <source>another program is writing it right now; try again in a moment</source>
        <translation>un autre programme est en train de l’écrire ; réessayez dans un instant</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="300"/>
        <source>The last save of
%file%
was cut short, so the phone book is back as it was before that save.</source>
        <translation>Le dernier enregistrement de
%file%
a été interrompu ; le carnet est donc revenu à son état d’avant cet enregistrement.</translation>
    </message>
    <message>
        <location filename="../../data/phonebook_file.cpp" line="305"/>
        <source>The last save of
%file%
was cut short; the phone book as it was before that save is in
%backup%</source>
        <translation>Le dernier enregistrement de
%file%
a été interrompu ; le carnet tel qu’il était avant cet enregistrement se trouve dans
%backup%</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="263"/>
        <source>, %count% card without a name or number skipped</source>
        <translation>, %count% fiche sans nom ni numéro ignorée</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="264"/>
        <source>, %count% cards without a name or number skipped</source>
        <translation>, %count% fiches sans nom ni numéro ignorées</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="267"/>
        <source>, %count% line skipped (%line%; the rest of the card was kept)</source>
        <translation>, %count% ligne ignorée (%line% ; le reste de la fiche a été gardé)</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="268"/>
        <source>, %count% lines skipped (first: %line%; the rest of the card was kept)</source>
        <translation>, %count% lignes ignorées (première : %line% ; le reste de la fiche a été gardé)</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="273"/>
        <source> %count% card had no character set; read as Windows-1252.</source>
        <translation> %count% fiche n’avait pas de jeu de caractères ; lue en Windows-1252.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="274"/>
        <source> %count% cards had no character set; read as Windows-1252.</source>
        <translation> %count% fiches n’avaient pas de jeu de caractères ; lues en Windows-1252.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="277"/>
        <source> %count% card named a character set Vindara does not know (%charset%); read as UTF-8 or Windows-1252.</source>
        <translation> %count% fiche indiquait un jeu de caractères que Vindara ne connaît pas (%charset%) ; lue en UTF-8 ou Windows-1252.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="279"/>
        <source> %count% cards named a character set Vindara does not know (%charset%); read as UTF-8 or Windows-1252.</source>
        <translation> %count% fiches indiquaient un jeu de caractères que Vindara ne connaît pas (%charset%) ; lues en UTF-8 ou Windows-1252.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="283"/>
        <source> %count% photo was not kept.</source>
        <translation> %count% photo n’a pas été gardée.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_book.cpp" line="284"/>
        <source> %count% photos were not kept.</source>
        <translation> %count% photos n’ont pas été gardées.</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="180"/>
        <source>no colon</source>
        <translation>pas de deux-points</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="197"/>
        <source>not a property name</source>
        <translation>pas un nom de propriété</translation>
    </message>
    <message>
        <location filename="../../data/vcard_read.cpp" line="240"/>
        <source>line %line%: %why%</source>
        <translation>ligne %line% : %why%</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="106"/>
        <source>The modem is busy with another call</source>
        <translation>Le modem est occupé par un autre appel</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="110"/>
        <source>The number could not be dialled:
No port is chosen: this computer lists no serial port.</source>
        <translation>Le numéro n&apos;a pas pu être composé :
Aucun port choisi : cet ordinateur n&apos;a aucun port série.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="138"/>
        <source>Composing %number%
Take the Phone and press Ok</source>
        <translation>Composition du %number%
Décrochez le téléphone et appuyez sur OK</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="140"/>
        <source>Composing %number% (%name%)
Take the Phone and press Ok</source>
        <translation>Composition du %number% (%name%)
Décrochez le téléphone et appuyez sur OK</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="148"/>
        <source>The number could not be dialled:
It has %count% digits; at most %most% can be dialled.</source>
        <translation>Le numéro n&apos;a pas pu être composé :
il a %count% chiffres ; %most% au plus peuvent être composés.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="168"/>
        <source>The number could not be dialled</source>
        <translation>Le numéro n&apos;a pas pu être composé</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="175"/>
        <source>No modem answers on %port%.</source>
        <translation>Aucun modem ne répond sur %port%.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="179"/>
        <source>The modem on %port% refused the call.</source>
        <translation>Le modem sur %port% a refusé l&apos;appel.</translation>
    </message>
    <message>
        <location filename="../../dial/dial.cpp" line="192"/>
        <source>The modem could not be hung up</source>
        <translation>Le modem n&apos;a pas pu raccrocher</translation>
    </message>
    <message>
        <location filename="../../dial/dial_with.cpp" line="25"/>
        <source>The number could not be dialled:
It has no digit.</source>
        <translation>Le numéro n&apos;a pas pu être composé :
il n&apos;a aucun chiffre.</translation>
    </message>
    <message>
        <location filename="../../dial/dial_with.cpp" line="33"/>
        <source>The number could not be handed to %program%:
%why%</source>
        <translation>Le numéro n&apos;a pas pu être transmis à %program% :
%why%</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="109"/>
        <source>The program %program% is not installed any more</source>
        <translation>Le programme %program% n&apos;est plus installé</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="118"/>
        <source>The program did not start</source>
        <translation>Le programme n&apos;a pas démarré</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="112"/>
        <source>No port is chosen</source>
        <translation>Aucun port choisi</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="126"/>
        <source>The port is in use by another program or call</source>
        <translation>Le port est utilisé par un autre programme ou un autre appel</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="140"/>
        <source>The port is not open</source>
        <translation>Le port n&apos;est pas ouvert</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="169"/>
        <source>The device did not take the bytes within %count% seconds</source>
        <translation>L&apos;appareil n&apos;a pas pris les octets en %count% secondes</translation>
    </message>
    <message>
        <location filename="../../platform/interface/PrintJob.cpp" line="66"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="93"/>
        <source>Up one folder (Alt+Up)</source>
        <translation>Dossier parent (Alt+Haut)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="94"/>
        <source>Up one folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="99"/>
        <source>Home folder (Alt+Home)</source>
        <translation>Dossier personnel (Alt+Début)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="100"/>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="105"/>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="113"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="122"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="124"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="124"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="156"/>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="160"/>
        <source>Show hidden files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="167"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="210"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="238"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="255"/>
        <source>Cannot open the folder %value%: </source>
        <translation>Impossible d&apos;ouvrir le dossier %value% : </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="409"/>
        <source>Type a name for the file.</source>
        <translation>Tapez un nom pour le fichier.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="436"/>
        <source>There is no folder %value%.</source>
        <translation>Il n&apos;y a pas de dossier %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="441"/>
        <source>%value% is a folder.</source>
        <translation>%value% est un dossier.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="446"/>
        <source>There is no file %value%.</source>
        <translation>Il n&apos;y a pas de fichier %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="456"/>
        <source>%value% already exists. Do you want to replace it?</source>
        <translation>%value% existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="461"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="474"/>
        <source>Name of the new folder:</source>
        <translation>Nom du nouveau dossier :</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="476"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="483"/>
        <source>Cannot make the folder %value%: </source>
        <translation>Impossible de créer le dossier %value% : </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="528"/>
        <source>Home</source>
        <comment>folder</comment>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="530"/>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="531"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="532"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="533"/>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="534"/>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="535"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="549"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <location filename="../../platform/storage/FilePanel.cpp" line="101"/>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location filename="../../sync/core/AddressBookChoice.cpp" line="59"/>
        <source>The server has no address book &quot;%name%&quot;; it offers %books%.</source>
        <translation>Le serveur n’a pas de carnet d’adresses « %name% » ; il propose %books%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/AddressBookChoice.cpp" line="76"/>
        <source>The server offers %count% address books: %books%. Choose the one to sync with.</source>
        <translation>Le serveur propose %count% carnets d’adresses : %books%. Choisissez celui à synchroniser.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="56"/>
        <source>the password is sent only over https://, or over http:// to this computer itself</source>
        <translation>le mot de passe n’est envoyé que par https://, ou par http:// à cet ordinateur lui-même</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="68"/>
        <source>The server %host% cannot be reached (%why%).</source>
        <translation>Le serveur %host% est injoignable (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="73"/>
        <source>The server %host% did not answer in time.</source>
        <translation>Le serveur %host% n’a pas répondu à temps.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="80"/>
        <source>The certificate of %host% is not trusted (%why%). Its SHA-256 fingerprint is %fingerprint%. Accept it only if you know it is your server&apos;s.</source>
        <translation>Le certificat de %host% n’est pas reconnu (%why%). Son empreinte SHA-256 est %fingerprint%. Ne l’acceptez que si vous savez que c’est celui de votre serveur.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="87"/>
        <source>A secure connection to %host% failed (%why%).</source>
        <translation>Une connexion sécurisée à %host% a échoué (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="92"/>
        <source>The server %host% sent more than %size% MiB in answer to %method%, more than any address book needs, so the sync was stopped.</source>
        <translation>Le serveur %host% a envoyé plus de %size% Mio en réponse à %method%, plus que n’en demande un carnet d’adresses ; la synchronisation a donc été arrêtée.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="101"/>
        <source>The request was not sent: %why%.</source>
        <translation>La requête n’a pas été envoyée : %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="105"/>
        <source>The request to %host% failed (%why%).</source>
        <translation>La requête à %host% a échoué (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="115"/>
        <source>The server %host% refused the user name or password.</source>
        <translation>Le serveur %host% a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="117"/>
        <source>The server %host% refused the user name or password (it asks for %schemes%).</source>
        <translation>Le serveur %host% a refusé le nom d’utilisateur ou le mot de passe (il demande %schemes%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="123"/>
        <source>The server %host% does not allow this (%method% %url% answered 403 Forbidden).</source>
        <translation>Le serveur %host% ne le permet pas (%method% %url% a répondu 403 Forbidden).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="128"/>
        <source>Nothing was found at %url%.</source>
        <translation>Rien n’a été trouvé à %url%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="132"/>
        <source>The server %host% reported an error (%status%) to %method%.</source>
        <translation>Le serveur %host% a signalé une erreur (%status%) à %method%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="136"/>
        <source>The server %host% answered %status% to %method% %url%.</source>
        <translation>Le serveur %host% a répondu %status% à %method% %url%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="146"/>
        <source>the report answered %status%</source>
        <translation>le rapport a répondu %status%</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="152"/>
        <source>The server %host% gave an answer that is not CardDAV (%why%).</source>
        <translation>Le serveur %host% a donné une réponse qui n’est pas du CardDAV (%why%).</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="185"/>
        <source>the password goes only to %origin%, where this account was set up</source>
        <translation>le mot de passe ne va qu’à %origin%, où ce compte a été configuré</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="250"/>
        <source>the server %host% sent it on to %to%, and the password goes only to %origin% (give that address yourself if it is your server)</source>
        <translation>le serveur %host% l’a renvoyée vers %to%, et le mot de passe ne va qu’à %origin% (donnez vous-même cette adresse si c’est votre serveur)</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="274"/>
        <source>PROPFIND answered %status%</source>
        <translation>PROPFIND a répondu %status%</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="296"/>
        <source>&quot;%url%&quot; is not an http:// or https:// address.</source>
        <translation>« %url% » n’est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="301"/>
        <source>&quot;%url%&quot; is plain http://: %why%.</source>
        <translation>« %url% » est en http:// simple : %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="326"/>
        <source>no properties</source>
        <translation>aucune propriété</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="380"/>
        <source>No CardDAV address book was found at %url%. Give the address of the address book itself.</source>
        <translation>Aucun carnet d’adresses CardDAV n’a été trouvé à %url%. Donnez l’adresse du carnet d’adresses lui-même.</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavSession.cpp" line="502"/>
        <source>the card %path% is larger than %size% MiB, more than a contact of a phone book holds</source>
        <translation>la fiche %path% dépasse %size% Mio, plus que ne contient un contact d’un carnet</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="93"/>
        <source>the answer is not a multistatus document</source>
        <translation>la réponse n’est pas un document multistatus</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="207"/>
        <source>the answer declares a document type</source>
        <translation>la réponse déclare un type de document</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="211"/>
        <source>the answer declares an entity</source>
        <translation>la réponse déclare une entité</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="218"/>
        <source>the answer is empty</source>
        <translation>la réponse est vide</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="224"/>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <location filename="../../sync/core/DavXml.cpp" line="240"/>
        <source>the answer is not well-formed XML (line %line%: %why%)</source>
        <translation>la réponse n’est pas du XML bien formé (ligne %line% : %why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/Digest.cpp" line="218"/>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="29"/>
        <source>the password command could not be started</source>
        <translation>la commande de mot de passe n’a pas pu être lancée</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="74"/>
        <source>the password command did not finish within %seconds% seconds</source>
        <translation>la commande de mot de passe ne s’est pas terminée en %seconds% secondes</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="80"/>
        <source>the password command failed (exit status %status%)</source>
        <translation>la commande de mot de passe a échoué (code de sortie %status%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="82"/>
        <source>the password command failed (killed by a signal)</source>
        <translation>la commande de mot de passe a échoué (tuée par un signal)</translation>
    </message>
    <message>
        <location filename="../../sync/core/PasswordCommand.cpp" line="89"/>
        <source>the password command printed no password</source>
        <translation>la commande de mot de passe n’a affiché aucun mot de passe</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="46"/>
        <source>the sync accounts file %file% cannot be read (%why%)</source>
        <translation>le fichier des comptes de synchronisation %file% est illisible (%why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="56"/>
        <source>the sync accounts file %file% is damaged</source>
        <translation>le fichier des comptes de synchronisation %file% est abîmé</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncAccounts.cpp" line="138"/>
        <source>the sync accounts file %file% could not be written</source>
        <translation>le fichier des comptes de synchronisation %file% n’a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="14"/>
        <source>Conflict copy: this contact was changed here while the server&apos;s copy changed too.</source>
        <translation>Copie de conflit : ce contact a été modifié ici alors que la copie du serveur changeait aussi.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="78"/>
        <source>The address book of this account is not known yet: set the account up again.</source>
        <translation>Le carnet d’adresses de ce compte n’est pas encore connu : configurez de nouveau le compte.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="180"/>
        <source>Looking for changes on the server</source>
        <translation>Recherche des modifications sur le serveur</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="249"/>
        <source>Fetching contacts</source>
        <translation>Récupération des contacts</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="464"/>
        <source>Sending changes</source>
        <translation>Envoi des modifications</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncEngine.cpp" line="600"/>
        <source>The server refuses every new card for &quot;%name%&quot;.</source>
        <translation>Le serveur refuse toute nouvelle fiche pour « %name% ».</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="26"/>
        <source>there is no sync state beside this phone book</source>
        <translation>il n’y a pas d’état de synchronisation à côté de ce carnet</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="37"/>
        <source>the sync state file is damaged (line %line%: %why%)</source>
        <translation>le fichier d’état de synchronisation est abîmé (ligne %line% : %why%)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="46"/>
        <source>not a sync state file</source>
        <translation>pas un fichier d’état de synchronisation</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="49"/>
        <source>bad escape</source>
        <translation>échappement invalide</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="51"/>
        <source>card inside a card</source>
        <translation>fiche dans une fiche</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="54"/>
        <source>end outside a card</source>
        <translation>fin hors d’une fiche</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="55"/>
        <source>card without href</source>
        <translation>fiche sans href</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="69"/>
        <source>bad location</source>
        <translation>lieu invalide</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="89"/>
        <source>bad interval</source>
        <translation>intervalle invalide</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="98"/>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="99"/>
        <source>the last card is cut short</source>
        <translation>la dernière fiche est tronquée</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncState.cpp" line="129"/>
        <source>the sync state file %file% could not be written</source>
        <translation>le fichier d’état de synchronisation %file% n’a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="6"/>
        <source>Sync done: %received% received, %sent% sent, %deletedHere% deleted here, %deletedThere% deleted on the server</source>
        <translation>Synchronisation terminée : %received% reçus, %sent% envoyés, %deletedHere% supprimés ici, %deletedThere% supprimés sur le serveur</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="14"/>
        <source>, %count% conflict (the local version kept as a conflict copy)</source>
        <translation>, %count% conflit (la version locale gardée comme copie de conflit)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="15"/>
        <source>, %count% conflicts (the local version kept as a conflict copy)</source>
        <translation>, %count% conflits (la version locale gardée comme copie de conflit)</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="23"/>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="25"/>
        <source>Sync stopped after sending %sent% of %count% contact; the next sync finishes it.</source>
        <translation>Synchronisation arrêtée après l’envoi de %sent% contact sur %count% ; la prochaine synchronisation la terminera.</translation>
    </message>
    <message>
        <location filename="../../sync/core/SyncSummary.cpp" line="26"/>
        <source>Sync stopped after sending %sent% of %count% contacts; the next sync finishes it.</source>
        <translation>Synchronisation arrêtée après l’envoi de %sent% contacts sur %count% ; la prochaine synchronisation la terminera.</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="16"/>
        <source>the keyring holds no password for this account</source>
        <translation>le trousseau ne contient aucun mot de passe pour ce compte</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="18"/>
        <source>no keyring is available (no Secret Service is running); use a password command instead</source>
        <translation>aucun trousseau n’est disponible (aucun Secret Service ne tourne) ; utilisez plutôt une commande de mot de passe</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="22"/>
        <source>the keyring refused access (%why%)</source>
        <translation>le trousseau a refusé l’accès (%why%)</translation>
    </message>
    <message>
        <location filename="../../sync/net/Keyring.cpp" line="26"/>
        <source>no keyring could be reached (%why%); give a password command instead</source>
        <translation>aucun trousseau n’a pu être joint (%why%) ; donnez plutôt une commande de mot de passe</translation>
    </message>
    <message>
        <location filename="../../sync/net/QtHttpClient.cpp" line="136"/>
        <source>the server stopped answering</source>
        <translation>le serveur a cessé de répondre</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="27"/>
        <source>Sync set-up failed</source>
        <translation>La configuration de la synchronisation a échoué</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="28"/>
        <source>Sync failed</source>
        <translation>La synchronisation a échoué</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="90"/>
        <source>The password could not be read: %why%.</source>
        <translation>Le mot de passe n’a pas pu être lu : %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="95"/>
        <source>server %server%, address book %book%, user %user%</source>
        <translation>serveur %server%, carnet d’adresses %book%, utilisateur %user%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="99"/>
        <source>, password command &quot;%command%&quot;</source>
        <translation>, commande de mot de passe « %command% »</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="101"/>
        <source>, accepted certificate %fingerprint%</source>
        <translation>, certificat accepté %fingerprint%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="110"/>
        <source>%what%: %why%</source>
        <translation>%what% : %why%</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="117"/>
        <source>A user name is needed.</source>
        <translation>Un nom d’utilisateur est nécessaire.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="123"/>
        <source>A password or a password command is needed.</source>
        <translation>Un mot de passe ou une commande de mot de passe est nécessaire.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="167"/>
        <source>The password could not be kept: %why%.</source>
        <translation>Le mot de passe n’a pas pu être gardé : %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="174"/>
        <source>%book% could not be created.</source>
        <translation>%book% n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="183"/>
        <source>Sync is set up with the address book %book%.</source>
        <translation>La synchronisation est configurée avec le carnet d’adresses %book%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="202"/>
        <source>the sync state beside it names an account of an earlier version (%account%), which is used only once you agree: set the account up again, or keep it in File &gt; Sync</source>
        <translation>l’état de synchronisation à côté nomme un compte d’une version antérieure (%account%), utilisé seulement avec votre accord : configurez de nouveau le compte, ou gardez-le dans Fichier &gt; Synchronisation</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="211"/>
        <source>no sync account is set up for this phone book on this computer</source>
        <translation>aucun compte de synchronisation n’est configuré pour ce carnet sur cet ordinateur</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="216"/>
        <source>The sync state beside %book% belongs to another address book (%other%), so it was set aside: this sync matches the contacts with %addressbook% anew.</source>
        <translation>L’état de synchronisation à côté de %book% appartient à un autre carnet d’adresses (%other%) ; il a donc été mis de côté : cette synchronisation rapproche de nouveau les contacts de %addressbook%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="232"/>
        <source>the earlier account names no address book it may send a password to</source>
        <translation>l’ancien compte ne nomme aucun carnet d’adresses auquel il puisse envoyer un mot de passe</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="256"/>
        <source>The address book of this account is not known: set the account up again.</source>
        <translation>Le carnet d’adresses de ce compte n’est pas connu : configurez de nouveau le compte.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="288"/>
        <source>Sync of %book%: %why%.</source>
        <translation>Synchronisation de %book% : %why%.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="292"/>
        <source>%book% could not be read as a phone book.</source>
        <translation>%book% n’a pas pu être lu comme carnet.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="303"/>
        <source>%book% could not be written.</source>
        <translation>%book% n’a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../../sync/net/SyncService.cpp" line="304"/>
        <source>%book% could not be written: %why%.</source>
        <translation>%book% n’a pas pu être écrit : %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/AboutWindow.cpp" line="11"/>
        <source>About Vindara</source>
        <translation>À propos de Vindara</translation>
    </message>
    <message>
        <location filename="../../ui/AddView.cpp" line="8"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../../ui/AddWindow.cpp" line="15"/>
        <source>To Add a Person,
 You Must enter a Name and a Phone Number</source>
        <translation>Pour ajouter une personne,
 saisissez un nom et un numéro de téléphone</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="37"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to continue ?</source>
        <translation>Vous n&apos;avez rien enregistré !
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="39"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to quit ?</source>
        <translation>Vous n&apos;avez rien enregistré !
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="41"/>
        <source>The file you tried to imports is not
a valid Vindara File :(((</source>
        <translation>Le fichier que vous avez voulu importer n&apos;est pas
un fichier Vindara valide :(((</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="50"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="50"/>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="156"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="160"/>
        <source>Save and Exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="197"/>
        <source>Load phone book</source>
        <translation>Charger un carnet</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="198"/>
        <source>Save phone book as</source>
        <translation>Enregistrer le carnet sous</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="199"/>
        <source>Import DOS phone book</source>
        <translation>Importer un carnet DOS</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="200"/>
        <source>Export DOS phone book</source>
        <translation>Exporter un carnet DOS</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="201"/>
        <source>Import a CSV file</source>
        <translation>Importer un fichier CSV</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="202"/>
        <source>Import vCard files</source>
        <translation>Importer des fichiers vCard</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="204"/>
        <source>vCard files</source>
        <translation>Fichiers vCard</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="205"/>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="206"/>
        <source>Phone books</source>
        <translation>Carnets</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="222"/>
        <source>Export the selected contacts as CSV</source>
        <translation>Exporter les contacts sélectionnés en CSV</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="223"/>
        <source>Export every contact as CSV</source>
        <translation>Exporter tous les contacts en CSV</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="226"/>
        <source>Export the selected contacts as vCards</source>
        <translation>Exporter les contacts choisis en vCards</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="227"/>
        <source>Export every contact as vCards</source>
        <translation>Exporter tous les contacts en vCards</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="280"/>
        <source>The phone book could not be exported to
%file%</source>
        <translation>Le carnet n&apos;a pas pu être exporté vers
%file%</translation>
    </message>
    <message>
        <location filename="../../ui/BookFiles.cpp" line="311"/>
        <source>No other window could be opened for
%file%</source>
        <translation>Aucune autre fenêtre n&apos;a pu être ouverte pour
%file%</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="22"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="23"/>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <location filename="../../ui/ContactColumns.h" line="24"/>
        <source>Phone Number</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="47"/>
        <source>Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="49"/>
        <source>Phone Number :</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="51"/>
        <source>Location :</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="52"/>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="54"/>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <location filename="../../ui/ContactForm.cpp" line="56"/>
        <source>Note :</source>
        <translation>Note :</translation>
    </message>
    <message>
        <location filename="../../ui/DialChoiceWindow.cpp" line="54"/>
        <source>Dial which number?</source>
        <translation>Quel numéro composer ?</translation>
    </message>
    <message>
        <location filename="../../ui/DialChoiceWindow.cpp" line="61"/>
        <source>Dial %name% on:</source>
        <translation>Appeler %name% au :</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="23"/>
        <source>Dial Number</source>
        <translation>Composer un numéro</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="31"/>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <location filename="../../ui/DialNumberWindow.cpp" line="37"/>
        <source>Dial</source>
        <translation>Appeler</translation>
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
        <translation>Pour modifier une personne,
 saisissez un nom et un numéro de téléphone</translation>
    </message>
    <message>
        <location filename="../../ui/EditWindow.cpp" line="17"/>
        <source>This contact is no longer in the phone book:
nothing was changed.</source>
        <translation>Ce contact n&apos;est plus dans le carnet :
rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location filename="../../ui/EditWindow.cpp" line="26"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="95"/>
        <source>HOME</source>
        <translation>MAISON</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="95"/>
        <source>WORK</source>
        <translation>TRAVAIL</translation>
    </message>
    <message>
        <location filename="../../ui/Item.cpp" line="104"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="52"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="53"/>
        <source>Load ...</source>
        <translation>Charger ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="55"/>
        <source>Save As ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="56"/>
        <source>Import People Files</source>
        <translation>Importer les fichiers People</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="57"/>
        <source>Import ...</source>
        <translation>Importer ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="58"/>
        <source>Export ...</source>
        <translation>Exporter ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="59"/>
        <source>Import vCard ...</source>
        <translation>Importer des vCards ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="60"/>
        <source>Export vCard ...</source>
        <translation>Exporter en vCard ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="61"/>
        <source>Import CSV ...</source>
        <translation>Importer un CSV ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="62"/>
        <source>Export CSV ...</source>
        <translation>Exporter en CSV ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="63"/>
        <source>Print ...</source>
        <translation>Imprimer ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="64"/>
        <source>Export PDF ...</source>
        <translation>Exporter en PDF ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="65"/>
        <source>Print Notes</source>
        <translation>Imprimer les notes</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="66"/>
        <source>Sync ...</source>
        <translation>Synchronisation ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="67"/>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="68"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="74"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="75"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="76"/>
        <source>Add Contact ...</source>
        <translation>Ajouter un contact ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="77"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="81"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="82"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="130"/>
        <source>Recent Books</source>
        <translation>Carnets récents</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="132"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="155"/>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="194"/>
        <source>Dial Number ...</source>
        <translation>Composer un numéro ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="256"/>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="265"/>
        <source>No contact matches</source>
        <translation>Aucun contact ne correspond</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="103"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="287"/>
        <source>Note for %name%</source>
        <translation>Note de %name%</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="433"/>
        <source>The user guide is in English.</source>
        <translation>Le guide n&apos;existe qu&apos;en anglais.</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="441"/>
        <source>No program was found to show the user guide. It is the file
%file%</source>
        <translation>Aucun programme n&apos;a été trouvé pour afficher le guide. C&apos;est le fichier
%file%</translation>
    </message>
    <message>
        <location filename="../../ui/NoteWindow.cpp" line="35"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="29"/>
        <source>Adress :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="30"/>
        <source>State :</source>
        <translation>État :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="30"/>
        <source>Zip :</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="31"/>
        <source>Country :</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="31"/>
        <source>email :</source>
        <translation>e-mail :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="32"/>
        <source>url :</source>
        <translation>url :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="55"/>
        <source>Problem with the Name</source>
        <translation>Problème avec le nom</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="56"/>
        <source>No phone number</source>
        <translation>Aucun numéro</translation>
    </message>
    <message>
        <location filename="../../ui/PhoneListPages.cpp" line="78"/>
        <source>Page %number%</source>
        <translation>Page %number%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="39"/>
        <source>Phone book</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="53"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="57"/>
        <source>Drawing the pages ...</source>
        <translation>Dessin des pages ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="70"/>
        <source>Cancelling ...</source>
        <translation>Annulation ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="79"/>
        <source>Drawing the pages: %done% of %total% contacts</source>
        <translation>Dessin des pages : %done% contacts sur %total%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="111"/>
        <source>The printer could not be opened.</source>
        <translation>L’imprimante n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="112"/>
        <source>The PDF file could not be made.</source>
        <translation>Le fichier PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="116"/>
        <source>The pages could not be sent to the printer.</source>
        <translation>Les pages n’ont pas pu être envoyées à l’imprimante.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="122"/>
        <source>The phone list could not be written to
%path%</source>
        <translation>La liste téléphonique n’a pas pu être écrite dans
%path%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="190"/>
        <source>The phone book is being printed. Wait for it, or cancel it, first.</source>
        <translation>L’annuaire est en cours d’impression. Attendez la fin, ou annulez-la d’abord.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="212"/>
        <source>Export the selected contacts as PDF</source>
        <translation>Exporter les contacts sélectionnés en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="213"/>
        <source>Export the phone book as PDF</source>
        <translation>Exporter l’annuaire en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="214"/>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="38"/>
        <source>Add</source>
        <comment>button</comment>
        <translation>Ajout</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="40"/>
        <source>Edit</source>
        <comment>button</comment>
        <translation>Modif.</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="42"/>
        <source>Delete</source>
        <comment>button</comment>
        <translation>Suppr.</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="44"/>
        <source>Note</source>
        <comment>button</comment>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="46"/>
        <source>Dial</source>
        <comment>button</comment>
        <translation>Appel</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="57"/>
        <source>The Skin you tried to Load is not
a valid Skin returning to Default Skin :(((</source>
        <translation>Le thème que vous avez voulu charger n&apos;est pas
un thème valide, retour au thème par défaut :(((</translation>
    </message>
    <message>
        <location filename="../../ui/Skin.cpp" line="119"/>
        <source>The Default Skin is not complete:
%file%
Vindara shows its buttons without pictures.</source>
        <translation>Le thème par défaut n&apos;est pas complet :
%file%
Vindara montre ses boutons sans images.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="65"/>
        <source>Looking for the address book</source>
        <translation>Recherche du carnet d&apos;adresses</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="132"/>
        <source>Save the phone book to a file first:
its sync account is kept for that file.</source>
        <translation>Enregistrez d&apos;abord le carnet dans un fichier :
son compte de synchronisation est lié à ce fichier.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="142"/>
        <source>The sync state beside %file% names an account that an earlier version kept there:

Server: %server%
Address book: %book%
User: %user%</source>
        <translation>L&apos;état de synchronisation à côté de %file% indique un compte qu&apos;une version antérieure y a laissé :

Serveur : %server%
Carnet d&apos;adresses : %book%
Utilisateur : %user%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="149"/>
        <source>
Password command: %command%</source>
        <translation>
Commande du mot de passe : %command%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="152"/>
        <source>
Accepted certificate: %certificate%</source>
        <translation>
Certificat accepté : %certificate%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="155"/>
        <source>

Keep syncing with this account? Keep it only if you set it up yourself.</source>
        <translation>

Continuer à synchroniser avec ce compte ? Gardez-le seulement si vous l&apos;avez configuré vous-même.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="156"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="163"/>
        <source>The account could not be kept: %why%.</source>
        <translation>Le compte n&apos;a pas pu être gardé : %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="237"/>
        <source>A sync is already running.</source>
        <translation>Une synchronisation est déjà en cours.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="245"/>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="272"/>
        <source>The server offers several address books: choose one, then Sync Now.</source>
        <translation>Le serveur propose plusieurs carnets d’adresses : choisissez-en un, puis « Synchroniser ».</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="278"/>
        <source>%why%

Accept this certificate for this account?</source>
        <translation>%why%

Accepter ce certificat pour ce compte ?</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="280"/>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="314"/>
        <source>The phone book changed while it was synced; sync again to bring the change over.</source>
        <translation>Le carnet a changé pendant la synchronisation ; synchronisez encore pour transmettre la modification.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="328"/>
        <source>Sync: the phone book could not be saved, so the sync is not kept.</source>
        <translation>Synchronisation : le carnet n&apos;a pas pu être enregistré, la synchronisation n&apos;est donc pas gardée.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="332"/>
        <source>Sync: %why%.</source>
        <translation>Synchronisation : %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="35"/>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="43"/>
        <source>CardDAV address book of %book%</source>
        <translation>Carnet d&apos;adresses CardDAV de %book%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="47"/>
        <source>Server address :</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="48"/>
        <source>User name :</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="49"/>
        <source>Password :</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="51"/>
        <source>or password command :</source>
        <translation>ou commande du mot de passe :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="53"/>
        <source>Sync every (minutes) :</source>
        <translation>Synchroniser toutes les (minutes) :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="56"/>
        <source>Address book :</source>
        <translation>Carnet d’adresses :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="70"/>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="71"/>
        <source>Give the server and your user name.</source>
        <translation>Indiquez le serveur et votre nom d&apos;utilisateur.</translation>
    </message>
</context>
</TS>
