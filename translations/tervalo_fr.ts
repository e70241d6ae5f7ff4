<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>Auto Run [ start at log-in ]</source>
        <translation>Lancement auto [ à la connexion ]</translation>
    </message>
    <message>
        <source>Auto Run [ start w/ Windows ]</source>
        <translation>Lancement auto [ avec Windows ]</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is not a regular file (a folder, a device, a FIFO or a socket)</source>
        <translation>Impossible d&apos;exporter vers « %1 » : ce n&apos;est pas un fichier ordinaire (un dossier, un périphérique, un FIFO ou un socket)</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is Tervalo&apos;s own file &quot;%2&quot;</source>
        <translation>Impossible d&apos;exporter vers « %1 » : c&apos;est le fichier « %2 » de Tervalo</translation>
    </message>
    <message>
        <source>Will not replace &quot;%1&quot;: it holds no calendar (it does not start with %2)</source>
        <translation>« %1 » ne sera pas remplacé : il ne contient pas de calendrier (il ne commence pas par %2)</translation>
    </message>
    <message>
        <source>%1 reminder written to %2</source>
        <translation>%1 rappel écrit dans %2</translation>
    </message>
    <message>
        <source>%1 reminders written to %2</source>
        <translation>%1 rappels écrits dans %2</translation>
    </message>
</context>
<context>
    <name>CategoryManager</name>
    <message>
        <source>   new category type ...</source>
        <translation>   nouvelle catégorie ...</translation>
    </message>
    <message>
        <source>Category still in use by some items...<byte value="xd"/>All items with this category will be changed to &apos;All&apos;</source>
        <translation>Catégorie encore utilisée par des rappels...<byte value="xd"/>Les rappels de cette catégorie passeront dans « All »</translation>
    </message>
</context>
<context>
    <name>CategoryNames</name>
    <message>
        <source>A category with same name already exists,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Une catégorie de ce nom existe déjà,<byte value="xd"/>elle ne sera donc pas ajoutée à la liste.</translation>
    </message>
    <message>
        <source>A category name cannot contain the character &quot;|&quot;,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Un nom de catégorie ne peut pas contenir le caractère « | »,<byte value="xd"/>il ne sera donc pas ajouté à la liste.</translation>
    </message>
    <message>
        <source>A category name is stored with each reminder in at most %1 characters (fewer with accented letters),<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Un nom de catégorie est enregistré avec chaque rappel sur %1 caractères au plus (moins avec des lettres accentuées),<byte value="xd"/>il ne sera donc pas ajouté à la liste.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>Impossible d&apos;ouvrir le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ColourComboBox</name>
    <message>
        <source>default   </source>
        <translation>par défaut   </translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>%1 unreadable date skipped</source>
        <translation>%1 date illisible ignorée</translation>
    </message>
    <message>
        <source>%1 unreadable dates skipped</source>
        <translation>%1 dates illisibles ignorées</translation>
    </message>
    <message>
        <source>%1 date given as text skipped</source>
        <translation>%1 date donnée en texte ignorée</translation>
    </message>
    <message>
        <source>%1 dates given as text skipped</source>
        <translation>%1 dates données en texte ignorées</translation>
    </message>
    <message>
        <source>%1 date without a name skipped</source>
        <translation>%1 date sans nom ignorée</translation>
    </message>
    <message>
        <source>%1 dates without a name skipped</source>
        <translation>%1 dates sans nom ignorées</translation>
    </message>
    <message>
        <source>%1 date of a card cut off before its end skipped</source>
        <translation>%1 date d&apos;une fiche tronquée ignorée</translation>
    </message>
    <message>
        <source>%1 dates of a card cut off before its end skipped</source>
        <translation>%1 dates d&apos;une fiche tronquée ignorées</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>no contact cards found in %1</source>
        <translation>aucune fiche de contact trouvée dans %1</translation>
    </message>
    <message>
        <source>%1 reminder added</source>
        <translation>%1 rappel ajouté</translation>
    </message>
    <message>
        <source>%1 reminders added</source>
        <translation>%1 rappels ajoutés</translation>
    </message>
    <message>
        <source>%1 already present</source>
        <translation>déjà présents : %1</translation>
    </message>
    <message>
        <source>%1 card without a date</source>
        <translation>%1 fiche sans date</translation>
    </message>
    <message>
        <source>%1 cards without a date</source>
        <translation>%1 fiches sans date</translation>
    </message>
    <message>
        <source>%1 year before 1800 taken as unknown</source>
        <translation>%1 année antérieure à 1800 traitée comme inconnue</translation>
    </message>
    <message>
        <source>%1 years before 1800 taken as unknown</source>
        <translation>%1 années antérieures à 1800 traitées comme inconnues</translation>
    </message>
    <message>
        <source>%1 card in an unknown character set read as Windows-1252</source>
        <translation>%1 fiche dans un jeu de caractères inconnu lue en Windows-1252</translation>
    </message>
    <message>
        <source>%1 cards in an unknown character set read as Windows-1252</source>
        <translation>%1 fiches dans un jeu de caractères inconnu lues en Windows-1252</translation>
    </message>
