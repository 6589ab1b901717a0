<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppInfo</name>
    <message>
        <source>Ver.: </source>
        <translation>Vers.: </translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Real time clock</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Count down</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Est. time to wp</source>
        <translation>Gesch. Zeit bis WP</translation>
    </message>
    <message>
        <source>Est. time to start</source>
        <translation>Gesch. Zeit bis Start</translation>
    </message>
    <message>
        <source>Est. time to goal</source>
        <translation>Gesch. Zeit bis Ziel</translation>
    </message>
    <message>
        <source>Start open time</source>
        <translation>Startöffnung</translation>
    </message>
    <message>
        <source>Arrival time wp</source>
        <translation>Ankunftszeit WP</translation>
    </message>
    <message>
        <source>Arrival time goal</source>
        <translation>Ankunftszeit Ziel</translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation>Gieren</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Nicken</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>G-Meter</source>
        <translation>G-Messer</translation>
    </message>
    <message>
        <source>Graphic altimeter</source>
        <translation>Grafik-Höhenmesser</translation>
    </message>
    <message>
        <source>Altimeter 1</source>
        <translation>Höhenmesser 1</translation>
    </message>
    <message>
        <source>Altimeter 2</source>
        <translation>Höhenmesser 2</translation>
    </message>
    <message>
        <source>Altimeter 3</source>
        <translation>Höhenmesser 3</translation>
    </message>
    <message>
        <source>Altimeter GPS</source>
        <translation>Höhenmesser GPS</translation>
    </message>
    <message>
        <source>Alt. ovr. ground</source>
        <translation>Höhe ü. Grund</translation>
    </message>
    <message>
        <source>Vert. CTR dist.</source>
        <translation>Vert. Abst. CTR</translation>
    </message>
    <message>
        <source>Alt ovr. cur. WP</source>
        <translation>Höhe ü. akt. WP</translation>
    </message>
    <message>
        <source>Alt. over Goal</source>
        <translation>Höhe ü. Ziel</translation>
    </message>
    <message>
        <source>Altimeter QNE</source>
        <translation>Höhenmesser QNE</translation>
    </message>
    <message>
        <source>Alt. Flight Level</source>
        <translation>Höhe Flugfläche</translation>
    </message>
    <message>
        <source>Near. to cur. wp</source>
        <translation>Nächster zu akt. WP</translation>
    </message>
    <message>
        <source>CTR</source>
        <translation>CTR</translation>
    </message>
    <message>
        <source>To current wp</source>
        <translation>Bis akt. WP</translation>
    </message>
    <message>
        <source>To Goal</source>
        <translation>Bis Ziel</translation>
    </message>
    <message>
        <source>To last ther.</source>
        <translation>Bis letzte Therm.</translation>
    </message>
    <message>
        <source>Cross track err.</source>
        <translation>Querablage</translation>
    </message>
    <message>
        <source>Instant efficiency</source>
        <translation>Momentane Gleitzahl</translation>
    </message>
    <message>
        <source>Req. Eff. to WP</source>
        <translation>Erf. Gleitz. bis WP</translation>
    </message>
    <message>
        <source>Req. Eff. to Goal</source>
        <translation>Erf. Gleitz. bis Ziel</translation>
    </message>
    <message>
        <source>HSI</source>
        <translation>HSI</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variometer</translation>
    </message>
    <message>
        <source>Vario integ.</source>
        <translation>Vario integr.</translation>
    </message>
    <message>
        <source>Vario netto</source>
        <translation>Vario netto</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation>Fahrt</translation>
    </message>
    <message>
        <source>Ground speed</source>
        <translation>Grundgeschwindigkeit</translation>
    </message>
    <message>
        <source>Speed to start</source>
        <translation>Geschw. bis Start</translation>
    </message>
    <message>
        <source>GPS Tracking</source>
        <translation>GPS-Kurs</translation>
    </message>
    <message>
        <source>Bear. last ther.</source>
        <translation>Peil. letzte Therm.</translation>
    </message>
    <message>
        <source>Bear. wp cent.</source>
        <translation>Peil. WP-Mitte</translation>
    </message>
    <message>
        <source>Mag. heading</source>
        <translation>Magn. Steuerkurs</translation>
    </message>
    <message>
        <source>Bear. wp opt.</source>
        <translation>Peil. WP opt.</translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation>Follow Me</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>Plotter</translation>
    </message>
    <message>
        <source>Wide Compass</source>
        <translation>Breiter Kompass</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Narrow Compass</source>
        <translation>Schmaler Kompass</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>Flugschreiber</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Pressure in MB</source>
        <translation>Luftdruck in MB</translation>
    </message>
    <message>
        <source>Wp info</source>
        <translation>WP-Info</translation>
    </message>
    <message>
        <source>Thermal assist</source>
        <translation>Thermikhilfe</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Text “%1”</source>
        <translation>Text „%1“</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>You must select the destination page. Please use set page button to select the destination page ID</source>
        <translation>Sie müssen die Zielseite wählen. Bitte wählen Sie die Zielseite mit der Schaltfläche „Seite wählen“</translation>
    </message>
    <message>
        <source>Connection search: %1</source>
        <translation>Verbindungssuche: %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreibe …</translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the verb, then the item</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Could not find MyDocuments folder location.</source>
        <translation>Der Ordner „Dokumente“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 exists but is not a folder</source>
        <translation>%1 existiert, ist aber kein Ordner</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Download in progress %1%</source>
        <translation>Herunterladen läuft: %1 %</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 error raised, with message : %2</source>
        <translation>Fehler (%1), Meldung: %2</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Error on page file load. Page file corrupted</source>
        <translation>Fehler beim Laden der Seitendatei. Die Seitendatei ist beschädigt</translation>
    </message>
    <message>
        <source>Page file record at offset %1 cannot be shown; it was skipped.</source>
        <translation>Der Eintrag der Seitendatei an Position %1 kann nicht angezeigt werden; er wurde übersprungen.</translation>
    </message>
    <message>
        <source>The page file holds more than %1 free texts; the others were skipped.</source>
        <translation>Die Seitendatei enthält mehr als %1 freie Texte; die übrigen wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>PageItemAccessible</name>
    <message>
        <source>X %1, Y %2, width %3, height %4</source>
        <translation>X %1, Y %2, Breite %3, Höhe %4</translation>
    </message>
