<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>A word-guessing gallows game for one player.</source>
        <translation>Un juego del ahorcado para un solo jugador.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>None of these programs was found: %1.</source>
        <translation>No se encontró ninguno de estos programas: %1.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Gallowby developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Gallowby</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Pictures, icons and the win clip drawn by Gallowby's own media generator with Qt and ImageMagick; the sounds made by its wave generator.</source>
        <translation>Imágenes, iconos y animación de victoria dibujados por el generador de medios propio de Gallowby con Qt e ImageMagick; los sonidos, creados por su generador de ondas.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>&amp;Add Category</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit Category</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Rename Category</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Editar categorías</translation>
    </message>
    <message numerus="yes">
        <source>%n Total Puzzles</source>
        <translation><numerusform>%n acertijo en total</numerusform><numerusform>%n acertijos en total</numerusform></translation>
    </message>
    <message>
        <source> (Empty)</source>
        <translation> (vacía)</translation>
    </message>
    <message>
        <source>The name you typed is invalid.

A category name can contain up to 20 characters, including spaces.
But, it cannot contain any of the following characters: \ / : * ? " &lt; &gt; |</source>
        <translation>El nombre escrito no es válido.

Un nombre de categoría puede tener hasta 20 caracteres, espacios incluidos.
Pero no puede contener ninguno de estos caracteres: \ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>There is already a category named %1.

Please choose another name.</source>
        <translation>Ya existe una categoría llamada %1.

Elige otro nombre.</translation>
    </message>
    <message>
        <source>Name In Use</source>
        <translation>Nombre en uso</translation>
    </message>
    <message>
        <source>Enter the name of the category</source>
        <translation>Escribe el nombre de la categoría</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nueva categoría</translation>
    </message>
    <message>
        <source>Category Not Added</source>
        <translation>Categoría no añadida</translation>
    </message>
    <message>
        <source>The category %1 could not be added.</source>
        <translation>No se pudo añadir la categoría %1.</translation>
    </message>
    <message>
        <source>Enter the new name of the category</source>
        <translation>Escribe el nuevo nombre de la categoría</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Renombrar categoría</translation>
    </message>
    <message>
        <source>Category Not Renamed</source>
        <translation>Categoría no renombrada</translation>
    </message>
    <message>
        <source>The category %1 could not be renamed to %2.</source>
        <translation>No se pudo renombrar la categoría %1 a %2.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all of its puzzles?</source>
        <translation>¿Seguro que quieres eliminar la categoría %1 y todos sus acertijos?</translation>
    </message>
    <message>
        <source>Delete Category?</source>
        <translation>¿Eliminar la categoría?</translation>
    </message>
    <message>
        <source>Category Not Deleted</source>
        <translation>Categoría no eliminada</translation>
    </message>
    <message>
        <source>The category %1 could not be deleted.</source>
        <translation>No se pudo eliminar la categoría %1.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Category %1 added.</source>
        <translation>Categoría %1 añadida.</translation>
    </message>
    <message>
        <source>Category %1 renamed to %2.</source>
        <translation>Categoría %1 renombrada a %2.</translation>
    </message>
    <message>
        <source>Category %1 deleted.</source>
        <translation>Categoría %1 eliminada.</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Importar acertijos</translation>
    </message>
    <message>
        <source>Add the puzzles to the %1 category?

Choose No to put them in a new category.</source>
        <translation>¿Añadir los acertijos a la categoría %1?

Elige No para ponerlos en una categoría nueva.</translation>
    </message>
    <message>
        <source>Enter the name of the new category for the puzzles</source>
        <translation>Escribe el nombre de la categoría nueva para los acertijos</translation>
    </message>
</context>
<context>
    <name>CategoryOptionsDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Category Options</source>
        <translation>Opciones de categorías</translation>
    </message>
    <message>
        <source>Place a check mark next to each category that you want to play.  If you don't care for a category, then  uncheck that category.</source>
        <translation>Marca cada categoría con la que quieras jugar. Si una categoría no te gusta, desmárcala.</translation>
    </message>
    <message>
        <source>At least one category needs to be checked.</source>
        <translation>Hay que marcar al menos una categoría.</translation>
    </message>
    <message>
        <source>Nothing Checked</source>
        <translation>Nada marcado</translation>
    </message>
    <message>
        <source>Your choice could not be saved in the files of these categories:

</source>
        <translation>No se pudo guardar tu elección en los archivos de estas categorías:

</translation>
    </message>
    <message>
        <source>

It applies until you quit the game; their files are unchanged.</source>
        <translation>

Se aplica hasta que salgas del juego; sus archivos no cambian.</translation>
    </message>
    <message>
        <source>Another program kept changing the files of these categories, so your choice was not saved in them:

</source>
        <translation>Otro programa siguió cambiando los archivos de estas categorías, así que tu elección no se guardó en ellos:

</translation>
    </message>
    <message>
        <source>

The files stay as that program left them, and the game now uses what they hold.</source>
        <translation>

Los archivos quedan como los dejó ese programa, y el juego usa ahora lo que contienen.</translation>
    </message>
    <message>
        <source>The files of these categories hold your choice, but the system could not confirm that it is safely on disk:

</source>
        <translation>Los archivos de estas categorías contienen tu elección, pero el sistema no pudo confirmar que esté guardada en el disco:

</translation>
    </message>
    <message>
        <source>Options Not Saved</source>
        <translation>Opciones no guardadas</translation>
    </message>
    <message>
        <source>Another program removed the files of these categories, so they have left the game:

</source>
        <translation>Otro programa quitó los archivos de estas categorías, así que han salido del juego:

</translation>
    </message>
    <message>
        <source>Another program changed the files of these categories while the game ran. Your choice was saved in the versions it left:

</source>
        <translation>Otro programa cambió los archivos de estas categorías mientras el juego estaba abierto. Tu elección se guardó en las versiones que dejó:

</translation>
    </message>
    <message>
        <source>Options Saved</source>
        <translation>Opciones guardadas</translation>
    </message>
    <message numerus="yes">
        <source>Category options saved: %1 of %n categories in play.</source>
        <translation><numerusform>Opciones de categorías guardadas: %1 de %n categoría en juego.</numerusform><numerusform>Opciones de categorías guardadas: %1 de %n categorías en juego.</numerusform></translation>
    </message>
</context>
<context>
    <name>CategoryStartup</name>
    <message>
        <source>Cannot create %1 (%2): no puzzles to play.</source>
        <translation>No se puede crear %1 (%2): no hay acertijos para jugar.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An unfinished earlier filling could not be removed: %1.</source>
        <translation>No se pudieron quitar los restos de un llenado anterior sin terminar: %1.</translation>
    </message>
    <message>
        <source>No category files were found beside the program in %1 nor in %2: no puzzles to play.</source>
        <translation>No se encontraron archivos de categoría junto al programa en %1 ni en %2: no hay acertijos para jugar.</translation>
    </message>
    <message>
        <source>No category file in %1 could be read: %2. No puzzles to play.</source>
        <translation>No se pudo leer ningún archivo de categoría de %1: %2. No hay acertijos para jugar.</translation>
    </message>
    <message>
        <source>Not every category file in %1 could be copied: %2.</source>
        <translation>No se pudieron copiar todos los archivos de categoría de %1: %2.</translation>
    </message>
    <message>
        <source>Not every category file could be used: %1.</source>
        <translation>No se pudieron usar todos los archivos de categoría: %1.</translation>
    </message>
    <message>
        <source>.pz has no category name</source>
        <translation>.pz no tiene nombre de categoría</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>%1 has the name of %2</source>
        <translation>%1 tiene el nombre de %2</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): no puzzles to play.</source>
        <translation>No se puede leer %1 (%2): no hay acertijos para jugar.</translation>
    </message>
    <message>
        <source>Cannot write to %1 (%2): changes are not saved.</source>
        <translation>No se puede escribir en %1 (%2): los cambios no se guardan.</translation>
    </message>
    <message>
        <source>a stale temporary file could not be removed (%1)</source>
        <translation>no se pudo quitar un archivo temporal antiguo (%1)</translation>
    </message>
    <message>
        <source>No category files. To get the shipped ones back, delete %1 and restart.</source>
        <translation>No hay archivos de categoría. Para recuperar los incluidos, elimina %1 y reinicia el juego.</translation>
    </message>
    <message>
        <source>No category files in %1. Add one from the Categories menu.</source>
        <translation>No hay archivos de categoría en %1. Añade una categoría desde el menú Categorías.</translation>
    </message>
    <message>
        <source>%1 is left out (a category file’s name ends in “.pz”, in lower case)</source>
        <translation>%1 se omite (el nombre de un archivo de categoría termina en «.pz», en minúsculas)</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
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
        <translation>un archivo de categoría no puede guardar %1</translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (no se puede leer)</translation>
    </message>
    <message>
        <source>The text you typed contains characters that a category file cannot hold: </source>
        <translation>El texto escrito contiene caracteres que un archivo de categoría no puede guardar: </translation>
    </message>
    <message>
        <source>

Please use only the letters, digits and signs of Western European languages.</source>
        <translation>