</context>
<context>
    <name>ContactsAndCalendar</name>
    <message>
        <source>Import contacts</source>
        <translation>Importer des contacts</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>Fichiers vCard (*.vcf *.vcard);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The folder &quot;%1&quot; that holds the reminder list belongs to another user, so Tervalo neither reads nor writes it. Move it out of the way and start Tervalo again.</source>
        <translation>Le dossier &quot;%1&quot; qui contient la liste des rappels appartient à un autre utilisateur ; Tervalo ne le lit donc pas et n&apos;y écrit pas. Déplacez-le ailleurs et relancez Tervalo.</translation>
    </message>
    <message>
        <source>Others may write the folder &quot;%1&quot; that holds the reminder list: they could replace the list or plant links in it, so Tervalo neither reads nor writes it. Make it yours alone with the command

  chmod 700 &quot;%1&quot;

and try again.</source>
        <translation>D&apos;autres peuvent écrire dans le dossier &quot;%1&quot; qui contient la liste des rappels : ils pourraient remplacer la liste ou y placer des liens ; Tervalo ne le lit donc pas et n&apos;y écrit pas. Rendez-le accessible à vous seul avec la commande

  chmod 700 &quot;%1&quot;

puis réessayez.</translation>
    </message>
</context>
<context>
    <name>DataFolderStart</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 was copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Vos rappels étaient gardés à côté du programme dans<byte value="xd"/>%1<byte value="xd"/>mais ce dossier n&apos;appartient plus au programme : vous ne pouvez pas y écrire, ou d&apos;autres le peuvent aussi.<byte value="xd"/><byte value="xd"/>%2 a été copié dans<byte value="xd"/>%3<byte value="xd"/>où le programme les garde désormais.</translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 were copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Vos rappels étaient gardés à côté du programme dans<byte value="xd"/>%1<byte value="xd"/>mais ce dossier n&apos;appartient plus au programme : vous ne pouvez pas y écrire, ou d&apos;autres le peuvent aussi.<byte value="xd"/><byte value="xd"/>%2 ont été copiés dans<byte value="xd"/>%3<byte value="xd"/>où le programme les garde désormais.</translation>
    </message>
    <message>
        <source>There are two reminder lists: one beside the program in<byte value="xd"/>%1<byte value="xd"/>and one in<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo uses the one in %2, where your list was moved when the program&apos;s folder was no longer its own, and leaves the other as it is. Move the list beside the program away to stop this notice.</source>
        <translation>Il y a deux listes de rappels : une à côté du programme dans<byte value="xd"/>%1<byte value="xd"/>et une dans<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo utilise celle de %2, où votre liste a été déplacée quand le dossier du programme a cessé d&apos;être le sien, et laisse l&apos;autre telle quelle. Déplacez la liste qui est à côté du programme pour ne plus voir cet avis.</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>citron vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>default colour</source>
        <translation>couleur par défaut</translation>
    </message>
    <message>
        <source>Who or what to remember</source>
        <translation>Qui ou quoi rappeler</translation>
    </message>
    <message>
        <source>The date, as the locale writes it</source>
        <translation>La date, écrite selon la région</translation>
    </message>
    <message>
        <source>The reminder&apos;s category</source>
        <translation>La catégorie du rappel</translation>
    </message>
    <message>
        <source>The colour of the name</source>
        <translation>La couleur du nom</translation>
    </message>
    <message>
        <source>Adds a category to the list</source>
        <translation>Ajoute une catégorie à la liste</translation>
    </message>
    <message>
        <source>Keeps the reminder</source>
        <translation>Enregistre le rappel</translation>
    </message>
    <message>
        <source>Closes without a change</source>
        <translation>Ferme sans rien changer</translation>
    </message>
    <message>
        <source>Keeps the main window above the others</source>
        <translation>Garde la fenêtre principale au-dessus des autres</translation>
    </message>
    <message>
        <source>The window opens at its last size</source>
        <translation>La fenêtre s&apos;ouvre à sa dernière taille</translation>
    </message>
    <message>
        <source>Tervalo starts behind its tray icon</source>
        <translation>Tervalo démarre derrière son icône de la zone de notification</translation>
    </message>
    <message>
        <source>The window opens at its last place</source>
        <translation>La fenêtre s&apos;ouvre à sa dernière place</translation>
    </message>
    <message>
        <source>Shows the menu bar of the main window</source>
        <translation>Affiche la barre de menus de la fenêtre principale</translation>
    </message>
    <message>
        <source>Starts Tervalo when you log in</source>
        <translation>Lance Tervalo à la connexion</translation>
    </message>
    <message>
        <source>A start only shows the dates of today and ends at once</source>
        <translation>Un lancement n&apos;affiche que les dates du jour et se termine aussitôt</translation>
    </message>
    <message>
        <source>Plays a sound and shows a box for a date of today</source>
        <translation>Joue un son et affiche un message pour une date du jour</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Son d&apos;alerte</translation>
    </message>
    <message>
        <source>The sound file played for a date of today</source>
        <translation>Le fichier son joué pour une date du jour</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Texte d&apos;alerte</translation>
    </message>
    <message>
        <source>The text shown for a date of today</source>
        <translation>Le texte affiché pour une date du jour</translation>
    </message>
    <message>
        <source>The categories</source>
        <translation>Les catégories</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Supprimer la catégorie</translation>
    </message>
    <message>
        <source>Deletes the selected category</source>
        <translation>Supprime la catégorie sélectionnée</translation>
    </message>
    <message>
        <source>The date the list is sorted by at start</source>
        <translation>La date selon laquelle la liste est triée au lancement</translation>
    </message>
    <message>
        <source>Closes the preferences</source>
        <translation>Ferme les préférences</translation>
    </message>
    <message>
        <source>Loads the list again when a new day begins, with its alerts</source>
        <translation>Recharge la liste au début d&apos;un nouveau jour, avec ses alertes</translation>
    </message>
    <message>
        <source>Shows the alerts as desktop notifications instead of message boxes</source>
        <translation>Affiche les alertes en notifications du bureau au lieu de boîtes de message</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La réponse</translation>
    </message>
    <message>
        <source>Keeps the answer</source>
        <translation>Valide la réponse</translation>
    </message>
    <message>
        <source>How many days back the dates missed while Tervalo was not running are named</source>
        <translation>Combien de jours en arrière les dates manquées pendant que Tervalo ne tournait pas sont signalées</translation>
    </message>
    <message>
        <source>The time of day from which a new day&apos;s dates are alerted</source>
        <translation>L&apos;heure à partir de laquelle les dates d&apos;un nouveau jour sont signalées</translation>
    </message>
    <message>
        <source>Draws the dates of today in bold and the coming ones in italics</source>
        <translation>Affiche les dates du jour en gras et celles à venir en italique</translation>
    </message>
    <message>
        <source>How many days ahead the coming dates are named: one number, or several for a notice each, such as 7, 1</source>
        <translation>Combien de jours à l&apos;avance les dates à venir sont signalées : un nombre, ou plusieurs pour un avis chacun, par exemple 7, 1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot seek in &quot;%1&quot;: %2</source>
        <translation>Impossible de se positionner dans « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;: %2</source>
        <translation>Impossible de vider « %1 » sur le disque : %2</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2</source>
        <translation>Impossible de fermer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>Impossible de remplacer « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;utiliser « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: %2</source>
        <translation>Impossible de suivre « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>Impossible de verrouiller « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un entier valide</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: it is a link that is not yours</source>
        <translation>Impossible de suivre « %1 » : ce lien ne vous appartient pas</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is larger than %2</source>
        <translation>Impossible de lire « %1 » : il dépasse %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file but a folder, a device, a FIFO or a socket</source>
        <translation>Impossible de lire « %1 » : ce n&apos;est pas un fichier ordinaire mais un dossier, un périphérique, un FIFO ou un socket</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: the folder must belong to you alone (mode 0700)</source>
        <translation>Impossible d&apos;utiliser « %1 » : le dossier doit n&apos;appartenir qu&apos;à vous (mode 0700)</translation>
    </message>
    <message>
        <source>Cannot find your home folder in the password database</source>
        <translation>Dossier personnel introuvable dans la base des mots de passe</translation>
    </message>
    <message>
        <source>Cannot find your temporary folder</source>
        <translation>Impossible de trouver votre dossier temporaire</translation>
    </message>
