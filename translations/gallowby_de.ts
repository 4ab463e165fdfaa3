<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>A word-guessing gallows game for one player.</source>
        <translation>Ein Galgenspiel zum Wörterraten für eine Person.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformationen...</translation>
    </message>
    <message>
        <source>None of these programs was found: %1.</source>
        <translation>Keines dieser Programme wurde gefunden: %1.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Gallowby developers</source>
        <translation>Copyright © 2026 Die Gallowby-Entwickler</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Pictures, icons and the win clip drawn by Gallowby's own media generator with Qt and ImageMagick; the sounds made by its wave generator.</source>
        <translation>Bilder, Symbole und Gewinn-Animation gezeichnet von Gallowbys eigenem Mediengenerator mit Qt und ImageMagick; die Klänge erzeugt von seinem Wellengenerator.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>&amp;Add Category</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Category</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Rename Category</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Kategorien bearbeiten</translation>
    </message>
    <message numerus="yes">
        <source>%n Total Puzzles</source>
        <translation><numerusform>%n Rätsel insgesamt</numerusform><numerusform>%n Rätsel insgesamt</numerusform></translation>
    </message>
    <message>
        <source> (Empty)</source>
        <translation> (leer)</translation>
    </message>
    <message>
        <source>The name you typed is invalid.

A category name can contain up to 20 characters, including spaces.
But, it cannot contain any of the following characters: \ / : * ? " &lt; &gt; |</source>
        <translation>Der eingegebene Name ist ungültig.

Ein Kategoriename darf bis zu 20 Zeichen lang sein, Leerzeichen eingeschlossen.
Er darf aber keines der folgenden Zeichen enthalten: \ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>There is already a category named %1.

Please choose another name.</source>
        <translation>Es gibt schon eine Kategorie namens %1.

Bitte wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>Name In Use</source>
        <translation>Name vergeben</translation>
    </message>
    <message>
        <source>Enter the name of the category</source>
        <translation>Gib den Namen der Kategorie ein</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Category Not Added</source>
        <translation>Kategorie nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The category %1 could not be added.</source>
        <translation>Die Kategorie %1 konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Enter the new name of the category</source>
        <translation>Gib den neuen Namen der Kategorie ein</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Kategorie umbenennen</translation>
    </message>
    <message>
        <source>Category Not Renamed</source>
        <translation>Kategorie nicht umbenannt</translation>
    </message>
    <message>
        <source>The category %1 could not be renamed to %2.</source>
        <translation>Die Kategorie %1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all of its puzzles?</source>
        <translation>Möchtest du die Kategorie %1 und alle ihre Rätsel wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Category?</source>
        <translation>Kategorie löschen?</translation>
    </message>
    <message>
        <source>Category Not Deleted</source>
        <translation>Kategorie nicht gelöscht</translation>
    </message>
    <message>
        <source>The category %1 could not be deleted.</source>
        <translation>Die Kategorie %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Category %1 added.</source>
        <translation>Kategorie %1 hinzugefügt.</translation>
    </message>
    <message>
        <source>Category %1 renamed to %2.</source>
        <translation>Kategorie %1 in %2 umbenannt.</translation>
    </message>
    <message>
        <source>Category %1 deleted.</source>
        <translation>Kategorie %1 gelöscht.</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Rätsel importieren</translation>
    </message>
    <message>
        <source>Add the puzzles to the %1 category?

Choose No to put them in a new category.</source>
        <translation>Die Rätsel zur Kategorie %1 hinzufügen?

Wähle Nein, um sie in eine neue Kategorie zu legen.</translation>
    </message>
    <message>
        <source>Enter the name of the new category for the puzzles</source>
        <translation>Gib den Namen der neuen Kategorie für die Rätsel ein</translation>
    </message>
</context>
<context>
    <name>CategoryOptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Category Options</source>
        <translation>Kategorie-Optionen</translation>
    </message>
    <message>
        <source>Place a check mark next to each category that you want to play.  If you don't care for a category, then  uncheck that category.</source>
        <translation>Setze ein Häkchen neben jede Kategorie, die du spielen möchtest. Wenn dir eine Kategorie nicht gefällt, entferne ihr Häkchen.</translation>
    </message>
    <message>
        <source>At least one category needs to be checked.</source>
        <translation>Mindestens eine Kategorie muss angehakt sein.</translation>
    </message>
    <message>
        <source>Nothing Checked</source>
        <translation>Nichts angehakt</translation>
    </message>
    <message>
        <source>Your choice could not be saved in the files of these categories:

</source>
        <translation>Deine Auswahl konnte nicht in den Dateien dieser Kategorien gespeichert werden:

</translation>
    </message>
    <message>
        <source>

It applies until you quit the game; their files are unchanged.</source>
        <translation>

Sie gilt, bis du das Spiel beendest; ihre Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>Another program kept changing the files of these categories, so your choice was not saved in them:

</source>
        <translation>Ein anderes Programm hat die Dateien dieser Kategorien immer wieder geändert; deine Auswahl wurde darin daher nicht gespeichert:

