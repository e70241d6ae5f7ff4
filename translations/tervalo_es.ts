<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>Auto Run [ start at log-in ]</source>
        <translation>Inicio automático [ al iniciar sesión ]</translation>
    </message>
    <message>
        <source>Auto Run [ start w/ Windows ]</source>
        <translation>Inicio automático [ con Windows ]</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is not a regular file (a folder, a device, a FIFO or a socket)</source>
        <translation>No se puede exportar a «%1»: no es un archivo normal (una carpeta, un dispositivo, un FIFO o un socket)</translation>
    </message>
    <message>
        <source>Cannot export to &quot;%1&quot;: it is Tervalo&apos;s own file &quot;%2&quot;</source>
        <translation>No se puede exportar a «%1»: es el archivo propio de Tervalo «%2»</translation>
    </message>
    <message>
        <source>Will not replace &quot;%1&quot;: it holds no calendar (it does not start with %2)</source>
        <translation>No se reemplazará «%1»: no contiene un calendario (no empieza por %2)</translation>
    </message>
    <message>
        <source>%1 reminder written to %2</source>
        <translation>%1 recordatorio escrito en %2</translation>
    </message>
    <message>
        <source>%1 reminders written to %2</source>
        <translation>%1 recordatorios escritos en %2</translation>
    </message>
</context>
<context>
    <name>CategoryManager</name>
    <message>
        <source>   new category type ...</source>
        <translation>   nueva categoría ...</translation>
    </message>
    <message>
        <source>Category still in use by some items...<byte value="xd"/>All items with this category will be changed to &apos;All&apos;</source>
        <translation>La categoría aún está en uso...<byte value="xd"/>Todos los recordatorios de esta categoría pasarán a «All»</translation>
    </message>
</context>
<context>
    <name>CategoryNames</name>
    <message>
        <source>A category with same name already exists,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Ya existe una categoría con ese nombre,<byte value="xd"/>por lo que no se añadirá a la lista.</translation>
    </message>
    <message>
        <source>A category name cannot contain the character &quot;|&quot;,<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>Un nombre de categoría no puede contener el carácter «|»,<byte value="xd"/>por lo que no se añadirá a la lista.</translation>
    </message>
    <message>
        <source>A category name is stored with each reminder in at most %1 characters (fewer with accented letters),<byte value="xd"/>so it won&apos;t be added to category list.</source>
        <translation>El nombre de categoría se guarda con cada recordatorio en %1 caracteres como máximo (menos con letras acentuadas),<byte value="xd"/>por lo que no se añadirá a la lista.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>Cannot open clipboard</source>
        <translation>No se puede abrir el portapapeles</translation>
    </message>
</context>
<context>
    <name>ColourComboBox</name>
    <message>
        <source>default   </source>
        <translation>predeterminado   </translation>
    </message>
</context>
<context>
    <name>ContactImport</name>
    <message>
        <source>%1 unreadable date skipped</source>
        <translation>%1 fecha ilegible omitida</translation>
    </message>
    <message>
        <source>%1 unreadable dates skipped</source>
        <translation>%1 fechas ilegibles omitidas</translation>
    </message>
    <message>
        <source>%1 date given as text skipped</source>
        <translation>%1 fecha dada como texto omitida</translation>
    </message>
    <message>
        <source>%1 dates given as text skipped</source>
        <translation>%1 fechas dadas como texto omitidas</translation>
    </message>
    <message>
        <source>%1 date without a name skipped</source>
        <translation>%1 fecha sin nombre omitida</translation>
    </message>
    <message>
        <source>%1 dates without a name skipped</source>
        <translation>%1 fechas sin nombre omitidas</translation>
    </message>
    <message>
        <source>%1 date of a card cut off before its end skipped</source>
        <translation>%1 fecha de una tarjeta cortada omitida</translation>
    </message>
    <message>
        <source>%1 dates of a card cut off before its end skipped</source>
        <translation>%1 fechas de una tarjeta cortada omitidas</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>no contact cards found in %1</source>
        <translation>no se encontraron tarjetas de contacto en %1</translation>
    </message>
    <message>
        <source>%1 reminder added</source>
        <translation>%1 recordatorio añadido</translation>
    </message>
    <message>
        <source>%1 reminders added</source>
        <translation>%1 recordatorios añadidos</translation>
    </message>
    <message>
        <source>%1 already present</source>
        <translation>ya presentes: %1</translation>
    </message>
    <message>
        <source>%1 card without a date</source>
        <translation>%1 tarjeta sin fecha</translation>
    </message>
    <message>
        <source>%1 cards without a date</source>
        <translation>%1 tarjetas sin fecha</translation>
    </message>
    <message>
        <source>%1 year before 1800 taken as unknown</source>
        <translation>%1 año anterior a 1800 tomado como desconocido</translation>
    </message>
    <message>
        <source>%1 years before 1800 taken as unknown</source>
        <translation>%1 años anteriores a 1800 tomados como desconocidos</translation>
    </message>
    <message>
        <source>%1 card in an unknown character set read as Windows-1252</source>
        <translation>%1 tarjeta en un juego de caracteres desconocido leída como Windows-1252</translation>
    </message>
    <message>
        <source>%1 cards in an unknown character set read as Windows-1252</source>
        <translation>%1 tarjetas en un juego de caracteres desconocido leídas como Windows-1252</translation>
    </message>