</context>
<context>
    <name>GridColumnNames</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Month and day (sort key)</source>
        <translation>Mois et jour (clé de tri)</translation>
    </message>
    <message>
        <source>Full date (sort key)</source>
        <translation>Date complète (clé de tri)</translation>
    </message>
    <message>
        <source>Day (sort key)</source>
        <translation>Jour (clé de tri)</translation>
    </message>
    <message>
        <source>Colour number</source>
        <translation>Numéro de couleur</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Numéro d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Keys of the main window:<byte value="xd"/></source>
        <translation>Touches de la fenêtre principale :<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A double click on a reminder edits it; a click on a column header sorts by it.<byte value="xd"/></source>
        <translation><byte value="xd"/>Un double-clic sur un rappel le modifie ; un clic sur un en-tête de colonne trie selon celle-ci.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A right click on the toolbar (or the File menu) offers:<byte value="xd"/>    Import contacts...	add the dates of a vCard file<byte value="xd"/>    Export calendar...	write the list to an iCalendar file<byte value="xd"/></source>
        <translation><byte value="xd"/>Un clic droit sur la barre d&apos;outils (ou le menu Fichier) propose :<byte value="xd"/>    Importer des contacts...	ajouter les dates d&apos;un fichier vCard<byte value="xd"/>    Exporter le calendrier...	écrire la liste dans un fichier iCalendar<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Reminders:	%1<byte value="xd"/></source>
        <translation><byte value="xd"/>Rappels :	%1<byte value="xd"/></translation>
    </message>
    <message>
        <source>Settings:	%1</source>
        <translation>Paramètres :	%1</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Keypad +</source>
        <translation>Pavé +</translation>
    </message>
    <message>
        <source>+ (=)</source>
        <translation>+ (=)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>add a reminder</source>
        <translation>ajouter un rappel</translation>
    </message>
    <message>
        <source>edit the selected reminder</source>
        <translation>modifier le rappel sélectionné</translation>
    </message>
    <message>
        <source>delete the selected reminder</source>
        <translation>supprimer le rappel sélectionné</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>preferences and categories</source>
        <translation>préférences et catégories</translation>
    </message>
    <message>
        <source>about Tervalo</source>
        <translation>à propos de Tervalo</translation>
    </message>
    <message>
        <source>copy the list to the clipboard</source>
        <translation>copier la liste dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>Database was converted to new format</source>
        <translation>La base de données a été convertie au nouveau format</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text but no reminder list of an older release: it was not converted and was left untouched. Nothing can be saved to it; move it out of the folder to start a new list.</source>
        <translation>« %1 » est un texte mais pas une liste de rappels d&apos;une version antérieure : il n&apos;a pas été converti et reste inchangé. Rien ne peut y être enregistré ; déplacez-le hors du dossier pour commencer une nouvelle liste.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; of an older release could not be converted to the new format:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>It was left as it was, and no change can be saved to it until it is converted. Make room on the disk; Tervalo tries again at its next start.</source>
        <translation>La liste de rappels « %1 » d&apos;une version antérieure n&apos;a pas pu être convertie au nouveau format :<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Elle a été laissée telle quelle, et aucune modification ne peut y être enregistrée tant qu&apos;elle n&apos;est pas convertie. Libérez de la place sur le disque ; Tervalo réessaiera au prochain démarrage.</translation>
    </message>
    <message>
        <source>The old list was kept as &quot;%1&quot;.</source>
        <translation>L&apos;ancienne liste a été conservée sous « %1 ».</translation>
    </message>
    <message>
        <source>%1 name without a date was left out:</source>
        <translation>%1 nom sans date a été omis :</translation>
    </message>
    <message>
        <source>%1 names without a date were left out:</source>
        <translation>%1 noms sans date ont été omis :</translation>
    </message>