</translation>
    </message>
    <message>
        <source>

The files stay as that program left them, and the game now uses what they hold.</source>
        <translation>

Die Dateien bleiben so, wie jenes Programm sie hinterlassen hat, und das Spiel verwendet jetzt ihren Inhalt.</translation>
    </message>
    <message>
        <source>The files of these categories hold your choice, but the system could not confirm that it is safely on disk:

</source>
        <translation>Die Dateien dieser Kategorien enthalten deine Auswahl, aber das System konnte nicht bestätigen, dass sie sicher auf der Festplatte ist:

</translation>
    </message>
    <message>
        <source>Options Not Saved</source>
        <translation>Optionen nicht gespeichert</translation>
    </message>
    <message>
        <source>Another program removed the files of these categories, so they have left the game:

</source>
        <translation>Ein anderes Programm hat die Dateien dieser Kategorien entfernt; sie sind daher nicht mehr im Spiel:

</translation>
    </message>
    <message>
        <source>Another program changed the files of these categories while the game ran. Your choice was saved in the versions it left:

</source>
        <translation>Ein anderes Programm hat die Dateien dieser Kategorien geändert, während das Spiel lief. Deine Auswahl wurde in den Versionen gespeichert, die es hinterlassen hat:

</translation>
    </message>
    <message>
        <source>Options Saved</source>
        <translation>Optionen gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Category options saved: %1 of %n categories in play.</source>
        <translation><numerusform>Kategorie-Optionen gespeichert: %1 von %n Kategorie im Spiel.</numerusform><numerusform>Kategorie-Optionen gespeichert: %1 von %n Kategorien im Spiel.</numerusform></translation>
    </message>
</context>
<context>
    <name>CategoryStartup</name>
    <message>
        <source>Cannot create %1 (%2): no puzzles to play.</source>
        <translation>%1 kann nicht angelegt werden (%2): keine Rätsel zum Spielen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An unfinished earlier filling could not be removed: %1.</source>
        <translation>Reste eines abgebrochenen Kopiervorgangs konnten nicht entfernt werden: %1.</translation>
    </message>
    <message>
        <source>No category files were found beside the program in %1 nor in %2: no puzzles to play.</source>
        <translation>Weder neben dem Programm in %1 noch in %2 wurden Kategoriedateien gefunden: keine Rätsel zum Spielen.</translation>
    </message>
    <message>
        <source>No category file in %1 could be read: %2. No puzzles to play.</source>
        <translation>Keine Kategoriedatei in %1 konnte gelesen werden: %2. Keine Rätsel zum Spielen.</translation>
    </message>
    <message>
        <source>Not every category file in %1 could be copied: %2.</source>
        <translation>Nicht jede Kategoriedatei in %1 konnte kopiert werden: %2.</translation>
    </message>
    <message>
        <source>Not every category file could be used: %1.</source>
        <translation>Nicht jede Kategoriedatei konnte verwendet werden: %1.</translation>
    </message>
    <message>
        <source>.pz has no category name</source>
        <translation>.pz hat keinen Kategorienamen</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 has the name of %2</source>
        <translation>%1 hat denselben Namen wie %2</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): no puzzles to play.</source>
        <translation>%1 kann nicht gelesen werden (%2): keine Rätsel zum Spielen.</translation>
    </message>
    <message>
        <source>Cannot write to %1 (%2): changes are not saved.</source>
        <translation>In %1 kann nicht geschrieben werden (%2): Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>a stale temporary file could not be removed (%1)</source>
        <translation>eine veraltete temporäre Datei konnte nicht entfernt werden (%1)</translation>
    </message>
    <message>
        <source>No category files. To get the shipped ones back, delete %1 and restart.</source>
        <translation>Keine Kategoriedateien. Um die mitgelieferten zurückzubekommen, lösche %1 und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>No category files in %1. Add one from the Categories menu.</source>
        <translation>Keine Kategoriedateien in %1. Füge eine Kategorie über das Menü Kategorien hinzu.</translation>
    </message>
    <message>
        <source>%1 is left out (a category file’s name ends in “.pz”, in lower case)</source>
        <translation>%1 wird übergangen (der Name einer Kategoriedatei endet auf „.pz“, kleingeschrieben)</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>a category file cannot hold %1</source>
        <translation>eine Kategoriedatei kann %1 nicht enthalten</translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (nicht lesbar)</translation>
    </message>
    <message>
        <source>The text you typed contains characters that a category file cannot hold: </source>
        <translation>Der eingegebene Text enthält Zeichen, die eine Kategoriedatei nicht enthalten kann: </translation>
    </message>
    <message>
        <source>

Please use only the letters, digits and signs of Western European languages.</source>
        <translation>

