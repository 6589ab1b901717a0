<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppInfo</name>
    <message>
        <source>Ver.: </source>
        <translation>Ver.&#xa0;: </translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Real time clock</source>
        <translation>Horloge temps réel</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Est. time to wp</source>
        <translation>Temps est. balise</translation>
    </message>
    <message>
        <source>Est. time to start</source>
        <translation>Temps est. départ</translation>
    </message>
    <message>
        <source>Est. time to goal</source>
        <translation>Temps est. but</translation>
    </message>
    <message>
        <source>Start open time</source>
        <translation>Ouverture départ</translation>
    </message>
    <message>
        <source>Arrival time wp</source>
        <translation>Heure arr. balise</translation>
    </message>
    <message>
        <source>Arrival time goal</source>
        <translation>Heure arr. but</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Lacet</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tangage</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>G-Meter</source>
        <translation>G-mètre</translation>
    </message>
    <message>
        <source>Graphic altimeter</source>
        <translation>Altimètre graphique</translation>
    </message>
    <message>
        <source>Altimeter 1</source>
        <translation>Altimètre 1</translation>
    </message>
    <message>
        <source>Altimeter 2</source>
        <translation>Altimètre 2</translation>
    </message>
    <message>
        <source>Altimeter 3</source>
        <translation>Altimètre 3</translation>
    </message>
    <message>
        <source>Altimeter GPS</source>
        <translation>Altimètre GPS</translation>
    </message>
    <message>
        <source>Alt. ovr. ground</source>
        <translation>Hauteur sol</translation>
    </message>
    <message>
        <source>Vert. CTR dist.</source>
        <translation>Dist. vert. CTR</translation>
    </message>
    <message>
        <source>Alt ovr. cur. WP</source>
        <translation>Alt. sur balise</translation>
    </message>
    <message>
        <source>Alt. over Goal</source>
        <translation>Alt. sur but</translation>
    </message>
    <message>
        <source>Altimeter QNE</source>
        <translation>Altimètre QNE</translation>
    </message>
    <message>
        <source>Alt. Flight Level</source>
        <translation>Niveau de vol</translation>
    </message>
    <message>
        <source>Near. to cur. wp</source>
        <translation>Dist. min. balise</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CTR</translation>
    </message>
    <message>
        <source>To current wp</source>
        <translation>À la balise</translation>
    </message>
    <message>
        <source>To Goal</source>
        <translation>Au but</translation>
    </message>
    <message>
        <source>To last ther.</source>
        <translation>Au dern. therm.</translation>
    </message>
    <message>
        <source>Cross track err.</source>
        <translation>Écart de route</translation>
    </message>
    <message>
        <source>Instant efficiency</source>
        <translation>Finesse instant.</translation>
    </message>
    <message>
        <source>Req. Eff. to WP</source>
        <translation>Finesse req. balise</translation>
    </message>
    <message>
        <source>Req. Eff. to Goal</source>
        <translation>Finesse req. but</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Vario integ.</source>
        <translation>Vario intégré</translation>
    </message>
    <message>
        <source>Vario netto</source>
        <translation>Vario net</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation>Vitesse air</translation>
    </message>
    <message>
        <source>Ground speed</source>
        <translation>Vitesse sol</translation>
    </message>
    <message>
        <source>Speed to start</source>
        <translation>Vitesse départ</translation>
    </message>
    <message>
        <source>GPS Tracking</source>
        <translation>Route GPS</translation>
    </message>
    <message>
        <source>Bear. last ther.</source>
        <translation>Cap dern. therm.</translation>
    </message>
    <message>
        <source>Bear. wp cent.</source>
        <translation>Cap centre balise</translation>
    </message>
    <message>
        <source>Mag. heading</source>
        <translation>Cap magnétique</translation>
    </message>
    <message>
        <source>Bear. wp opt.</source>
        <translation>Cap opt. balise</translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation>Suivez-moi</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>Traceur</translation>
    </message>
    <message>
        <source>Wide Compass</source>
        <translation>Compas large</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Compas</translation>
    </message>
    <message>
        <source>Narrow Compass</source>
        <translation>Compas étroit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Pressure in MB</source>
        <translation>Pression en mb</translation>
    </message>
    <message>
        <source>Wp info</source>
        <translation>Info balise</translation>
    </message>
    <message>
        <source>Thermal assist</source>
        <translation>Aide thermique</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Text “%1”</source>
        <translation>Texte «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>You must select the destination page. Please use set page button to select the destination page ID</source>
        <translation>Vous devez choisir la page de destination. Utilisez le bouton «&#xa0;Choisir la page&#xa0;» pour choisir l&apos;identifiant de la page de destination</translation>
    </message>
    <message>
        <source>Connection search: %1</source>
        <translation>Recherche de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the verb, then the item</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Could not find MyDocuments folder location.</source>
        <translation>Impossible de trouver le dossier Mes documents.</translation>
    </message>
    <message>
        <source>%1 exists but is not a folder</source>
        <translation>%1 existe mais n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Download in progress %1%</source>
        <translation>Téléchargement en cours %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 error raised, with message : %2</source>
        <translation>Erreur «&#xa0;%1&#xa0;» signalée, avec le message&#xa0;: %2</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Error on page file load. Page file corrupted</source>
        <translation>Erreur au chargement du fichier de page. Fichier de page corrompu</translation>
    </message>
    <message>
        <source>Page file record at offset %1 cannot be shown; it was skipped.</source>
        <translation>L&apos;enregistrement du fichier de page à la position %1 ne peut pas être affiché&#x202f;; il a été ignoré.</translation>
    </message>
    <message>
        <source>The page file holds more than %1 free texts; the others were skipped.</source>
        <translation>Le fichier de page contient plus de %1 textes libres&#x202f;; les autres ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>PageItemAccessible</name>
    <message>
        <source>X %1, Y %2, width %3, height %4</source>
        <translation>X %1, Y %2, largeur %3, hauteur %4</translation>
    </message>