</context>
<context>
    <name>ListInTextEditor</name>
    <message>
        <source>No program here opens text files, so the list is not shown.<byte value="xd"/>It is in the file<byte value="xd"/>%1<byte value="xd"/>until Tervalo ends.</source>
        <translation>Aucun programme n&apos;ouvre ici les fichiers texte, la liste n&apos;est donc pas affichée.<byte value="xd"/>Elle se trouve dans le fichier<byte value="xd"/>%1<byte value="xd"/>jusqu&apos;à la fermeture de Tervalo.</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Puts the window away behind its tray icon</source>
        <translation>Range la fenêtre derrière son icône de la zone de notification</translation>
    </message>
    <message>
        <source>Adds a reminder (Insert, Ctrl+A)</source>
        <translation>Ajoute un rappel (Inser, Ctrl+A)</translation>
    </message>
    <message>
        <source>Edits the selected reminder (Enter, Ctrl+E)</source>
        <translation>Modifie le rappel sélectionné (Entrée, Ctrl+E)</translation>
    </message>
    <message>
        <source>Deletes the selected reminder (Delete, Ctrl+D)</source>
        <translation>Supprime le rappel sélectionné (Suppr, Ctrl+D)</translation>
    </message>
    <message>
        <source>Opens the preferences and the categories (Ctrl+O)</source>
        <translation>Ouvre les préférences et les catégories (Ctrl+O)</translation>
    </message>
    <message>
        <source>Shows the version and the author (F1)</source>
        <translation>Affiche la version et l&apos;auteur (F1)</translation>
    </message>
    <message>
        <source>Ends Tervalo (Ctrl+X)</source>
        <translation>Quitte Tervalo (Ctrl+X)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Shows the reminders of one category, or of all</source>
        <translation>Affiche les rappels d&apos;une catégorie, ou tous</translation>
    </message>
    <message>
        <source>Reminders shown: %1</source>
        <translation>Rappels affichés : %1</translation>
    </message>
    <message>
        <source>How many reminders the list shows</source>
        <translation>Combien de rappels la liste affiche</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Name, date and category of each reminder; a click on a column header sorts by it</source>
        <translation>Nom, date et catégorie de chaque rappel ; un clic sur un en-tête de colonne trie selon celle-ci</translation>
    </message>