Bitte verwende nur Buchstaben, Ziffern und Zeichen westeuropäischer Sprachen.</translation>
    </message>
    <message>
        <source>Invalid Characters</source>
        <translation>Ungültige Zeichen</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Another program changed %1 since the game read it; it stays as that program left it</source>
        <translation>Ein anderes Programm hat %1 geändert, seit das Spiel die Datei gelesen hat; sie bleibt so, wie jenes Programm sie hinterlassen hat</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <source>This key is already associated with an element of this collection</source>
        <translation>Dieser Schlüssel gehört bereits zu einem Element dieser Sammlung</translation>
    </message>
    <message>
        <source>There is no puzzle to draw: no category in play holds a puzzle.</source>
        <translation>Es gibt kein Rätsel zum Ziehen: Keine Kategorie im Spiel enthält ein Rätsel.</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Fehler beim Zugriff auf Pfad oder Datei: %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>Datei bereits vorhanden: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>File not found: %1 was removed by another program</source>
        <translation>Datei nicht gefunden: %1 wurde von einem anderen Programm entfernt</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Ungültiger Dateiname oder ungültige Dateinummer</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>There is no item with the key %1.</source>
        <translation>Es gibt keinen Eintrag mit dem Schlüssel %1.</translation>
    </message>
    <message>
        <source>%1; the temporary file %2 stays behind</source>
        <translation>%1; die temporäre Datei %2 bleibt zurück</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>removed by another program</source>
        <translation>von einem anderen Programm entfernt</translation>
    </message>
    <message>
        <source>changed by another program since the game read it</source>
        <translation>von einem anderen Programm geändert, seit das Spiel sie gelesen hat</translation>
    </message>
    <message>
        <source>not a name a file can have here</source>
        <translation>kein Name, den eine Datei hier haben kann</translation>
    </message>
    <message>
        <source>a line of %1 characters; a puzzle may have at most %2</source>
        <translation>eine Zeile mit %1 Zeichen; ein Rätsel darf höchstens %2 haben</translation>
    </message>
    <message>
        <source>too big to hold in memory</source>
        <translation>zu groß für den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>larger than %1 bytes, the most it may hold</source>
        <translation>größer als %1 Byte, mehr darf die Datei nicht enthalten</translation>
    </message>
    <message>
        <source>larger than 64 MB, the most a category file may hold</source>
        <translation>größer als 64 MB, mehr darf eine Kategoriedatei nicht enthalten</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
</context>
<context>
    <name>FillProgressWindow</name>
    <message numerus="yes">
        <source>Copying the categories into %1: %2 of %n files.</source>
        <translation><numerusform>Die Kategorien werden nach %1 kopiert: %2 von %n Datei.</numerusform><numerusform>Die Kategorien werden nach %1 kopiert: %2 von %n Dateien.</numerusform></translation>
    </message>
    <message>
        <source>Gallowby</source>
        <translation>Gallowby</translation>
    </message>