</context>
<context>
    <name>ContactsAndCalendar</name>
    <message>
        <source>Import contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>Archivos vCard (*.vcf *.vcard);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>The folder &quot;%1&quot; that holds the reminder list belongs to another user, so Tervalo neither reads nor writes it. Move it out of the way and start Tervalo again.</source>
        <translation>La carpeta &quot;%1&quot;, que contiene la lista de recordatorios, pertenece a otro usuario, así que Tervalo no la lee ni escribe en ella. Muévala a otro sitio y vuelva a iniciar Tervalo.</translation>
    </message>
    <message>
        <source>Others may write the folder &quot;%1&quot; that holds the reminder list: they could replace the list or plant links in it, so Tervalo neither reads nor writes it. Make it yours alone with the command

  chmod 700 &quot;%1&quot;

and try again.</source>
        <translation>Otros pueden escribir en la carpeta &quot;%1&quot;, que contiene la lista de recordatorios: podrían sustituir la lista o poner enlaces en ella, así que Tervalo no la lee ni escribe en ella. Hágala solo suya con la orden

  chmod 700 &quot;%1&quot;

y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>DataFolderStart</name>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 was copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Sus recordatorios estaban junto al programa en<byte value="xd"/>%1<byte value="xd"/>pero esa carpeta ya no es del programa: usted no puede escribir en ella, o también pueden hacerlo otros.<byte value="xd"/><byte value="xd"/>%2 se copió a<byte value="xd"/>%3<byte value="xd"/>donde el programa los guarda a partir de ahora.</translation>
    </message>
    <message>
        <source>Your reminders were kept beside the program in<byte value="xd"/>%1<byte value="xd"/>but that folder is no longer the program&apos;s own: you may not write it, or others may write it too.<byte value="xd"/><byte value="xd"/>%2 were copied to<byte value="xd"/>%3<byte value="xd"/>where the program keeps them from now on.</source>
        <translation>Sus recordatorios estaban junto al programa en<byte value="xd"/>%1<byte value="xd"/>pero esa carpeta ya no es del programa: usted no puede escribir en ella, o también pueden hacerlo otros.<byte value="xd"/><byte value="xd"/>%2 se copiaron a<byte value="xd"/>%3<byte value="xd"/>donde el programa los guarda a partir de ahora.</translation>
    </message>
    <message>
        <source>There are two reminder lists: one beside the program in<byte value="xd"/>%1<byte value="xd"/>and one in<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo uses the one in %2, where your list was moved when the program&apos;s folder was no longer its own, and leaves the other as it is. Move the list beside the program away to stop this notice.</source>
        <translation>Hay dos listas de recordatorios: una junto al programa en<byte value="xd"/>%1<byte value="xd"/>y otra en<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Tervalo usa la de %2, adonde se movió su lista cuando la carpeta del programa dejó de ser suya, y deja la otra como está. Mueva a otro sitio la lista que está junto al programa para que este aviso no vuelva a aparecer.</translation>
    </message>