</context>
<context>
    <name>MissedText</name>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>While Tervalo was not running:</source>
        <translation>Pendant que Tervalo ne tournait pas :</translation>
    </message>
</context>
<context>
    <name>OwnDataFiles</name>
    <message>
        <source>Cannot write to standard output: it is Tervalo&apos;s own file &quot;%1&quot;</source>
        <translation>Impossible d&apos;écrire sur la sortie standard : c&apos;est le fichier « %1 » de Tervalo</translation>
    </message>
</context>
<context>
    <name>ReminderCommands</name>
    <message>
        <source>the name is blank</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name takes %1 bytes, more than the %2 a reminder holds (accented letters take two or more)</source>
        <translation>le nom prend %1 octets, plus que les %2 que contient un rappel (les lettres accentuées en prennent deux ou plus)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; on %2 is in the list already; nothing added</source>
        <translation>&apos;%1&apos; au %2 est déjà dans la liste ; rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>Added &apos;%1&apos; on %2.</source>
        <translation>&apos;%1&apos; ajouté au %2.</translation>
    </message>
    <message>
        <source>no reminder named &apos;%1&apos; is on %2</source>
        <translation>aucun rappel nommé &apos;%1&apos; n&apos;est au %2</translation>
    </message>
    <message>
        <source>no reminder is named &apos;%1&apos;</source>
        <translation>aucun rappel ne s&apos;appelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 reminders named &apos;%2&apos; are on %3; add --all to delete every one</source>
        <translation>%1 rappels nommés &apos;%2&apos; sont au %3 ; ajoutez --all pour les supprimer tous</translation>
    </message>
    <message>
        <source>%1 reminders are named &apos;%2&apos;; add --date to choose one, or --all to delete every one</source>
        <translation>%1 rappels s&apos;appellent &apos;%2&apos; ; ajoutez --date pour en choisir un, ou --all pour les supprimer tous</translation>
    </message>
    <message>
        <source>%1 reminder deleted.</source>
        <translation>%1 rappel supprimé.</translation>
    </message>
    <message>
        <source>%1 reminders deleted.</source>
        <translation>%1 rappels supprimés.</translation>
    </message>
    <message>
        <source>the name is not one line of UTF-8 text</source>
        <translation>le nom n&apos;est pas une seule ligne de texte UTF-8</translation>
    </message>
    <message>
        <source>there is no category &apos;%1&apos;; the categories are %2</source>
        <translation>il n&apos;y a pas de catégorie &apos;%1&apos; ; les catégories sont %2</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>The reminder list &quot;%1&quot; is read-only; changes cannot be saved.</source>
        <translation>La liste de rappels « %1 » est en lecture seule ; les modifications ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; is still a text list of an older release that could not be converted, so changes cannot be saved. Make room on the disk and start Tervalo again to convert it.</source>
        <translation>La liste de rappels « %1 » est encore une liste texte d&apos;une version antérieure qui n&apos;a pas pu être convertie ; les modifications ne peuvent donc pas être enregistrées. Libérez de la place sur le disque et redémarrez Tervalo pour la convertir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text, not a reminder list, so Tervalo neither reads it nor saves changes to it. Move it out of the folder to start a new list.</source>
        <translation>« %1 » est un texte, pas une liste de rappels : Tervalo ne le lit pas et n&apos;y enregistre aucune modification. Déplacez-le hors du dossier pour commencer une nouvelle liste.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; was changed by another program, so nothing was saved. The list is loaded again as it is now.</source>
        <translation>La liste de rappels « %1 » a été modifiée par un autre programme, rien n&apos;a donc été enregistré. La liste est rechargée telle qu&apos;elle est maintenant.</translation>
    </message>