</context>
<context>
    <name>FriendPuzzleDialog</name>
    <message>
        <source>&amp;Show the puzzle</source>
        <translation>Rätsel &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Puzzle for a Friend</source>
        <translation>Rätsel für einen Freund</translation>
    </message>
    <message>
        <source>Type a puzzle for a friend to play as the next round. It shows as dots, so your friend may watch.</source>
        <translation>Gib ein Rätsel ein, das ein Freund als nächste Runde spielt. Es erscheint als Punkte, dein Freund darf also zusehen.</translation>
    </message>
    <message>
        <source>&amp;Puzzle:</source>
        <translation>&amp;Rätsel:</translation>
    </message>
    <message>
        <source>&amp;Category (optional):</source>
        <translation>&amp;Kategorie (freiwillig):</translation>
    </message>
    <message>
        <source>A Puzzle for You</source>
        <translation>Ein Rätsel für dich</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>head</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>torso</source>
        <translation>Rumpf</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>linker Arm</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>rechter Arm</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>linkes Bein</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>rechtes Bein</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Galgen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Press F2 for a new game</source>
        <translation>F2: neues Spiel</translation>
    </message>
    <message>
        <source>The gallows is gone: the puzzle is solved and the win animation plays.</source>
        <translation>Der Galgen ist weg: Das Rätsel ist gelöst und die Gewinn-Animation läuft.</translation>
    </message>
    <message>
        <source>A wooden gallows</source>
        <translation>Ein hölzerner Galgen</translation>
    </message>
    <message>
        <source>An empty frame</source>
        <translation>Ein leerer Rahmen</translation>
    </message>
    <message>
        <source> with a rope</source>
        <translation> mit einem Seil</translation>
    </message>
    <message>
        <source>; no part of the figure yet.</source>
        <translation>; noch kein Teil der Figur.</translation>
    </message>
    <message>
        <source>; the figure has %1 of %2 parts: %3.</source>
        <translation>; die Figur hat %1 von %2 Teilen: %3.</translation>
    </message>
    <message>
        <source> Game Over.</source>
        <translation> Spiel vorbei.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Gallowby Help</source>
        <translation>Gallowby-Hilfe</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Hilfe nicht verfügbar&lt;/h2&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; wurde nicht gefunden oder konnte nicht gelesen werden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ImportProgressWindow</name>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Adding the puzzles to the %1 category...</source>
        <translation>Die Rätsel werden der Kategorie %1 hinzugefügt...</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Rätsel importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>The file holds no puzzles, so nothing was imported.</source>
        <translation>Die Datei enthält keine Rätsel, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>1 line was not imported:</source>
        <translation>1 Zeile wurde nicht importiert:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not imported:</source>
        <translation><numerusform>%n Zeile wurde nicht importiert:</numerusform><numerusform>%n Zeilen wurden nicht importiert:</numerusform></translation>
    </message>
    <message>
        <source>... and 1 more line.</source>
        <translation>... und 1 weitere Zeile.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines.</source>
        <translation><numerusform>... und %n weitere Zeile.</numerusform><numerusform>... und %n weitere Zeilen.</numerusform></translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>Die Datei konnte nicht gelesen werden, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This is not a text file, so nothing was imported.</source>
        <translation>Das ist keine Textdatei, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>This file is UTF-16 text, which cannot be imported. Save it as UTF-8 and try again.</source>
        <translation>Diese Datei ist UTF-16-Text, der nicht importiert werden kann. Speichere sie als UTF-8 und versuche es erneut.</translation>
    </message>
    <message>
        <source>No puzzles were added to %1.</source>
        <translation>Zu %1 wurden keine Rätsel hinzugefügt.</translation>
    </message>
    <message>
        <source>1 puzzle was added to %1.</source>
        <translation>1 Rätsel wurde zu %1 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles were added to %1.</source>
        <translation><numerusform>%n Rätsel wurde zu %1 hinzugefügt.</numerusform><numerusform>%n Rätsel wurden zu %1 hinzugefügt.</numerusform></translation>
    </message>
    <message>
        <source>Line %1, "%2": %3</source>
        <translation>Zeile %1, „%2“: %3</translation>
    </message>
    <message>
        <source>a category file cannot hold %1</source>
        <translation>eine Kategoriedatei kann %1 nicht enthalten</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>holds a tab or another control character</source>
        <translation>enthält einen Tabulator oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>a word is longer than %1 characters</source>
        <translation>ein Wort ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>already in the category</source>
        <translation>schon in der Kategorie</translation>
    </message>
    <message>
        <source>the same as line %1</source>
        <translation>dieselbe wie Zeile %1</translation>
    </message>
    <message>
        <source>the category is full (%1 puzzles)</source>
        <translation>die Kategorie ist voll (%1 Rätsel)</translation>
    </message>
    <message>
        <source>A category holds at most %1 puzzles, so line %2 was not imported.</source>
        <translation>Eine Kategorie fasst höchstens %1 Rätsel, daher wurde Zeile %2 nicht importiert.</translation>
    </message>
    <message numerus="yes">
        <source>A category holds at most %1 puzzles, so the %Ln lines from line %2 on were not imported.</source>
        <translation><numerusform>Eine Kategorie fasst höchstens %1 Rätsel, daher wurde %Ln Zeile ab Zeile %2 nicht importiert.</numerusform><numerusform>Eine Kategorie fasst höchstens %1 Rätsel, daher wurden die %Ln Zeilen ab Zeile %2 nicht importiert.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>Rätsel &amp;lösen</translation>
    </message>
    <message>
        <source>This Round</source>
        <translation>Diese Runde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit Gallowby</source>
        <translation>Gallowby &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Kategorien</translation>
    </message>
    <message>
        <source>&amp;Edit Categories...</source>
        <translation>Kategorien &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Category &amp;Options...</source>
        <translation>Kategorie-&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Quorrix Games Web Site...</source>
        <translation>&amp;Quorrix-Games-Website...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Gallowby...</translation>
    </message>
    <message>
        <source>Gallowby</source>
        <translation>Gallowby</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Kategorie </translation>
    </message>
    <message>
        <source>Win animation</source>
        <translation>Gewinn-Animation</translation>
    </message>
    <message>
        <source>Read the &amp;Board Aloud</source>
        <translation>&amp;Rätselbrett vorlesen</translation>
    </message>
    <message>
        <source>Read the &amp;Scores Aloud</source>
        <translation>&amp;Punktestand vorlesen</translation>
    </message>
    <message>
        <source>Add &amp;Shipped Categories...</source>
        <translation>&amp;Mitgelieferte Kategorien hinzufügen...</translation>
    </message>
    <message>
        <source>Puzzle for a &amp;Friend…</source>
        <translation>Rätsel für einen &amp;Freund…</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>A new size applies from the next start</source>
        <translation>Eine neue Größe gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.</source>
        <translation>Deine Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Your settings could not be read from %1; the game starts with its own.</source>
        <translation>Deine Einstellungen konnten nicht aus %1 gelesen werden; das Spiel startet mit seinen eigenen.</translation>
    </message>
    <message>
        <source>Your settings file %1 is damaged; what could not be read is back to the game's own.</source>
        <translation>Deine Einstellungsdatei %1 ist beschädigt; was nicht gelesen werden konnte, steht wieder auf den Vorgaben des Spiels.</translation>
    </message>