</context>
<context>
    <name>DialogAccessibility</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliva</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>púrpura</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>plata</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fucsia</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>aguamarina</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>default colour</source>
        <translation>color predeterminado</translation>
    </message>
    <message>
        <source>Who or what to remember</source>
        <translation>A quién o qué recordar</translation>
    </message>
    <message>
        <source>The date, as the locale writes it</source>
        <translation>La fecha, como la escribe la configuración regional</translation>
    </message>
    <message>
        <source>The reminder&apos;s category</source>
        <translation>La categoría del recordatorio</translation>
    </message>
    <message>
        <source>The colour of the name</source>
        <translation>El color del nombre</translation>
    </message>
    <message>
        <source>Adds a category to the list</source>
        <translation>Añade una categoría a la lista</translation>
    </message>
    <message>
        <source>Keeps the reminder</source>
        <translation>Guarda el recordatorio</translation>
    </message>
    <message>
        <source>Closes without a change</source>
        <translation>Cierra sin cambios</translation>
    </message>
    <message>
        <source>Keeps the main window above the others</source>
        <translation>Mantiene la ventana principal sobre las demás</translation>
    </message>
    <message>
        <source>The window opens at its last size</source>
        <translation>La ventana se abre con su último tamaño</translation>
    </message>
    <message>
        <source>Tervalo starts behind its tray icon</source>
        <translation>Tervalo se inicia tras su icono de la bandeja</translation>
    </message>
    <message>
        <source>The window opens at its last place</source>
        <translation>La ventana se abre en su último lugar</translation>
    </message>
    <message>
        <source>Shows the menu bar of the main window</source>
        <translation>Muestra la barra de menús de la ventana principal</translation>
    </message>
    <message>
        <source>Starts Tervalo when you log in</source>
        <translation>Inicia Tervalo al iniciar sesión</translation>
    </message>
    <message>
        <source>A start only shows the dates of today and ends at once</source>
        <translation>Un inicio solo muestra las fechas de hoy y termina en seguida</translation>
    </message>
    <message>
        <source>Plays a sound and shows a box for a date of today</source>
        <translation>Reproduce un sonido y muestra un aviso para una fecha de hoy</translation>
    </message>
    <message>
        <source>Alert sound</source>
        <translation>Sonido de aviso</translation>
    </message>
    <message>
        <source>The sound file played for a date of today</source>
        <translation>El archivo de sonido para una fecha de hoy</translation>
    </message>
    <message>
        <source>Alert text</source>
        <translation>Texto de aviso</translation>
    </message>
    <message>
        <source>The text shown for a date of today</source>
        <translation>El texto que se muestra para una fecha de hoy</translation>
    </message>
    <message>
        <source>The categories</source>
        <translation>Las categorías</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Eliminar categoría</translation>
    </message>
    <message>
        <source>Deletes the selected category</source>
        <translation>Elimina la categoría seleccionada</translation>
    </message>
    <message>
        <source>The date the list is sorted by at start</source>
        <translation>La fecha por la que se ordena la lista al iniciar</translation>
    </message>
    <message>
        <source>Closes the preferences</source>
        <translation>Cierra las preferencias</translation>
    </message>
    <message>
        <source>Loads the list again when a new day begins, with its alerts</source>
        <translation>Vuelve a cargar la lista al empezar un nuevo día, con sus avisos</translation>
    </message>
    <message>
        <source>Shows the alerts as desktop notifications instead of message boxes</source>
        <translation>Muestra los avisos como notificaciones del escritorio en lugar de cuadros de mensaje</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La respuesta</translation>
    </message>
    <message>
        <source>Keeps the answer</source>
        <translation>Acepta la respuesta</translation>
    </message>
    <message>
        <source>How many days back the dates missed while Tervalo was not running are named</source>
        <translation>Cuántos días atrás se nombran las fechas perdidas mientras Tervalo no se ejecutaba</translation>
    </message>
    <message>
        <source>The time of day from which a new day&apos;s dates are alerted</source>
        <translation>La hora a partir de la cual se avisan las fechas de un nuevo día</translation>
    </message>
    <message>
        <source>Draws the dates of today in bold and the coming ones in italics</source>
        <translation>Muestra las fechas de hoy en negrita y las próximas en cursiva</translation>
    </message>
    <message>
        <source>How many days ahead the coming dates are named: one number, or several for a notice each, such as 7, 1</source>
        <translation>Cuántos días antes se nombran las próximas fechas: un número, o varios para un aviso cada uno, por ejemplo 7, 1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot seek in &quot;%1&quot;: %2</source>
        <translation>No se puede posicionar en «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>No se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot flush &quot;%1&quot;: %2</source>
        <translation>No se puede volcar «%1» al disco: %2</translation>
    </message>
    <message>
        <source>Cannot close &quot;%1&quot;: %2</source>
        <translation>No se puede cerrar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2</source>
        <translation>No se puede reemplazar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: %2</source>
        <translation>No se puede usar «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: %2</source>
        <translation>No se puede seguir «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot lock &quot;%1&quot;: %2</source>
        <translation>No se puede bloquear «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Cannot follow &quot;%1&quot;: it is a link that is not yours</source>
        <translation>No se puede seguir «%1»: es un enlace que no es suyo</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is larger than %2</source>
        <translation>No se puede leer «%1»: supera %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a regular file but a folder, a device, a FIFO or a socket</source>
        <translation>No se puede leer «%1»: no es un archivo normal sino una carpeta, un dispositivo, un FIFO o un socket</translation>
    </message>
    <message>
        <source>Cannot use &quot;%1&quot;: the folder must belong to you alone (mode 0700)</source>
        <translation>No se puede usar «%1»: la carpeta debe ser solo suya (modo 0700)</translation>
    </message>
    <message>
        <source>Cannot find your home folder in the password database</source>
        <translation>No se encuentra su carpeta personal en la base de datos de contraseñas</translation>
    </message>
    <message>
        <source>Cannot find your temporary folder</source>
        <translation>No se encuentra su carpeta temporal</translation>
    </message>