Usa solo letras, cifras y signos de las lenguas de Europa occidental.</translation>
    </message>
    <message>
        <source>Invalid Characters</source>
        <translation>Caracteres no válidos</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Another program changed %1 since the game read it; it stays as that program left it</source>
        <translation>Otro programa ha cambiado %1 desde que el juego lo leyó; queda tal como ese programa lo dejó</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Imagen no válida</translation>
    </message>
    <message>
        <source>This key is already associated with an element of this collection</source>
        <translation>Esta clave ya está asociada a un elemento de esta colección</translation>
    </message>
    <message>
        <source>There is no puzzle to draw: no category in play holds a puzzle.</source>
        <translation>No hay ningún acertijo que sacar: ninguna categoría en juego tiene acertijos.</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a la ruta o al archivo: %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>El archivo ya existe: %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>File not found: %1 was removed by another program</source>
        <translation>Archivo no encontrado: otro programa ha quitado %1</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nombre o número de archivo incorrecto</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>There is no item with the key %1.</source>
        <translation>No hay ningún elemento con la clave %1.</translation>
    </message>
    <message>
        <source>%1; the temporary file %2 stays behind</source>
        <translation>%1; el archivo temporal %2 queda sin quitar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>removed by another program</source>
        <translation>otro programa lo ha quitado</translation>
    </message>
    <message>
        <source>changed by another program since the game read it</source>
        <translation>otro programa lo ha cambiado desde que el juego lo leyó</translation>
    </message>
    <message>
        <source>not a name a file can have here</source>
        <translation>un archivo no puede llevar ese nombre aquí</translation>
    </message>
    <message>
        <source>a line of %1 characters; a puzzle may have at most %2</source>
        <translation>una línea de %1 caracteres; un acertijo puede tener como máximo %2</translation>
    </message>
    <message>
        <source>too big to hold in memory</source>
        <translation>demasiado grande para caber en la memoria</translation>
    </message>
    <message>
        <source>larger than %1 bytes, the most it may hold</source>
        <translation>mayor de %1 bytes, lo máximo que puede ocupar</translation>
    </message>
    <message>
        <source>larger than 64 MB, the most a category file may hold</source>
        <translation>mayor de 64 MB, lo máximo que puede ocupar un archivo de categoría</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