</context>
<context>
    <name>PuzzleEditor</name>
    <message>
        <source>&amp;Add Puzzle</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Puzzle</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Puzzle</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>A puzzle must fit on one line.</source>
        <translation>Ein Rätsel muss in eine Zeile passen.</translation>
    </message>
    <message>
        <source>Invalid Puzzle</source>
        <translation>Ungültiges Rätsel</translation>
    </message>
    <message>
        <source>There are too many letters in one of the words in your puzzle.  Each word may be no larger than 20 characters.</source>
        <translation>Ein Wort deines Rätsels hat zu viele Buchstaben. Jedes Wort darf höchstens 20 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Enter your new puzzle.</source>
        <translation>Gib dein neues Rätsel ein.</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Edit the text of the current puzzle.</source>
        <translation>Bearbeite den Text des gewählten Rätsels.</translation>
    </message>
    <message>
        <source>Edit Puzzle</source>
        <translation>Rätsel bearbeiten</translation>
    </message>
    <message>
        <source>You cannot have a blank puzzle.</source>
        <translation>Ein Rätsel darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Blank Puzzle</source>
        <translation>Leeres Rätsel</translation>
    </message>
    <message>
        <source>Puzzles Not Saved</source>
        <translation>Rätsel nicht gespeichert</translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category while you edited it. Your changes were made to the version it left and saved.</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 geändert, während du sie bearbeitet hast. Deine Änderungen wurden an der Version vorgenommen, die es hinterlassen hat, und gespeichert.</translation>
    </message>
    <message>
        <source>Puzzles Saved</source>
        <translation>Rätsel gespeichert</translation>
    </message>
    <message>
        <source>Another program removed or changed the puzzle %1, which you changed to:

%2

Keep your text as a new puzzle?</source>
        <translation>Ein anderes Programm hat das Rätsel %1 entfernt oder geändert, das du wie folgt geändert hattest:

%2

Deinen Text als neues Rätsel behalten?</translation>
    </message>
    <message>
        <source>Puzzle Changed Elsewhere</source>
        <translation>Rätsel anderswo geändert</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category while you edited it.

%2

Keep the puzzles shown in the editor in a new file? If you choose No, the category leaves the game.</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 entfernt, während du sie bearbeitet hast.

%2

Die im Editor angezeigten Rätsel in einer neuen Datei behalten? Wenn du Nein wählst, wird die Kategorie aus dem Spiel entfernt.</translation>
    </message>
    <message>
        <source>Another program renamed the category you edited to %1. Your changes were saved in it.</source>
        <translation>Ein anderes Programm hat die Kategorie, die du bearbeitet hast, in %1 umbenannt. Deine Änderungen wurden darin gespeichert.</translation>
    </message>
    <message>
        <source>Category File Removed</source>
        <translation>Kategoriedatei entfernt</translation>
    </message>
    <message>
        <source>Your puzzle is too long.  A puzzle may have no more than %1 characters.</source>
        <translation>Dein Rätsel ist zu lang. Ein Rätsel darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>Puzzle added: %1</source>
        <translation>Rätsel hinzugefügt: %1</translation>
    </message>
    <message>
        <source>No puzzle is selected.</source>
        <translation>Es ist kein Rätsel ausgewählt.</translation>
    </message>
    <message>
        <source>Puzzle changed to: %1</source>
        <translation>Rätsel geändert in: %1</translation>
    </message>
    <message>
        <source>Puzzle deleted: %1</source>
        <translation>Rätsel gelöscht: %1</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were not saved: another program changed its file since the game read it.

%2

The file stays as that program left it, and the game now uses the puzzles it holds; your changes were not kept.</source>
        <translation>Die Rätsel der Kategorie %1 wurden nicht gespeichert: Ein anderes Programm hat ihre Datei geändert, seit das Spiel sie gelesen hat.

%2

Die Datei bleibt, wie jenes Programm sie hinterlassen hat, und das Spiel verwendet jetzt die Rätsel darin; deine Änderungen wurden nicht übernommen.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were written to its file, but the system could not confirm that they are safely on disk.

%2

The file holds your changes; they could still be lost if the computer stopped before the system wrote them out.</source>
        <translation>Die Rätsel der Kategorie %1 wurden in ihre Datei geschrieben, aber das System konnte nicht bestätigen, dass sie sicher auf der Festplatte sind.

%2

Die Datei enthält deine Änderungen; sie könnten trotzdem verloren gehen, wenn der Computer anhält, bevor das System sie fertig geschrieben hat.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved in its file.

%2

Your changes stay in the game; the file still holds the puzzles it had before. When you quit, you can try again, export the puzzles or keep the changes for the next start.</source>
        <translation>Die Rätsel der Kategorie %1 konnten nicht in ihrer Datei gespeichert werden.

%2

Deine Änderungen bleiben im Spiel; die Datei enthält weiterhin die Rätsel von vorher. Beim Beenden kannst du es erneut versuchen, die Rätsel exportieren oder die Änderungen für den nächsten Start aufheben.</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles saved: %n in %1.</source>
        <translation><numerusform>%n Rätsel in %1 gespeichert.</numerusform><numerusform>%n Rätsel in %1 gespeichert.</numerusform></translation>
    </message>
    <message>
        <source>Category Full</source>
        <translation>Kategorie voll</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved: its file cannot be read now.

