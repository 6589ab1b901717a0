<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppInfo</name>
    <message>
        <source>Ver.: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalog</name>
    <message>
        <source>Real time clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. time to wp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. time to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Est. time to goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start open time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival time wp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival time goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yaw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic altimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeter 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeter 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeter GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. ovr. ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vert. CTR dist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt ovr. cur. WP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. over Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeter QNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt. Flight Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near. to cur. wp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To current wp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To last ther.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross track err.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Req. Eff. to WP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Req. Eff. to Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario integ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vario netto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear. last ther.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear. wp cent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag. heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear. wp opt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrow Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure in MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wp info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thermal assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>You must select the destination page. Please use set page button to select the destination page ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCommand</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the verb, then the item</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>Could not find MyDocuments folder location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exists but is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpDownload</name>
    <message>
        <source>Download in progress %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>%1 error raised, with message : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Error on page file load. Page file corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page file record at offset %1 cannot be shown; it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page file holds more than %1 free texts; the others were skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyControls</name>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotFile</name>
    <message>
        <source>empty slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a page file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SlotState</name>
    <message>
        <source>on the instrument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written in part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slots</name>
    <message>
        <source>Page %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1 Ravolux flight thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 2 Ravolux flight glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 3 Ravolux start thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 4 Ravolux start glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 5 Ravolux goal thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 6 Ravolux goal glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 7 Ravotrek cross thermal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 8 Ravotrek cross glide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 9 Compass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 10 Relax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 11 Ahrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 12 Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Velmora Vyx Page (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page bitmap (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page picture, PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a page file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the name of %2, but %3 was chosen. Nothing was saved: choose the type that fits the name, or a name ending in .%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Velmora Vyx Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Velmora Vyx Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save VyxPagesConfigurator log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Versions check at start: off (CheckVersions=false in the settings file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions check at start: off (VYXPAGES_NO_NETWORK is set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions check at start: on (CheckVersions=false in the settings file turns it off).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::AboutBox</name>
    <message>
        <source>About VyxPages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;VyxPages %1&lt;/h3&gt;&lt;p&gt;Page designer and uploader for Vyx flight instruments.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;Pages and the versions file: %4&lt;br&gt;Settings: %5&lt;/p&gt;&lt;p&gt;%6&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user&apos;s guide in the help window is in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::Document</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::HelpWindow</name>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected item by one pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected item by ten pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected item (after a question)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel a move or resize: the item goes back where it was; in a number field, drop the typed number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a number field of the panel: take the typed number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an item to the selection, or take it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag from the empty page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the items wholly inside the band (with Shift: add them); Escape drops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every item of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the page: select the next item down the stack, or up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the page: go on to the next control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the words of the selected free text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the menu of the selected item (on a tile of the Pages window: its menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt while dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move or resize without snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter on a palette sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place it at the top left and select it; the arrow keys then move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter on a tile of the Pages window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the slot&apos;s page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> while a connection runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>## Keys

| Keys | What they do |
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VyxPages Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::ItemCopy</name>
    <message>
        <source>The clipboard holds no page item to paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item on the clipboard cannot be pasted: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a page record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::ItemsWindow</name>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the stack first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::LayoutWarningsButton</name>
    <message>
        <source>What the instrument will show otherwise than this preview. Click to list them; choosing one selects its item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 layout warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 layout warnings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::Magnifier</name>
    <message>
        <source>Zoom out (%1, Ctrl+wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in (%1, Ctrl+wheel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest zoom that shows the whole page (Ctrl+0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A faint line between device pixels, from 4× up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier: zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier: zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier: the largest zoom that fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::PageEditor</name>
    <message>
        <source>Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to edges and centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving and resizing snap to the page&apos;s edges and centre lines and to other items&apos; edges and centres; Alt held while dragging lets go of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontal centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertical centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reach the maximum components per page allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reach the maximum free text labels per page allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one component for each type allowed per page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free text label length can be maximum 20 char.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free text label size can be maximum 239 px.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free text label size exceeded screen width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free text label has no character that can be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The free text label holds half of a character pair, which cannot be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free text label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input here the text caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Paste %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Resize %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>reverse color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 of</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Change %1 of %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vyx::PagesWindow</name>
    <message>
        <source>Page set (*.vyxset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page set has unsaved changes. Discard them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>written in part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (slot %2) has unsaved changes: upload as shown / upload as saved / cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save page set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a page for the slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyx page (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill the empty slots from a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload as shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload as saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing %1 of %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open set...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save set as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill from folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set has no empty slot; drop the page on the tile of the slot it is for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No empty slot was filled: %1 holds no page file that is not in the set already, or the set has no empty slot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing %1 into slot %2 (%3 of %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to the instrument found on COM1 to COM100 (Autosearch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No instrument connected yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No instrument connected yet on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrument: %1, serial number %2, last connected on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the designer
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::Palette</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AHRS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altimeters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphical navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status, info and map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::SetDocument</name>
    <message>
        <source>New set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose %1 for slot %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap slots %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill %1 slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill %1 slots from %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::TSMain</name>
    <message>
        <source>The page was not saved. If you continue with page load you will lose any change. Do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page was not saved. If you continue with page clear you will lose any change. Do you want continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is empty. Write an empty page into slot %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 and the page set %2 have unsaved changes. Save them before the program closes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page %1 has unsaved changes. Save them before the program closes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page set %1 has unsaved changes. Save them before the program closes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set COM: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write %1 into slot %2? The set has %3 there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → slot %2 (%3 of %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Vyx firmware available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About VyxPages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page uploader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove every item and start a new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a page file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap (%1); %2 saves to the page&apos;s own file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag an instrument or a text from the palette onto the page, or double-click it. Click an item to select it, drag it to move it and set its attributes above. Save the page as a page file to upload it to your Vyx on the &quot;Page uploader&quot; tab, or as a bitmap to share it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a number and press Enter; Escape drops it. Both give the keys back to the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left edge of the item in page pixels, from 0 to 240 less its width. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top edge of the item in page pixels, from 0 to 320 less its height. The arrow keys move it too (Shift: ten pixels).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the map or the thermal assist in pixels, within its instrument&apos;s limits and the page.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White on black instead of black on white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame around a numeric field: none, squared or rounded; without one the page shows a dotted outline that the instrument does not draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where a numeric field shows its caption: nowhere, left or on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>48 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>72 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of a numeric field&apos;s digits: normal, 48 or 72 pixels, where the instrument offers them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the port of the instrument: COM1 to COM100, or Autosearch to try them all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the page slot to write, 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the instrument and write the page open in the designer into the chosen slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to abort current operation (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a page file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the page to its own file (the first time: as Save)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the page as a page file or a bitmap, in a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the edit last undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the selected item, to paste it on this page or another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the copied item at the place it was copied from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the magnifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the Pages window: the page set and what the instrument holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the items window: every item, top first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vyx::ToolStrip</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
