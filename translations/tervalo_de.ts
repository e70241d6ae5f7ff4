<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>Auto Run [ start at log-in ]</source>
        <translation>Autostart [ bei der Anmeldung ]</translation>
    </message>
    <message>
        <source>Auto Run [ start w/ Windows ]</source>
        <translation>Autostart [ mit Windows starten ]</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is not a regular file (a folder, a device, a FIFO or a socket)</source>
        <translation>Export nach „%1“ nicht möglich: keine reguläre Datei (ein Ordner, ein Gerät, ein FIFO oder ein Socket)</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is Tervalo&apos;s own file &quot;%2&quot;</source>
        <translation>Export nach „%1“ nicht möglich: das ist Tervalos eigene Datei „%2“</translation>
    </message>
    <message>
        <source>Will not replace &quot;%1&quot;: it holds no calendar (it does not start with %2)</source>
        <translation>„%1“ wird nicht ersetzt: die Datei enthält keinen Kalender (sie beginnt nicht mit %2)</translation>
    </message>
    <message>
        <source>%1 reminder written to %2</source>
        <translation>%1 Erinnerung in %2 geschrieben</translation>
    </message>
    <message>
        <source>%1 reminders written to %2</source>
        <translation>%1 Erinnerungen in %2 geschrieben</translation>
    </message>
</context>
<context>
    <name>CategoryManager</name>
    <message>
        <source>   new category type ...</source>
        <translation>   neue Kategorie ...</translation>
    </message>
    <message>
        <source>Category still in use by some items...<byte value="xd"/>All items with this category will be changed to &apos;All&apos;</source>
        <translation>Die Kategorie wird noch verwendet...<byte value="xd"/>Alle Erinnerungen dieser Kategorie werden „All“ zugeordnet.</translation>
    </message>
</context>
<context>
    <name>CategoryNames</name>
    <message>
        <source>A category with same name already exists,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Eine Kategorie mit diesem Namen gibt es schon,<byte value="xd"/>sie wird daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A category name cannot contain the character &quot;|&quot;,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Ein Kategoriename darf das Zeichen „|“ nicht enthalten,<byte value="xd"/>er wird daher nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A category name is stored with each reminder in at most %1 characters (fewer with accented letters),<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Ein Kategoriename wird mit jeder Erinnerung in höchstens %1 Zeichen gespeichert (mit Umlauten weniger),<byte value="xd"/>er wird daher nicht hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Die Zwischenablage kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ColourComboBox</name>
    <message>
        <source>default   </source>
        <translation>Standard   </translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>%1 unreadable date skipped</source>
        <translation>%1 unlesbares Datum übersprungen</translation>
    </message>
    <message>
        <source>%1 unreadable dates skipped</source>
        <translation>%1 unlesbare Daten übersprungen</translation>
    </message>
    <message>
        <source>%1 date given as text skipped</source>
        <translation>%1 als Text angegebenes Datum übersprungen</translation>
    </message>
    <message>
        <source>%1 dates given as text skipped</source>
        <translation>%1 als Text angegebene Daten übersprungen</translation>
    </message>
    <message>
        <source>%1 date without a name skipped</source>
        <translation>%1 Datum ohne Namen übersprungen</translation>
    </message>
    <message>
        <source>%1 dates without a name skipped</source>
        <translation>%1 Daten ohne Namen übersprungen</translation>
    </message>
    <message>
        <source>%1 date of a card cut off before its end skipped</source>
        <translation>%1 Datum einer vorzeitig endenden Karte übersprungen</translation>
    </message>
    <message>
        <source>%1 dates of a card cut off before its end skipped</source>
        <translation>%1 Daten einer vorzeitig endenden Karte übersprungen</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>no contact cards found in %1</source>
        <translation>keine Kontaktkarten in %1 gefunden</translation>
    </message>
    <message>
        <source>%1 reminder added</source>
        <translation>%1 Erinnerung hinzugefügt</translation>
    </message>
    <message>
        <source>%1 reminders added</source>
        <translation>%1 Erinnerungen hinzugefügt</translation>
    </message>
    <message>
        <source>%1 already present</source>
        <translation>%1 schon vorhanden</translation>
    </message>
    <message>
        <source>%1 card without a date</source>
        <translation>%1 Karte ohne Datum</translation>
    </message>
    <message>
        <source>%1 cards without a date</source>
        <translation>%1 Karten ohne Datum</translation>
    </message>
    <message>
        <source>%1 year before 1800 taken as unknown</source>
        <translation>%1 Jahr vor 1800 als unbekannt übernommen</translation>
    </message>
    <message>
        <source>%1 years before 1800 taken as unknown</source>
        <translation>%1 Jahre vor 1800 als unbekannt übernommen</translation>
    </message>
    <message>
        <source>%1 card in an unknown character set read as Windows-1252</source>
        <translation>%1 Karte in unbekanntem Zeichensatz als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>%1 cards in an unknown character set read as Windows-1252</source>
        <translation>%1 Karten in unbekanntem Zeichensatz als Windows-1252 gelesen</translation>
    </message>