</context>
<context>
    <name>GridColumnNames</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Month and day (sort key)</source>
        <translation>Mes y día (clave de orden)</translation>
    </message>
    <message>
        <source>Full date (sort key)</source>
        <translation>Fecha completa (clave de orden)</translation>
    </message>
    <message>
        <source>Day (sort key)</source>
        <translation>Día (clave de orden)</translation>
    </message>
    <message>
        <source>Colour number</source>
        <translation>Número de color</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Record number</source>
        <translation>Número de registro</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>Keys of the main window:<byte value="xd"/></source>
        <translation>Teclas de la ventana principal:<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A double click on a reminder edits it; a click on a column header sorts by it.<byte value="xd"/></source>
        <translation><byte value="xd"/>Un doble clic en un recordatorio lo edita; un clic en un encabezado de columna ordena por ella.<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>A right click on the toolbar (or the File menu) offers:<byte value="xd"/>    Import contacts...	add the dates of a vCard file<byte value="xd"/>    Export calendar...	write the list to an iCalendar file<byte value="xd"/></source>
        <translation><byte value="xd"/>Un clic derecho en la barra de herramientas (o el menú Archivo) ofrece:<byte value="xd"/>    Importar contactos...	añadir las fechas de un archivo vCard<byte value="xd"/>    Exportar calendario...	escribir la lista en un archivo iCalendar<byte value="xd"/></translation>
    </message>
    <message>
        <source><byte value="xd"/>Reminders:	%1<byte value="xd"/></source>
        <translation><byte value="xd"/>Recordatorios:	%1<byte value="xd"/></translation>
    </message>
    <message>
        <source>Settings:	%1</source>
        <translation>Configuración:	%1</translation>
    </message>
</context>
<context>
    <name>KeyboardMap</name>
    <message>
        <source>Keypad +</source>
        <translation>Num. +</translation>
    </message>
    <message>
        <source>+ (=)</source>
        <translation>+ (=)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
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
        <translation>añadir un recordatorio</translation>
    </message>
    <message>
        <source>edit the selected reminder</source>
        <translation>editar el recordatorio seleccionado</translation>
    </message>
    <message>
        <source>delete the selected reminder</source>
        <translation>eliminar el recordatorio seleccionado</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>preferences and categories</source>
        <translation>preferencias y categorías</translation>
    </message>
    <message>
        <source>about Tervalo</source>
        <translation>acerca de Tervalo</translation>
    </message>
    <message>
        <source>copy the list to the clipboard</source>
        <translation>copiar la lista al portapapeles</translation>
    </message>
</context>
<context>
    <name>LegacyConversion</name>
    <message>
        <source>Database was converted to new format</source>
        <translation>La base de datos se convirtió al nuevo formato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text but no reminder list of an older release: it was not converted and was left untouched. Nothing can be saved to it; move it out of the folder to start a new list.</source>
        <translation>«%1» es un texto pero no una lista de recordatorios de una versión anterior: no se convirtió y quedó intacto. No se puede guardar nada en él; muévalo fuera de la carpeta para empezar una lista nueva.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; of an older release could not be converted to the new format:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>It was left as it was, and no change can be saved to it until it is converted. Make room on the disk; Tervalo tries again at its next start.</source>
        <translation>La lista de recordatorios «%1» de una versión anterior no se pudo convertir al nuevo formato:<byte value="xd"/>%2<byte value="xd"/><byte value="xd"/>Se ha dejado como estaba y no se puede guardar ningún cambio en ella hasta que se convierta. Libere espacio en el disco; Tervalo lo intentará de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>The old list was kept as &quot;%1&quot;.</source>
        <translation>La lista antigua se conservó como «%1».</translation>
    </message>
    <message>
        <source>%1 name without a date was left out:</source>
        <translation>%1 nombre sin fecha se omitió:</translation>
    </message>
    <message>
        <source>%1 names without a date were left out:</source>
        <translation>%1 nombres sin fecha se omitieron:</translation>
    </message>