</context>
<context>
    <name>FillProgressWindow</name>
    <message numerus="yes">
        <source>Copying the categories into %1: %2 of %n files.</source>
        <translation><numerusform>Copiando las categorías en %1: %2 de %n archivo.</numerusform><numerusform>Copiando las categorías en %1: %2 de %n archivos.</numerusform></translation>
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
        <translation>&amp;Mostrar el acertijo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Puzzle for a Friend</source>
        <translation>Acertijo para un amigo</translation>
    </message>
    <message>
        <source>Type a puzzle for a friend to play as the next round. It shows as dots, so your friend may watch.</source>
        <translation>Escribe un acertijo para que un amigo lo juegue en la siguiente ronda. Se muestra con puntos, así que tu amigo puede mirar.</translation>
    </message>
    <message>
        <source>&amp;Puzzle:</source>
        <translation>&amp;Acertijo:</translation>
    </message>
    <message>
        <source>&amp;Category (optional):</source>
        <translation>Ca&amp;tegoría (opcional):</translation>
    </message>
    <message>
        <source>A Puzzle for You</source>
        <translation>Un acertijo para ti</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>head</source>
        <translation>cabeza</translation>
    </message>
    <message>
        <source>torso</source>
        <translation>torso</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>brazo izquierdo</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>brazo derecho</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>pierna izquierda</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>pierna derecha</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Horca</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Press F2 for a new game</source>
        <translation>F2: nueva partida</translation>
    </message>
    <message>
        <source>The gallows is gone: the puzzle is solved and the win animation plays.</source>
        <translation>La horca ha desaparecido: el acertijo está resuelto y se reproduce la animación de victoria.</translation>
    </message>
    <message>
        <source>A wooden gallows</source>
        <translation>Una horca de madera</translation>
    </message>
    <message>
        <source>An empty frame</source>
        <translation>Un marco vacío</translation>
    </message>
    <message>
        <source> with a rope</source>
        <translation> con una cuerda</translation>
    </message>
    <message>
        <source>; no part of the figure yet.</source>
        <translation>; todavía ninguna parte de la figura.</translation>
    </message>
    <message>
        <source>; the figure has %1 of %2 parts: %3.</source>
        <translation>; la figura tiene %1 de %2 partes: %3.</translation>
    </message>
    <message>
        <source> Game Over.</source>
        <translation> Has perdido.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Gallowby Help</source>
        <translation>Ayuda de Gallowby</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;La ayuda no está disponible&lt;/h2&gt;&lt;p&gt;No se pudo encontrar o leer el archivo de ayuda &lt;b&gt;%1&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ImportProgressWindow</name>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Adding the puzzles to the %1 category...</source>
        <translation>Añadiendo los acertijos a la categoría %1...</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Importar acertijos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>The file holds no puzzles, so nothing was imported.</source>
        <translation>El archivo no contiene acertijos, así que no se importó nada.</translation>
    </message>
    <message>
        <source>1 line was not imported:</source>
        <translation>No se importó 1 línea:</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not imported:</source>
        <translation><numerusform>No se importó %n línea:</numerusform><numerusform>No se importaron %n líneas:</numerusform></translation>
    </message>
    <message>
        <source>... and 1 more line.</source>
        <translation>... y 1 línea más.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines.</source>
        <translation><numerusform>... y %n línea más.</numerusform><numerusform>... y %n líneas más.</numerusform></translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>No se pudo leer el archivo, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This is not a text file, so nothing was imported.</source>
        <translation>No es un archivo de texto, así que no se importó nada.</translation>
    </message>
    <message>
        <source>This file is UTF-16 text, which cannot be imported. Save it as UTF-8 and try again.</source>
        <translation>Este archivo es texto UTF-16, que no se puede importar. Guárdalo como UTF-8 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>No puzzles were added to %1.</source>
        <translation>No se añadió ningún acertijo a %1.</translation>
    </message>
    <message>
        <source>1 puzzle was added to %1.</source>
        <translation>Se añadió 1 acertijo a %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles were added to %1.</source>
        <translation><numerusform>Se añadió %n acertijo a %1.</numerusform><numerusform>Se añadieron %n acertijos a %1.</numerusform></translation>
    </message>
    <message>
        <source>Line %1, "%2": %3</source>
        <translation>Línea %1, «%2»: %3</translation>
    </message>
    <message>
        <source>a category file cannot hold %1</source>
        <translation>un archivo de categoría no puede guardar %1</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>holds a tab or another control character</source>
        <translation>contiene un tabulador u otro carácter de control</translation>
    </message>
    <message>
        <source>a word is longer than %1 characters</source>
        <translation>una palabra tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>already in the category</source>
        <translation>ya está en la categoría</translation>
    </message>
    <message>
        <source>the same as line %1</source>
        <translation>igual que la línea %1</translation>
    </message>
    <message>
        <source>the category is full (%1 puzzles)</source>
        <translation>la categoría está llena (%1 acertijos)</translation>
    </message>
    <message>
        <source>A category holds at most %1 puzzles, so line %2 was not imported.</source>
        <translation>Una categoría admite como máximo %1 acertijos, así que no se importó la línea %2.</translation>
    </message>
    <message numerus="yes">
        <source>A category holds at most %1 puzzles, so the %Ln lines from line %2 on were not imported.</source>
        <translation><numerusform>Una categoría admite como máximo %1 acertijos, así que no se importó %Ln línea a partir de la línea %2.</numerusform><numerusform>Una categoría admite como máximo %1 acertijos, así que no se importaron las %Ln líneas a partir de la línea %2.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>&amp;Resolver el acertijo</translation>
    </message>
    <message>
        <source>This Round</source>
        <translation>Esta ronda</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit Gallowby</source>
        <translation>&amp;Salir de Gallowby</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Categorías</translation>
    </message>
    <message>
        <source>&amp;Edit Categories...</source>
        <translation>&amp;Editar categorías...</translation>
    </message>
    <message>
        <source>Category &amp;Options...</source>
        <translation>&amp;Opciones de categorías...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;Quorrix Games Web Site...</source>
        <translation>Sitio web de &amp;Quorrix Games...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Gallowby</source>
        <translation>Gallowby</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Categoría </translation>
    </message>
    <message>
        <source>Win animation</source>
        <translation>Animación de victoria</translation>
    </message>
    <message>
        <source>Read the &amp;Board Aloud</source>
        <translation>Leer el ta&amp;blero en voz alta</translation>
    </message>
    <message>
        <source>Read the &amp;Scores Aloud</source>
        <translation>Leer las &amp;puntuaciones en voz alta</translation>
    </message>
    <message>
        <source>Add &amp;Shipped Categories...</source>
        <translation>Añadir categorías &amp;incluidas...</translation>
    </message>
    <message>
        <source>Puzzle for a &amp;Friend…</source>
        <translation>&amp;Acertijo para un amigo…</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
    <message>
        <source>A new size applies from the next start</source>
        <translation>Un tamaño nuevo se aplica desde el próximo inicio</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.</source>
        <translation>No se pudieron guardar tus ajustes en %1.</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;onido</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Your settings could not be read from %1; the game starts with its own.</source>
        <translation>No se pudieron leer tus ajustes de %1; el juego empieza con los suyos.</translation>
    </message>
    <message>
        <source>Your settings file %1 is damaged; what could not be read is back to the game's own.</source>
        <translation>Tu archivo de ajustes %1 está dañado; lo que no se pudo leer vuelve a los valores del juego.</translation>
    </message>