</context>
<context>
    <name>ContactsAndCalendar</name>
    <message>
        <source>Import contacts</source>
        <translation>Kontakte importieren</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>vCard-Dateien (*.vcf *.vcard);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The folder &quot;%1&quot; that holds the reminder list belongs to another user, so Tervalo neither reads nor writes it. Move it out of the way and start Tervalo again.</source>
        <translation>Der Ordner &quot;%1&quot;, der die Erinnerungsliste enthält, gehört einem anderen Benutzer; Tervalo liest und schreibt ihn daher nicht. Schaffen Sie ihn beiseite und starten Sie Tervalo erneut.</translation>
    </message>
    <message>
        <source>Others may write the folder &quot;%1&quot; that holds the reminder list: they could replace the list or plant links in it, so Tervalo neither reads nor writes it. Make it yours alone with the command

  chmod 700 &quot;%1&quot;

and try again.</source>
        <translation>Andere dürfen in den Ordner &quot;%1&quot; schreiben, der die Erinnerungsliste enthält: Sie könnten die Liste ersetzen oder Verknüpfungen darin anlegen, daher liest und schreibt Tervalo ihn nicht. Machen Sie ihn mit dem Befehl

  chmod 700 &quot;%1&quot;

zu Ihrem eigenen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DataFolderStart</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 was copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Ihre Erinnerungen lagen neben dem Programm in<byte value="xd"/>%1<byte value="xd"/>doch dieser Ordner gehört nicht mehr dem Programm: Sie dürfen nicht hineinschreiben, oder auch andere dürfen es.<byte value="xd"/><byte value="xd"/>%2 wurde kopiert nach<byte value="xd"/>%3<byte value="xd"/>wo das Programm sie von nun an aufbewahrt.</translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 were copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Ihre Erinnerungen lagen neben dem Programm in<byte value="xd"/>%1<byte value="xd"/>doch dieser Ordner gehört nicht mehr dem Programm: Sie dürfen nicht hineinschreiben, oder auch andere dürfen es.<byte value="xd"/><byte value="xd"/>%2 wurden kopiert nach<byte value="xd"/>%3<byte value="xd"/>wo das Programm sie von nun an aufbewahrt.</translation>
    </message>
    <message>
        <source>There are two reminder lists: one beside the program in<byte value="xd"/>%1<byte value="xd"/>and one in<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo uses the one in %2, where your list was moved when the program&apos;s folder was no longer its own, and leaves the other as it is. Move the list beside the program away to stop this notice.</source>
        <translation>Es gibt zwei Erinnerungslisten: eine neben dem Programm in<byte value="xd"/>%1<byte value="xd"/>und eine in<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo verwendet die in %2, wohin Ihre Liste verschoben wurde, als der Ordner des Programms nicht mehr ihm gehörte, und lässt die andere, wie sie ist. Schaffen Sie die Liste neben dem Programm beiseite, damit dieser Hinweis nicht mehr erscheint.</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>default colour</source>
        <translation>Standardfarbe</translation>
    </message>
    <message>
        <source>Who or what to remember</source>
        <translation>Wer oder was in Erinnerung bleiben soll</translation>
    </message>
    <message>
        <source>The date, as the locale writes it</source>
        <translation>Das Datum, wie es die Region schreibt</translation>
    </message>
    <message>
        <source>The reminder&apos;s category</source>
        <translation>Die Kategorie der Erinnerung</translation>
    </message>
    <message>
        <source>The colour of the name</source>
        <translation>Die Farbe des Namens</translation>
    </message>
    <message>
        <source>Adds a category to the list</source>
        <translation>Fügt der Liste eine Kategorie hinzu</translation>
    </message>
    <message>
        <source>Keeps the reminder</source>
        <translation>Übernimmt die Erinnerung</translation>
    </message>
    <message>
        <source>Closes without a change</source>
        <translation>Schließt ohne Änderung</translation>
    </message>
    <message>
        <source>Keeps the main window above the others</source>
        <translation>Hält das Hauptfenster über den anderen</translation>
    </message>
    <message>
        <source>The window opens at its last size</source>
        <translation>Das Fenster öffnet in seiner letzten Größe</translation>
    </message>
    <message>
        <source>Tervalo starts behind its tray icon</source>
        <translation>Tervalo startet hinter seinem Symbol im Infobereich</translation>
    </message>
    <message>
        <source>The window opens at its last place</source>
        <translation>Das Fenster öffnet an seiner letzten Stelle</translation>
    </message>
    <message>
        <source>Shows the menu bar of the main window</source>
        <translation>Zeigt die Menüleiste des Hauptfensters</translation>
    </message>
    <message>
        <source>Starts Tervalo when you log in</source>
        <translation>Startet Tervalo bei der Anmeldung</translation>
    </message>
    <message>
        <source>A start only shows the dates of today and ends at once</source>
        <translation>Ein Start zeigt nur die heutigen Termine und endet sofort</translation>
    </message>
    <message>
        <source>Plays a sound and shows a box for a date of today</source>
        <translation>Spielt einen Ton und zeigt eine Meldung für einen heutigen Termin</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>The sound file played for a date of today</source>
        <translation>Die Tondatei für einen heutigen Termin</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Alarmtext</translation>
    </message>
    <message>
        <source>The text shown for a date of today</source>
        <translation>Der Text für einen heutigen Termin</translation>
    </message>
    <message>
        <source>The categories</source>
        <translation>Die Kategorien</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Kategorie hinzufügen</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Kategorie löschen</translation>
    </message>
    <message>
        <source>Deletes the selected category</source>
        <translation>Löscht die ausgewählte Kategorie</translation>
    </message>
    <message>
        <source>The date the list is sorted by at start</source>
        <translation>Wonach die Liste beim Start sortiert wird</translation>
    </message>
    <message>
        <source>Closes the preferences</source>
        <translation>Schließt die Einstellungen</translation>
    </message>
    <message>
        <source>Loads the list again when a new day begins, with its alerts</source>
        <translation>Lädt die Liste zu Beginn eines neuen Tages neu, mit ihren Alarmen</translation>
    </message>
    <message>
        <source>Shows the alerts as desktop notifications instead of message boxes</source>
        <translation>Zeigt die Alarme als Desktop-Benachrichtigungen statt als Meldungsfenster</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Die Antwort</translation>
    </message>
    <message>
        <source>Keeps the answer</source>
        <translation>Übernimmt die Antwort</translation>
    </message>
    <message>
        <source>How many days back the dates missed while Tervalo was not running are named</source>
        <translation>Wie viele Tage zurück die verpassten Termine genannt werden, als Tervalo nicht lief</translation>
    </message>
    <message>
        <source>The time of day from which a new day&apos;s dates are alerted</source>
        <translation>Die Uhrzeit, ab der die Termine eines neuen Tages gemeldet werden</translation>
    </message>
    <message>
        <source>Draws the dates of today in bold and the coming ones in italics</source>
        <translation>Zeigt die heutigen Termine fett und die kommenden kursiv</translation>
    </message>
    <message>
        <source>How many days ahead the coming dates are named: one number, or several for a notice each, such as 7, 1</source>
        <translation>Wie viele Tage im Voraus kommende Termine genannt werden: eine Zahl oder mehrere für je eine Meldung, etwa 7, 1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot seek in &quot;%1&quot;: %2</source>
        <translation>In „%1“ kann nicht positioniert werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht verfolgt werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: it is a link that is not yours</source>
        <translation>„%1“ wird nicht verfolgt: die Verknüpfung gehört nicht Ihnen</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is larger than %2</source>
        <translation>„%1“ kann nicht gelesen werden: größer als %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file but a folder, a device, a FIFO or a socket</source>
        <translation>„%1“ kann nicht gelesen werden: keine reguläre Datei, sondern ein Ordner, ein Gerät, ein FIFO oder ein Socket</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: the folder must belong to you alone (mode 0700)</source>
        <translation>„%1“ kann nicht verwendet werden: der Ordner muss Ihnen allein gehören (Modus 0700)</translation>
    </message>
    <message>
        <source>Cannot find your home folder in the password database</source>
        <translation>Ihr Home-Ordner steht nicht in der Passwortdatenbank</translation>
    </message>
    <message>
        <source>Cannot find your temporary folder</source>
        <translation>Ihr temporärer Ordner wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>GridColumnNames</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Month and day (sort key)</source>
        <translation>Monat und Tag (Sortierschlüssel)</translation>
    </message>
    <message>
        <source>Full date (sort key)</source>
        <translation>Vollständiges Datum (Sortierschlüssel)</translation>
    </message>
    <message>
        <source>Day (sort key)</source>
        <translation>Tag (Sortierschlüssel)</translation>
    </message>
    <message>
        <source>Colour number</source>
        <translation>Farbnummer</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Datensatznummer</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Keys of the main window:<byte value="xd"/></source>
        <translation>Tasten des Hauptfensters:<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A double click on a reminder edits it; a click on a column header sorts by it.<byte value="xd"/></source>
        <translation><byte value="xd"/>Ein Doppelklick auf eine Erinnerung bearbeitet sie; ein Klick auf einen Spaltenkopf sortiert danach.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A right click on the toolbar (or the File menu) offers:<byte value="xd"/>    Import contacts...	add the dates of a vCard file<byte value="xd"/>    Export calendar...	write the list to an iCalendar file<byte value="xd"/></source>
        <translation><byte value="xd"/>Ein Rechtsklick auf die Werkzeugleiste (oder das Menü Datei) bietet:<byte value="xd"/>    Kontakte importieren...	die Daten einer vCard-Datei hinzufügen<byte value="xd"/>    Kalender exportieren...	die Liste in eine iCalendar-Datei schreiben<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Reminders:	%1<byte value="xd"/></source>
        <translation><byte value="xd"/>Erinnerungen:	%1<byte value="xd"/></translation>
    </message>
    <message>
        <source>Settings:	%1</source>
        <translation>Einstellungen:	%1</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Keypad +</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>+ (=)</source>
        <translation>+ (=)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Strg+A</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Strg+E</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Strg+D</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Strg+X</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>add a reminder</source>
        <translation>eine Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>edit the selected reminder</source>
        <translation>die ausgewählte Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>delete the selected reminder</source>
        <translation>die ausgewählte Erinnerung löschen</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>preferences and categories</source>
        <translation>Einstellungen und Kategorien</translation>
    </message>
    <message>
        <source>about Tervalo</source>
        <translation>über Tervalo</translation>
    </message>
    <message>
        <source>copy the list to the clipboard</source>
        <translation>die Liste in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>Database was converted to new format</source>
        <translation>Die Datenbank wurde ins neue Format umgewandelt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text but no reminder list of an older release: it was not converted and was left untouched. Nothing can be saved to it; move it out of the folder to start a new list.</source>
        <translation>„%1“ ist ein Text, aber keine Erinnerungsliste einer älteren Version: die Datei wurde weder umgewandelt noch verändert. Darin kann nichts gespeichert werden; verschieben Sie sie aus dem Ordner, um eine neue Liste zu beginnen.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; of an older release could not be converted to the new format:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>It was left as it was, and no change can be saved to it until it is converted. Make room on the disk; Tervalo tries again at its next start.</source>
        <translation>Die Erinnerungsliste „%1“ einer älteren Version konnte nicht ins neue Format umgewandelt werden:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Sie bleibt, wie sie war, und keine Änderung kann darin gespeichert werden, bis sie umgewandelt ist. Schaffen Sie Platz auf dem Datenträger; Tervalo versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>The old list was kept as &quot;%1&quot;.</source>
        <translation>Die alte Liste wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 name without a date was left out:</source>
        <translation>%1 Name ohne Datum wurde ausgelassen:</translation>
    </message>
    <message>
        <source>%1 names without a date were left out:</source>
        <translation>%1 Namen ohne Datum wurden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>ListInTextEditor</name>
    <message>
        <source>No program here opens text files, so the list is not shown.<byte value="xd"/>It is in the file<byte value="xd"/>%1<byte value="xd"/>until Tervalo ends.</source>
        <translation>Es ist kein Programm für Textdateien eingerichtet, daher wird die Liste nicht angezeigt.<byte value="xd"/>Sie steht in der Datei<byte value="xd"/>%1<byte value="xd"/>bis Tervalo beendet wird.</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Puts the window away behind its tray icon</source>
        <translation>Legt das Fenster hinter sein Symbol im Infobereich</translation>
    </message>
    <message>
        <source>Adds a reminder (Insert, Ctrl+A)</source>
        <translation>Fügt eine Erinnerung hinzu (Einfg, Strg+A)</translation>
    </message>
    <message>
        <source>Edits the selected reminder (Enter, Ctrl+E)</source>
        <translation>Bearbeitet die ausgewählte Erinnerung (Eingabe, Strg+E)</translation>
    </message>
    <message>
        <source>Deletes the selected reminder (Delete, Ctrl+D)</source>
        <translation>Löscht die ausgewählte Erinnerung (Entf, Strg+D)</translation>
    </message>
    <message>
        <source>Opens the preferences and the categories (Ctrl+O)</source>
        <translation>Öffnet die Einstellungen und Kategorien (Strg+O)</translation>
    </message>
    <message>
        <source>Shows the version and the author (F1)</source>
        <translation>Zeigt Version und Autor (F1)</translation>
    </message>
    <message>
        <source>Ends Tervalo (Ctrl+X)</source>
        <translation>Beendet Tervalo (Strg+X)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Shows the reminders of one category, or of all</source>
        <translation>Zeigt die Erinnerungen einer Kategorie oder alle</translation>
    </message>
    <message>
        <source>Reminders shown: %1</source>
        <translation>Angezeigte Erinnerungen: %1</translation>
    </message>
    <message>
        <source>How many reminders the list shows</source>
        <translation>Wie viele Erinnerungen die Liste zeigt</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Name, date and category of each reminder; a click on a column header sorts by it</source>
        <translation>Name, Datum und Kategorie jeder Erinnerung; ein Klick auf einen Spaltenkopf sortiert danach</translation>
    </message>