</context>
<context>
    <name>PropertyControls</name>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>empty slot</source>
        <translation>emplacement vide</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>not a page file</source>
        <translation>pas une page Vyx</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>SlotState</name>
    <message>
        <source>on the instrument</source>
        <translation>sur l&apos;instrument</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>différente</translation>
    </message>
    <message>
        <source>written in part</source>
        <translation>écrite en partie</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>état inconnu</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Page %1 </source>
        <translation>Page %1 </translation>
    </message>
    <message>
        <source>Page 1 Ravolux flight thermal</source>
        <translation>Page 1 Ravolux vol thermique</translation>
    </message>
    <message>
        <source>Page 2 Ravolux flight glide</source>
        <translation>Page 2 Ravolux vol transition</translation>
    </message>
    <message>
        <source>Page 3 Ravolux start thermal</source>
        <translation>Page 3 Ravolux départ thermique</translation>
    </message>
    <message>
        <source>Page 4 Ravolux start glide</source>
        <translation>Page 4 Ravolux départ transition</translation>
    </message>
    <message>
        <source>Page 5 Ravolux goal thermal</source>
        <translation>Page 5 Ravolux but thermique</translation>
    </message>
    <message>
        <source>Page 6 Ravolux goal glide</source>
        <translation>Page 6 Ravolux but transition</translation>
    </message>
    <message>
        <source>Page 7 Ravotrek cross thermal</source>
        <translation>Page 7 Ravotrek cross thermique</translation>
    </message>
    <message>
        <source>Page 8 Ravotrek cross glide</source>
        <translation>Page 8 Ravotrek cross transition</translation>
    </message>
    <message>
        <source>Page 9 Compass</source>
        <translation>Page 9 Compas</translation>
    </message>
    <message>
        <source>Page 10 Relax</source>
        <translation>Page 10 Relax</translation>
    </message>
    <message>
        <source>Page 11 Ahrs</source>
        <translation>Page 11 Ahrs</translation>
    </message>
    <message>
        <source>Page 12 Map</source>
        <translation>Page 12 Carte</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Velmora Vyx Page (*.dat)</source>
        <translation>Page Velmora Vyx (*.dat)</translation>
    </message>
    <message>
        <source>Page bitmap (*.bmp)</source>
        <translation>Bitmap de page (*.bmp)</translation>
    </message>
    <message>
        <source>Page picture, PNG (*.png)</source>
        <translation>Image de page, PNG (*.png)</translation>
    </message>
    <message>
        <source>a page bitmap</source>
        <translation>un bitmap de page</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a page file</source>
        <translation>un fichier de page</translation>
    </message>
    <message>
        <source>%1 is the name of %2, but %3 was chosen. Nothing was saved: choose the type that fits the name, or a name ending in .%4.</source>
        <translation>%1 est un nom pour %2, mais le type choisi est %3. Rien n&apos;a été enregistré&#xa0;: choisissez le type qui correspond au nom, ou un nom se terminant par .%4.</translation>
    </message>
    <message>
        <source>Open Velmora Vyx Page</source>
        <translation>Ouvrir une page Velmora Vyx</translation>
    </message>
    <message>
        <source>Save Velmora Vyx Page</source>
        <translation>Enregistrer la page Velmora Vyx</translation>
    </message>
    <message>
        <source>Save VyxPagesConfigurator log file</source>
        <translation>Enregistrer le journal de VyxPagesConfigurator</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>File changed elsewhere</source>
        <translation>Fichier modifié ailleurs</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Garder mes modifications</translation>
    </message>
    <message>
        <source>Load the file</source>
        <translation>Charger le fichier</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Versions check at start: off (CheckVersions=false in the settings file).</source>
        <translation>Vérification des versions au démarrage&#xa0;: désactivée (CheckVersions=false dans le fichier de réglages).</translation>
    </message>
    <message>
        <source>Versions check at start: off (VYXPAGES_NO_NETWORK is set).</source>
        <translation>Vérification des versions au démarrage&#xa0;: désactivée (VYXPAGES_NO_NETWORK est défini).</translation>
    </message>
    <message>
        <source>Versions check at start: on (CheckVersions=false in the settings file turns it off).</source>
        <translation>Vérification des versions au démarrage&#xa0;: activée (CheckVersions=false dans le fichier de réglages la désactive).</translation>
    </message>