</context>
<context>
    <name>PropertyControls</name>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>empty slot</source>
        <translation>leerer Steckplatz</translation>
    </message>
    <message>
        <source>missing file</source>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>not a page file</source>
        <translation>keine Seitendatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>SlotState</name>
    <message>
        <source>on the instrument</source>
        <translation>im Instrument</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>written in part</source>
        <translation>teilweise geschrieben</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Page %1 </source>
        <translation>Seite %1 </translation>
    </message>
    <message>
        <source>Page 1 Ravolux flight thermal</source>
        <translation>Seite 1 Ravolux Flug Thermik</translation>
    </message>
    <message>
        <source>Page 2 Ravolux flight glide</source>
        <translation>Seite 2 Ravolux Flug Gleiten</translation>
    </message>
    <message>
        <source>Page 3 Ravolux start thermal</source>
        <translation>Seite 3 Ravolux Start Thermik</translation>
    </message>
    <message>
        <source>Page 4 Ravolux start glide</source>
        <translation>Seite 4 Ravolux Start Gleiten</translation>
    </message>
    <message>
        <source>Page 5 Ravolux goal thermal</source>
        <translation>Seite 5 Ravolux Ziel Thermik</translation>
    </message>
    <message>
        <source>Page 6 Ravolux goal glide</source>
        <translation>Seite 6 Ravolux Ziel Gleiten</translation>
    </message>
    <message>
        <source>Page 7 Ravotrek cross thermal</source>
        <translation>Seite 7 Ravotrek Strecke Thermik</translation>
    </message>
    <message>
        <source>Page 8 Ravotrek cross glide</source>
        <translation>Seite 8 Ravotrek Strecke Gleiten</translation>
    </message>
    <message>
        <source>Page 9 Compass</source>
        <translation>Seite 9 Kompass</translation>
    </message>
    <message>
        <source>Page 10 Relax</source>
        <translation>Seite 10 Relax</translation>
    </message>
    <message>
        <source>Page 11 Ahrs</source>
        <translation>Seite 11 Ahrs</translation>
    </message>
    <message>
        <source>Page 12 Map</source>
        <translation>Seite 12 Karte</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Velmora Vyx Page (*.dat)</source>
        <translation>Velmora-Vyx-Seite (*.dat)</translation>
    </message>
    <message>
        <source>Page bitmap (*.bmp)</source>
        <translation>Seiten-Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Page picture, PNG (*.png)</source>
        <translation>Seitenbild, PNG (*.png)</translation>
    </message>
    <message>
        <source>a page bitmap</source>
        <translation>ein Seiten-Bitmap</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a page file</source>
        <translation>eine Seitendatei</translation>
    </message>
    <message>
        <source>%1 is the name of %2, but %3 was chosen. Nothing was saved: choose the type that fits the name, or a name ending in .%4.</source>
        <translation>%1 ist der Name für %2, gewählt wurde aber %3. Es wurde nichts gespeichert: Wählen Sie den Typ, der zum Namen passt, oder einen Namen mit der Endung .%4.</translation>
    </message>
    <message>
        <source>Open Velmora Vyx Page</source>
        <translation>Velmora-Vyx-Seite öffnen</translation>
    </message>
    <message>
        <source>Save Velmora Vyx Page</source>
        <translation>Velmora-Vyx-Seite speichern</translation>
    </message>
    <message>
        <source>Save VyxPagesConfigurator log file</source>
        <translation>Protokolldatei von VyxPagesConfigurator speichern</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>File changed elsewhere</source>
        <translation>Datei anderswo geändert</translation>
    </message>
    <message>
        <source>Keep my changes</source>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>Load the file</source>
        <translation>Datei laden</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Versions check at start: off (CheckVersions=false in the settings file).</source>
        <translation>Versionsprüfung beim Start: aus (CheckVersions=false in der Einstellungsdatei).</translation>
    </message>
    <message>
        <source>Versions check at start: off (VYXPAGES_NO_NETWORK is set).</source>
        <translation>Versionsprüfung beim Start: aus (VYXPAGES_NO_NETWORK ist gesetzt).</translation>
    </message>
    <message>
        <source>Versions check at start: on (CheckVersions=false in the settings file turns it off).</source>
        <translation>Versionsprüfung beim Start: an (CheckVersions=false in der Einstellungsdatei schaltet sie aus).</translation>
    </message>