</context>
<context>
    <name>MissedText</name>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>While Tervalo was not running:</source>
        <translation>Während Tervalo nicht lief:</translation>
    </message>
</context>
<context>
    <name>OwnDataFiles</name>
    <message>
        <source>Cannot write to standard output: it is Tervalo&apos;s own file &quot;%1&quot;</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: sie ist Tervalos eigene Datei „%1“</translation>
    </message>
</context>
<context>
    <name>ReminderCommands</name>
    <message>
        <source>the name is blank</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the name takes %1 bytes, more than the %2 a reminder holds (accented letters take two or more)</source>
        <translation>der Name braucht %1 Bytes, mehr als die %2, die eine Erinnerung fasst (Buchstaben mit Akzent brauchen zwei oder mehr)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; on %2 is in the list already; nothing added</source>
        <translation>&apos;%1&apos; am %2 steht schon in der Liste; nichts hinzugefügt</translation>
    </message>
    <message>
        <source>Added &apos;%1&apos; on %2.</source>
        <translation>&apos;%1&apos; am %2 hinzugefügt.</translation>
    </message>
    <message>
        <source>no reminder named &apos;%1&apos; is on %2</source>
        <translation>keine Erinnerung namens &apos;%1&apos; liegt auf dem %2</translation>
    </message>
    <message>
        <source>no reminder is named &apos;%1&apos;</source>
        <translation>keine Erinnerung heißt &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 reminders named &apos;%2&apos; are on %3; add --all to delete every one</source>
        <translation>%1 Erinnerungen namens &apos;%2&apos; liegen auf dem %3; mit --all werden alle gelöscht</translation>
    </message>
    <message>
        <source>%1 reminders are named &apos;%2&apos;; add --date to choose one, or --all to delete every one</source>
        <translation>%1 Erinnerungen heißen &apos;%2&apos;; mit --date eine davon wählen oder mit --all alle löschen</translation>
    </message>
    <message>
        <source>%1 reminder deleted.</source>
        <translation>%1 Erinnerung gelöscht.</translation>
    </message>
    <message>
        <source>%1 reminders deleted.</source>
        <translation>%1 Erinnerungen gelöscht.</translation>
    </message>
    <message>
        <source>the name is not one line of UTF-8 text</source>
        <translation>der Name ist keine einzelne Zeile UTF-8-Text</translation>
    </message>
    <message>
        <source>there is no category &apos;%1&apos;; the categories are %2</source>
        <translation>es gibt keine Kategorie &apos;%1&apos;; die Kategorien sind %2</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>The reminder list &quot;%1&quot; is read-only; changes cannot be saved.</source>
        <translation>Die Erinnerungsliste „%1“ ist schreibgeschützt; Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; is still a text list of an older release that could not be converted, so changes cannot be saved. Make room on the disk and start Tervalo again to convert it.</source>
        <translation>Die Erinnerungsliste „%1“ ist noch eine Textliste einer älteren Version, die nicht umgewandelt werden konnte; Änderungen können daher nicht gespeichert werden. Schaffen Sie Platz auf dem Datenträger und starten Sie Tervalo erneut, um sie umzuwandeln.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text, not a reminder list, so Tervalo neither reads it nor saves changes to it. Move it out of the folder to start a new list.</source>
        <translation>„%1“ ist ein Text, keine Erinnerungsliste; Tervalo liest die Datei daher nicht und speichert keine Änderungen darin. Verschieben Sie sie aus dem Ordner, um eine neue Liste zu beginnen.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; was changed by another program, so nothing was saved. The list is loaded again as it is now.</source>
        <translation>Die Erinnerungsliste „%1“ wurde von einem anderen Programm geändert, daher wurde nichts gespeichert. Die Liste wird neu geladen, wie sie jetzt ist.</translation>
    </message>