%2

Your changes stay in the game, and the file is left as it is. The next save tries again once the file can be read.</source>
        <translation>Die Rätsel der Kategorie %1 konnten nicht gespeichert werden: Ihre Datei kann gerade nicht gelesen werden.

%2

Deine Änderungen bleiben im Spiel, und die Datei bleibt, wie sie ist. Das nächste Speichern versucht es erneut, sobald die Datei wieder gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>PuzzleFileTransfer</name>
    <message>
        <source>Import Puzzles</source>
        <translation>Rätsel importieren</translation>
    </message>
    <message>
        <source>Export Puzzles</source>
        <translation>Rätsel exportieren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The category %1 could not be added, so nothing was imported.</source>
        <translation>Die Kategorie %1 konnte nicht hinzugefügt werden, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so nothing was imported.</source>
        <translation>Die Datei der Kategorie %1 kann nicht gelesen werden, daher wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so there is nothing to export.</source>
        <translation>Die Datei der Kategorie %1 kann nicht gelesen werden, daher gibt es nichts zu exportieren.</translation>
    </message>
    <message>
        <source>The puzzles cannot be exported to %1: that would write over a category file, or make a new one in the category folder. Please choose another file.</source>
        <translation>Die Rätsel können nicht nach %1 exportiert werden: Das würde eine Kategoriedatei überschreiben oder eine neue im Kategorieordner anlegen. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The puzzles could not be exported.</source>
        <translation>Die Rätsel konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>1 puzzle of the %1 category was exported to %2.</source>
        <translation>1 Rätsel der Kategorie %1 wurde nach %2 exportiert.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles of the %1 category were exported to %2.</source>
        <translation><numerusform>%n Rätsel der Kategorie %1 wurde nach %2 exportiert.</numerusform><numerusform>%n Rätsel der Kategorie %1 wurden nach %2 exportiert.</numerusform></translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category during the import. The puzzles were added to the version it left.</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 während des Imports geändert. Die Rätsel wurden der Version hinzugefügt, die es hinterlassen hat.</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import.

%2

Keep its puzzles and the imported ones in a new file? If you choose No, nothing is imported and the category leaves the game.</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 während des Imports entfernt.

%2

Die Rätsel der Kategorie und die importierten in einer neuen Datei behalten? Wenn du Nein wählst, wird nichts importiert und die Kategorie wird aus dem Spiel entfernt.</translation>
    </message>
    <message>
        <source>Another program kept changing the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 während des Imports immer wieder geändert, daher wurde nichts importiert.

%2</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Ein anderes Programm hat die Datei der Kategorie %1 während des Imports entfernt, daher wurde nichts importiert.

%2</translation>
    </message>
    <message>
        <source>The puzzles could not be saved in the file of the %1 category, so nothing was imported.

%2</source>
        <translation>Die Rätsel konnten nicht in der Datei der Kategorie %1 gespeichert werden, daher wurde nichts importiert.

%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit and Keep</source>
        <translation>&amp;Beenden und aufheben</translation>
    </message>
</context>
<context>
    <name>RecoveredEdits</name>
    <message>
        <source>1 puzzle added</source>
        <translation>1 Rätsel hinzugefügt</translation>
    </message>
    <message>
        <source>%1 puzzles added</source>
        <translation>%1 Rätsel hinzugefügt</translation>
    </message>
    <message>
        <source>1 changed</source>
        <translation>1 geändert</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
    <message>
        <source>1 deleted</source>
        <translation>1 gelöscht</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>The game stopped while you were editing %1: %2. Restore them?</source>
        <translation>Das Spiel wurde beendet, während du %1 bearbeitet hast: %2. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore Your Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Your changes to the %1 category could not be saved.

%2

They are offered again at the next start.</source>
        <translation>Deine Änderungen an der Kategorie %1 konnten nicht gespeichert werden.

%2