</context>
<context>
    <name>vyx::AboutBox</name>
    <message>
        <source>About VyxPages</source>
        <translation>Über VyxPages</translation>
    </message>
    <message>
        <source>&lt;h3&gt;VyxPages %1&lt;/h3&gt;&lt;p&gt;Page designer and uploader for Vyx flight instruments.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Pages and the versions file: %4&lt;br&gt;Settings: %5&lt;/p&gt;&lt;p&gt;%6&lt;/p&gt;</source>
        <translation>&lt;h3&gt;VyxPages %1&lt;/h3&gt;&lt;p&gt;Seiten entwerfen und hochladen für Vyx-Fluginstrumente.&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %2, läuft mit Qt %3.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Sie wird ohne jede Gewährleistung geliefert.&lt;/p&gt;&lt;p&gt;Seiten und die Versionsdatei: %4&lt;br&gt;Einstellungen: %5&lt;/p&gt;&lt;p&gt;%6&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The user&apos;s guide in the help window is in English.</source>
        <translation>Die Anleitung im Hilfefenster ist auf Englisch.</translation>
    </message>
</context>
<context>
    <name>vyx::DiskFile</name>
    <message>
        <source>%1 was changed by another program, and the changes made here are not saved. Keep the changes made here, or load the file as it is now?</source>
        <translation>%1 wurde von einem anderen Programm geändert, und die Änderungen hier sind nicht gespeichert. Die Änderungen hier behalten oder die Datei so laden, wie sie jetzt ist?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened or saved here. Write the version shown here over it?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit die Datei hier geöffnet oder gespeichert wurde. Die hier gezeigte Fassung darüber schreiben?</translation>
    </message>