</context>
<context>
    <name>vyx::AboutBox</name>
    <message>
        <source>About VyxPages</source>
        <translation>À propos de VyxPages</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VyxPages %1&lt;/h3&gt;&lt;p&gt;Page designer and uploader for Vyx flight instruments.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Pages and the versions file: %4&lt;br&gt;Settings: %5&lt;/p&gt;&lt;p&gt;%6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VyxPages %1&lt;/h3&gt;&lt;p&gt;Création et envoi de pages pour les instruments de vol Vyx.&lt;/p&gt;&lt;p&gt;Compilé avec Qt %2, exécuté avec Qt %3.&lt;/p&gt;&lt;p&gt;Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.&lt;/p&gt;&lt;p&gt;Pages et fichier des versions&#xa0;: %4&lt;br&gt;Réglages&#xa0;: %5&lt;/p&gt;&lt;p&gt;%6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The user&apos;s guide in the help window is in English.</source>
        <translation>Le guide d&apos;utilisation de la fenêtre d&apos;aide est en anglais.</translation>
    </message>
</context>
<context>
    <name>vyx::DiskFile</name>
    <message>
        <source>%1 was changed by another program, and the changes made here are not saved. Keep the changes made here, or load the file as it is now?</source>
        <translation>%1 a été modifié par un autre programme, et les modifications faites ici ne sont pas enregistrées. Garder les modifications faites ici, ou charger le fichier tel qu&apos;il est maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here. Write the version shown here over it?</source>
        <translation>%1 a été modifié par un autre programme depuis qu&apos;il a été ouvert ou enregistré ici. Écrire par-dessus la version affichée ici&#x202f;?</translation>
    </message>