</context>
<context>
    <name>ListInTextEditor</name>
    <message>
        <source>No program here opens text files, so the list is not shown.<byte value="xd"/>It is in the file<byte value="xd"/>%1<byte value="xd"/>until Tervalo ends.</source>
        <translation>Aquí ningún programa abre archivos de texto, así que la lista no se muestra.<byte value="xd"/>Está en el archivo<byte value="xd"/>%1<byte value="xd"/>hasta que Tervalo termine.</translation>
    </message>
</context>
<context>
    <name>MainWindowAccessibility</name>
    <message>
        <source>Puts the window away behind its tray icon</source>
        <translation>Oculta la ventana en la bandeja</translation>
    </message>
    <message>
        <source>Adds a reminder (Insert, Ctrl+A)</source>
        <translation>Añade un recordatorio (Insert, Ctrl+A)</translation>
    </message>
    <message>
        <source>Edits the selected reminder (Enter, Ctrl+E)</source>
        <translation>Edita el recordatorio seleccionado (Intro, Ctrl+E)</translation>
    </message>
    <message>
        <source>Deletes the selected reminder (Delete, Ctrl+D)</source>
        <translation>Elimina el recordatorio seleccionado (Supr, Ctrl+D)</translation>
    </message>
    <message>
        <source>Opens the preferences and the categories (Ctrl+O)</source>
        <translation>Abre las preferencias y las categorías (Ctrl+O)</translation>
    </message>
    <message>
        <source>Shows the version and the author (F1)</source>
        <translation>Muestra la versión y el autor (F1)</translation>
    </message>
    <message>
        <source>Ends Tervalo (Ctrl+X)</source>
        <translation>Cierra Tervalo (Ctrl+X)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Shows the reminders of one category, or of all</source>
        <translation>Muestra los recordatorios de una categoría, o todos</translation>
    </message>
    <message>
        <source>Reminders shown: %1</source>
        <translation>Recordatorios mostrados: %1</translation>
    </message>
    <message>
        <source>How many reminders the list shows</source>
        <translation>Cuántos recordatorios muestra la lista</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Name, date and category of each reminder; a click on a column header sorts by it</source>
        <translation>Nombre, fecha y categoría de cada recordatorio; un clic en un encabezado de columna ordena por ella</translation>
    </message>
</context>
<context>
    <name>MissedText</name>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>hace %1 días</translation>
    </message>
    <message>
        <source>While Tervalo was not running:</source>
        <translation>Mientras Tervalo no se ejecutaba:</translation>
    </message>
</context>
<context>
    <name>OwnDataFiles</name>
    <message>
        <source>Cannot write to standard output: it is Tervalo&apos;s own file &quot;%1&quot;</source>
        <translation>No se puede escribir en la salida estándar: es el archivo propio de Tervalo «%1»</translation>
    </message>