</context>
<context>
    <name>vyx::Document</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The page file %1 does not exist.</source>
        <translation>Die Seitendatei %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>vyx::HelpWindow</name>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the selected item by one pixel</source>
        <translation>Das gewählte Element um ein Pixel verschieben</translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation>Umschalt+Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the selected item by ten pixels</source>
        <translation>Das gewählte Element um zehn Pixel verschieben</translation>
    </message>
    <message>
        <source>Delete the selected item (after a question)</source>
        <translation>Das gewählte Element löschen (nach Rückfrage)</translation>
    </message>
    <message>
        <source>Cancel a move or resize: the item goes back where it was; in a number field, drop the typed number</source>
        <translation>Verschieben oder Größenänderung abbrechen: Das Element kehrt an seinen Platz zurück; in einem Zahlenfeld die getippte Zahl verwerfen</translation>
    </message>
    <message>
        <source>In a number field of the panel: take the typed number</source>
        <translation>In einem Zahlenfeld der Leiste: die getippte Zahl übernehmen</translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>Add an item to the selection, or take it out</source>
        <translation>Ein Element zur Auswahl hinzufügen oder aus ihr entfernen</translation>
    </message>
    <message>
        <source>Drag from the empty page</source>
        <translation>Ziehen auf der leeren Seite</translation>
    </message>
    <message>
        <source>Select the items wholly inside the band (with Shift: add them); Escape drops it</source>
        <translation>Die Elemente ganz innerhalb des Rahmens wählen (mit Umschalt: hinzufügen); Esc verwirft ihn</translation>
    </message>
    <message>
        <source>Select every item of the page</source>
        <translation>Alle Elemente der Seite wählen</translation>
    </message>
    <message>
        <source>On the page: select the next item down the stack, or up</source>
        <translation>Auf der Seite: das nächste Element im Stapel darunter oder darüber wählen</translation>
    </message>
    <message>
        <source>On the page: go on to the next control</source>
        <translation>Auf der Seite: weiter zum nächsten Bedienelement</translation>
    </message>
    <message>
        <source>Edit the words of the selected free text</source>
        <translation>Die Worte des gewählten freien Textes bearbeiten</translation>
    </message>
    <message>
        <source>Open the menu of the selected item (on a tile of the Pages window: its menu)</source>
        <translation>Das Menü des gewählten Elements öffnen (auf einer Kachel des Seitenfensters: deren Menü)</translation>
    </message>
    <message>
        <source>Alt while dragging</source>
        <translation>Alt beim Ziehen</translation>
    </message>
    <message>
        <source>Move or resize without snapping</source>
        <translation>Ohne Einrasten verschieben oder Größe ändern</translation>
    </message>
    <message>
        <source>Enter on a palette sample</source>
        <translation>Eingabe auf einem Muster der Palette</translation>
    </message>
    <message>
        <source>Place it at the top left and select it; the arrow keys then move it</source>
        <translation>Oben links platzieren und wählen; die Pfeiltasten verschieben es dann</translation>
    </message>
    <message>
        <source>Enter on a tile of the Pages window</source>
        <translation>Eingabe auf einer Kachel des Seitenfensters</translation>
    </message>
    <message>
        <source>Open the slot&apos;s page</source>
        <translation>Die Seite des Steckplatzes öffnen</translation>
    </message>
    <message>
        <source> while a connection runs</source>
        <translation> während einer Verbindung</translation>
    </message>
    <message>
        <source>Abort it</source>
        <translation>Sie abbrechen</translation>
    </message>
    <message>
        <source>## Keys

| Keys | What they do |
</source>
        <translation>## Tasten

| Tasten | Was sie bewirken |
</translation>
    </message>
    <message>
        <source>VyxPages Help</source>
        <translation>VyxPages-Hilfe</translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation>Über VyxPages</translation>
    </message>
</context>
<context>
    <name>vyx::ItemCopy</name>
    <message>
        <source>The clipboard holds no page item to paste.</source>
        <translation>Die Zwischenablage enthält kein Seitenelement zum Einfügen.</translation>
    </message>
    <message>
        <source>The item on the clipboard cannot be pasted: %1.</source>
        <translation>Das Element in der Zwischenablage kann nicht eingefügt werden: %1.</translation>
    </message>
    <message>
        <source>it is not a page record</source>
        <translation>es ist kein Seiteneintrag</translation>
    </message>
    <message>
        <source>it holds no item</source>
        <translation>sie enthält kein Element</translation>
    </message>
</context>
<context>
    <name>vyx::ItemsWindow</name>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Top of the stack first</source>
        <translation>Oberstes im Stapel zuerst</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>vyx::LayoutWarningsButton</name>
    <message>
        <source>What the instrument will show otherwise than this preview. Click to list them; choosing one selects its item.</source>
        <translation>Was das Instrument anders zeigen wird als diese Vorschau. Klicken zeigt die Liste; ein Eintrag wählt sein Element.</translation>
    </message>
    <message>
        <source>1 layout warning</source>
        <translation>1 Layout-Warnung</translation>
    </message>
    <message>
        <source>%1 layout warnings</source>
        <translation>%1 Layout-Warnungen</translation>
    </message>