</context>
<context>
    <name>PuzzleEditor</name>
    <message>
        <source>&amp;Add Puzzle</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit Puzzle</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete Puzzle</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>A puzzle must fit on one line.</source>
        <translation>Un acertijo debe caber en una línea.</translation>
    </message>
    <message>
        <source>Invalid Puzzle</source>
        <translation>Acertijo no válido</translation>
    </message>
    <message>
        <source>There are too many letters in one of the words in your puzzle.  Each word may be no larger than 20 characters.</source>
        <translation>Una de las palabras de tu acertijo tiene demasiadas letras. Cada palabra puede tener como máximo 20 caracteres.</translation>
    </message>
    <message>
        <source>Enter your new puzzle.</source>
        <translation>Escribe tu nuevo acertijo.</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo acertijo</translation>
    </message>
    <message>
        <source>Edit the text of the current puzzle.</source>
        <translation>Edita el texto del acertijo elegido.</translation>
    </message>
    <message>
        <source>Edit Puzzle</source>
        <translation>Editar acertijo</translation>
    </message>
    <message>
        <source>You cannot have a blank puzzle.</source>
        <translation>Un acertijo no puede estar en blanco.</translation>
    </message>
    <message>
        <source>Blank Puzzle</source>
        <translation>Acertijo en blanco</translation>
    </message>
    <message>
        <source>Puzzles Not Saved</source>
        <translation>Acertijos no guardados</translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category while you edited it. Your changes were made to the version it left and saved.</source>
        <translation>Otro programa cambió el archivo de la categoría %1 mientras la editabas. Tus cambios se aplicaron a la versión que dejó y se guardaron.</translation>
    </message>
    <message>
        <source>Puzzles Saved</source>
        <translation>Acertijos guardados</translation>
    </message>
    <message>
        <source>Another program removed or changed the puzzle %1, which you changed to:

%2

Keep your text as a new puzzle?</source>
        <translation>Otro programa quitó o cambió el acertijo %1, que tú cambiaste por:

%2

¿Conservar tu texto como un acertijo nuevo?</translation>
    </message>
    <message>
        <source>Puzzle Changed Elsewhere</source>
        <translation>Acertijo cambiado en otro lugar</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category while you edited it.

%2

Keep the puzzles shown in the editor in a new file? If you choose No, the category leaves the game.</source>
        <translation>Otro programa quitó el archivo de la categoría %1 mientras la editabas.

%2

¿Conservar los acertijos que muestra el editor en un archivo nuevo? Si eliges No, la categoría sale del juego.</translation>
    </message>
    <message>
        <source>Another program renamed the category you edited to %1. Your changes were saved in it.</source>
        <translation>Otro programa cambió el nombre de la categoría que editabas a %1. Tus cambios se guardaron en ella.</translation>
    </message>
    <message>
        <source>Category File Removed</source>
        <translation>Archivo de categoría quitado</translation>
    </message>
    <message>
        <source>Your puzzle is too long.  A puzzle may have no more than %1 characters.</source>
        <translation>Tu acertijo es demasiado largo. Un acertijo puede tener como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>Puzzle added: %1</source>
        <translation>Acertijo añadido: %1</translation>
    </message>
    <message>
        <source>No puzzle is selected.</source>
        <translation>No hay ningún acertijo seleccionado.</translation>
    </message>
    <message>
        <source>Puzzle changed to: %1</source>
        <translation>Acertijo cambiado por: %1</translation>
    </message>
    <message>
        <source>Puzzle deleted: %1</source>
        <translation>Acertijo eliminado: %1</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were not saved: another program changed its file since the game read it.

%2

The file stays as that program left it, and the game now uses the puzzles it holds; your changes were not kept.</source>
        <translation>Los acertijos de la categoría %1 no se guardaron: otro programa cambió su archivo después de que el juego lo leyera.

%2

El archivo queda como lo dejó ese programa, y el juego usa ahora los acertijos que contiene; tus cambios no se conservaron.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were written to its file, but the system could not confirm that they are safely on disk.

%2

The file holds your changes; they could still be lost if the computer stopped before the system wrote them out.</source>
        <translation>Los acertijos de la categoría %1 se escribieron en su archivo, pero el sistema no pudo confirmar que estén a salvo en el disco.

%2

El archivo contiene tus cambios; aún podrían perderse si el ordenador se detuviera antes de que el sistema los escribiera.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved in its file.

%2

Your changes stay in the game; the file still holds the puzzles it had before. When you quit, you can try again, export the puzzles or keep the changes for the next start.</source>
        <translation>No se pudieron guardar los acertijos de la categoría %1 en su archivo.

%2

Tus cambios siguen en el juego; el archivo sigue teniendo los acertijos de antes. Al salir podrás volver a intentarlo, exportar los acertijos o conservar los cambios para el próximo inicio.</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles saved: %n in %1.</source>
        <translation><numerusform>%n acertijo guardado en %1.</numerusform><numerusform>%n acertijos guardados en %1.</numerusform></translation>
    </message>
    <message>
        <source>Category Full</source>
        <translation>Categoría llena</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved: its file cannot be read now.

