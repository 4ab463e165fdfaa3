<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>A word-guessing gallows game for one player.</source>
        <translation>Un jeu du pendu pour un seul joueur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>None of these programs was found: %1.</source>
        <translation>Aucun de ces programmes n'a été trouvé : %1.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Gallowby developers</source>
        <translation>Copyright © 2026 les développeurs de Gallowby</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>Pictures, icons and the win clip drawn by Gallowby's own media generator with Qt and ImageMagick; the sounds made by its wave generator.</source>
        <translation>Images, icônes et animation de victoire dessinées par le générateur de médias de Gallowby avec Qt et ImageMagick ; les sons créés par son générateur d'ondes.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>CategoryEditor</name>
    <message>
        <source>&amp;Add Category</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit Category</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Rename Category</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete Category</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit Categories</source>
        <translation>Modifier les catégories</translation>
    </message>
    <message numerus="yes">
        <source>%n Total Puzzles</source>
        <translation><numerusform>%n énigme au total</numerusform><numerusform>%n énigmes au total</numerusform></translation>
    </message>
    <message>
        <source> (Empty)</source>
        <translation> (vide)</translation>
    </message>
    <message>
        <source>The name you typed is invalid.

A category name can contain up to 20 characters, including spaces.
But, it cannot contain any of the following characters: \ / : * ? " &lt; &gt; |</source>
        <translation>Le nom saisi n'est pas valide.

Un nom de catégorie peut compter jusqu'à 20 caractères, espaces compris.
Il ne peut cependant contenir aucun des caractères suivants : \ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>There is already a category named %1.

Please choose another name.</source>
        <translation>Il existe déjà une catégorie nommée %1.

Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Name In Use</source>
        <translation>Nom déjà utilisé</translation>
    </message>
    <message>
        <source>Enter the name of the category</source>
        <translation>Saisissez le nom de la catégorie</translation>
    </message>
    <message>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Category Not Added</source>
        <translation>Catégorie non ajoutée</translation>
    </message>
    <message>
        <source>The category %1 could not be added.</source>
        <translation>La catégorie %1 n'a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>Enter the new name of the category</source>
        <translation>Saisissez le nouveau nom de la catégorie</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>Renommer la catégorie</translation>
    </message>
    <message>
        <source>Category Not Renamed</source>
        <translation>Catégorie non renommée</translation>
    </message>
    <message>
        <source>The category %1 could not be renamed to %2.</source>
        <translation>La catégorie %1 n'a pas pu être renommée en %2.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the %1 category and all of its puzzles?</source>
        <translation>Voulez-vous vraiment supprimer la catégorie %1 et toutes ses énigmes ?</translation>
    </message>
    <message>
        <source>Delete Category?</source>
        <translation>Supprimer la catégorie ?</translation>
    </message>
    <message>
        <source>Category Not Deleted</source>
        <translation>Catégorie non supprimée</translation>
    </message>
    <message>
        <source>The category %1 could not be deleted.</source>
        <translation>La catégorie %1 n'a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Category %1 added.</source>
        <translation>Catégorie %1 ajoutée.</translation>
    </message>
    <message>
        <source>Category %1 renamed to %2.</source>
        <translation>Catégorie %1 renommée en %2.</translation>
    </message>
    <message>
        <source>Category %1 deleted.</source>
        <translation>Catégorie %1 supprimée.</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Importer des énigmes</translation>
    </message>
    <message>
        <source>Add the puzzles to the %1 category?

Choose No to put them in a new category.</source>
        <translation>Ajouter les énigmes à la catégorie %1 ?

Choisissez Non pour les mettre dans une nouvelle catégorie.</translation>
    </message>
    <message>
        <source>Enter the name of the new category for the puzzles</source>
        <translation>Saisissez le nom de la nouvelle catégorie pour les énigmes</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Category Options</source>
        <translation>Options des catégories</translation>
    </message>
    <message>
        <source>Place a check mark next to each category that you want to play.  If you don't care for a category, then  uncheck that category.</source>
        <translation>Cochez chaque catégorie à laquelle vous voulez jouer. Si une catégorie ne vous plaît pas, décochez-la.</translation>
    </message>
    <message>
        <source>At least one category needs to be checked.</source>
        <translation>Au moins une catégorie doit être cochée.</translation>
    </message>
    <message>
        <source>Nothing Checked</source>
        <translation>Aucune catégorie cochée</translation>
    </message>
    <message>
        <source>Your choice could not be saved in the files of these categories:

</source>
        <translation>Votre choix n'a pas pu être enregistré dans les fichiers de ces catégories :

</translation>
    </message>
    <message>
        <source>

It applies until you quit the game; their files are unchanged.</source>
        <translation>

Il s'applique jusqu'à ce que vous quittiez le jeu ; leurs fichiers restent inchangés.</translation>
    </message>
    <message>
        <source>Another program kept changing the files of these categories, so your choice was not saved in them:

</source>
        <translation>Un autre programme n'a cessé de modifier les fichiers de ces catégories ; votre choix n'y a donc pas été enregistré :

</translation>
    </message>
    <message>
        <source>

The files stay as that program left them, and the game now uses what they hold.</source>
        <translation>