</context>
<context>
    <name>ReminderTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
</context>
<context>
    <name>SettingKeys</name>
    <message>
        <source>We have a match today !!</source>
        <translation>C&apos;est pour aujourd&apos;hui !!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Add new date</source>
        <translation>Ajouter une date</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Modifier la date</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Supprimer la date</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> À propos ...</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>I&amp;mprimer</translation>
    </message>
    <message>
        <source>&amp;Show in Notepad...</source>
        <translation>Afficher dans le &amp;Bloc-notes...</translation>
    </message>
    <message>
        <source>&amp;Import contacts...</source>
        <translation>&amp;Importer des contacts...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Add Date</source>
        <translation>&amp;Ajouter une date</translation>
    </message>
    <message>
        <source>&amp;Edit date</source>
        <translation>&amp;Modifier la date</translation>
    </message>
    <message>
        <source>&amp;Delete Date</source>
        <translation>&amp;Supprimer la date</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Sort by ...</source>
        <translation>&amp;Trier par ...</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mois</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Catégorie</translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation>&amp;Ajouter une catégorie</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Supprimer une catégorie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Sort by...</source>
        <translation>Trier par...</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source> Tervalo !   [%1 items]</source>
        <translation> Tervalo !   [%1 rappels]</translation>
    </message>
    <message>
        <source>New data file !</source>
        <translation>Nouveau fichier de données !</translation>
    </message>
    <message>
        <source>Sure to delete this Tervalo?</source>
        <translation>Supprimer vraiment ce rappel ?</translation>
    </message>
    <message>
        <source>Add new date...</source>
        <translation>Nouvelle date...</translation>
    </message>
    <message>
        <source>Edit date...</source>
        <translation>Modifier la date...</translation>
    </message>
    <message>
        <source>&amp;Export calendar...</source>
        <translation>E&amp;xporter le calendrier...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   Fichier *.wav de l&apos;alerte ...</translation>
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
        <translation> À propos...</translation>
    </message>
    <message>
        <source>FreeWare by</source>
        <translation>Freeware de</translation>
    </message>
    <message>
        <source>if you like this program, send me a e-mail to</source>
        <translation>si ce programme vous plaît, écrivez-moi à</translation>
    </message>
    <message>
        <source>or help development, by</source>
        <translation>ou aidez son développement</translation>
    </message>
    <message>
        <source> donating </source>
        <translation> par un don </translation>
    </message>
    <message>
        <source>a few $$</source>
        <translation>de quelques $$</translation>
    </message>
    <message>
        <source>check my other freeware here: &lt;</source>
        <translation>mes autres logiciels gratuits ici : &lt;</translation>
    </message>
    <message>
        <source>freeware</source>
        <translation>gratuits</translation>
    </message>