</context>
<context>
    <name>ReminderTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>SettingKeys</name>
    <message>
        <source>We have a match today !!</source>
        <translation>Heute ist es so weit!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Add new date</source>
        <translation>Neue Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Datum bearbeiten</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Datum entfernen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Über ...</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>Ein&amp;stellungen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show in Notepad...</source>
        <translation>Im &amp;Texteditor zeigen...</translation>
    </message>
    <message>
        <source>&amp;Import contacts...</source>
        <translation>Kontakte &amp;importieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Einträge</translation>
    </message>
    <message>
        <source>&amp;Add Date</source>
        <translation>Datum &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit date</source>
        <translation>Datum &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Date</source>
        <translation>Datum &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sort by ...</source>
        <translation>&amp;Sortieren nach ...</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Monat</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Kategorie</translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation>Kategorie &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>Kategorie &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Sort by...</source>
        <translation>Sortieren nach...</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source> Tervalo !   [%1 items]</source>
        <translation> Tervalo !   [%1 Einträge]</translation>
    </message>
    <message>
        <source>New data file !</source>
        <translation>Neue Datendatei!</translation>
    </message>
    <message>
        <source>Sure to delete this Tervalo?</source>
        <translation>Diese Erinnerung wirklich löschen?</translation>
    </message>
    <message>
        <source>Add new date...</source>
        <translation>Neue Erinnerung...</translation>
    </message>
    <message>
        <source>Edit date...</source>
        <translation>Datum bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Export calendar...</source>
        <translation>Kalender e&amp;xportieren...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   *.wav-Datei für den Alarm ...</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source> About...</source>
        <translation> Über...</translation>
    </message>
    <message>
        <source>FreeWare by</source>
        <translation>Freeware von</translation>
    </message>
    <message>
        <source>if you like this program, send me a e-mail to</source>
        <translation>Wenn Ihnen das Programm gefällt, schreiben Sie an</translation>
    </message>
    <message>
        <source>or help development, by</source>
        <translation>oder fördern Sie es durch</translation>
    </message>
    <message>
        <source> donating </source>
        <translation> Spenden </translation>
    </message>
    <message>
        <source>a few $$</source>
        <translation>(ein paar $$)</translation>
    </message>
    <message>
        <source>check my other freeware here: &lt;</source>
        <translation>meine andere Freeware finden Sie hier: &lt;</translation>
    </message>
    <message>
        <source>freeware</source>
        <translation>Freeware</translation>
    </message>
