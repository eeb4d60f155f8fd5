<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Vindara</name>
    <message>
        <location filename="../../app/vindara.cpp" line="42"/>
        <source>The file you tried to imports is not
a valid Vindara File :(((</source>
        <translation>Le fichier que vous avez voulu importer n&apos;est pas
un fichier Vindara valide :(((</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="173"/>
        <source>No other window could be opened for
%file%</source>
        <translation>Aucune autre fenêtre n&apos;a pu être ouverte pour
%file%</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="240"/>
        <source>The phone book could not be exported: no temporary file could be written for it.</source>
        <translation>Le carnet n&apos;a pas pu être exporté : aucun fichier temporaire n&apos;a pu être écrit pour lui.</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="246"/>
        <source>The phone book could not be exported to
%file%</source>
        <translation>Le carnet n&apos;a pas pu être exporté vers
%file%</translation>
    </message>
    <message>
        <location filename="../../app/vindara.cpp" line="258"/>
        <source>No temporary file could be written to import
%file%</source>
        <translation>Aucun fichier temporaire n&apos;a pu être écrit pour importer
%file%</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="46"/>
        <source>a phone book that had no file yet</source>
        <translation>un carnet qui n&apos;avait pas encore de fichier</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="48"/>
        <source>Vindara ended without saving your changes to
%book%
They were kept on %time%.</source>
        <translation>Vindara s&apos;est arrêté sans enregistrer vos modifications de
%book%
Elles ont été conservées le %time%.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="51"/>
        <source>
The phone book was saved again after these changes were kept:
restoring puts them onto the book as it is now.</source>
        <translation>
Le carnet a été enregistré après que ces modifications ont été conservées :
les restaurer les applique au carnet tel qu&apos;il est maintenant.</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="53"/>
        <source>
Do you want to restore them?</source>
        <translation>
Voulez-vous les restaurer ?</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="73"/>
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
        <location filename="../../base/Recovery.cpp" line="160"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="160"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location filename="../../base/Recovery.cpp" line="161"/>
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
        <location filename="../../base/csv_documents.cpp" line="27"/>
        <source>CSV import of %file%:</source>
        <translation>Importation CSV de %file% :</translation>
    </message>
    <message>
        <location filename="../../base/csv_documents.cpp" line="37"/>
        <source>The contacts could not be exported to
%path%</source>
        <translation>Les contacts n’ont pas pu être exportés vers
%path%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="21"/>
        <source>The file you tried to Load is not
a valid Vindara File :(((</source>
        <translation>Le fichier que vous avez voulu charger n&apos;est pas
un fichier Vindara valide :(((</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="49"/>
        <source>The file
%file%
could not be read: %why%.</source>
        <translation>Le fichier
%file%
n&apos;a pas pu être lu : %why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="85"/>
        <source>its %count% new contact</source>
        <translation>son %count% nouveau contact</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="86"/>
        <source>its %count% new contacts</source>
        <translation>ses %count% nouveaux contacts</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="88"/>
        <source>its %count% deletion</source>
        <translation>sa %count% suppression</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="89"/>
        <source>its %count% deletions</source>
        <translation>ses %count% suppressions</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="92"/>
        <source>its %count% change</source>
        <translation>sa %count% modification</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="93"/>
        <source>its %count% changes</source>
        <translation>ses %count% modifications</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="95"/>
        <source>your %count% change</source>
        <translation>votre %count% modification</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="96"/>
        <source>your %count% changes</source>
        <translation>vos %count% modifications</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="100"/>
        <source>%theirs% and %ours%</source>
        <translation>%theirs% et %ours%</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="103"/>
        <source>the book as it is</source>
        <translation>le carnet tel qu&apos;il est</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="105"/>
        <source>This phone book was changed by another program since you opened it.
Vindara kept %kept%.</source>
        <translation>Ce carnet a été modifié par un autre programme depuis que vous l&apos;avez ouvert.
Vindara a gardé %kept%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="109"/>
        <source>
A contact that both changed is kept in both versions.</source>
        <translation>
Un contact modifié des deux côtés est gardé dans ses deux versions.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="114"/>
        <source>The phone book could not be saved to
%file%
%why%.</source>
        <translation>Le carnet n&apos;a pas pu être enregistré dans
%file%
%why%.</translation>
    </message>
    <message>
        <location filename="../../base/documents.cpp" line="133"/>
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
        <location filename="../../base/vcard_documents.cpp" line="43"/>
        <source>%file% is not a vCard file.</source>
        <translation>%file% n&apos;est pas un fichier vCard.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="46"/>
        <source>There are no contacts in %file%.</source>
        <translation>Il n&apos;y a aucun contact dans %file%.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="59"/>
        <source>vCard import of %file%:
</source>
        <translation>Import vCard de %file% :
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="60"/>
        <source>vCard import of %count% files:
</source>
        <translation>Import vCard de %count% fichiers :
</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="64"/>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="66"/>
        <source>Nothing was imported from the %count% files.</source>
        <translation>Rien n&apos;a été importé des %count% fichiers.</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="79"/>
        <source>The contacts could not be exported to
%file%</source>
        <translation>Les contacts n&apos;ont pas pu être exportés vers
%file%</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="91"/>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <location filename="../../base/vcard_documents.cpp" line="96"/>
        <source>Contact</source>
        <translation>Contact</translation>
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
        <location filename="../../platform/app/Roster.cpp" line="107"/>
        <source>The program %program% is not installed any more</source>
        <translation>Le programme %program% n&apos;est plus installé</translation>
    </message>
    <message>
        <location filename="../../platform/app/Roster.cpp" line="116"/>
        <source>The program did not start</source>
        <translation>Le programme n&apos;a pas démarré</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="110"/>
        <source>No port is chosen</source>
        <translation>Aucun port choisi</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="124"/>
        <source>The port is in use by another program or call</source>
        <translation>Le port est utilisé par un autre programme ou un autre appel</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="138"/>
        <source>The port is not open</source>
        <translation>Le port n&apos;est pas ouvert</translation>
    </message>
    <message>
        <location filename="../../platform/device/SerialPort.cpp" line="167"/>
        <source>The device did not take the bytes within %count% seconds</source>
        <translation>L&apos;appareil n&apos;a pas pris les octets en %count% secondes</translation>
    </message>
    <message>
        <location filename="../../platform/interface/PrintJob.cpp" line="66"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="151"/>
        <source>Up one folder (Alt+Up)</source>
        <translation>Dossier parent (Alt+Haut)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="152"/>
        <source>Up one folder</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="157"/>
        <source>Home folder (Alt+Home)</source>
        <translation>Dossier personnel (Alt+Début)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="158"/>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="163"/>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="171"/>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="180"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="182"/>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="182"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="214"/>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="218"/>
        <source>Show hidden files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="225"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="268"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="295"/>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="313"/>
        <source>Cannot open the folder %value%: </source>
        <translation>Impossible d&apos;ouvrir le dossier %value% : </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="490"/>
        <source>Type a name for the file.</source>
        <translation>Tapez un nom pour le fichier.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="517"/>
        <source>There is no folder %value%.</source>
        <translation>Il n&apos;y a pas de dossier %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="522"/>
        <source>%value% is a folder.</source>
        <translation>%value% est un dossier.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="527"/>
        <source>There is no file %value%.</source>
        <translation>Il n&apos;y a pas de fichier %value%.</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="537"/>
        <source>%value% already exists. Do you want to replace it?</source>
        <translation>%value% existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="542"/>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="555"/>
        <source>Name of the new folder:</source>
        <translation>Nom du nouveau dossier :</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="557"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="564"/>
        <source>Cannot make the folder %value%: </source>
        <translation>Impossible de créer le dossier %value% : </translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="607"/>
        <source>Home</source>
        <comment>folder</comment>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="609"/>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="610"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="611"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="612"/>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="613"/>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="614"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location filename="../../platform/private/PanelDialog.cpp" line="628"/>
        <source>Computer</source>
        <translation>Ordinateur</translation>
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
        <location filename="../../ui/AddWindow.cpp" line="14"/>
        <source>To Add a Person,
 You Must enter a Name and a Phone Number</source>
        <translation>Pour ajouter une personne,
 saisissez un nom et un numéro de téléphone</translation>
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
        <location filename="../../ui/ContactForm.cpp" line="65"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <location filename="../../ui/MainView.cpp" line="51"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="52"/>
        <source>Load ...</source>
        <translation>Charger ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="53"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="54"/>
        <source>Save As ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="55"/>
        <source>Import People Files</source>
        <translation>Importer les fichiers People</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="56"/>
        <source>Import ...</source>
        <translation>Importer ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="57"/>
        <source>Export ...</source>
        <translation>Exporter ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="58"/>
        <source>Import vCard ...</source>
        <translation>Importer des vCards ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="59"/>
        <source>Export vCard ...</source>
        <translation>Exporter en vCard ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="60"/>
        <source>Import CSV ...</source>
        <translation>Importer un CSV ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="61"/>
        <source>Export CSV ...</source>
        <translation>Exporter en CSV ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="62"/>
        <source>Print ...</source>
        <translation>Imprimer ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="63"/>
        <source>Export PDF ...</source>
        <translation>Exporter en PDF ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="64"/>
        <source>Print Notes</source>
        <translation>Imprimer les notes</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="65"/>
        <source>Sync ...</source>
        <translation>Synchronisation ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="66"/>
        <source>Sync Now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="67"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="73"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="74"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="75"/>
        <source>Add Contact ...</source>
        <translation>Ajouter un contact ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="76"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="80"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="81"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="123"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="133"/>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="172"/>
        <source>Dial Number ...</source>
        <translation>Composer un numéro ...</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="234"/>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <location filename="../../ui/MainView.cpp" line="243"/>
        <source>No contact matches</source>
        <translation>Aucun contact ne correspond</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="51"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to continue ?</source>
        <translation>Vous n&apos;avez rien enregistré !
Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="53"/>
        <source>You didn&apos;t saved anything !!
Are you sure you want to quit ?</source>
        <translation>Vous n&apos;avez rien enregistré !
Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="106"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="248"/>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="265"/>
        <source>Save and Exit</source>
        <translation>Enregistrer et quitter</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="317"/>
        <source>Note for %name%</source>
        <translation>Note de %name%</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="466"/>
        <source>Load phone book</source>
        <translation>Charger un carnet</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="467"/>
        <source>Save phone book as</source>
        <translation>Enregistrer le carnet sous</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="468"/>
        <source>Import DOS phone book</source>
        <translation>Importer un carnet DOS</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="469"/>
        <source>Export DOS phone book</source>
        <translation>Exporter un carnet DOS</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="470"/>
        <source>Import a CSV file</source>
        <translation>Importer un fichier CSV</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="471"/>
        <source>Import vCard files</source>
        <translation>Importer des fichiers vCard</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="472"/>
        <source>vCard files</source>
        <translation>Fichiers vCard</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="473"/>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="474"/>
        <source>Phone books</source>
        <translation>Carnets</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="490"/>
        <source>Export the selected contacts as CSV</source>
        <translation>Exporter les contacts sélectionnés en CSV</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="491"/>
        <source>Export every contact as CSV</source>
        <translation>Exporter tous les contacts en CSV</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="494"/>
        <source>Export the selected contacts as vCards</source>
        <translation>Exporter les contacts choisis en vCards</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="495"/>
        <source>Export every contact as vCards</source>
        <translation>Exporter tous les contacts en vCards</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="561"/>
        <source>The user guide is in English.</source>
        <translation>Le guide n&apos;existe qu&apos;en anglais.</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="569"/>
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
        <location filename="../../ui/PeopleImport.cpp" line="33"/>
        <source>Adress :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="34"/>
        <source>State :</source>
        <translation>État :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="34"/>
        <source>Zip :</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="35"/>
        <source>Country :</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="35"/>
        <source>email :</source>
        <translation>e-mail :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="36"/>
        <source>url :</source>
        <translation>url :</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="59"/>
        <source>Problem with the Name</source>
        <translation>Problème avec le nom</translation>
    </message>
    <message>
        <location filename="../../ui/PeopleImport.cpp" line="60"/>
        <source>No phone number</source>
        <translation>Aucun numéro</translation>
    </message>
    <message>
        <location filename="../../ui/PhoneListPages.cpp" line="78"/>
        <source>Page %number%</source>
        <translation>Page %number%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="38"/>
        <source>Phone book</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="52"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="56"/>
        <source>Drawing the pages ...</source>
        <translation>Dessin des pages ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="69"/>
        <source>Cancelling ...</source>
        <translation>Annulation ...</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="78"/>
        <source>Drawing the pages: %done% of %total% contacts</source>
        <translation>Dessin des pages : %done% contacts sur %total%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="110"/>
        <source>The printer could not be opened.</source>
        <translation>L’imprimante n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="111"/>
        <source>The PDF file could not be made.</source>
        <translation>Le fichier PDF n’a pas pu être créé.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="115"/>
        <source>The pages could not be sent to the printer.</source>
        <translation>Les pages n’ont pas pu être envoyées à l’imprimante.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="121"/>
        <source>The phone list could not be written to
%path%</source>
        <translation>La liste téléphonique n’a pas pu être écrite dans
%path%</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="189"/>
        <source>The phone book is being printed. Wait for it, or cancel it, first.</source>
        <translation>L’annuaire est en cours d’impression. Attendez la fin, ou annulez-la d’abord.</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="211"/>
        <source>Export the selected contacts as PDF</source>
        <translation>Exporter les contacts sélectionnés en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="212"/>
        <source>Export the phone book as PDF</source>
        <translation>Exporter l’annuaire en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/PrintController.cpp" line="213"/>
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
        <location filename="../../ui/SyncController.cpp" line="160"/>
        <source>Save the phone book to a file first:
its sync account is kept for that file.</source>
        <translation>Enregistrez d&apos;abord le carnet dans un fichier :
son compte de synchronisation est lié à ce fichier.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="170"/>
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
        <location filename="../../ui/SyncController.cpp" line="177"/>
        <source>
Password command: %command%</source>
        <translation>
Commande du mot de passe : %command%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="180"/>
        <source>
Accepted certificate: %certificate%</source>
        <translation>
Certificat accepté : %certificate%</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="183"/>
        <source>

Keep syncing with this account? Keep it only if you set it up yourself.</source>
        <translation>

Continuer à synchroniser avec ce compte ? Gardez-le seulement si vous l&apos;avez configuré vous-même.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="184"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="191"/>
        <source>The account could not be kept: %why%.</source>
        <translation>Le compte n&apos;a pas pu être gardé : %why%.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="264"/>
        <source>A sync is already running.</source>
        <translation>Une synchronisation est déjà en cours.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="272"/>
        <source>Starting</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="299"/>
        <source>The server offers several address books: choose one, then Sync Now.</source>
        <translation>Le serveur propose plusieurs carnets d’adresses : choisissez-en un, puis « Synchroniser ».</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="304"/>
        <source>%why%

Accept this certificate for this account?</source>
        <translation>%why%

Accepter ce certificat pour ce compte ?</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="306"/>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="340"/>
        <source>The phone book changed while it was synced; sync again to bring the change over.</source>
        <translation>Le carnet a changé pendant la synchronisation ; synchronisez encore pour transmettre la modification.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="364"/>
        <source>Sync: the phone book could not be saved, so the sync is not kept.</source>
        <translation>Synchronisation : le carnet n&apos;a pas pu être enregistré, la synchronisation n&apos;est donc pas gardée.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncController.cpp" line="372"/>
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
        <location filename="../../ui/SyncWindow.cpp" line="54"/>
        <source>Address book :</source>
        <translation>Carnet d’adresses :</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="68"/>
        <source>Ready.</source>
        <translation>Prêt.</translation>
    </message>
    <message>
        <location filename="../../ui/SyncWindow.cpp" line="69"/>
        <source>Give the server and your user name.</source>
        <translation>Indiquez le serveur et votre nom d&apos;utilisateur.</translation>
    </message>
</context>
</TS>