%2

Your changes stay in the game, and the file is left as it is. The next save tries again once the file can be read.</source>
        <translation>No se pudieron guardar los acertijos de la categoría %1: ahora no se puede leer su archivo.

%2

Tus cambios siguen en el juego y el archivo queda como está. El próximo guardado lo volverá a intentar en cuanto se pueda leer el archivo.</translation>
    </message>
</context>
<context>
    <name>PuzzleFileTransfer</name>
    <message>
        <source>Import Puzzles</source>
        <translation>Importar acertijos</translation>
    </message>
    <message>
        <source>Export Puzzles</source>
        <translation>Exportar acertijos</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The category %1 could not be added, so nothing was imported.</source>
        <translation>No se pudo añadir la categoría %1, así que no se importó nada.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so nothing was imported.</source>
        <translation>No se puede leer el archivo de la categoría %1, así que no se importó nada.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so there is nothing to export.</source>
        <translation>No se puede leer el archivo de la categoría %1, así que no hay nada que exportar.</translation>
    </message>
    <message>
        <source>The puzzles cannot be exported to %1: that would write over a category file, or make a new one in the category folder. Please choose another file.</source>
        <translation>Los acertijos no se pueden exportar a %1: eso sobrescribiría un archivo de categoría o crearía uno nuevo en la carpeta de categorías. Elige otro archivo.</translation>
    </message>
    <message>
        <source>The puzzles could not be exported.</source>
        <translation>No se pudieron exportar los acertijos.</translation>
    </message>
    <message>
        <source>1 puzzle of the %1 category was exported to %2.</source>
        <translation>Se exportó 1 acertijo de la categoría %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles of the %1 category were exported to %2.</source>
        <translation><numerusform>Se exportó %n acertijo de la categoría %1 a %2.</numerusform><numerusform>Se exportaron %n acertijos de la categoría %1 a %2.</numerusform></translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category during the import. The puzzles were added to the version it left.</source>
        <translation>Otro programa cambió el archivo de la categoría %1 durante la importación. Los acertijos se añadieron a la versión que dejó.</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import.

%2

Keep its puzzles and the imported ones in a new file? If you choose No, nothing is imported and the category leaves the game.</source>
        <translation>Otro programa quitó el archivo de la categoría %1 durante la importación.

%2

¿Conservar sus acertijos y los importados en un archivo nuevo? Si eliges No, no se importa nada y la categoría sale del juego.</translation>
    </message>
    <message>
        <source>Another program kept changing the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Otro programa cambió una y otra vez el archivo de la categoría %1 durante la importación, así que no se importó nada.

%2</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Otro programa quitó el archivo de la categoría %1 durante la importación, así que no se importó nada.

%2</translation>
    </message>
    <message>
        <source>The puzzles could not be saved in the file of the %1 category, so nothing was imported.

%2</source>
        <translation>No se pudieron guardar los acertijos en el archivo de la categoría %1, así que no se importó nada.

%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Quit and Keep</source>
        <translation>&amp;Salir y conservar</translation>
    </message>
</context>
<context>
    <name>RecoveredEdits</name>
    <message>
        <source>1 puzzle added</source>
        <translation>1 acertijo añadido</translation>
    </message>
    <message>
        <source>%1 puzzles added</source>
        <translation>%1 acertijos añadidos</translation>
    </message>
    <message>
        <source>1 changed</source>
        <translation>1 cambiado</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 cambiados</translation>
    </message>
    <message>
        <source>1 deleted</source>
        <translation>1 eliminado</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 eliminados</translation>
    </message>
    <message>
        <source>The game stopped while you were editing %1: %2. Restore them?</source>
        <translation>El juego se detuvo mientras editabas %1: %2. ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Restore Your Changes</source>
        <translation>Restaurar tus cambios</translation>
    </message>
    <message>
        <source>Your changes to the %1 category could not be saved.

%2

They are offered again at the next start.</source>
        <translation>No se pudieron guardar tus cambios en la categoría %1.

%2