</context>
<context>
    <name>vyx::Document</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>The page file %1 does not exist.</source>
        <translation>Le fichier de page %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>vyx::HelpWindow</name>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move the selected item by one pixel</source>
        <translation>Déplacer l&apos;élément sélectionné d&apos;un pixel</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Maj+flèches</translation>
    </message>
    <message>
        <source>Move the selected item by ten pixels</source>
        <translation>Déplacer l&apos;élément sélectionné de dix pixels</translation>
    </message>
    <message>
        <source>Delete the selected item (after a question)</source>
        <translation>Supprimer l&apos;élément sélectionné (après confirmation)</translation>
    </message>
    <message>
        <source>Cancel a move or resize: the item goes back where it was; in a number field, drop the typed number</source>
        <translation>Annuler un déplacement ou un redimensionnement&#xa0;: l&apos;élément revient à sa place&#x202f;; dans une zone numérique, abandonner le nombre saisi</translation>
    </message>
    <message>
        <source>In a number field of the panel: take the typed number</source>
        <translation>Dans une zone numérique du panneau&#xa0;: valider le nombre saisi</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Maj+clic</translation>
    </message>
    <message>
        <source>Add an item to the selection, or take it out</source>
        <translation>Ajouter un élément à la sélection, ou l&apos;en retirer</translation>
    </message>
    <message>
        <source>Drag from the empty page</source>
        <translation>Glisser depuis une zone vide de la page</translation>
    </message>
    <message>
        <source>Select the items wholly inside the band (with Shift: add them); Escape drops it</source>
        <translation>Sélectionner les éléments entièrement dans le cadre (avec Maj&#xa0;: les ajouter)&#x202f;; Échap l&apos;abandonne</translation>
    </message>
    <message>
        <source>Select every item of the page</source>
        <translation>Sélectionner tous les éléments de la page</translation>
    </message>
    <message>
        <source>On the page: select the next item down the stack, or up</source>
        <translation>Sur la page&#xa0;: sélectionner l&apos;élément suivant vers le bas de la pile, ou vers le haut</translation>
    </message>
    <message>
        <source>On the page: go on to the next control</source>
        <translation>Sur la page&#xa0;: passer au contrôle suivant</translation>
    </message>
    <message>
        <source>Edit the words of the selected free text</source>
        <translation>Modifier les mots du texte libre sélectionné</translation>
    </message>
    <message>
        <source>Open the menu of the selected item (on a tile of the Pages window: its menu)</source>
        <translation>Ouvrir le menu de l&apos;élément sélectionné (sur une vignette de la fenêtre Pages&#xa0;: son menu)</translation>
    </message>
    <message>
        <source>Alt while dragging</source>
        <translation>Alt en faisant glisser</translation>
    </message>
    <message>
        <source>Move or resize without snapping</source>
        <translation>Déplacer ou redimensionner sans magnétisme</translation>
    </message>
    <message>
        <source>Enter on a palette sample</source>
        <translation>Entrée sur un modèle de la palette</translation>
    </message>
    <message>
        <source>Place it at the top left and select it; the arrow keys then move it</source>
        <translation>Le placer en haut à gauche et le sélectionner&#x202f;; les flèches le déplacent ensuite</translation>
    </message>
    <message>
        <source>Enter on a tile of the Pages window</source>
        <translation>Entrée sur une vignette de la fenêtre Pages</translation>
    </message>
    <message>
        <source>Open the slot&apos;s page</source>
        <translation>Ouvrir la page de l&apos;emplacement</translation>
    </message>
    <message>
        <source> while a connection runs</source>
        <translation> pendant une connexion</translation>
    </message>
    <message>
        <source>Abort it</source>
        <translation>L&apos;interrompre</translation>
    </message>
    <message>
        <source>## Keys

| Keys | What they do |
</source>
        <translation>## Touches

| Touches | Effet |
</translation>
    </message>
    <message>
        <source>VyxPages Help</source>
        <translation>Aide de VyxPages</translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation>À propos de VyxPages</translation>
    </message>
</context>
<context>
    <name>vyx::ItemCopy</name>
    <message>
        <source>The clipboard holds no page item to paste.</source>
        <translation>Le presse-papiers ne contient aucun élément de page à coller.</translation>
    </message>
    <message>
        <source>The item on the clipboard cannot be pasted: %1.</source>
        <translation>L&apos;élément du presse-papiers ne peut pas être collé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it is not a page record</source>
        <translation>ce n&apos;est pas un enregistrement de page</translation>
    </message>
    <message>
        <source>it holds no item</source>
        <translation>il ne contient aucun élément</translation>
    </message>
</context>
<context>
    <name>vyx::ItemsWindow</name>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Top of the stack first</source>
        <translation>Haut de la pile en premier</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>vyx::LayoutWarningsButton</name>
    <message>
        <source>What the instrument will show otherwise than this preview. Click to list them; choosing one selects its item.</source>
        <translation>Ce que l&apos;instrument affichera différemment de cet aperçu. Cliquez pour lister les alertes&#x202f;; en choisir une sélectionne son élément.</translation>
    </message>
    <message>
        <source>1 layout warning</source>
        <translation>1 alerte d&apos;affichage</translation>
    </message>
    <message>
        <source>%1 layout warnings</source>
        <translation>%1 alertes d&apos;affichage</translation>
    </message>
</context>
<context>
    <name>vyx::Magnifier</name>
    <message>
        <source>Zoom out (%1, Ctrl+wheel)</source>
        <translation>Zoom arrière (%1, Ctrl+molette)</translation>
    </message>
    <message>
        <source>Zoom in (%1, Ctrl+wheel)</source>
        <translation>Zoom avant (%1, Ctrl+molette)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Largest zoom that shows the whole page (Ctrl+0)</source>
        <translation>Plus grand zoom qui montre toute la page (Ctrl+0)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>A faint line between device pixels, from 4× up</source>
        <translation>Un trait léger entre les pixels de l&apos;écran, à partir de 4×</translation>
    </message>
    <message>
        <source>Magnifier: zoom in</source>
        <translation>Loupe&#xa0;: zoom avant</translation>
    </message>
    <message>
        <source>Magnifier: zoom out</source>
        <translation>Loupe&#xa0;: zoom arrière</translation>
    </message>
    <message>
        <source>Magnifier: the largest zoom that fits</source>
        <translation>Loupe&#xa0;: le plus grand zoom qui tient</translation>
    </message>
    <message>
        <source>Magnifier %1</source>
        <translation>Loupe %1</translation>
    </message>
    <message>
        <source>Magnified page</source>
        <translation>Page agrandie</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
</context>
<context>
    <name>vyx::PageCanvas</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>vyx::PageEditor</name>
    <message>
        <source>Delete %1?</source>
        <translation>Supprimer %1&#x202f;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Mettre en arrière-plan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Snap to edges and centres</source>
        <translation>Aimanter aux bords et aux centres</translation>
    </message>
    <message>
        <source>Moving and resizing snap to the page&apos;s edges and centre lines and to other items&apos; edges and centres; Alt held while dragging lets go of them</source>
        <translation>Le déplacement et le redimensionnement s&apos;aimantent aux bords et aux axes centraux de la page ainsi qu&apos;aux bords et aux centres des autres éléments&#x202f;; maintenir Alt pendant le glissement les en libère</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Aligner les bords gauches</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Aligner les bords droits</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Aligner les bords hauts</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Aligner les bords bas</translation>
    </message>
    <message>
        <source>Align horizontal centres</source>
        <translation>Aligner les centres horizontaux</translation>
    </message>
    <message>
        <source>Align vertical centres</source>
        <translation>Aligner les centres verticaux</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Répartir verticalement</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items?</source>
        <translation>
            <numerusform>Supprimer %n élément&#x202f;?</numerusform>
            <numerusform>Supprimer %n éléments&#x202f;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items</source>
        <translation>
            <numerusform>Supprimer %n élément</numerusform>
            <numerusform>Supprimer %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n items</source>
        <translation>
            <numerusform>Déplacer %n élément</numerusform>
            <numerusform>Déplacer %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Placer</translation>
    </message>
    <message>
        <source>You have reach the maximum components per page allowed.</source>
        <translation>Vous avez atteint le nombre maximal d&apos;éléments par page.</translation>
    </message>
    <message>
        <source>You have reach the maximum free text labels per page allowed.</source>
        <translation>Vous avez atteint le nombre maximal de textes libres par page.</translation>
    </message>
    <message>
        <source>Only one component for each type allowed per page.</source>
        <translation>Un seul élément de chaque type est permis par page.</translation>
    </message>
    <message>
        <source>The free text label length can be maximum 20 char.</source>
        <translation>Le texte libre peut compter au plus 20 caractères.</translation>
    </message>
    <message>
        <source>The free text label size can be maximum 239 px.</source>
        <translation>Le texte libre peut mesurer au plus 239 px.</translation>
    </message>
    <message>
        <source>The free text label size exceeded screen width.</source>
        <translation>Le texte libre dépasse la largeur de l&apos;écran.</translation>
    </message>
    <message>
        <source>The free text label has no character that can be shown.</source>
        <translation>Le texte libre ne contient aucun caractère affichable.</translation>
    </message>
    <message>
        <source>The free text label holds half of a character pair, which cannot be stored.</source>
        <translation>Le texte libre contient la moitié d&apos;une paire de caractères, qui ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>Free text label</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Please input here the text caption</source>
        <translation>Saisissez ici le texte</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n items</source>
        <translation>
            <numerusform>Coller %n élément</numerusform>
            <numerusform>Coller %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message numerus="yes">
        <source>Resize %n items</source>
        <translation>
            <numerusform>Redimensionner %n élément</numerusform>
            <numerusform>Redimensionner %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>reverse color</source>
        <translation>la couleur inversée</translation>
    </message>
    <message>
        <source>border</source>
        <translation>la bordure</translation>
    </message>
    <message>
        <source>label</source>
        <translation>l&apos;étiquette</translation>
    </message>
    <message>
        <source>size</source>
        <translation>la taille</translation>
    </message>
    <message>
        <source>Change %1 of</source>
        <translation>Modifier %1 de</translation>
    </message>
    <message numerus="yes">
        <source>Change %1 of %n items</source>
        <translation>
            <numerusform>Modifier %1 de %n élément</numerusform>
            <numerusform>Modifier %1 de %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>Mettre au premier plan %1</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>Mettre en arrière-plan %1</translation>
    </message>
    <message numerus="yes">
        <source>Bring %n items to front</source>
        <translation>
            <numerusform>Mettre %n élément au premier plan</numerusform>
            <numerusform>Mettre %n éléments au premier plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Send %n items to back</source>
        <translation>
            <numerusform>Mettre %n élément en arrière-plan</numerusform>
            <numerusform>Mettre %n éléments en arrière-plan</numerusform>
        </translation>
    </message>
    <message>
        <source>Not pasted, already on the page: %1.</source>
        <translation>Non collé, déjà sur la page&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>vyx::PagesWindow</name>
    <message>
        <source>Page set (*.vyxset)</source>
        <translation>Jeu de pages (*.vyxset)</translation>
    </message>
    <message>
        <source>written</source>
        <translation>écrite</translation>
    </message>
    <message>
        <source>written in part</source>
        <translation>écrite en partie</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>non écrite</translation>
    </message>
    <message>
        <source>%1 (slot %2) has unsaved changes: upload as shown / upload as saved / cancel</source>
        <translation>%1 (emplacement %2) a des modifications non enregistrées&#xa0;: envoyer tel qu&apos;affiché / envoyer tel qu&apos;enregistré / annuler</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source>Empty slot</source>
        <translation>Vider l&apos;emplacement</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open page set</source>
        <translation>Ouvrir un jeu de pages</translation>
    </message>
    <message>
        <source>Save page set</source>
        <translation>Enregistrer le jeu de pages</translation>
    </message>
    <message>
        <source>Choose a page for the slot</source>
        <translation>Choisir une page pour l&apos;emplacement</translation>
    </message>
    <message>
        <source>Vyx page (*.dat)</source>
        <translation>Page Vyx (*.dat)</translation>
    </message>
    <message>
        <source>Fill the empty slots from a folder</source>
        <translation>Remplir les emplacements vides depuis un dossier</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Upload as shown</source>
        <translation>Envoyer tel qu&apos;affiché</translation>
    </message>
    <message>
        <source>Upload as saved</source>
        <translation>Envoyer tel qu&apos;enregistré</translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes</source>
        <translation>écriture de %1 sur %2 octets</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Nouveau jeu</translation>
    </message>
    <message>
        <source>Open set...</source>
        <translation>Ouvrir un jeu...</translation>
    </message>
    <message>
        <source>Save set</source>
        <translation>Enregistrer le jeu</translation>
    </message>
    <message>
        <source>Save set as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Fill from folder...</source>
        <translation>Remplir d&apos;un dossier...</translation>
    </message>
    <message>
        <source>Upload all</source>
        <translation>Tout envoyer</translation>
    </message>
    <message>
        <source>Upload changed</source>
        <translation>Envoyer les modifiées</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>The set has no empty slot; drop the page on the tile of the slot it is for.</source>
        <translation>Le jeu n&apos;a aucun emplacement vide&#x202f;; déposez la page sur la vignette de l&apos;emplacement auquel elle est destinée.</translation>
    </message>
    <message>
        <source>No empty slot was filled: %1 holds no page file that is not in the set already, or the set has no empty slot.</source>
        <translation>Aucun emplacement vide n&apos;a été rempli&#xa0;: %1 ne contient aucun fichier de page qui ne soit pas déjà dans le jeu, ou le jeu n&apos;a aucun emplacement vide.</translation>
    </message>
    <message>
        <source>Writing %1 into slot %2 (%3 of %4)</source>
        <translation>Écriture de %1 dans l&apos;emplacement %2 (%3 sur %4)</translation>
    </message>
    <message>
        <source>Upload to the instrument found on COM1 to COM100 (Autosearch)</source>
        <translation>Envoyer à l&apos;instrument trouvé sur COM1 à COM100 (Autosearch)</translation>
    </message>
    <message>
        <source>Upload to %1 (%2)</source>
        <translation>Envoyer à %1 (%2)</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>aucun appareil</translation>
    </message>
    <message>
        <source>No instrument connected yet.</source>
        <translation>Aucun instrument connecté pour l&apos;instant.</translation>
    </message>
    <message>
        <source>No instrument connected yet on %1.</source>
        <translation>Aucun instrument connecté pour l&apos;instant sur %1.</translation>
    </message>
    <message>
        <source>Instrument: %1, serial number %2, last connected on %3</source>
        <translation>Instrument&#xa0;: %1, numéro de série %2, dernière connexion le %3</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Pages&#xa0;: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>in the designer
</source>
        <translation>en conception
</translation>
    </message>
    <message>
        <source>The page set %1 has unsaved changes. Save them first?</source>
        <translation>Le jeu de pages %1 a des modifications non enregistrées. Les enregistrer d&apos;abord&#x202f;?</translation>
    </message>
    <message>
        <source>Abort the upload (%1)</source>
        <translation>Interrompre l&apos;envoi (%1)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#x202f;: %1</translation>
    </message>
    <message>
        <source>page: a page file that can be written. No instrument has been connected on the upload&apos;s port yet, so what this slot of the instrument holds is not known.</source>
        <translation>page&#x202f;: un fichier de page prêt à être écrit. Aucun instrument n&apos;a encore été connecté sur le port de l&apos;envoi, on ne sait donc pas ce que contient cet emplacement de l&apos;instrument.</translation>
    </message>
</context>
<context>
    <name>vyx::Palette</name>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>AHRS</source>
        <translation>AHRS</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>Altimeters</source>
        <translation>Altimètres</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Graphical navigation</source>
        <translation>Navigation graphique</translation>
    </message>
    <message>
        <source>Status, info and map</source>
        <translation>État, infos et carte</translation>
    </message>
</context>
<context>
    <name>vyx::PaletteSample</name>
    <message>
        <source>Free text, size %1, %2</source>
        <translation>Texte libre, taille %1, %2</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
</context>
<context>
    <name>vyx::SetDocument</name>
    <message>
        <source>New set</source>
        <translation>Nouveau jeu</translation>
    </message>
    <message>
        <source>Choose %1 for slot %2</source>
        <translation>Choisir %1 pour l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>Empty slot %1</source>
        <translation>Vider l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation>Échanger les emplacements %1 et %2</translation>
    </message>
    <message>
        <source>Fill slot %1</source>
        <translation>Remplir l&apos;emplacement %1</translation>
    </message>
    <message>
        <source>Fill %1 slots</source>
        <translation>Remplir %1 emplacements</translation>
    </message>
    <message>
        <source>Fill %1 slots from %2</source>
        <translation>Remplir %1 emplacements depuis %2</translation>
    </message>
</context>
<context>
    <name>vyx::TSMain</name>
    <message>
        <source>The page was not saved. If you continue with page load you will lose any change. Do you want continue?</source>
        <translation>La page n&apos;a pas été enregistrée. Si vous ouvrez une page, vous perdrez toutes les modifications. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page clear you will lose any change. Do you want continue?</source>
        <translation>La page n&apos;a pas été enregistrée. Si vous effacez la page, vous perdrez toutes les modifications. Voulez-vous continuer&#x202f;?</translation>
    </message>
    <message>
        <source>The page is empty. Write an empty page into slot %1?</source>
        <translation>La page est vide. Écrire une page vide dans l&apos;emplacement %1&#x202f;?</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>Set page: %1 — %2</source>
        <translation>Page&#xa0;: %1 — %2</translation>
    </message>
    <message>
        <source>The page %1 and the page set %2 have unsaved changes. Save them before the program closes?</source>
        <translation>La page %1 et le jeu de pages %2 ont des modifications non enregistrées. Les enregistrer avant la fermeture du programme&#x202f;?</translation>
    </message>
    <message>
        <source>The page %1 has unsaved changes. Save them before the program closes?</source>
        <translation>La page %1 a des modifications non enregistrées. Les enregistrer avant la fermeture du programme&#x202f;?</translation>
    </message>
    <message>
        <source>The page set %1 has unsaved changes. Save them before the program closes?</source>
        <translation>Le jeu de pages %1 a des modifications non enregistrées. Les enregistrer avant la fermeture du programme&#x202f;?</translation>
    </message>
    <message>
        <source>Set COM: %1</source>
        <translation>Port COM&#xa0;: %1</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>aucun appareil</translation>
    </message>
    <message>
        <source>Set page</source>
        <translation>Choisir la page</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>Write %1 into slot %2? The set has %3 there.</source>
        <translation>Écrire %1 dans l&apos;emplacement %2&#x202f;? Le jeu y a %3.</translation>
    </message>
    <message>
        <source>%1 → slot %2 (%3 of %4)</source>
        <translation>%1 → emplacement %2 (%3 sur %4)</translation>
    </message>
    <message>
        <source>New Vyx firmware available!</source>
        <translation>Nouveau micrologiciel Vyx&#x202f;!</translation>
    </message>
    <message>
        <source>Ver.:</source>
        <translation>Ver.&#xa0;:</translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation>À propos de VyxPages</translation>
    </message>
    <message>
        <source>Page designer</source>
        <translation>Conception de pages</translation>
    </message>
    <message>
        <source>Page uploader</source>
        <translation>Envoi de pages</translation>
    </message>
    <message>
        <source>Cursor position:</source>
        <translation>Curseur&#xa0;:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove every item and start a new page</source>
        <translation>Retirer tous les éléments et commencer une nouvelle page</translation>
    </message>
    <message>
        <source>Open a page file (%1)</source>
        <translation>Ouvrir un fichier de page (%1)</translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap (%1); %2 saves to the page&apos;s own file</source>
        <translation>Enregistrer la page en fichier de page ou en bitmap (%1)&#x202f;; %2 enregistre dans le fichier de la page</translation>
    </message>
    <message>
        <source>Drag an instrument or a text from the palette onto the page, or double-click it. Click an item to select it, drag it to move it and set its attributes above. Save the page as a page file to upload it to your Vyx on the &quot;Page uploader&quot; tab, or as a bitmap to share it.</source>
        <translation>Glissez un instrument ou un texte de la palette sur la page, ou double-cliquez dessus. Cliquez sur un élément pour le choisir, glissez-le pour le déplacer, réglez ses attributs ci-dessus. Enregistrez la page en fichier pour l&apos;envoyer au Vyx (onglet «&#xa0;Envoi de pages&#xa0;») ou en bitmap pour la partager.</translation>
    </message>
    <message>
        <source>Field name:</source>
        <translation>Champ&#xa0;:</translation>
    </message>
    <message>
        <source>Position X</source>
        <translation>Position X</translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation>Position Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Type a number and press Enter; Escape drops it. Both give the keys back to the page.</source>
        <translation>Tapez un nombre et appuyez sur Entrée&#x202f;; Échap l&apos;abandonne. Les deux rendent les touches à la page.</translation>
    </message>
    <message>
        <source>Left edge of the item in page pixels, from 0 to 240 less its width. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation>Bord gauche de l&apos;élément en pixels de page, de 0 à 240 moins sa largeur. Les flèches le déplacent aussi (Maj&#xa0;: dix pixels).
</translation>
    </message>
    <message>
        <source>Top edge of the item in page pixels, from 0 to 320 less its height. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation>Bord haut de l&apos;élément en pixels de page, de 0 à 320 moins sa hauteur. Les flèches le déplacent aussi (Maj&#xa0;: dix pixels).
</translation>
    </message>
    <message>
        <source>Width of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation>Largeur de la carte ou de l&apos;aide thermique en pixels, dans les limites de son instrument et de la page.
</translation>
    </message>
    <message>
        <source>Height of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation>Hauteur de la carte ou de l&apos;aide thermique en pixels, dans les limites de son instrument et de la page.
</translation>
    </message>
    <message>
        <source>Reverse color</source>
        <translation>Couleur inversée</translation>
    </message>
    <message>
        <source>White on black instead of black on white</source>
        <translation>Blanc sur noir au lieu de noir sur blanc</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Squared</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <source>The frame around a numeric field: none, squared or rounded; without one the page shows a dotted outline that the instrument does not draw</source>
        <translation>Le cadre autour d&apos;un champ numérique&#xa0;: aucun, carré ou arrondi&#x202f;; sans cadre, la page montre un contour pointillé que l&apos;instrument ne dessine pas</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Where a numeric field shows its caption: nowhere, left or on top</source>
        <translation>Où un champ numérique affiche son étiquette&#xa0;: nulle part, à gauche ou au-dessus</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>48 px</source>
        <translation>48 px</translation>
    </message>
    <message>
        <source>72 px</source>
        <translation>72 px</translation>
    </message>
    <message>
        <source>The height of a numeric field&apos;s digits: normal, 48 or 72 pixels, where the instrument offers them</source>
        <translation>La hauteur des chiffres d&apos;un champ numérique&#xa0;: normale, 48 ou 72 pixels, selon ce que propose l&apos;instrument</translation>
    </message>
    <message>
        <source>Set COM</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Choose the port of the instrument: COM1 to COM100, or Autosearch to try them all</source>
        <translation>Choisir le port de l&apos;instrument&#xa0;: COM1 à COM100, ou Autosearch pour les essayer tous</translation>
    </message>
    <message>
        <source>Choose the page slot to write, 1 to 12</source>
        <translation>Choisir l&apos;emplacement de page à écrire, de 1 à 12</translation>
    </message>
    <message>
        <source>Find the instrument and write the page open in the designer into the chosen slot</source>
        <translation>Trouver l&apos;instrument et écrire la page ouverte en conception dans l&apos;emplacement choisi</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Click here to abort current operation (%1)</source>
        <translation>Cliquez ici pour interrompre l&apos;opération en cours (%1)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Open a page file</source>
        <translation>Ouvrir un fichier de page</translation>
    </message>
    <message>
        <source>Save the page to its own file (the first time: as Save)</source>
        <translation>Enregistrer la page dans son propre fichier (la première fois&#xa0;: comme «&#xa0;Enregistrer&#xa0;»)</translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap, in a new file</source>
        <translation>Enregistrer la page en fichier de page ou en bitmap, dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>Copy the selected item, to paste it on this page or another</source>
        <translation>Copier l&apos;élément sélectionné, pour le coller sur cette page ou une autre</translation>
    </message>
    <message>
        <source>Paste the copied item at the place it was copied from</source>
        <translation>Coller l&apos;élément copié à l&apos;endroit d&apos;où il a été copié</translation>
    </message>
    <message>
        <source>Show or hide the magnifier</source>
        <translation>Afficher ou masquer la loupe</translation>
    </message>
    <message>
        <source>Show or hide the Pages window: the page set and what the instrument holds</source>
        <translation>Afficher ou masquer la fenêtre Pages&#xa0;: le jeu de pages et le contenu de l&apos;instrument</translation>
    </message>
    <message>
        <source>Show or hide the items window: every item, top first</source>
        <translation>Afficher ou masquer la fenêtre des éléments&#xa0;: tous les éléments, le plus haut en premier</translation>
    </message>
    <message>
        <source>Open this help</source>
        <translation>Ouvrir cette aide</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no border</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no caption</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Uploader log</source>
        <translation>Journal d&apos;envoi</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Progression de l&apos;envoi</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used until it can be.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu&#xa0;: %2. Les réglages par défaut s&apos;appliquent tant qu&apos;il ne peut pas l&apos;être.</translation>
    </message>
</context>
<context>
    <name>vyx::ToolStrip</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
</TS>