Sie werden beim nächsten Start wieder angeboten.</translation>
    </message>
    <message>
        <source>Changes Not Restored</source>
        <translation>Änderungen nicht wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>No puzzles to play. Add puzzles or turn on a category in the Categories menu.</source>
        <translation>Keine Rätsel zum Spielen. Füge Rätsel hinzu oder schalte im Menü Kategorien eine Kategorie ein.</translation>
    </message>
    <message>
        <source>No other puzzle to play: this is the last one again. Add puzzles or turn on a category in the Categories menu.</source>
        <translation>Kein anderes Rätsel zum Spielen: Das ist noch einmal das letzte. Füge Rätsel hinzu oder schalte im Menü Kategorien eine Kategorie ein.</translation>
    </message>
    <message>
        <source>This puzzle is too long to show. Press F2 or Enter to draw another.</source>
        <translation>Dieses Rätsel ist zu lang für die Anzeige. Drücke F2 oder die Eingabetaste für ein anderes.</translation>
    </message>
    <message>
        <source>Part of this round could not be set up (%1). Press F2 to start another.</source>
        <translation>Ein Teil dieser Runde konnte nicht vorbereitet werden (%1). Drücke F2 für eine neue Runde.</translation>
    </message>
    <message>
        <source>&amp;Solve puzzle now for %1 points</source>
        <translation>Rätsel jetzt für %1 Punkte &amp;lösen</translation>
    </message>
    <message>
        <source>No money received for vowels.</source>
        <translation>Für Vokale gibt es keine Punkte.</translation>
    </message>
    <message numerus="yes">
        <source>%n Letters found! You get %1 points.</source>
        <translation><numerusform>%n Buchstabe gefunden! Du bekommst %1 Punkte.</numerusform><numerusform>%n Buchstaben gefunden! Du bekommst %1 Punkte.</numerusform></translation>
    </message>
    <message>
        <source>Letter not found. -%1 points</source>
        <translation>Buchstabe nicht gefunden. -%1 Punkte</translation>
    </message>
    <message>
        <source>Way to GO! You get an extra 200 points for solving the puzzle!</source>
        <translation>Super gemacht! Für das gelöste Rätsel bekommst du 200 Extrapunkte!</translation>
    </message>
    <message>
        <source>Unable to complete the Puzzle -%1 points.</source>
        <translation>Rätsel nicht gelöst. -%1 Punkte.</translation>
    </message>
    <message>
        <source>Way to GO! You get %1 points and an extra 200 points for solving the puzzle!</source>
        <translation>Super gemacht! Du bekommst %1 Punkte und 200 Extrapunkte für das gelöste Rätsel!</translation>
    </message>
    <message>
        <source>New Game {F2}</source>
        <translation>Neues Spiel {F2}</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>New round. Category %1.</source>
        <translation>Neue Runde. Kategorie %1.</translation>
    </message>
    <message>
        <source>Solve puzzle now for %1 points</source>
        <translation>Rätsel jetzt für %1 Punkte lösen</translation>
    </message>
    <message>
        <source>The round is over. Press Enter for a new game.</source>
        <translation>Die Runde ist vorbei. Drücke die Eingabetaste für ein neues Spiel.</translation>
    </message>
    <message>
        <source>%1 was already tried.</source>
        <translation>%1 wurde schon versucht.</translation>
    </message>
    <message>
        <source>%1 is not in the puzzle</source>
        <translation>%1 ist nicht im Rätsel</translation>
    </message>
    <message>
        <source>1 miss, %1 left</source>
        <translation>1 Fehlversuch, noch %1</translation>
    </message>
    <message numerus="yes">
        <source>%n misses, %1 left</source>
        <translation><numerusform>%n Fehlversuch, noch %1</numerusform><numerusform>%n Fehlversuche, noch %1</numerusform></translation>
    </message>
    <message>
        <source>1 miss</source>
        <translation>1 Fehlversuch</translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation><numerusform>%n Fehlversuch</numerusform><numerusform>%n Fehlversuche</numerusform></translation>
    </message>
    <message>
        <source>Solving cancelled. The round goes on.</source>
        <translation>Lösen abgebrochen. Die Runde geht weiter.</translation>
    </message>
    <message>
        <source>Round lost.</source>
        <translation>Runde verloren.</translation>
    </message>
    <message>
        <source>Round won.</source>
        <translation>Runde gewonnen.</translation>
    </message>
    <message>
        <source>This round %1 points, total %2</source>
        <translation>Diese Runde: %1 Punkte; gesamt: %2</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>Die Lösung: %1</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>Kein Rätsel.</translation>
    </message>
    <message>
        <source>Category %1. %2.</source>
        <translation>Kategorie %1. %2.</translation>
    </message>
    <message>
        <source>%1 of %2 misses</source>
        <translation>%1 von %2 Fehlversuchen</translation>
    </message>
    <message>
        <source>The round is over</source>
        <translation>Die Runde ist vorbei</translation>
    </message>
    <message>
        <source>No letters tried yet</source>
        <translation>Noch keine Buchstaben versucht</translation>
    </message>
    <message>
        <source>Tried %1</source>
        <translation>Versucht: %1</translation>
    </message>
    <message>
        <source>No words.</source>
        <translation>Keine Wörter.</translation>
    </message>
    <message numerus="yes">
        <source>%n words: %1 letters.</source>
        <translation><numerusform>%n Wort: %1 Buchstaben.</numerusform><numerusform>%n Wörter: %1 Buchstaben.</numerusform></translation>
    </message>
    <message>
        <source>1 word: 1 letter.</source>
        <translation>1 Wort: 1 Buchstabe.</translation>
    </message>
    <message>
        <source>1 word: %1 letters.</source>
        <translation>1 Wort: %1 Buchstaben.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>Zu sehen: %1.</translation>
    </message>
    <message>
        <source>word %1, letter %2</source>
        <translation>Wort %1, Buchstabe %2</translation>
    </message>
    <message>
        <source>Arrow at %1: %2.</source>
        <translation>Pfeil bei %1: %2.</translation>
    </message>
    <message>
        <source>%1 wrong, it was %2.</source>
        <translation>%1 falsch, richtig war %2.</translation>
    </message>
    <message>
        <source>%1 right.</source>
        <translation>%1 richtig.</translation>
    </message>
    <message>
        <source>word %1, letters %2</source>
        <translation>Wort %1, Buchstaben %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Category %1: no puzzle, %2 of %3 misses</source>
        <translation>Kategorie %1: kein Rätsel, %2 von %3 Fehlversuchen</translation>
    </message>
    <message>
        <source>Category %1: %2, %3 of %4 misses</source>
        <translation>Kategorie %1: %2, %3 von %4 Fehlversuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Too late to cancel now.</source>
        <translation>Zu spät zum Abbrechen.</translation>
    </message>