</context>
<context>
    <name>TFormAddItem</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Add category...</source>
        <translation>Ajouter une catégorie...</translation>
    </message>
    <message>
        <source>Txt Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No data ..!  Please correct.</source>
        <translation>Aucune donnée !  Veuillez corriger.</translation>
    </message>
    <message>
        <source> is not a valid Date ..!  Please correct.</source>
        <translation> n&apos;est pas une date valide !  Veuillez corriger.</translation>
    </message>
    <message>
        <source>The name is longer than a reminder holds (50 bytes; accented letters take two or more) ..!  Please correct.</source>
        <translation>Le nom est plus long que ce qu&apos;un rappel peut contenir (50 octets ; une lettre accentuée en prend deux ou plus) !  Veuillez corriger.</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Save window size</source>
        <translation>Mémoriser la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Save window posit</source>
        <translation>Mémoriser la position de la fenêtre</translation>
    </message>
    <message>
        <source>Show main menu</source>
        <translation>Afficher le menu</translation>
    </message>
    <message>
        <source>Check and exit...</source>
        <translation>Vérifier et quitter...</translation>
    </message>
    <message>
        <source>Alert on Dates</source>
        <translation>Alerter le jour même</translation>
    </message>
    <message>
        <source>wav</source>
        <translation>wav</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>days ahead</source>
        <translation>jours à l&apos;avance</translation>
    </message>
    <message>
        <source>categories :</source>
        <translation>Catégories :</translation>
    </message>
    <message>
        <source>add</source>
        <translation>ajouter</translation>
    </message>
    <message>
        <source>del</source>
        <translation>suppr.</translation>
    </message>
    <message>
        <source>default Sort order :</source>
        <translation>Tri par défaut :</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>If you use the &apos;Check and exit&apos; option, the only way to<byte value="xd"/>
reset back to default will be to edit the INI file by hand...<byte value="xd"/>
<byte value="xd"/>
Or run program with &apos;-cx&apos; as command line parameter.</source>
        <translation>Avec l&apos;option &apos;Vérifier et quitter&apos;, le seul moyen de<byte value="xd"/>
revenir en arrière sera de modifier le fichier INI à la main...<byte value="xd"/>
<byte value="xd"/>
Ou de lancer le programme avec le paramètre &apos;-cx&apos;.</translation>
    </message>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   Fichier *.wav de l&apos;alerte ...</translation>
    </message>
    <message>
        <source>   text to show on alarm ...</source>
        <translation>   Texte de l&apos;alerte ...</translation>
    </message>
    <message>
        <source>FormOptions</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Check again when the day changes</source>
        <translation>Vérifier à nouveau au changement de jour</translation>
    </message>
    <message>
        <source>Show alerts as desktop notifications</source>
        <translation>Alertes en notifications du bureau</translation>
    </message>
    <message>
        <source>Remind at</source>
        <translation>Rappeler à</translation>
    </message>
    <message>
        <source>Tell me about dates I missed,</source>
        <translation>Me signaler les dates manquées,</translation>
    </message>
    <message>
        <source>up to</source>
        <translation>jusqu&apos;à</translation>
    </message>
    <message>
        <source>days back</source>
        <translation>jours en arrière</translation>
    </message>
    <message>
        <source>Mark today&apos;s and coming dates</source>
        <translation>Marquer les dates du jour et à venir</translation>
    </message>
</context>
<context>
    <name>TerminalArguments</name>
    <message>
        <source>--upcoming takes a number of days from 0 to 366, not &apos;%1&apos;</source>
        <translation>--upcoming attend un nombre de jours de 0 à 366, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value: %1=...</source>
        <translation>%1 demande une valeur : %1=...</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>the %1 days after --today=%2 go past %3, the last day Tervalo can show</source>
        <translation>les %1 jours après --today=%2 dépassent le %3, dernier jour que Tervalo peut afficher</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>donnez une seule commande à la fois</translation>
    </message>
    <message>
        <source>--today takes a date YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--today attend une date YYYY-MM-DD, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--today needs a command such as --upcoming</source>
        <translation>--today demande une commande comme --upcoming</translation>
    </message>
    <message>
        <source>--date takes a date DD/MM/YYYY, or DD/MM for a date without a year, not &apos;%1&apos;</source>
        <translation>--date attend une date DD/MM/YYYY, ou DD/MM pour une date sans année, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--colour takes a number from 0 to 18 (18 is the default colour), not &apos;%1&apos;</source>
        <translation>--colour attend un nombre de 0 à 18 (18 est la couleur par défaut), pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 goes with %2 only</source>
        <translation>%1 ne va qu&apos;avec %2</translation>
    </message>
    <message>
        <source>%1 goes with %2 or %3 only</source>
        <translation>%1 ne va qu&apos;avec %2 ou %3</translation>
    </message>
    <message>
        <source>--add needs --date=DD/MM/YYYY, or --date=DD/MM for a date without a year</source>
        <translation>--add a besoin de --date=DD/MM/YYYY, ou de --date=DD/MM pour une date sans année</translation>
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
        <translation>Usage : tervalo [--today=YYYY-MM-DD] COMMANDE