</context>
<context>
    <name>TFormAddItem</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Add category...</source>
        <translation>Kategorie hinzufügen...</translation>
    </message>
    <message>
        <source>Txt Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No data ..!  Please correct.</source>
        <translation>Keine Daten!  Bitte korrigieren.</translation>
    </message>
    <message>
        <source> is not a valid Date ..!  Please correct.</source>
        <translation> ist kein gültiges Datum!  Bitte korrigieren.</translation>
    </message>
    <message>
        <source>The name is longer than a reminder holds (50 bytes; accented letters take two or more) ..!  Please correct.</source>
        <translation>Der Name ist länger, als eine Erinnerung fasst (50 Byte; Umlaute und Akzente brauchen zwei oder mehr)!  Bitte korrigieren.</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Stay on Top</source>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Save window size</source>
        <translation>Fenstergröße merken</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Save window posit</source>
        <translation>Fensterposition merken</translation>
    </message>
    <message>
        <source>Show main menu</source>
        <translation>Hauptmenü zeigen</translation>
    </message>
    <message>
        <source>Check and exit...</source>
        <translation>Prüfen und beenden...</translation>
    </message>
    <message>
        <source>Alert on Dates</source>
        <translation>Alarm bei Terminen</translation>
    </message>
    <message>
        <source>wav</source>
        <translation>wav</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>days ahead</source>
        <translation>Tage im Voraus</translation>
    </message>
    <message>
        <source>categories :</source>
        <translation>Kategorien:</translation>
    </message>
    <message>
        <source>add</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>del</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>default Sort order :</source>
        <translation>Standard-Sortierung:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>If you use the &apos;Check and exit&apos; option, the only way to<byte value="xd"/>