</context>
<context>
    <name>ShippedCategoriesDialog</name>
    <message>
        <source>Your folder already has every shipped category.</source>
        <translation>Dein Ordner enthält bereits alle mitgelieferten Kategorien.</translation>
    </message>
    <message>
        <source>Add Shipped Categories</source>
        <translation>Mitgelieferte Kategorien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>These categories come with the game but are not in your folder. Check the ones to add; your own categories stay as they are.</source>
        <translation>Diese Kategorien gehören zum Spiel, fehlen aber in deinem Ordner. Hake die an, die hinzukommen sollen; deine eigenen Kategorien bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Shipped categories</source>
        <translation>Mitgelieferte Kategorien</translation>
    </message>
    <message>
        <source>1 category was added:</source>
        <translation>1 Kategorie wurde hinzugefügt:</translation>
    </message>
    <message numerus="yes">
        <source>%n categories were added:</source>
        <translation><numerusform>%n Kategorie wurde hinzugefügt:</numerusform><numerusform>%n Kategorien wurden hinzugefügt:</numerusform></translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Nicht hinzugefügt:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No category was added.</source>
        <translation>Es wurde keine Kategorie hinzugefügt.</translation>
    </message>
    <message>
        <source>your folder has a category of that name</source>
        <translation>dein Ordner enthält schon eine Kategorie dieses Namens</translation>
    </message>
    <message>
        <source>a file of that name is already in your folder</source>
        <translation>eine Datei dieses Namens liegt schon in deinem Ordner</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
</context>
<context>
    <name>SoftLetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
</context>
<context>
    <name>SolveDialog</name>
    <message>
        <source>Guess the remaining letters</source>
        <translation>Errate die übrigen Buchstaben</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>With your keyboard, type in each letter as the arrow points to it.</source>
        <translation>Tippe jeden Buchstaben mit der Tastatur ein, sobald der Pfeil auf ihn zeigt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Phrase to solve, arrow at [?]:</source>
        <translation>Zu lösender Satz, Pfeil bei [?]:</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Rounds played:</source>
        <translation>Gespielte Runden:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gewonnen:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Verloren:</translation>
    </message>
    <message>
        <source>Solved in one go:</source>
        <translation>In einem Zug gelöst:</translation>
    </message>
    <message>
        <source>Best total of a run:</source>
        <translation>Bester Gesamtstand einer Sitzung:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Längste Siegesserie:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Aktuelle Siegesserie:</translation>
    </message>
    <message>
        <source>Rounds and wins by category</source>
        <translation>Runden und Siege nach Kategorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keiner</translation>
    </message>
    <message>
        <source>Reset every count of your statistics to zero?</source>
        <translation>Alle Zähler deiner Statistik auf null zurücksetzen?</translation>
    </message>
    <message>
        <source>Your statistics file was damaged; it is kept as %1 and counting starts over.</source>
        <translation>Deine Statistikdatei war beschädigt; sie wird als %1 aufbewahrt und die Zählung beginnt von vorn.</translation>
    </message>
    <message>
        <source>Your statistics file %1 is damaged and could not be set aside (%2); this run's statistics are not saved.</source>
        <translation>Deine Statistikdatei %1 ist beschädigt und konnte nicht beiseitegelegt werden (%2); die Statistik dieser Sitzung wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Your statistics could not be saved to %1 (%2).</source>
        <translation>Deine Statistik konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
</context>
<context>
    <name>StatusLineReader</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>UnsavedCategories</name>
    <message>
        <source>Changes Not Saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved in their files.

%2

Retry the save, export the puzzles to a file, or quit and keep the changes: the next start offers them again.</source>
        <translation>Die Änderungen an %1 konnten nicht in ihren Dateien gespeichert werden.

%2

Versuche erneut zu speichern, exportiere die Rätsel in eine Datei oder beende das Spiel und heb die Änderungen auf: Der nächste Start bietet sie wieder an.</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Gallowby</source>
        <translation>Gallowby</translation>
    </message>
    <message>
        <source>No web browser could be opened.</source>
        <translation>Es konnte kein Webbrowser geöffnet werden.</translation>
    </message>
    <message>
        <source>The games page is at:
</source>
        <translation>Die Spieleseite findest du unter:
</translation>
    </message>
</context>
</TS>