Se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
    <message>
        <source>Changes Not Restored</source>
        <translation>Cambios no restaurados</translation>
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
        <translation>No hay acertijos para jugar. Añade acertijos o activa una categoría en el menú Categorías.</translation>
    </message>
    <message>
        <source>No other puzzle to play: this is the last one again. Add puzzles or turn on a category in the Categories menu.</source>
        <translation>No hay otro acertijo para jugar: este es otra vez el último. Añade acertijos o activa una categoría en el menú Categorías.</translation>
    </message>
    <message>
        <source>This puzzle is too long to show. Press F2 or Enter to draw another.</source>
        <translation>Este acertijo es demasiado largo para mostrarlo. Pulsa F2 o Intro para sacar otro.</translation>
    </message>
    <message>
        <source>Part of this round could not be set up (%1). Press F2 to start another.</source>
        <translation>No se pudo preparar parte de esta ronda (%1). Pulsa F2 para empezar otra.</translation>
    </message>
    <message>
        <source>&amp;Solve puzzle now for %1 points</source>
        <translation>&amp;Resolver ahora por %1 puntos</translation>
    </message>
    <message>
        <source>No money received for vowels.</source>
        <translation>Las vocales no dan puntos.</translation>
    </message>
    <message numerus="yes">
        <source>%n Letters found! You get %1 points.</source>
        <translation><numerusform>¡%n letra encontrada! Ganas %1 puntos.</numerusform><numerusform>¡%n letras encontradas! Ganas %1 puntos.</numerusform></translation>
    </message>
    <message>
        <source>Letter not found. -%1 points</source>
        <translation>Letra no encontrada. -%1 puntos</translation>
    </message>
    <message>
        <source>Way to GO! You get an extra 200 points for solving the puzzle!</source>
        <translation>¡Bien hecho! ¡Ganas 200 puntos extra por resolver el acertijo!</translation>
    </message>
    <message>
        <source>Unable to complete the Puzzle -%1 points.</source>
        <translation>No has resuelto el acertijo. -%1 puntos.</translation>
    </message>
    <message>
        <source>Way to GO! You get %1 points and an extra 200 points for solving the puzzle!</source>
        <translation>¡Bien hecho! ¡Ganas %1 puntos y 200 puntos extra por resolver el acertijo!</translation>
    </message>
    <message>
        <source>New Game {F2}</source>
        <translation>Nueva partida {F2}</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>en blanco</translation>
    </message>
    <message>
        <source>New round. Category %1.</source>
        <translation>Nueva ronda. Categoría %1.</translation>
    </message>
    <message>
        <source>Solve puzzle now for %1 points</source>
        <translation>Resolver ahora por %1 puntos</translation>
    </message>
    <message>
        <source>The round is over. Press Enter for a new game.</source>
        <translation>La ronda ha terminado. Pulsa Intro para una partida nueva.</translation>
    </message>
    <message>
        <source>%1 was already tried.</source>
        <translation>%1 ya se ha probado.</translation>
    </message>
    <message>
        <source>%1 is not in the puzzle</source>
        <translation>%1 no está en el acertijo</translation>
    </message>
    <message>
        <source>1 miss, %1 left</source>
        <translation>1 fallo, quedan %1</translation>
    </message>
    <message numerus="yes">
        <source>%n misses, %1 left</source>
        <translation><numerusform>%n fallo, quedan %1</numerusform><numerusform>%n fallos, quedan %1</numerusform></translation>
    </message>
    <message>
        <source>1 miss</source>
        <translation>1 fallo</translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation><numerusform>%n fallo</numerusform><numerusform>%n fallos</numerusform></translation>
    </message>
    <message>
        <source>Solving cancelled. The round goes on.</source>
        <translation>Resolución cancelada. La ronda sigue.</translation>
    </message>
    <message>
        <source>Round lost.</source>
        <translation>Ronda perdida.</translation>
    </message>
    <message>
        <source>Round won.</source>
        <translation>Ronda ganada.</translation>
    </message>
    <message>
        <source>This round %1 points, total %2</source>
        <translation>Esta ronda: %1 puntos; total: %2</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>La respuesta: %1</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>No hay acertijo.</translation>
    </message>
    <message>
        <source>Category %1. %2.</source>
        <translation>Categoría %1. %2.</translation>
    </message>
    <message>
        <source>%1 of %2 misses</source>
        <translation>%1 de %2 fallos</translation>
    </message>
    <message>
        <source>The round is over</source>
        <translation>La ronda ha terminado</translation>
    </message>
    <message>
        <source>No letters tried yet</source>
        <translation>Aún no se ha probado ninguna letra</translation>
    </message>
    <message>
        <source>Tried %1</source>
        <translation>Probadas: %1</translation>
    </message>
    <message>
        <source>No words.</source>
        <translation>Ninguna palabra.</translation>
    </message>
    <message numerus="yes">
        <source>%n words: %1 letters.</source>
        <translation><numerusform>%n palabra: %1 letras.</numerusform><numerusform>%n palabras: %1 letras.</numerusform></translation>
    </message>
    <message>
        <source>1 word: 1 letter.</source>
        <translation>1 palabra: 1 letra.</translation>
    </message>
    <message>
        <source>1 word: %1 letters.</source>
        <translation>1 palabra: %1 letras.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>A la vista: %1.</translation>
    </message>
    <message>
        <source>word %1, letter %2</source>
        <translation>palabra %1, letra %2</translation>
    </message>
    <message>
        <source>Arrow at %1: %2.</source>
        <translation>Flecha en %1: %2.</translation>
    </message>
    <message>
        <source>%1 wrong, it was %2.</source>
        <translation>%1 incorrecta, era %2.</translation>
    </message>
    <message>
        <source>%1 right.</source>
        <translation>%1 correcta.</translation>
    </message>
    <message>
        <source>word %1, letters %2</source>
        <translation>palabra %1, letras %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Category %1: no puzzle, %2 of %3 misses</source>
        <translation>Categoría %1: ningún acertijo, %2 de %3 fallos</translation>
    </message>
    <message>
        <source>Category %1: %2, %3 of %4 misses</source>
        <translation>Categoría %1: %2, %3 de %4 fallos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Too late to cancel now.</source>
        <translation>Ya no se puede cancelar.</translation>
    </message>