</context>
<context>
    <name>ReminderCommands</name>
    <message>
        <source>the name is blank</source>
        <translation>el nombre está en blanco</translation>
    </message>
    <message>
        <source>the name takes %1 bytes, more than the %2 a reminder holds (accented letters take two or more)</source>
        <translation>el nombre ocupa %1 bytes, más de los %2 que caben en un recordatorio (las letras con acento ocupan dos o más)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; on %2 is in the list already; nothing added</source>
        <translation>&apos;%1&apos; el %2 ya está en la lista; no se ha añadido nada</translation>
    </message>
    <message>
        <source>Added &apos;%1&apos; on %2.</source>
        <translation>Añadido &apos;%1&apos; el %2.</translation>
    </message>
    <message>
        <source>no reminder named &apos;%1&apos; is on %2</source>
        <translation>ningún recordatorio llamado &apos;%1&apos; está el %2</translation>
    </message>
    <message>
        <source>no reminder is named &apos;%1&apos;</source>
        <translation>ningún recordatorio se llama &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 reminders named &apos;%2&apos; are on %3; add --all to delete every one</source>
        <translation>%1 recordatorios llamados &apos;%2&apos; están el %3; añada --all para borrarlos todos</translation>
    </message>
    <message>
        <source>%1 reminders are named &apos;%2&apos;; add --date to choose one, or --all to delete every one</source>
        <translation>%1 recordatorios se llaman &apos;%2&apos;; añada --date para elegir uno, o --all para borrarlos todos</translation>
    </message>
    <message>
        <source>%1 reminder deleted.</source>
        <translation>%1 recordatorio borrado.</translation>
    </message>
    <message>
        <source>%1 reminders deleted.</source>
        <translation>%1 recordatorios borrados.</translation>
    </message>
    <message>
        <source>the name is not one line of UTF-8 text</source>
        <translation>el nombre no es una sola línea de texto UTF-8</translation>
    </message>
    <message>
        <source>there is no category &apos;%1&apos;; the categories are %2</source>
        <translation>no hay ninguna categoría &apos;%1&apos;; las categorías son %2</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>The reminder list &quot;%1&quot; is read-only; changes cannot be saved.</source>
        <translation>La lista de recordatorios «%1» es de solo lectura; no se pueden guardar los cambios.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; is still a text list of an older release that could not be converted, so changes cannot be saved. Make room on the disk and start Tervalo again to convert it.</source>
        <translation>La lista de recordatorios «%1» sigue siendo una lista de texto de una versión anterior que no se pudo convertir, por lo que no se pueden guardar cambios. Libere espacio en el disco e inicie Tervalo de nuevo para convertirla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a text, not a reminder list, so Tervalo neither reads it nor saves changes to it. Move it out of the folder to start a new list.</source>
        <translation>«%1» es un texto, no una lista de recordatorios, así que Tervalo no lo lee ni guarda cambios en él. Muévalo fuera de la carpeta para empezar una lista nueva.</translation>
    </message>
    <message>
        <source>The reminder list &quot;%1&quot; was changed by another program, so nothing was saved. The list is loaded again as it is now.</source>
        <translation>La lista de recordatorios «%1» fue modificada por otro programa, así que no se guardó nada. La lista se vuelve a cargar tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>ReminderTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
</context>
<context>
    <name>SettingKeys</name>
    <message>
        <source>We have a match today !!</source>
        <translation>¡¡Hoy es el día!!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Add new date</source>
        <translation>Añadir fecha</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Editar fecha</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Eliminar fecha</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source> About ...</source>
        <translation> Acerca de ...</translation>
    </message>
    <message>
        <source> Exit </source>
        <translation> Salir </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imp&amp;rimir</translation>
    </message>
    <message>
        <source>&amp;Show in Notepad...</source>
        <translation>&amp;Mostrar en el Bloc de notas...</translation>
    </message>
    <message>
        <source>&amp;Import contacts...</source>
        <translation>&amp;Importar contactos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Add Date</source>
        <translation>&amp;Añadir fecha</translation>
    </message>
    <message>
        <source>&amp;Edit date</source>
        <translation>&amp;Editar fecha</translation>
    </message>
    <message>
        <source>&amp;Delete Date</source>
        <translation>E&amp;liminar fecha</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Sort by ...</source>
        <translation>&amp;Ordenar por ...</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Month</source>
        <translation>&amp;Mes</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Año</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>&amp;Categoría</translation>
    </message>
    <message>
        <source>&amp;Add Category</source>
        <translation>&amp;Añadir categoría</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Eliminar categoría</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Tervalo</translation>
    </message>
    <message>
        <source>Sort by...</source>
        <translation>Ordenar por...</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source> Tervalo !   [%1 items]</source>
        <translation> Tervalo !   [%1 elementos]</translation>
    </message>
    <message>
        <source>New data file !</source>
        <translation>¡Nuevo archivo de datos!</translation>
    </message>
    <message>
        <source>Sure to delete this Tervalo?</source>
        <translation>¿Seguro que desea eliminar este recordatorio?</translation>
    </message>
    <message>
        <source>Add new date...</source>
        <translation>Nueva fecha...</translation>
    </message>
    <message>
        <source>Edit date...</source>
        <translation>Editar fecha...</translation>
    </message>
    <message>
        <source>&amp;Export calendar...</source>
        <translation>E&amp;xportar calendario...</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   Archivo *.wav para la alarma ...</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source> About...</source>
        <translation> Acerca de...</translation>
    </message>
    <message>
        <source>FreeWare by</source>
        <translation>Freeware de</translation>
    </message>
    <message>
        <source>if you like this program, send me a e-mail to</source>
        <translation>Si le gusta este programa, escríbame a</translation>
    </message>
    <message>
        <source>or help development, by</source>
        <translation>o ayude a su desarrollo</translation>
    </message>
    <message>
        <source> donating </source>
        <translation> con una donación </translation>
    </message>
    <message>
        <source>a few $$</source>
        <translation>de unos $$</translation>
    </message>
    <message>
        <source>check my other freeware here: &lt;</source>
        <translation>mis otros programas gratuitos aquí: &lt;</translation>
    </message>
    <message>
        <source>freeware</source>
        <translation>gratuitos</translation>
    </message>