reset back to default will be to edit the INI file by hand...<byte value="xd"/>
<byte value="xd"/>
Or run program with &apos;-cx&apos; as command line parameter.</source>
        <translation>Mit der Option &apos;Prüfen und beenden&apos; lässt sich das nur<byte value="xd"/>
rückgängig machen, indem Sie die INI-Datei von Hand ändern...<byte value="xd"/>
<byte value="xd"/>
Oder Sie starten das Programm mit dem Parameter &apos;-cx&apos;.</translation>
    </message>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   *.wav-Datei für den Alarm ...</translation>
    </message>
    <message>
        <source>   text to show on alarm ...</source>
        <translation>   Text für den Alarm ...</translation>
    </message>
    <message>
        <source>FormOptions</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Check again when the day changes</source>
        <translation>Beim Tageswechsel neu prüfen</translation>
    </message>
    <message>
        <source>Show alerts as desktop notifications</source>
        <translation>Alarme als Desktop-Benachrichtigung</translation>
    </message>
    <message>
        <source>Remind at</source>
        <translation>Erinnern um</translation>
    </message>
    <message>
        <source>Tell me about dates I missed,</source>
        <translation>Verpasste Termine melden,</translation>
    </message>
    <message>
        <source>up to</source>
        <translation>bis zu</translation>
    </message>
    <message>
        <source>days back</source>
        <translation>Tage zurück</translation>
    </message>
    <message>
        <source>Mark today&apos;s and coming dates</source>
        <translation>Heutige und kommende Termine hervorheben</translation>
    </message>