</context>
<context>
    <name>ShippedCategoriesDialog</name>
    <message>
        <source>Your folder already has every shipped category.</source>
        <translation>Tu carpeta ya tiene todas las categorías incluidas.</translation>
    </message>
    <message>
        <source>Add Shipped Categories</source>
        <translation>Añadir categorías incluidas</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These categories come with the game but are not in your folder. Check the ones to add; your own categories stay as they are.</source>
        <translation>Estas categorías vienen con el juego pero no están en tu carpeta. Marca las que quieras añadir; tus propias categorías se quedan como están.</translation>
    </message>
    <message>
        <source>Shipped categories</source>
        <translation>Categorías incluidas</translation>
    </message>
    <message>
        <source>1 category was added:</source>
        <translation>Se añadió 1 categoría:</translation>
    </message>
    <message numerus="yes">
        <source>%n categories were added:</source>
        <translation><numerusform>Se añadió %n categoría:</numerusform><numerusform>Se añadieron %n categorías:</numerusform></translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>No añadidas:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No category was added.</source>
        <translation>No se añadió ninguna categoría.</translation>
    </message>
    <message>
        <source>your folder has a category of that name</source>
        <translation>tu carpeta ya tiene una categoría con ese nombre</translation>
    </message>
    <message>
        <source>a file of that name is already in your folder</source>
        <translation>ya hay un archivo con ese nombre en tu carpeta</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>SoftLetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
</context>
<context>
    <name>SolveDialog</name>
    <message>
        <source>Guess the remaining letters</source>
        <translation>Adivina las letras que faltan</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>With your keyboard, type in each letter as the arrow points to it.</source>
        <translation>Con el teclado, escribe cada letra cuando la flecha la señale.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Phrase to solve, arrow at [?]:</source>
        <translation>Frase por resolver, flecha en [?]:</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Rounds played:</source>
        <translation>Rondas jugadas:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Ganadas:</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdidas:</translation>
    </message>
    <message>
        <source>Solved in one go:</source>
        <translation>Resueltas de una vez:</translation>
    </message>
    <message>
        <source>Best total of a run:</source>
        <translation>Mejor total de una sesión:</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Racha de victorias más larga:</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Racha de victorias actual:</translation>
    </message>
    <message>
        <source>Rounds and wins by category</source>
        <translation>Rondas y victorias por categoría</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguno todavía</translation>
    </message>
    <message>
        <source>Reset every count of your statistics to zero?</source>
        <translation>¿Poner a cero todos los contadores de tus estadísticas?</translation>
    </message>
    <message>
        <source>Your statistics file was damaged; it is kept as %1 and counting starts over.</source>
        <translation>Tu archivo de estadísticas estaba dañado; se conserva como %1 y el recuento empieza de nuevo.</translation>
    </message>
    <message>
        <source>Your statistics file %1 is damaged and could not be set aside (%2); this run's statistics are not saved.</source>
        <translation>Tu archivo de estadísticas %1 está dañado y no se pudo apartar (%2); las estadísticas de esta sesión no se guardan.</translation>
    </message>
    <message>
        <source>Your statistics could not be saved to %1 (%2).</source>
        <translation>No se pudieron guardar tus estadísticas en %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StatusLineReader</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>UnsavedCategories</name>
    <message>
        <source>Changes Not Saved</source>
        <translation>Cambios no guardados</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved in their files.

%2

Retry the save, export the puzzles to a file, or quit and keep the changes: the next start offers them again.</source>
        <translation>Los cambios en %1 no se pudieron guardar en sus archivos.

%2

Vuelve a intentar guardarlos, exporta los acertijos a un archivo o sal y conserva los cambios: el próximo inicio te los volverá a ofrecer.</translation>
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
        <translation>No se pudo abrir ningún navegador web.</translation>
    </message>
    <message>
        <source>The games page is at:
</source>
        <translation>La página de juegos está en:
</translation>
    </message>
</context>
</TS>