Commandes qui s&apos;exécutent sans fenêtre ni affichage :
  --upcoming[=JOURS]    afficher les rappels des JOURS prochains jours (0 à 366,
                        7 par défaut), le plus proche d&apos;abord, un par ligne :
                        date, jours restants, nom, âge, catégorie, séparés par
                        des tabulations ; code de sortie 0 si une ligne a été
                        affichée, 1 si aucune, 2 en cas d&apos;erreur
  --import-vcard=FICHIER
                        ajouter aux rappels les anniversaires d&apos;un fichier vCard
                        (pas pendant que Tervalo est ouvert) ; code de sortie 1
                        si FICHIER ne contient aucune fiche de contact
  --export-ical=FICHIER
                        écrire tous les rappels dans un fichier iCalendar ;
                        --export-ical=- les écrit sur la sortie standard
  --overwrite           avec --export-ical : remplacer un FICHIER qui ne
                        contient pas de calendrier (sinon il reste intact)
  --add=NOM             ajouter un rappel nommé NOM (pas pendant que Tervalo
                        est ouvert) ; code de sortie 1 si la liste le contient
                        déjà à cette date
  --date=DD/MM/YYYY     avec --add : sa date, obligatoire (DD/MM pour une date
                        sans année) ; avec --delete : la date du rappel
  --category=C          avec --add : une des catégories de la liste (All par
                        défaut)
  --colour=N            avec --add : couleur du texte de 0 à 18 (18 par
                        défaut, la couleur du texte du bureau)
  --delete=NOM          supprimer le rappel nommé NOM (pas pendant que Tervalo
                        est ouvert) ; code de sortie 1 s&apos;il n&apos;y en a aucun, 2
                        s&apos;il y en a plusieurs sans --all
  --all                 avec --delete : supprimer tous les rappels trouvés
  --today=YYYY-MM-DD    faire comme si ce jour était aujourd&apos;hui (avec
                        --upcoming, les JOURS suivants ne doivent pas dépasser
                        9999-12-31)
  --help, -h            afficher cette aide
  --version             afficher la version

Sans ces commandes, Tervalo ouvre sa fenêtre ; un premier argument « -cx »
désactive le mode « Vérifier et quitter ».
</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Tervalo is running; close it first, it holds the reminder file</source>
        <translation>Tervalo est ouvert ; fermez-le d&apos;abord, il tient le fichier des rappels</translation>
    </message>
    <message>
        <source>Cannot write the calendar to standard output</source>
        <translation>Impossible d&apos;écrire le calendrier sur la sortie standard</translation>
    </message>
    <message>
        <source>; add --overwrite to replace it</source>
        <translation> ; ajoutez --overwrite pour le remplacer</translation>
    </message>
    <message>
        <source>Try &apos;tervalo --help&apos;.</source>
        <translation>Essayez &apos;tervalo --help&apos;.</translation>
    </message>
    <message>
        <source>no display; terminal commands: tervalo --help</source>
        <translation>pas d&apos;affichage ; commandes du terminal : tervalo --help</translation>
    </message>
</context>
<context>
    <name>UpcomingText</name>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source> on %1 %2</source>
        <translation> le %1 %2</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (aujourd&apos;hui)</translation>
    </message>
    <message>
        <source> (in %1)</source>
        <translation> (dans %1)</translation>
    </message>
    <message>
        <source>Tomorrow:<byte value="xd"/></source>
        <translation>Demain :<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in the next %1:<byte value="xd"/></source>
        <translation>À venir d&apos;ici %1 :<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1:<byte value="xd"/></source>
        <translation>Dans %1 :<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1 to %2 days:<byte value="xd"/></source>
        <translation>Dans %1 à %2 jours :<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>WindowVisibility</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Masquer</translation>
    </message>
</context>
</TS>