</context>
<context>
    <name>TerminalArguments</name>
    <message>
        <source>--upcoming takes a number of days from 0 to 366, not &apos;%1&apos;</source>
        <translation>--upcoming erwartet eine Anzahl Tage von 0 bis 366, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value: %1=...</source>
        <translation>%1 braucht einen Wert: %1=...</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>the %1 days after --today=%2 go past %3, the last day Tervalo can show</source>
        <translation>die %1 Tage nach --today=%2 gehen über den %3 hinaus, den letzten Tag, den Tervalo zeigen kann</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>nur einen Befehl auf einmal angeben</translation>
    </message>
    <message>
        <source>--today takes a date YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--today erwartet ein Datum YYYY-MM-DD, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--today needs a command such as --upcoming</source>
        <translation>--today braucht einen Befehl wie --upcoming</translation>
    </message>
    <message>
        <source>--date takes a date DD/MM/YYYY, or DD/MM for a date without a year, not &apos;%1&apos;</source>
        <translation>--date erwartet ein Datum DD/MM/YYYY oder DD/MM für ein Datum ohne Jahr, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--colour takes a number from 0 to 18 (18 is the default colour), not &apos;%1&apos;</source>
        <translation>--colour erwartet eine Zahl von 0 bis 18 (18 ist die Standardfarbe), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 goes with %2 only</source>
        <translation>%1 gibt es nur zusammen mit %2</translation>
    </message>
    <message>
        <source>%1 goes with %2 or %3 only</source>
        <translation>%1 gibt es nur zusammen mit %2 oder %3</translation>
    </message>
    <message>
        <source>--add needs --date=DD/MM/YYYY, or --date=DD/MM for a date without a year</source>
        <translation>--add braucht --date=DD/MM/YYYY oder --date=DD/MM für ein Datum ohne Jahr</translation>
    </message>
    <message>
        <source>Usage: tervalo [--today=YYYY-MM-DD] COMMAND

Commands that run without a window or a display:
  --upcoming[=DAYS]     print the reminders of the next DAYS days (0 to 366,
                        default 7), soonest first, one a line: date, days until
                        it, name, age, category, separated by tabs; exit status
                        0 when a line was printed, 1 when none, 2 on an error
  --import-vcard=FILE   add the birthdays and anniversaries of a vCard file to
                        the reminders (not while Tervalo runs); exit status 1
                        when FILE holds no contact card
  --export-ical=FILE    write every reminder to an iCalendar file;
                        --export-ical=- writes it to standard output
  --overwrite           with --export-ical: replace a FILE that holds no
                        calendar (such a file is left alone otherwise)
  --add=NAME            add a reminder named NAME (not while Tervalo runs);
                        exit status 1 when the list holds it on that date
  --date=DD/MM/YYYY     with --add: its date, needed (DD/MM for a date
                        without a year); with --delete: the date it is on
  --category=C          with --add: one of the list&apos;s categories (default All)
  --colour=N            with --add: text colour 0 to 18 (default 18, the
                        desktop&apos;s text colour)
  --delete=NAME         delete the reminder named NAME (not while Tervalo
                        runs); exit status 1 when there is none, 2 when
                        there are several and --all is not given
  --all                 with --delete: delete every reminder it matches
  --today=YYYY-MM-DD    act as if that day were today (with --upcoming, DAYS
                        days after it must not go past 9999-12-31)
  --help, -h            show this help
  --version             show the version