Les fichiers restent tels que ce programme les a laissés, et le jeu utilise désormais leur contenu.</translation>
    </message>
    <message>
        <source>The files of these categories hold your choice, but the system could not confirm that it is safely on disk:

</source>
        <translation>Les fichiers de ces catégories contiennent votre choix, mais le système n'a pas pu confirmer qu'il est bien enregistré sur le disque :

</translation>
    </message>
    <message>
        <source>Options Not Saved</source>
        <translation>Options non enregistrées</translation>
    </message>
    <message>
        <source>Another program removed the files of these categories, so they have left the game:

</source>
        <translation>Un autre programme a supprimé les fichiers de ces catégories ; elles ont donc été retirées du jeu :

</translation>
    </message>
    <message>
        <source>Another program changed the files of these categories while the game ran. Your choice was saved in the versions it left:

</source>
        <translation>Un autre programme a modifié les fichiers de ces catégories pendant que le jeu tournait. Votre choix a été enregistré dans les versions qu'il a laissées :

</translation>
    </message>
    <message>
        <source>Options Saved</source>
        <translation>Options enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>Category options saved: %1 of %n categories in play.</source>
        <translation><numerusform>Options des catégories enregistrées : %1 sur %n catégorie en jeu.</numerusform><numerusform>Options des catégories enregistrées : %1 sur %n catégories en jeu.</numerusform></translation>
    </message>