</context>
<context>
    <name>vyx::Magnifier</name>
    <message>
        <source>Zoom out (%1, Ctrl+wheel)</source>
        <translation>Verkleinern (%1, Strg+Mausrad)</translation>
    </message>
    <message>
        <source>Zoom in (%1, Ctrl+wheel)</source>
        <translation>Vergrößern (%1, Strg+Mausrad)</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Largest zoom that shows the whole page (Ctrl+0)</source>
        <translation>Größte Vergrößerung, die die ganze Seite zeigt (Strg+0)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>A faint line between device pixels, from 4× up</source>
        <translation>Eine feine Linie zwischen den Pixeln des Geräts, ab 4×</translation>
    </message>
    <message>
        <source>Magnifier: zoom in</source>
        <translation>Lupe: vergrößern</translation>
    </message>
    <message>
        <source>Magnifier: zoom out</source>
        <translation>Lupe: verkleinern</translation>
    </message>
    <message>
        <source>Magnifier: the largest zoom that fits</source>
        <translation>Lupe: größte passende Vergrößerung</translation>
    </message>
    <message>
        <source>Magnifier %1</source>
        <translation>Lupe %1</translation>
    </message>
    <message>
        <source>Magnified page</source>
        <translation>Vergrößerte Seite</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>vyx::PageCanvas</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>vyx::PageEditor</name>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>Ganz nach vorn</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Ganz nach hinten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig:</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Snap to edges and centres</source>
        <translation>An Kanten und Mitten einrasten</translation>
    </message>
    <message>
        <source>Moving and resizing snap to the page&apos;s edges and centre lines and to other items&apos; edges and centres; Alt held while dragging lets go of them</source>
        <translation>Verschieben und Größenänderung rasten an den Kanten und Mittellinien der Seite und an Kanten und Mitten anderer Elemente ein; mit gedrückter Alt-Taste beim Ziehen nicht</translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align horizontal centres</source>
        <translation>Waagerechte Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align vertical centres</source>
        <translation>Senkrechte Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation>Waagerecht verteilen</translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation>Senkrecht verteilen</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items?</source>
        <translation>
            <numerusform>%n Element löschen?</numerusform>
            <numerusform>%n Elemente löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items</source>
        <translation>
            <numerusform>%n Element löschen</numerusform>
            <numerusform>%n Elemente löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n items</source>
        <translation>
            <numerusform>%n Element verschieben</numerusform>
            <numerusform>%n Elemente verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platzieren</translation>
    </message>
    <message>
        <source>You have reach the maximum components per page allowed.</source>
        <translation>Die größte erlaubte Zahl an Instrumenten auf einer Seite ist erreicht.</translation>
    </message>
    <message>
        <source>You have reach the maximum free text labels per page allowed.</source>
        <translation>Die größte erlaubte Zahl an freien Texten auf einer Seite ist erreicht.</translation>
    </message>
    <message>
        <source>Only one component for each type allowed per page.</source>
        <translation>Jede Art von Instrument ist nur einmal je Seite erlaubt.</translation>
    </message>
    <message>
        <source>The free text label length can be maximum 20 char.</source>
        <translation>Ein freier Text darf höchstens 20 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The free text label size can be maximum 239 px.</source>
        <translation>Ein freier Text darf höchstens 239 Pixel breit sein.</translation>
    </message>
    <message>
        <source>The free text label size exceeded screen width.</source>
        <translation>Der freie Text ist breiter als der Bildschirm.</translation>
    </message>
    <message>
        <source>The free text label has no character that can be shown.</source>
        <translation>Der freie Text enthält kein Zeichen, das angezeigt werden kann.</translation>
    </message>
    <message>
        <source>The free text label holds half of a character pair, which cannot be stored.</source>
        <translation>Der freie Text enthält ein halbes Zeichenpaar, das nicht gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Free text label</source>
        <translation>Freier Text</translation>
    </message>
    <message>
        <source>Please input here the text caption</source>
        <translation>Bitte geben Sie hier den Text ein</translation>
    </message>
    <message numerus="yes">
        <source>Paste %n items</source>
        <translation>
            <numerusform>%n Element einfügen</numerusform>
            <numerusform>%n Elemente einfügen</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message numerus="yes">
        <source>Resize %n items</source>
        <translation>
            <numerusform>Größe von %n Element ändern</numerusform>
            <numerusform>Größe von %n Elementen ändern</numerusform>
        </translation>
    </message>
    <message>
        <source>reverse color</source>
        <translation>Farbumkehr</translation>
    </message>
    <message>
        <source>border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Change %1 of</source>
        <translation>%1 ändern</translation>
    </message>
    <message numerus="yes">
        <source>Change %1 of %n items</source>
        <translation>
            <numerusform>%1 von %n Element ändern</numerusform>
            <numerusform>%1 von %n Elementen ändern</numerusform>
        </translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>Ganz nach vorn (%1)</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>Ganz nach hinten (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Bring %n items to front</source>
        <translation>
            <numerusform>%n Element ganz nach vorn</numerusform>
            <numerusform>%n Elemente ganz nach vorn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Send %n items to back</source>
        <translation>
            <numerusform>%n Element ganz nach hinten</numerusform>
            <numerusform>%n Elemente ganz nach hinten</numerusform>
        </translation>
    </message>
    <message>
        <source>Not pasted, already on the page: %1.</source>
        <translation>Nicht eingefügt, da schon auf der Seite: %1.</translation>
    </message>
</context>
<context>
    <name>vyx::PagesWindow</name>
    <message>
        <source>Page set (*.vyxset)</source>
        <translation>Seitensatz (*.vyxset)</translation>
    </message>
    <message>
        <source>written</source>
        <translation>geschrieben</translation>
    </message>
    <message>
        <source>written in part</source>
        <translation>teilweise geschrieben</translation>
    </message>
    <message>
        <source>not written</source>
        <translation>nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 (slot %2) has unsaved changes: upload as shown / upload as saved / cancel</source>
        <translation>%1 (Steckplatz %2) hat ungespeicherte Änderungen: wie angezeigt hochladen / wie gespeichert hochladen / abbrechen</translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation>Datei wählen …</translation>
    </message>
    <message>
        <source>Empty slot</source>
        <translation>Steckplatz leeren</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Open page set</source>
        <translation>Seitensatz öffnen</translation>
    </message>
    <message>
        <source>Save page set</source>
        <translation>Seitensatz speichern</translation>
    </message>
    <message>
        <source>Choose a page for the slot</source>
        <translation>Eine Seite für den Steckplatz wählen</translation>
    </message>
    <message>
        <source>Vyx page (*.dat)</source>
        <translation>Vyx-Seite (*.dat)</translation>
    </message>
    <message>
        <source>Fill the empty slots from a folder</source>
        <translation>Die leeren Steckplätze aus einem Ordner füllen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload as shown</source>
        <translation>Wie angezeigt hochladen</translation>
    </message>
    <message>
        <source>Upload as saved</source>
        <translation>Wie gespeichert hochladen</translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes</source>
        <translation>schreibe %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>New set</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <source>Open set...</source>
        <translation>Satz öffnen …</translation>
    </message>
    <message>
        <source>Save set</source>
        <translation>Satz speichern</translation>
    </message>
    <message>
        <source>Save set as...</source>
        <translation>Satz speichern unter …</translation>
    </message>
    <message>
        <source>Fill from folder...</source>
        <translation>Aus Ordner füllen …</translation>
    </message>
    <message>
        <source>Upload all</source>
        <translation>Alle hochladen</translation>
    </message>
    <message>
        <source>Upload changed</source>
        <translation>Geänderte hochladen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>The set has no empty slot; drop the page on the tile of the slot it is for.</source>
        <translation>Der Satz hat keinen leeren Steckplatz; legen Sie die Seite auf der Kachel des Steckplatzes ab, für den sie bestimmt ist.</translation>
    </message>
    <message>
        <source>No empty slot was filled: %1 holds no page file that is not in the set already, or the set has no empty slot.</source>
        <translation>Kein leerer Steckplatz wurde gefüllt: %1 enthält keine Seitendatei, die nicht schon im Satz ist, oder der Satz hat keinen leeren Steckplatz.</translation>
    </message>
    <message>
        <source>Writing %1 into slot %2 (%3 of %4)</source>
        <translation>Schreibe %1 in Steckplatz %2 (%3 von %4)</translation>
    </message>
    <message>
        <source>Upload to the instrument found on COM1 to COM100 (Autosearch)</source>
        <translation>Hochladen in das Instrument, das auf COM1 bis COM100 gefunden wird (Autosearch)</translation>
    </message>
    <message>
        <source>Upload to %1 (%2)</source>
        <translation>Hochladen über %1 (%2)</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>No instrument connected yet.</source>
        <translation>Noch kein Instrument verbunden.</translation>
    </message>
    <message>
        <source>No instrument connected yet on %1.</source>
        <translation>Noch kein Instrument an %1 verbunden.</translation>
    </message>
    <message>
        <source>Instrument: %1, serial number %2, last connected on %3</source>
        <translation>Instrument: %1, Seriennummer %2, zuletzt verbunden am %3</translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation>Seiten: %1</translation>
    </message>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>in the designer
</source>
        <translation>im Designer
</translation>
    </message>
    <message>
        <source>The page set %1 has unsaved changes. Save them first?</source>
        <translation>Der Seitensatz %1 hat ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
    <message>
        <source>Abort the upload (%1)</source>
        <translation>Hochladen abbrechen (%1)</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>page: a page file that can be written. No instrument has been connected on the upload&apos;s port yet, so what this slot of the instrument holds is not known.</source>
        <translation>Seite: eine Seitendatei, die geschrieben werden kann. Am Anschluss des Hochladens wurde noch kein Instrument verbunden, daher ist nicht bekannt, was dieser Platz des Instruments enthält.</translation>
    </message>
</context>
<context>
    <name>vyx::Palette</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>AHRS</source>
        <translation>Fluglage</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Freier Text</translation>
    </message>
    <message>
        <source>Altimeters</source>
        <translation>Höhenmesser</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Gleitzahl</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variometer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Graphical navigation</source>
        <translation>Grafische Navigation</translation>
    </message>
    <message>
        <source>Status, info and map</source>
        <translation>Status, Info und Karte</translation>
    </message>
</context>
<context>
    <name>vyx::PaletteSample</name>
    <message>
        <source>Free text, size %1, %2</source>
        <translation>Freier Text, Größe %1, %2</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>vyx::SetDocument</name>
    <message>
        <source>New set</source>
        <translation>Neuer Satz</translation>
    </message>
    <message>
        <source>Choose %1 for slot %2</source>
        <translation>%1 für Steckplatz %2 wählen</translation>
    </message>
    <message>
        <source>Empty slot %1</source>
        <translation>Steckplatz %1 leeren</translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation>Steckplätze %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Fill slot %1</source>
        <translation>Steckplatz %1 füllen</translation>
    </message>
    <message>
        <source>Fill %1 slots</source>
        <translation>%1 Steckplätze füllen</translation>
    </message>
    <message>
        <source>Fill %1 slots from %2</source>
        <translation>%1 Steckplätze aus %2 füllen</translation>
    </message>
</context>
<context>
    <name>vyx::TSMain</name>
    <message>
        <source>The page was not saved. If you continue with page load you will lose any change. Do you want continue?</source>
        <translation>Die Seite wurde nicht gespeichert. Wenn Sie mit dem Laden einer Seite fortfahren, gehen alle Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page clear you will lose any change. Do you want continue?</source>
        <translation>Die Seite wurde nicht gespeichert. Wenn Sie mit dem Leeren der Seite fortfahren, gehen alle Änderungen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The page is empty. Write an empty page into slot %1?</source>
        <translation>Die Seite ist leer. Eine leere Seite in Steckplatz %1 schreiben?</translation>
    </message>
    <message>
        <source>no permission</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>Set page: %1 — %2</source>
        <translation>Seite wählen: %1 — %2</translation>
    </message>
    <message>
        <source>The page %1 and the page set %2 have unsaved changes. Save them before the program closes?</source>
        <translation>Die Seite %1 und der Seitensatz %2 haben ungespeicherte Änderungen. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>The page %1 has unsaved changes. Save them before the program closes?</source>
        <translation>Die Seite %1 hat ungespeicherte Änderungen. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>The page set %1 has unsaved changes. Save them before the program closes?</source>
        <translation>Der Seitensatz %1 hat ungespeicherte Änderungen. Vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>Set COM: %1</source>
        <translation>COM wählen: %1</translation>
    </message>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>Set page</source>
        <translation>Seite wählen</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt benutzten Dateien</translation>
    </message>
    <message>
        <source>Write %1 into slot %2? The set has %3 there.</source>
        <translation>%1 in Steckplatz %2 schreiben? Im Satz steht dort %3.</translation>
    </message>
    <message>
        <source>%1 → slot %2 (%3 of %4)</source>
        <translation>%1 → Steckplatz %2 (%3 von %4)</translation>
    </message>
    <message>
        <source>New Vyx firmware available!</source>
        <translation>Neue Vyx-Firmware verfügbar!</translation>
    </message>
    <message>
        <source>Ver.:</source>
        <translation>Vers.:</translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation>Über VyxPages</translation>
    </message>
    <message>
        <source>Page designer</source>
        <translation>Seiten entwerfen</translation>
    </message>
    <message>
        <source>Page uploader</source>
        <translation>Seiten hochladen</translation>
    </message>
    <message>
        <source>Cursor position:</source>
        <translation>Zeigerposition:</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Remove every item and start a new page</source>
        <translation>Alle Elemente entfernen und eine neue Seite beginnen</translation>
    </message>
    <message>
        <source>Open a page file (%1)</source>
        <translation>Eine Seitendatei öffnen (%1)</translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap (%1); %2 saves to the page&apos;s own file</source>
        <translation>Die Seite als Seitendatei oder Bitmap speichern (%1); %2 speichert in die eigene Datei der Seite</translation>
    </message>
    <message>
        <source>Drag an instrument or a text from the palette onto the page, or double-click it. Click an item to select it, drag it to move it and set its attributes above. Save the page as a page file to upload it to your Vyx on the &quot;Page uploader&quot; tab, or as a bitmap to share it.</source>
        <translation>Ziehen Sie ein Instrument oder einen Text aus der Palette auf die Seite oder doppelklicken Sie darauf. Ein Klick wählt ein Element, Ziehen verschiebt es; oben stellen Sie es ein. Als Seitendatei gespeichert, laden Sie die Seite unter „Seiten hochladen“ in Ihr Vyx; als Bitmap geben Sie sie weiter.</translation>
    </message>
    <message>
        <source>Field name:</source>
        <translation>Feldname:</translation>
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
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Type a number and press Enter; Escape drops it. Both give the keys back to the page.</source>
        <translation>Zahl eingeben und Eingabe drücken; Esc verwirft sie. Beides gibt die Tasten an die Seite zurück.</translation>
    </message>
    <message>
        <source>Left edge of the item in page pixels, from 0 to 240 less its width. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation>Linke Kante des Elements in Seitenpixeln, von 0 bis 240 abzüglich seiner Breite. Auch die Pfeiltasten verschieben es (Umschalt: zehn Pixel).
</translation>
    </message>
    <message>
        <source>Top edge of the item in page pixels, from 0 to 320 less its height. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation>Obere Kante des Elements in Seitenpixeln, von 0 bis 320 abzüglich seiner Höhe. Auch die Pfeiltasten verschieben es (Umschalt: zehn Pixel).
</translation>
    </message>
    <message>
        <source>Width of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation>Breite der Karte oder der Thermikhilfe in Pixeln, innerhalb der Grenzen des Instruments und der Seite.
</translation>
    </message>
    <message>
        <source>Height of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation>Höhe der Karte oder der Thermikhilfe in Pixeln, innerhalb der Grenzen des Instruments und der Seite.
</translation>
    </message>
    <message>
        <source>Reverse color</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>White on black instead of black on white</source>
        <translation>Weiß auf Schwarz statt Schwarz auf Weiß</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Squared</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>The frame around a numeric field: none, squared or rounded; without one the page shows a dotted outline that the instrument does not draw</source>
        <translation>Der Rahmen um ein Zahlenfeld: keiner, eckig oder rund; ohne Rahmen zeigt die Seite einen gepunkteten Umriss, den das Instrument nicht zeichnet</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Where a numeric field shows its caption: nowhere, left or on top</source>
        <translation>Wo ein Zahlenfeld seine Beschriftung zeigt: nirgends, links oder oben</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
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
        <translation>Die Höhe der Ziffern eines Zahlenfelds: normal, 48 oder 72 Pixel, wo das Instrument sie anbietet</translation>
    </message>
    <message>
        <source>Set COM</source>
        <translation>COM wählen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Choose the port of the instrument: COM1 to COM100, or Autosearch to try them all</source>
        <translation>Den Anschluss des Instruments wählen: COM1 bis COM100 oder Autosearch, um alle zu versuchen</translation>
    </message>
    <message>
        <source>Choose the page slot to write, 1 to 12</source>
        <translation>Den zu schreibenden Seitensteckplatz wählen, 1 bis 12</translation>
    </message>
    <message>
        <source>Find the instrument and write the page open in the designer into the chosen slot</source>
        <translation>Das Instrument suchen und die im Designer geöffnete Seite in den gewählten Steckplatz schreiben</translation>
    </message>
    <message>
        <source>Save log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click here to abort current operation (%1)</source>
        <translation>Hier klicken, um den laufenden Vorgang abzubrechen (%1)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Zuletzt benutzte Dateien</translation>
    </message>
    <message>
        <source>Open a page file</source>
        <translation>Eine Seitendatei öffnen</translation>
    </message>
    <message>
        <source>Save the page to its own file (the first time: as Save)</source>
        <translation>Die Seite in ihre eigene Datei speichern (beim ersten Mal: wie Speichern)</translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap, in a new file</source>
        <translation>Die Seite als Seitendatei oder Bitmap in eine neue Datei speichern</translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation>Die letzte Bearbeitung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation>Die zuletzt rückgängig gemachte Bearbeitung wiederherstellen</translation>
    </message>
    <message>
        <source>Copy the selected item, to paste it on this page or another</source>
        <translation>Das gewählte Element kopieren, um es auf dieser oder einer anderen Seite einzufügen</translation>
    </message>
    <message>
        <source>Paste the copied item at the place it was copied from</source>
        <translation>Das kopierte Element an der Stelle einfügen, von der es kopiert wurde</translation>
    </message>
    <message>
        <source>Show or hide the magnifier</source>
        <translation>Die Lupe zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide the Pages window: the page set and what the instrument holds</source>
        <translation>Das Seitenfenster zeigen oder ausblenden: der Seitensatz und was das Instrument enthält</translation>
    </message>
    <message>
        <source>Show or hide the items window: every item, top first</source>
        <translation>Das Elementfenster zeigen oder ausblenden: alle Elemente, das oberste zuerst</translation>
    </message>
    <message>
        <source>Open this help</source>
        <translation>Diese Hilfe öffnen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no border</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no caption</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Uploader log</source>
        <translation>Protokoll des Hochladens</translation>
    </message>
    <message>
        <source>Upload progress</source>
        <translation>Fortschritt des Hochladens</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2. The default settings are used until it can be.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2. Bis sie lesbar ist, gelten die Standardeinstellungen.</translation>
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