</context>
<context>
    <name>TFormAddItem</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Add category...</source>
        <translation>Añadir categoría...</translation>
    </message>
    <message>
        <source>Txt Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No data ..!  Please correct.</source>
        <translation>¡Faltan datos!  Corríjalo, por favor.</translation>
    </message>
    <message>
        <source> is not a valid Date ..!  Please correct.</source>
        <translation> no es una fecha válida.  Corríjala, por favor.</translation>
    </message>
    <message>
        <source>The name is longer than a reminder holds (50 bytes; accented letters take two or more) ..!  Please correct.</source>
        <translation>El nombre es más largo de lo que cabe en un recordatorio (50 bytes; las letras acentuadas ocupan dos o más).  Corríjalo, por favor.</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Stay on Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Save window size</source>
        <translation>Guardar tamaño</translation>
    </message>
    <message>
        <source>Start Minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Save window posit</source>
        <translation>Guardar posición</translation>
    </message>
    <message>
        <source>Show main menu</source>
        <translation>Mostrar menú</translation>
    </message>
    <message>
        <source>Check and exit...</source>
        <translation>Comprobar y salir...</translation>
    </message>
    <message>
        <source>Alert on Dates</source>
        <translation>Avisar el día señalado</translation>
    </message>
    <message>
        <source>wav</source>
        <translation>wav</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>days ahead</source>
        <translation>días de antelación</translation>
    </message>
    <message>
        <source>categories :</source>
        <translation>categorías:</translation>
    </message>
    <message>
        <source>add</source>
        <translation>añadir</translation>
    </message>
    <message>
        <source>del</source>
        <translation>borrar</translation>
    </message>
    <message>
        <source>default Sort order :</source>
        <translation>orden predeterminado:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>If you use the &apos;Check and exit&apos; option, the only way to<byte value="xd"/>
reset back to default will be to edit the INI file by hand...<byte value="xd"/>
<byte value="xd"/>
Or run program with &apos;-cx&apos; as command line parameter.</source>
        <translation>Si usa la opción &apos;Comprobar y salir&apos;, la única forma de<byte value="xd"/>
volver atrás será editar el archivo INI a mano...<byte value="xd"/>
<byte value="xd"/>
O ejecutar el programa con el parámetro &apos;-cx&apos;.</translation>
    </message>
    <message>
        <source>   *.wav file to play on alarm ...</source>
        <translation>   Archivo *.wav para la alarma ...</translation>
    </message>
    <message>
        <source>   text to show on alarm ...</source>
        <translation>   Texto para la alarma ...</translation>
    </message>
    <message>
        <source>FormOptions</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Check again when the day changes</source>
        <translation>Volver a comprobar al cambiar el día</translation>
    </message>
    <message>
        <source>Show alerts as desktop notifications</source>
        <translation>Avisos como notificaciones del escritorio</translation>
    </message>
    <message>
        <source>Remind at</source>
        <translation>Recordar a las</translation>
    </message>
    <message>
        <source>Tell me about dates I missed,</source>
        <translation>Avisarme de las fechas perdidas,</translation>
    </message>
    <message>
        <source>up to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>days back</source>
        <translation>días atrás</translation>
    </message>
    <message>
        <source>Mark today&apos;s and coming dates</source>
        <translation>Marcar las fechas de hoy y próximas</translation>
    </message>
</context>
<context>
    <name>TerminalArguments</name>
    <message>
        <source>--upcoming takes a number of days from 0 to 366, not &apos;%1&apos;</source>
        <translation>--upcoming admite un número de días de 0 a 366, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value: %1=...</source>
        <translation>%1 necesita un valor: %1=...</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>the %1 days after --today=%2 go past %3, the last day Tervalo can show</source>
        <translation>los %1 días después de --today=%2 pasan del %3, el último día que Tervalo puede mostrar</translation>
    </message>
    <message>
        <source>give one command at a time</source>
        <translation>indique un solo comando cada vez</translation>
    </message>
    <message>
        <source>--today takes a date YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>--today admite una fecha YYYY-MM-DD, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--today needs a command such as --upcoming</source>
        <translation>--today necesita un comando como --upcoming</translation>
    </message>
    <message>
        <source>--date takes a date DD/MM/YYYY, or DD/MM for a date without a year, not &apos;%1&apos;</source>
        <translation>--date admite una fecha DD/MM/YYYY, o DD/MM para una fecha sin año, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--colour takes a number from 0 to 18 (18 is the default colour), not &apos;%1&apos;</source>
        <translation>--colour admite un número de 0 a 18 (18 es el color por omisión), no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 goes with %2 only</source>
        <translation>%1 solo va con %2</translation>
    </message>
    <message>
        <source>%1 goes with %2 or %3 only</source>
        <translation>%1 solo va con %2 o %3</translation>
    </message>
    <message>
        <source>--add needs --date=DD/MM/YYYY, or --date=DD/MM for a date without a year</source>
        <translation>--add necesita --date=DD/MM/YYYY, o --date=DD/MM para una fecha sin año</translation>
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
        <translation>Uso: tervalo [--today=YYYY-MM-DD] COMANDO