Without these Tervalo opens its window; a first argument &quot;-cx&quot; turns
the check-and-exit mode off.
</source>
        <translation>Aufruf: tervalo [--today=YYYY-MM-DD] BEFEHL

Befehle, die ohne Fenster und ohne Anzeige laufen:
  --upcoming[=TAGE]     die Erinnerungen der nächsten TAGE Tage ausgeben (0 bis
                        366, Vorgabe 7), die nächste zuerst, eine je Zeile: Datum,
                        Tage bis dahin, Name, Alter, Kategorie, durch Tabulatoren
                        getrennt; Rückgabewert 0, wenn eine Zeile ausgegeben
                        wurde, 1, wenn keine, 2 bei einem Fehler
  --import-vcard=DATEI  die Geburts- und Jahrestage einer vCard-Datei zu den
                        Erinnerungen hinzufügen (nicht, während Tervalo läuft);
                        Rückgabewert 1, wenn DATEI keine Kontaktkarte enthält
  --export-ical=DATEI   alle Erinnerungen in eine iCalendar-Datei schreiben;
                        --export-ical=- schreibt sie auf die Standardausgabe
  --overwrite           mit --export-ical: eine DATEI ohne Kalender ersetzen
                        (sonst bleibt eine solche Datei unberührt)
  --add=NAME            eine Erinnerung namens NAME hinzufügen (nicht, während
                        Tervalo läuft); Rückgabewert 1, wenn die Liste sie an
                        diesem Datum schon enthält
  --date=DD/MM/YYYY     mit --add: ihr Datum, nötig (DD/MM für ein Datum ohne
                        Jahr); mit --delete: das Datum, an dem sie liegt
  --category=K          mit --add: eine der Kategorien der Liste (Vorgabe All)
  --colour=N            mit --add: Textfarbe 0 bis 18 (Vorgabe 18, die
                        Textfarbe des Desktops)
  --delete=NAME         die Erinnerung namens NAME löschen (nicht, während
                        Tervalo läuft); Rückgabewert 1, wenn es keine gibt, 2,
                        wenn es mehrere gibt und --all fehlt
  --all                 mit --delete: jede passende Erinnerung löschen
  --today=YYYY-MM-DD    so tun, als sei dieser Tag heute (mit --upcoming dürfen
                        die TAGE danach nicht über 9999-12-31 hinausgehen)
  --help, -h            diese Hilfe zeigen
  --version             die Version zeigen

Ohne diese Befehle öffnet Tervalo sein Fenster; ein erstes Argument &quot;-cx&quot;
schaltet den Modus „Prüfen und beenden“ aus.
</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Tervalo is running; close it first, it holds the reminder file</source>
        <translation>Tervalo läuft; bitte zuerst beenden, es hält die Erinnerungsdatei offen</translation>
    </message>
    <message>
        <source>Cannot write the calendar to standard output</source>
        <translation>Der Kalender kann nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>; add --overwrite to replace it</source>
        <translation>; mit --overwrite wird sie ersetzt</translation>
    </message>
    <message>
        <source>Try &apos;tervalo --help&apos;.</source>
        <translation>Hilfe mit &apos;tervalo --help&apos;.</translation>
    </message>
    <message>
        <source>no display; terminal commands: tervalo --help</source>
        <translation>keine Anzeige; Befehle fürs Terminal: tervalo --help</translation>
    </message>
</context>
<context>
    <name>UpcomingText</name>
    <message>
        <source>Mon</source>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So.</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source> on %1 %2</source>
        <translation> am %1, %2.</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (heute)</translation>
    </message>
    <message>
        <source> (in %1)</source>
        <translation> (in %1)</translation>
    </message>
    <message>
        <source>Tomorrow:<byte value="xd"/></source>
        <translation>Morgen:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in the next %1:<byte value="xd"/></source>
        <translation>In den nächsten %1:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1:<byte value="xd"/></source>
        <translation>In %1:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1 to %2 days:<byte value="xd"/></source>
        <translation>In %1 bis %2 Tagen:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>WindowVisibility</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
</context>
</TS>