</context>
<context>
    <name>CategoryStartup</name>
    <message>
        <source>Cannot create %1 (%2): no puzzles to play.</source>
        <translation>Impossible de créer %1 (%2) : aucune énigme à jouer.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>An unfinished earlier filling could not be removed: %1.</source>
        <translation>Les restes d'une copie interrompue n'ont pas pu être supprimés : %1.</translation>
    </message>
    <message>
        <source>No category files were found beside the program in %1 nor in %2: no puzzles to play.</source>
        <translation>Aucun fichier de catégorie n'a été trouvé à côté du programme dans %1 ni dans %2 : aucune énigme à jouer.</translation>
    </message>
    <message>
        <source>No category file in %1 could be read: %2. No puzzles to play.</source>
        <translation>Aucun fichier de catégorie de %1 n'a pu être lu : %2. Aucune énigme à jouer.</translation>
    </message>
    <message>
        <source>Not every category file in %1 could be copied: %2.</source>
        <translation>Certains fichiers de catégorie de %1 n'ont pas pu être copiés : %2.</translation>
    </message>
    <message>
        <source>Not every category file could be used: %1.</source>
        <translation>Certains fichiers de catégorie n'ont pas pu être utilisés : %1.</translation>
    </message>
    <message>
        <source>.pz has no category name</source>
        <translation>.pz n'a pas de nom de catégorie</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 est illisible (%2)</translation>
    </message>
    <message>
        <source>%1 has the name of %2</source>
        <translation>%1 porte le même nom que %2</translation>
    </message>
    <message>
        <source>Cannot read %1 (%2): no puzzles to play.</source>
        <translation>Impossible de lire %1 (%2) : aucune énigme à jouer.</translation>
    </message>
    <message>
        <source>Cannot write to %1 (%2): changes are not saved.</source>
        <translation>Impossible d'écrire dans %1 (%2) : les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>a stale temporary file could not be removed (%1)</source>
        <translation>un ancien fichier temporaire n'a pas pu être supprimé (%1)</translation>
    </message>
    <message>
        <source>No category files. To get the shipped ones back, delete %1 and restart.</source>
        <translation>Aucun fichier de catégorie. Pour retrouver ceux fournis avec le jeu, supprimez %1 et redémarrez le jeu.</translation>
    </message>
    <message>
        <source>No category files in %1. Add one from the Categories menu.</source>
        <translation>Aucun fichier de catégorie dans %1. Ajoutez une catégorie depuis le menu Catégories.</translation>
    </message>
    <message>
        <source>%1 is left out (a category file’s name ends in “.pz”, in lower case)</source>
        <translation>%1 est ignoré (le nom d'un fichier de catégorie se termine par « .pz », en minuscules)</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n'est pas un fichier</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>EditorText</name>
    <message>
        <source>a category file cannot hold %1</source>
        <translation>un fichier de catégorie ne peut pas contenir %1</translation>
    </message>
    <message>
        <source> (cannot be read)</source>
        <translation> (illisible)</translation>
    </message>
    <message>
        <source>The text you typed contains characters that a category file cannot hold: </source>
        <translation>Le texte saisi contient des caractères qu'un fichier de catégorie ne peut pas contenir : </translation>
    </message>
    <message>
        <source>

Please use only the letters, digits and signs of Western European languages.</source>
        <translation>

Veuillez n'utiliser que les lettres, chiffres et signes des langues d'Europe occidentale.</translation>
    </message>
    <message>
        <source>Invalid Characters</source>
        <translation>Caractères non valides</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>Another program changed %1 since the game read it; it stays as that program left it</source>
        <translation>Un autre programme a modifié %1 depuis que le jeu l'a lu ; le fichier reste tel que ce programme l'a laissé</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <source>This key is already associated with an element of this collection</source>
        <translation>Cette clé est déjà associée à un élément de cette collection</translation>
    </message>
    <message>
        <source>There is no puzzle to draw: no category in play holds a puzzle.</source>
        <translation>Aucune énigme à tirer : aucune catégorie en jeu ne contient d'énigme.</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d'accès au chemin ou au fichier : %1</translation>
    </message>
    <message>
        <source>File already exists: %1</source>
        <translation>Le fichier existe déjà : %1</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>File not found: %1 was removed by another program</source>
        <translation>Fichier introuvable : %1 a été supprimé par un autre programme</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>There is no item with the key %1.</source>
        <translation>Aucun élément ne porte la clé %1.</translation>
    </message>
    <message>
        <source>%1; the temporary file %2 stays behind</source>
        <translation>%1 ; le fichier temporaire %2 reste en place</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>removed by another program</source>
        <translation>supprimé par un autre programme</translation>
    </message>
    <message>
        <source>changed by another program since the game read it</source>
        <translation>modifié par un autre programme depuis que le jeu l'a lu</translation>
    </message>
    <message>
        <source>not a name a file can have here</source>
        <translation>un fichier ne peut pas porter ce nom ici</translation>
    </message>
    <message>
        <source>a line of %1 characters; a puzzle may have at most %2</source>
        <translation>une ligne de %1 caractères ; une énigme en compte au plus %2</translation>
    </message>
    <message>
        <source>too big to hold in memory</source>
        <translation>trop volumineux pour tenir en mémoire</translation>
    </message>
    <message>
        <source>larger than %1 bytes, the most it may hold</source>
        <translation>plus de %1 octets, le maximum autorisé</translation>
    </message>
    <message>
        <source>larger than 64 MB, the most a category file may hold</source>
        <translation>plus de 64 Mo, le maximum qu'un fichier de catégorie puisse contenir</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
</context>
<context>
    <name>FillProgressWindow</name>
    <message numerus="yes">
        <source>Copying the categories into %1: %2 of %n files.</source>
        <translation><numerusform>Copie des catégories dans %1 : %2 sur %n fichier.</numerusform><numerusform>Copie des catégories dans %1 : %2 sur %n fichiers.</numerusform></translation>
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
        <translation>&amp;Afficher l'énigme</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Puzzle for a Friend</source>
        <translation>Énigme pour un ami</translation>
    </message>
    <message>
        <source>Type a puzzle for a friend to play as the next round. It shows as dots, so your friend may watch.</source>
        <translation>Saisissez une énigme qu'un ami jouera à la manche suivante. Elle s'affiche en points : votre ami peut regarder.</translation>
    </message>
    <message>
        <source>&amp;Puzzle:</source>
        <translation>É&amp;nigme :</translation>
    </message>
    <message>
        <source>&amp;Category (optional):</source>
        <translation>&amp;Catégorie (facultative) :</translation>
    </message>
    <message>
        <source>A Puzzle for You</source>
        <translation>Une énigme pour vous</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>head</source>
        <translation>tête</translation>
    </message>
    <message>
        <source>torso</source>
        <translation>torse</translation>
    </message>
    <message>
        <source>left arm</source>
        <translation>bras gauche</translation>
    </message>
    <message>
        <source>right arm</source>
        <translation>bras droit</translation>
    </message>
    <message>
        <source>left leg</source>
        <translation>jambe gauche</translation>
    </message>
    <message>
        <source>right leg</source>
        <translation>jambe droite</translation>
    </message>
    <message>
        <source>Gallows</source>
        <translation>Potence</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Perdu !</translation>
    </message>
    <message>
        <source>Press F2 for a new game</source>
        <translation>F2 : nouvelle partie</translation>
    </message>
    <message>
        <source>The gallows is gone: the puzzle is solved and the win animation plays.</source>
        <translation>La potence a disparu : l'énigme est résolue et l'animation de victoire se joue.</translation>
    </message>
    <message>
        <source>A wooden gallows</source>
        <translation>Une potence en bois</translation>
    </message>
    <message>
        <source>An empty frame</source>
        <translation>Un cadre vide</translation>
    </message>
    <message>
        <source> with a rope</source>
        <translation> avec une corde</translation>
    </message>
    <message>
        <source>; no part of the figure yet.</source>
        <translation> ; aucune partie du personnage pour l'instant.</translation>
    </message>
    <message>
        <source>; the figure has %1 of %2 parts: %3.</source>
        <translation> ; parties du personnage dessinées : %1 sur %2 (%3).</translation>
    </message>
    <message>
        <source> Game Over.</source>
        <translation> Perdu !</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Gallowby Help</source>
        <translation>Aide de Gallowby</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Help is not available&lt;/h2&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be found or read.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;L'aide n'est pas disponible&lt;/h2&gt;&lt;p&gt;Le fichier d'aide &lt;b&gt;%1&lt;/b&gt; est introuvable ou illisible.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ImportProgressWindow</name>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Adding the puzzles to the %1 category...</source>
        <translation>Ajout des énigmes à la catégorie %1...</translation>
    </message>
    <message>
        <source>Import Puzzles</source>
        <translation>Importer des énigmes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>The file holds no puzzles, so nothing was imported.</source>
        <translation>Le fichier ne contient aucune énigme, rien n'a donc été importé.</translation>
    </message>
    <message>
        <source>1 line was not imported:</source>
        <translation>1 ligne n'a pas été importée :</translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not imported:</source>
        <translation><numerusform>%n ligne n'a pas été importée :</numerusform><numerusform>%n lignes n'ont pas été importées :</numerusform></translation>
    </message>
    <message>
        <source>... and 1 more line.</source>
        <translation>... et 1 autre ligne.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines.</source>
        <translation><numerusform>... et %n autre ligne.</numerusform><numerusform>... et %n autres lignes.</numerusform></translation>
    </message>
    <message>
        <source>The file could not be read, so nothing was imported.</source>
        <translation>Le fichier n'a pas pu être lu, rien n'a donc été importé.</translation>
    </message>
    <message>
        <source>This is not a text file, so nothing was imported.</source>
        <translation>Ce n'est pas un fichier texte, rien n'a donc été importé.</translation>
    </message>
    <message>
        <source>This file is UTF-16 text, which cannot be imported. Save it as UTF-8 and try again.</source>
        <translation>Ce fichier est un texte UTF-16, qui ne peut pas être importé. Enregistrez-le en UTF-8 et réessayez.</translation>
    </message>
    <message>
        <source>No puzzles were added to %1.</source>
        <translation>Aucune énigme n'a été ajoutée à %1.</translation>
    </message>
    <message>
        <source>1 puzzle was added to %1.</source>
        <translation>1 énigme a été ajoutée à %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles were added to %1.</source>
        <translation><numerusform>%n énigme a été ajoutée à %1.</numerusform><numerusform>%n énigmes ont été ajoutées à %1.</numerusform></translation>
    </message>
    <message>
        <source>Line %1, "%2": %3</source>
        <translation>Ligne %1, « %2 » : %3</translation>
    </message>
    <message>
        <source>a category file cannot hold %1</source>
        <translation>un fichier de catégorie ne peut pas contenir %1</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>holds a tab or another control character</source>
        <translation>contient une tabulation ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>a word is longer than %1 characters</source>
        <translation>un mot dépasse %1 caractères</translation>
    </message>
    <message>
        <source>already in the category</source>
        <translation>déjà dans la catégorie</translation>
    </message>
    <message>
        <source>the same as line %1</source>
        <translation>identique à la ligne %1</translation>
    </message>
    <message>
        <source>the category is full (%1 puzzles)</source>
        <translation>la catégorie est pleine (%1 énigmes)</translation>
    </message>
    <message>
        <source>A category holds at most %1 puzzles, so line %2 was not imported.</source>
        <translation>Une catégorie contient au plus %1 énigmes, la ligne %2 n'a donc pas été importée.</translation>
    </message>
    <message numerus="yes">
        <source>A category holds at most %1 puzzles, so the %Ln lines from line %2 on were not imported.</source>
        <translation><numerusform>Une catégorie contient au plus %1 énigmes, la %Ln ligne à partir de la ligne %2 n'a donc pas été importée.</numerusform><numerusform>Une catégorie contient au plus %1 énigmes, les %Ln lignes à partir de la ligne %2 n'ont donc pas été importées.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Solve Puzzle</source>
        <translation>&amp;Résoudre l'énigme</translation>
    </message>
    <message>
        <source>This Round</source>
        <translation>Cette manche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>E&amp;xit Gallowby</source>
        <translation>&amp;Quitter Gallowby</translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Catégories</translation>
    </message>
    <message>
        <source>&amp;Edit Categories...</source>
        <translation>&amp;Modifier les catégories...</translation>
    </message>
    <message>
        <source>Category &amp;Options...</source>
        <translation>&amp;Options des catégories...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;Quorrix Games Web Site...</source>
        <translation>Site web de &amp;Quorrix Games...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Gallowby</source>
        <translation>Gallowby</translation>
    </message>
    <message>
        <source>Category </source>
        <translation>Catégorie </translation>
    </message>
    <message>
        <source>Win animation</source>
        <translation>Animation de victoire</translation>
    </message>
    <message>
        <source>Read the &amp;Board Aloud</source>
        <translation>Lire le ta&amp;bleau à voix haute</translation>
    </message>
    <message>
        <source>Read the &amp;Scores Aloud</source>
        <translation>Lire les &amp;scores à voix haute</translation>
    </message>
    <message>
        <source>Add &amp;Shipped Categories...</source>
        <translation>Ajouter les catégories &amp;fournies...</translation>
    </message>
    <message>
        <source>Puzzle for a &amp;Friend…</source>
        <translation>Énigme pour un a&amp;mi…</translation>
    </message>
</context>
<context>
    <name>PlayerMenu</name>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>St&amp;atistiques...</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>S&amp;on</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>A new size applies from the next start</source>
        <translation>Toute nouvelle taille s'applique au prochain démarrage</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1.</source>
        <translation>Vos réglages n'ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>PlayerSettings</name>
    <message>
        <source>Your settings could not be read from %1; the game starts with its own.</source>
        <translation>Vos réglages n'ont pas pu être lus depuis %1 ; le jeu démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Your settings file %1 is damaged; what could not be read is back to the game's own.</source>
        <translation>Votre fichier de réglages %1 est endommagé ; ce qui n'a pas pu être lu reprend sa valeur par défaut.</translation>
    </message>
</context>
<context>
    <name>PuzzleEditor</name>
    <message>
        <source>&amp;Add Puzzle</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit Puzzle</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete Puzzle</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>A puzzle must fit on one line.</source>
        <translation>Une énigme doit tenir sur une ligne.</translation>
    </message>
    <message>
        <source>Invalid Puzzle</source>
        <translation>Énigme non valide</translation>
    </message>
    <message>
        <source>There are too many letters in one of the words in your puzzle.  Each word may be no larger than 20 characters.</source>
        <translation>Un des mots de votre énigme a trop de lettres. Chaque mot peut compter au plus 20 caractères.</translation>
    </message>
    <message>
        <source>Enter your new puzzle.</source>
        <translation>Saisissez votre nouvelle énigme.</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle énigme</translation>
    </message>
    <message>
        <source>Edit the text of the current puzzle.</source>
        <translation>Modifiez le texte de l'énigme sélectionnée.</translation>
    </message>
    <message>
        <source>Edit Puzzle</source>
        <translation>Modifier l'énigme</translation>
    </message>
    <message>
        <source>You cannot have a blank puzzle.</source>
        <translation>Une énigme ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Blank Puzzle</source>
        <translation>Énigme vide</translation>
    </message>
    <message>
        <source>Puzzles Not Saved</source>
        <translation>Énigmes non enregistrées</translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category while you edited it. Your changes were made to the version it left and saved.</source>
        <translation>Un autre programme a modifié le fichier de la catégorie %1 pendant que vous la modifiiez. Vos modifications ont été appliquées à la version qu'il a laissée, puis enregistrées.</translation>
    </message>
    <message>
        <source>Puzzles Saved</source>
        <translation>Énigmes enregistrées</translation>
    </message>
    <message>
        <source>Another program removed or changed the puzzle %1, which you changed to:

%2

Keep your text as a new puzzle?</source>
        <translation>Un autre programme a supprimé ou modifié l'énigme %1, que vous aviez changée en :

%2

Garder votre texte comme nouvelle énigme ?</translation>
    </message>
    <message>
        <source>Puzzle Changed Elsewhere</source>
        <translation>Énigme modifiée ailleurs</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category while you edited it.

%2

Keep the puzzles shown in the editor in a new file? If you choose No, the category leaves the game.</source>
        <translation>Un autre programme a supprimé le fichier de la catégorie %1 pendant que vous la modifiiez.

%2

Garder dans un nouveau fichier les énigmes affichées dans l'éditeur ? Si vous choisissez Non, la catégorie est retirée du jeu.</translation>
    </message>
    <message>
        <source>Another program renamed the category you edited to %1. Your changes were saved in it.</source>
        <translation>Un autre programme a renommé en %1 la catégorie que vous modifiiez. Vos modifications y ont été enregistrées.</translation>
    </message>
    <message>
        <source>Category File Removed</source>
        <translation>Fichier de catégorie supprimé</translation>
    </message>
    <message>
        <source>Your puzzle is too long.  A puzzle may have no more than %1 characters.</source>
        <translation>Votre énigme est trop longue. Une énigme peut compter au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Puzzle added: %1</source>
        <translation>Énigme ajoutée : %1</translation>
    </message>
    <message>
        <source>No puzzle is selected.</source>
        <translation>Aucune énigme n'est sélectionnée.</translation>
    </message>
    <message>
        <source>Puzzle changed to: %1</source>
        <translation>Énigme modifiée en : %1</translation>
    </message>
    <message>
        <source>Puzzle deleted: %1</source>
        <translation>Énigme supprimée : %1</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were not saved: another program changed its file since the game read it.

%2

The file stays as that program left it, and the game now uses the puzzles it holds; your changes were not kept.</source>
        <translation>Les énigmes de la catégorie %1 n'ont pas été enregistrées : un autre programme a modifié son fichier depuis que le jeu l'a lu.

%2

Le fichier reste tel que ce programme l'a laissé, et le jeu utilise désormais les énigmes qu'il contient ; vos modifications n'ont pas été conservées.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category were written to its file, but the system could not confirm that they are safely on disk.

%2

The file holds your changes; they could still be lost if the computer stopped before the system wrote them out.</source>
        <translation>Les énigmes de la catégorie %1 ont été écrites dans son fichier, mais le système n'a pas pu confirmer qu'elles sont bien enregistrées sur le disque.

%2

Le fichier contient vos modifications ; elles pourraient encore être perdues si l'ordinateur s'arrêtait avant que le système ne les ait écrites.</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved in its file.

%2

Your changes stay in the game; the file still holds the puzzles it had before. When you quit, you can try again, export the puzzles or keep the changes for the next start.</source>
        <translation>Les énigmes de la catégorie %1 n'ont pas pu être enregistrées dans son fichier.

%2

Vos modifications restent dans le jeu ; le fichier contient toujours les énigmes d'avant. En quittant, vous pourrez réessayer, exporter les énigmes ou garder les modifications pour le prochain démarrage.</translation>
    </message>
    <message numerus="yes">
        <source>Puzzles saved: %n in %1.</source>
        <translation><numerusform>%n énigme enregistrée dans %1.</numerusform><numerusform>%n énigmes enregistrées dans %1.</numerusform></translation>
    </message>
    <message>
        <source>Category Full</source>
        <translation>Catégorie pleine</translation>
    </message>
    <message>
        <source>The puzzles of the %1 category could not be saved: its file cannot be read now.

%2

Your changes stay in the game, and the file is left as it is. The next save tries again once the file can be read.</source>
        <translation>Les énigmes de la catégorie %1 n'ont pas pu être enregistrées : son fichier ne peut pas être lu pour le moment.

%2

Vos modifications restent dans le jeu, et le fichier reste tel quel. Le prochain enregistrement réessaiera dès que le fichier pourra être lu.</translation>
    </message>
</context>
<context>
    <name>PuzzleFileTransfer</name>
    <message>
        <source>Import Puzzles</source>
        <translation>Importer des énigmes</translation>
    </message>
    <message>
        <source>Export Puzzles</source>
        <translation>Exporter les énigmes</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The category %1 could not be added, so nothing was imported.</source>
        <translation>La catégorie %1 n'a pas pu être ajoutée, rien n'a donc été importé.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so nothing was imported.</source>
        <translation>Le fichier de la catégorie %1 est illisible, rien n'a donc été importé.</translation>
    </message>
    <message>
        <source>The file of the %1 category cannot be read, so there is nothing to export.</source>
        <translation>Le fichier de la catégorie %1 est illisible, il n'y a donc rien à exporter.</translation>
    </message>
    <message>
        <source>The puzzles cannot be exported to %1: that would write over a category file, or make a new one in the category folder. Please choose another file.</source>
        <translation>Les énigmes ne peuvent pas être exportées vers %1 : cela écraserait un fichier de catégorie ou en créerait un nouveau dans le dossier des catégories. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>The puzzles could not be exported.</source>
        <translation>Les énigmes n'ont pas pu être exportées.</translation>
    </message>
    <message>
        <source>1 puzzle of the %1 category was exported to %2.</source>
        <translation>1 énigme de la catégorie %1 a été exportée vers %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n puzzles of the %1 category were exported to %2.</source>
        <translation><numerusform>%n énigme de la catégorie %1 a été exportée vers %2.</numerusform><numerusform>%n énigmes de la catégorie %1 ont été exportées vers %2.</numerusform></translation>
    </message>
    <message>
        <source>Another program changed the file of the %1 category during the import. The puzzles were added to the version it left.</source>
        <translation>Un autre programme a modifié le fichier de la catégorie %1 pendant l'importation. Les énigmes ont été ajoutées à la version qu'il a laissée.</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import.

%2

Keep its puzzles and the imported ones in a new file? If you choose No, nothing is imported and the category leaves the game.</source>
        <translation>Un autre programme a supprimé le fichier de la catégorie %1 pendant l'importation.

%2

Garder ses énigmes et celles importées dans un nouveau fichier ? Si vous choisissez Non, rien n'est importé et la catégorie est retirée du jeu.</translation>
    </message>
    <message>
        <source>Another program kept changing the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Un autre programme n'a cessé de modifier le fichier de la catégorie %1 pendant l'importation, rien n'a donc été importé.

%2</translation>
    </message>
    <message>
        <source>Another program removed the file of the %1 category during the import, so nothing was imported.

%2</source>
        <translation>Un autre programme a supprimé le fichier de la catégorie %1 pendant l'importation, rien n'a donc été importé.

%2</translation>
    </message>
    <message>
        <source>The puzzles could not be saved in the file of the %1 category, so nothing was imported.

%2</source>
        <translation>Les énigmes n'ont pas pu être enregistrées dans le fichier de la catégorie %1, rien n'a donc été importé.

%2</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Quit and Keep</source>
        <translation>&amp;Quitter et garder</translation>
    </message>
</context>
<context>
    <name>RecoveredEdits</name>
    <message>
        <source>1 puzzle added</source>
        <translation>1 énigme ajoutée</translation>
    </message>
    <message>
        <source>%1 puzzles added</source>
        <translation>%1 énigmes ajoutées</translation>
    </message>
    <message>
        <source>1 changed</source>
        <translation>1 modifiée</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifiées</translation>
    </message>
    <message>
        <source>1 deleted</source>
        <translation>1 supprimée</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimées</translation>
    </message>
    <message>
        <source>The game stopped while you were editing %1: %2. Restore them?</source>
        <translation>Le jeu s'est arrêté pendant que vous modifiiez %1 : %2. Les restaurer ?</translation>
    </message>
    <message>
        <source>Restore Your Changes</source>
        <translation>Restaurer vos modifications</translation>
    </message>
    <message>
        <source>Your changes to the %1 category could not be saved.

%2

They are offered again at the next start.</source>
        <translation>Vos modifications de la catégorie %1 n'ont pas pu être enregistrées.

%2

Elles seront proposées de nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>Changes Not Restored</source>
        <translation>Modifications non restaurées</translation>
    </message>
</context>
<context>
    <name>Round</name>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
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
        <translation>Aucune énigme à jouer. Ajoutez des énigmes ou activez une catégorie dans le menu Catégories.</translation>
    </message>
    <message>
        <source>No other puzzle to play: this is the last one again. Add puzzles or turn on a category in the Categories menu.</source>
        <translation>Aucune autre énigme à jouer : voici de nouveau la dernière. Ajoutez des énigmes ou activez une catégorie dans le menu Catégories.</translation>
    </message>
    <message>
        <source>This puzzle is too long to show. Press F2 or Enter to draw another.</source>
        <translation>Cette énigme est trop longue pour être affichée. Appuyez sur F2 ou Entrée pour en tirer une autre.</translation>
    </message>
    <message>
        <source>Part of this round could not be set up (%1). Press F2 to start another.</source>
        <translation>Cette manche n'a pas pu être entièrement préparée (%1). Appuyez sur F2 pour en commencer une autre.</translation>
    </message>
    <message>
        <source>&amp;Solve puzzle now for %1 points</source>
        <translation>&amp;Résoudre maintenant pour %1 points</translation>
    </message>
    <message>
        <source>No money received for vowels.</source>
        <translation>Les voyelles ne rapportent rien.</translation>
    </message>
    <message numerus="yes">
        <source>%n Letters found! You get %1 points.</source>
        <translation><numerusform>%n lettre trouvée ! Vous gagnez %1 points.</numerusform><numerusform>%n lettres trouvées ! Vous gagnez %1 points.</numerusform></translation>
    </message>
    <message>
        <source>Letter not found. -%1 points</source>
        <translation>Lettre absente. -%1 points</translation>
    </message>
    <message>
        <source>Way to GO! You get an extra 200 points for solving the puzzle!</source>
        <translation>Bravo ! Vous gagnez 200 points de plus pour avoir résolu l'énigme !</translation>
    </message>
    <message>
        <source>Unable to complete the Puzzle -%1 points.</source>
        <translation>Énigme non résolue. -%1 points.</translation>
    </message>
    <message>
        <source>Way to GO! You get %1 points and an extra 200 points for solving the puzzle!</source>
        <translation>Bravo ! Vous gagnez %1 points et 200 points de plus pour avoir résolu l'énigme !</translation>
    </message>
    <message>
        <source>New Game {F2}</source>
        <translation>Nouvelle partie {F2}</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>New round. Category %1.</source>
        <translation>Nouvelle manche. Catégorie %1.</translation>
    </message>
    <message>
        <source>Solve puzzle now for %1 points</source>
        <translation>Résoudre maintenant pour %1 points</translation>
    </message>
    <message>
        <source>The round is over. Press Enter for a new game.</source>
        <translation>La manche est terminée. Appuyez sur Entrée pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>%1 was already tried.</source>
        <translation>La lettre %1 a déjà été proposée.</translation>
    </message>
    <message>
        <source>%1 is not in the puzzle</source>
        <translation>%1 n'est pas dans l'énigme</translation>
    </message>
    <message>
        <source>1 miss, %1 left</source>
        <translation>1 erreur, encore %1</translation>
    </message>
    <message numerus="yes">
        <source>%n misses, %1 left</source>
        <translation><numerusform>%n erreur, encore %1</numerusform><numerusform>%n erreurs, encore %1</numerusform></translation>
    </message>
    <message>
        <source>1 miss</source>
        <translation>1 erreur</translation>
    </message>
    <message numerus="yes">
        <source>%n misses</source>
        <translation><numerusform>%n erreur</numerusform><numerusform>%n erreurs</numerusform></translation>
    </message>
    <message>
        <source>Solving cancelled. The round goes on.</source>
        <translation>Résolution annulée. La manche continue.</translation>
    </message>
    <message>
        <source>Round lost.</source>
        <translation>Manche perdue.</translation>
    </message>
    <message>
        <source>Round won.</source>
        <translation>Manche gagnée.</translation>
    </message>
    <message>
        <source>This round %1 points, total %2</source>
        <translation>Cette manche : %1 points ; total : %2</translation>
    </message>
    <message>
        <source>The answer: %1</source>
        <translation>La réponse : %1</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>Pas d'énigme.</translation>
    </message>
    <message>
        <source>Category %1. %2.</source>
        <translation>Catégorie %1. %2.</translation>
    </message>
    <message>
        <source>%1 of %2 misses</source>
        <translation>Erreurs : %1 sur %2</translation>
    </message>
    <message>
        <source>The round is over</source>
        <translation>La manche est terminée</translation>
    </message>
    <message>
        <source>No letters tried yet</source>
        <translation>Aucune lettre proposée pour l'instant</translation>
    </message>
    <message>
        <source>Tried %1</source>
        <translation>Lettres proposées : %1</translation>
    </message>
    <message>
        <source>No words.</source>
        <translation>Aucun mot.</translation>
    </message>
    <message numerus="yes">
        <source>%n words: %1 letters.</source>
        <translation><numerusform>%n mot : %1 lettres.</numerusform><numerusform>%n mots : %1 lettres.</numerusform></translation>
    </message>
    <message>
        <source>1 word: 1 letter.</source>
        <translation>1 mot : 1 lettre.</translation>
    </message>
    <message>
        <source>1 word: %1 letters.</source>
        <translation>1 mot : %1 lettres.</translation>
    </message>
    <message>
        <source>Shown: %1.</source>
        <translation>Affiché : %1.</translation>
    </message>
    <message>
        <source>word %1, letter %2</source>
        <translation>mot %1, lettre %2</translation>
    </message>
    <message>
        <source>Arrow at %1: %2.</source>
        <translation>Flèche sur %1 : %2.</translation>
    </message>
    <message>
        <source>%1 wrong, it was %2.</source>
        <translation>%1 : faux, c'était %2.</translation>
    </message>
    <message>
        <source>%1 right.</source>
        <translation>%1 : juste.</translation>
    </message>
    <message>
        <source>word %1, letters %2</source>
        <translation>mot %1, lettres %2</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>Category %1: no puzzle, %2 of %3 misses</source>
        <translation>Catégorie %1 : pas d'énigme, erreurs : %2 sur %3</translation>
    </message>
    <message>
        <source>Category %1: %2, %3 of %4 misses</source>
        <translation>Catégorie %1 : %2, erreurs : %3 sur %4</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Too late to cancel now.</source>
        <translation>Trop tard pour annuler.</translation>
    </message>
</context>
<context>
    <name>ShippedCategoriesDialog</name>
    <message>
        <source>Your folder already has every shipped category.</source>
        <translation>Votre dossier contient déjà toutes les catégories fournies.</translation>
    </message>
    <message>
        <source>Add Shipped Categories</source>
        <translation>Ajouter les catégories fournies</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>These categories come with the game but are not in your folder. Check the ones to add; your own categories stay as they are.</source>
        <translation>Ces catégories sont fournies avec le jeu mais ne sont pas dans votre dossier. Cochez celles à ajouter ; vos propres catégories restent telles quelles.</translation>
    </message>
    <message>
        <source>Shipped categories</source>
        <translation>Catégories fournies</translation>
    </message>
    <message>
        <source>1 category was added:</source>
        <translation>1 catégorie a été ajoutée :</translation>
    </message>
    <message numerus="yes">
        <source>%n categories were added:</source>
        <translation><numerusform>%n catégorie a été ajoutée :</numerusform><numerusform>%n catégories ont été ajoutées :</numerusform></translation>
    </message>
    <message>
        <source>Not added:</source>
        <translation>Non ajoutées :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No category was added.</source>
        <translation>Aucune catégorie n'a été ajoutée.</translation>
    </message>
    <message>
        <source>your folder has a category of that name</source>
        <translation>votre dossier contient déjà une catégorie de ce nom</translation>
    </message>
    <message>
        <source>a file of that name is already in your folder</source>
        <translation>un fichier de ce nom est déjà dans votre dossier</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
</context>
<context>
    <name>SoftLetterButton</name>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
</context>
<context>
    <name>SolveDialog</name>
    <message>
        <source>Guess the remaining letters</source>
        <translation>Devinez les lettres restantes</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>With your keyboard, type in each letter as the arrow points to it.</source>
        <translation>Tapez au clavier chaque lettre quand la flèche la désigne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Phrase to solve, arrow at [?]:</source>
        <translation>Phrase à résoudre, flèche sur [?] :</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Rounds played:</source>
        <translation>Manches jouées :</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Gagnées :</translation>
    </message>
    <message>
        <source>Lost:</source>
        <translation>Perdues :</translation>
    </message>
    <message>
        <source>Solved in one go:</source>
        <translation>Résolues d'un coup :</translation>
    </message>
    <message>
        <source>Best total of a run:</source>
        <translation>Meilleur total d'une session :</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Plus longue série de victoires :</translation>
    </message>
    <message>
        <source>Current winning streak:</source>
        <translation>Série de victoires en cours :</translation>
    </message>
    <message>
        <source>Rounds and wins by category</source>
        <translation>Manches et victoires par catégorie</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l'instant</translation>
    </message>
    <message>
        <source>Reset every count of your statistics to zero?</source>
        <translation>Remettre à zéro tous les compteurs de vos statistiques ?</translation>
    </message>
    <message>
        <source>Your statistics file was damaged; it is kept as %1 and counting starts over.</source>
        <translation>Votre fichier de statistiques était endommagé ; il est conservé sous le nom %1 et le décompte repart de zéro.</translation>
    </message>
    <message>
        <source>Your statistics file %1 is damaged and could not be set aside (%2); this run's statistics are not saved.</source>
        <translation>Votre fichier de statistiques %1 est endommagé et n'a pas pu être mis de côté (%2) ; les statistiques de cette session ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Your statistics could not be saved to %1 (%2).</source>
        <translation>Vos statistiques n'ont pas pu être enregistrées dans %1 (%2).</translation>
    </message>
</context>
<context>
    <name>StatusLineReader</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>UnsavedCategories</name>
    <message>
        <source>Changes Not Saved</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>The changes to %1 could not be saved in their files.

%2

Retry the save, export the puzzles to a file, or quit and keep the changes: the next start offers them again.</source>
        <translation>Les modifications de %1 n'ont pas pu être enregistrées dans leurs fichiers.

%2

Réessayez l'enregistrement, exportez les énigmes dans un fichier, ou quittez en gardant les modifications : le prochain démarrage vous les proposera à nouveau.</translation>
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
        <translation>Aucun navigateur web n'a pu être ouvert.</translation>
    </message>
    <message>
        <source>The games page is at:
</source>
        <translation>La page des jeux se trouve à l'adresse :
</translation>
    </message>
</context>
</TS>