Comandos que se ejecutan sin ventana ni pantalla:
  --upcoming[=DÍAS]     mostrar los recordatorios de los próximos DÍAS días (0 a
                        366, 7 por omisión), el más cercano primero, uno por
                        línea: fecha, días que faltan, nombre, edad, categoría,
                        separados por tabuladores; estado de salida 0 si se
                        mostró una línea, 1 si ninguna, 2 si hubo un error
  --import-vcard=ARCHIVO
                        añadir a los recordatorios los cumpleaños y aniversarios
                        de un archivo vCard (no mientras Tervalo esté abierto);
                        estado de salida 1 si ARCHIVO no tiene ninguna tarjeta
  --export-ical=ARCHIVO
                        escribir todos los recordatorios en un archivo
                        iCalendar; --export-ical=- los escribe en la salida
                        estándar
  --overwrite           con --export-ical: reemplazar un ARCHIVO que no
                        contiene un calendario (si no, se deja intacto)
  --add=NOMBRE          añadir un recordatorio llamado NOMBRE (no mientras
                        Tervalo esté abierto); estado de salida 1 si la lista
                        ya lo tiene en esa fecha
  --date=DD/MM/YYYY     con --add: su fecha, obligatoria (DD/MM para una fecha
                        sin año); con --delete: la fecha en que está
  --category=C          con --add: una de las categorías de la lista (All por
                        omisión)
  --colour=N            con --add: color del texto de 0 a 18 (18 por omisión,
                        el color del texto del escritorio)
  --delete=NOMBRE       borrar el recordatorio llamado NOMBRE (no mientras
                        Tervalo esté abierto); estado de salida 1 si no hay
                        ninguno, 2 si hay varios y falta --all
  --all                 con --delete: borrar todos los que coincidan
  --today=YYYY-MM-DD    actuar como si ese día fuera hoy (con --upcoming, los
                        DÍAS siguientes no deben pasar de 9999-12-31)
  --help, -h            mostrar esta ayuda
  --version             mostrar la versión

Sin estos comandos, Tervalo abre su ventana; un primer argumento «-cx»
desactiva el modo «Comprobar y salir».
</translation>
    </message>
</context>
<context>
    <name>TerminalCommands</name>
    <message>
        <source>Tervalo is running; close it first, it holds the reminder file</source>
        <translation>Tervalo está abierto; ciérrelo primero, tiene el archivo de recordatorios</translation>
    </message>
    <message>
        <source>Cannot write the calendar to standard output</source>
        <translation>No se puede escribir el calendario en la salida estándar</translation>
    </message>
    <message>
        <source>; add --overwrite to replace it</source>
        <translation>; añada --overwrite para reemplazarlo</translation>
    </message>
    <message>
        <source>Try &apos;tervalo --help&apos;.</source>
        <translation>Pruebe &apos;tervalo --help&apos;.</translation>
    </message>
    <message>
        <source>no display; terminal commands: tervalo --help</source>
        <translation>sin pantalla; comandos de terminal: tervalo --help</translation>
    </message>
</context>
<context>
    <name>UpcomingText</name>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source> on %1 %2</source>
        <translation> el %1 %2</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (hoy)</translation>
    </message>
    <message>
        <source> (in %1)</source>
        <translation> (en %1)</translation>
    </message>
    <message>
        <source>Tomorrow:<byte value="xd"/></source>
        <translation>Mañana:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in the next %1:<byte value="xd"/></source>
        <translation>Próximamente, en %1:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1:<byte value="xd"/></source>
        <translation>Dentro de %1:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Coming up in %1 to %2 days:<byte value="xd"/></source>
        <translation>Dentro de %1 a %2 días:<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>WindowVisibility</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
</context>
</TS>
