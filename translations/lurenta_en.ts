<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
  <context>
    <name>Accessibility</name>
    <message>
      <source>Zeigeraddition zweier kohärenter Wellen in einem Punkt P</source>
      <translation>Phasor addition of two coherent waves at a point P</translation>
    </message>
    <message>
      <source>Quellenkarte</source>
      <translation>Source map</translation>
    </message>
    <message>
      <source>Die beiden Quellen, rot und blau, mit ihren Wellenfronten im Abstand einer halben Wellenlänge und der Punkt P mit seinen Verbindungen zu den Quellen. Ein Mausklick wählt den Punkt P; die Pfeiltasten verschieben ihn um ein Pixel, mit Umschalt um zehn.</source>
      <translation>The two sources, red and blue, with their wave fronts half a wavelength apart, and the point P with its lines to the sources. A mouse click chooses the point P; the arrow keys move it by one pixel, with Shift by ten.</translation>
    </message>
    <message>
      <source>Zeigerdiagramm</source>
      <translation>Phasor diagram</translation>
    </message>
    <message>
      <source>Für Quelle 1 (rot) und Quelle 2 (blau) je eine Zeile: der Zeiger an der Quelle, die Welle auf dem Weg zum Punkt P und der Zeiger, der im Punkt P ankommt, mit seinem Phasenunterschied in Grad. Darunter die Summe der beiden ankommenden Zeiger und die Auslenkungen im Punkt P als Balken.</source>
      <translation>One row each for source 1 (red) and source 2 (blue): the phasor at the source, the wave on its way to the point P and the phasor arriving at the point P, with its phase difference in degrees. Below them the sum of the two arriving phasors and the displacements at the point P as bars.</translation>
    </message>
    <message>
      <source>Beendet das Programm.</source>
      <translation>Quits the program.</translation>
    </message>
    <message>
      <source>Startet die Animation mit der eingestellten Laufgeschwindigkeit.</source>
      <translation>Starts the animation at the speed set.</translation>
    </message>
    <message>
      <source>Hält die Animation an.</source>
      <translation>Stops the animation.</translation>
    </message>
    <message>
      <source>Zeigt den nächsten Schritt der Animation.</source>
      <translation>Shows the next step of the animation.</translation>
    </message>
    <message>
      <source>Die Entfernungen des Punkts P von den beiden Quellen in Wellenlängen.</source>
      <translation>The distances of the point P from the two sources in wavelengths.</translation>
    </message>
    <message>
      <source>Entfernung 1</source>
      <translation>Distance 1</translation>
    </message>
    <message>
      <source>Entfernung des Punkts P von Quelle 1 (rot) in Wellenlängen, von 1 bis 3, mit Dezimalkomma. Die Pfeiltasten nach oben und unten ändern sie um 0,01.</source>
      <translation>Distance of the point P from source 1 (red) in wavelengths, from 1 to 3, with a decimal point. The up and down arrow keys change it by 0.01.</translation>
    </message>
    <message>
      <source>Entfernung 2</source>
      <translation>Distance 2</translation>
    </message>
    <message>
      <source>Entfernung des Punkts P von Quelle 2 (blau) in Wellenlängen, von 1 bis 3, mit Dezimalkomma. Die Pfeiltasten nach oben und unten ändern sie um 0,01.</source>
      <translation>Distance of the point P from source 2 (blue) in wavelengths, from 1 to 3, with a decimal point. The up and down arrow keys change it by 0.01.</translation>
    </message>
    <message>
      <source>Entfernung 1 ändern</source>
      <translation>Change distance 1</translation>
    </message>
    <message>
      <source>Pfeil nach oben vergrößert, Pfeil nach unten verkleinert Entfernung 1 um 0,01 Wellenlängen.</source>
      <translation>The up arrow increases, the down arrow decreases distance 1 by 0.01 wavelengths.</translation>
    </message>
    <message>
      <source>Entfernung 2 ändern</source>
      <translation>Change distance 2</translation>
    </message>
    <message>
      <source>Pfeil nach oben vergrößert, Pfeil nach unten verkleinert Entfernung 2 um 0,01 Wellenlängen.</source>
      <translation>The up arrow increases, the down arrow decreases distance 2 by 0.01 wavelengths.</translation>
    </message>
    <message>
      <source>Entfernung %1</source>
      <translation>Distance %1</translation>
    </message>
    <message>
      <source>%1 vergrößern</source>
      <translation>Increase %1</translation>
    </message>
    <message>
      <source>Vergrößert %1 um 0,01 Wellenlängen, gehalten immer weiter.</source>
      <translation>Increases %1 by 0.01 wavelengths, and on while held.</translation>
    </message>
    <message>
      <source>%1 verkleinern</source>
      <translation>Decrease %1</translation>
    </message>
    <message>
      <source>Verkleinert %1 um 0,01 Wellenlängen, gehalten immer weiter.</source>
      <translation>Decreases %1 by 0.01 wavelengths, and on while held.</translation>
    </message>
    <message>
      <source>Die Pause zwischen zwei Bildern der Animation.</source>
      <translation>The pause between two frames of the animation.</translation>
    </message>
    <message>
      <source>Laufgeschwindigkeit</source>
      <translation>Speed</translation>
    </message>
    <message>
      <source>Pause zwischen zwei Bildern der Animation in Millisekunden, von 10 bis 1000.</source>
      <translation>Pause between two frames of the animation in milliseconds, from 10 to 1000.</translation>
    </message>
    <message>
      <source>Pause zwischen zwei Bildern in Millisekunden.</source>
      <translation>Pause between two frames in milliseconds.</translation>
    </message>
    <message>
      <source>In wie viele Schritte eine Periode der Quellen geteilt wird.</source>
      <translation>Into how many steps a period of the sources is divided.</translation>
    </message>
    <message>
      <source>Teilt eine Periode in %1.</source>
      <translation>Divides a period into %1.</translation>
    </message>
    <message>
      <source>Menüleiste</source>
      <translation>Menu bar</translation>
    </message>
    <message>
      <source>Ende und Info.</source>
      <translation>Quit and Info.</translation>
    </message>
    <message>
      <source>Zeigt die Information zum Programm.</source>
      <translation>Shows the information about the program.</translation>
    </message>
    <message>
      <source>Bild kopieren, speichern, drucken, als Animation speichern, im Vollbild zeigen; einen Schritt zurück.</source>
      <translation>Copy, save or print the picture, save it as an animation, show it full screen; one step back.</translation>
    </message>
    <message>
      <source>Die Sprache des Programms: Deutsch oder Englisch.</source>
      <translation>The language of the program: German or English.</translation>
    </message>
    <message>
      <source>Zeigt in der Karte die Linien der Maxima und Minima oder das Wellenfeld, in der Summenzeile die Zeigerkette.</source>
      <translation>Shows the lines of maxima and minima or the wave field in the map, and the phasor chain in the sum row.</translation>
    </message>
    <message>
      <source>Phasenverschiebung und Amplitude der Quelle 2.</source>
      <translation>Phase shift and amplitude of source 2.</translation>
    </message>
    <message>
      <source>Zwei Quellen, Doppelspalt, Gitter oder Einzelspalt; die Spalte einstellen.</source>
      <translation>Two sources, double slit, grating or single slit; the slits’ settings.</translation>
    </message>
  </context>
  <context>
    <name>CommandLine</name>
    <message>
      <source>„%1“: die Farben sind bw (schwarz-weiß) oder cvd (farbenblind-sicher)</source>
      <translation>"%1": the colours are bw (black and white) or cvd (colour-blind safe)</translation>
    </message>
    <message>
      <source>Farben des Bildes: bw schwarz-weiß zum Drucken, cvd farbenblind-sicher.</source>
      <translation>The picture's colours: bw black and white for printing, cvd colour-blind safe.</translation>
    </message>
    <message>
      <source>Zeigeraddition zweier kohärenter Wellen. Ohne Optionen öffnet sich das Fenster.
Mit --picture schreibt Lurenta ein Bild, ohne ein Fenster zu öffnen. Ohne --step
(oder mit --step 0) ist es das Startbild für die Entfernungen: P und die Zeiger
bei Schritt 0. Mit --step K ist es das Bild, das das Fenster zeigt, wenn nach
dem Start diese Entfernungen eingetippt, diese Schrittzahl gewählt und K-mal
„step“ gedrückt wird. Die Endung wählt das Format: .png, .pdf, .svg oder .gif
(eine Periode als Animation, beginnend mit dem Schritt des Bildes).</source>
      <translation>Phasor addition of two coherent waves. Without options the window opens.
With --picture Lurenta writes a picture without opening a window. Without --step
(or with --step 0) it is the start picture for the distances: P and the phasors
at step 0. With --step K it is the picture the window shows when, after the
start, these distances are typed, this number of steps is chosen and "step" is
pressed K times. The file name's ending chooses the format: .png, .pdf, .svg or
.gif (one period as an animation, beginning with the picture's step).</translation>
    </message>
    <message>
      <source>Schreibt das Bild in DATEI.</source>
      <translation>Writes the picture to FILE.</translation>
    </message>
    <message>
      <source>DATEI</source>
      <translation>FILE</translation>
    </message>
    <message>
      <source>Entfernung von Quelle 1 in Wellenlängen, 1 bis 3 (1,00).</source>
      <translation>Distance from source 1 in wavelengths, 1 to 3 (1.00).</translation>
    </message>
    <message>
      <source>Entfernung von Quelle 2 in Wellenlängen, 1 bis 3 (1,00).</source>
      <translation>Distance from source 2 in wavelengths, 1 to 3 (1.00).</translation>
    </message>
    <message>
      <source>Schritte pro Periode: 4, 8, 12 oder 16 (8).</source>
      <translation>Steps per period: 4, 8, 12 or 16 (8).</translation>
    </message>
    <message>
      <source>So oft wird „step“ gedrückt (0: das Startbild).</source>
      <translation>How often "step" is pressed (0: the start picture).</translation>
    </message>
    <message>
      <source>Maßstab von PNG, SVG und GIF: 1, 2, 3 oder 4 (1); ein PDF füllt die Seite.</source>
      <translation>Scale of PNG, SVG and GIF: 1, 2, 3 or 4 (1); a PDF fills the page.</translation>
    </message>
    <message>
      <source>unerwartetes Argument „%1“</source>
      <translation>unexpected argument "%1"</translation>
    </message>
    <message>
      <source>--w1, --w2, --steps, --step, --scale, --phase2, --amplitude2, --lines und --field gelten nur zusammen mit --picture DATEI oder --describe</source>
      <translation>--w1, --w2, --steps, --step, --scale, --phase2, --amplitude2, --lines and --field apply only together with --picture FILE or --describe</translation>
    </message>
    <message>
      <source>ohne --picture DATEI oder --describe gibt es nichts zu tun; --help zeigt die Optionen</source>
      <translation>without --picture FILE or --describe there is nothing to do; --help shows the options</translation>
    </message>
    <message>
      <source>Schreibt in Worten, was das Bild zeigt, wie es ein Bildschirmleser vorliest.</source>
      <translation>Writes in words what the picture shows, as a screen reader reads it out.</translation>
    </message>
    <message>
      <source>„%1“: die Endung der Datei muss .png, .pdf, .svg oder .gif sein</source>
      <translation>"%1": the file name must end in .png, .pdf, .svg or .gif</translation>
    </message>
    <message>
      <source>--scale „%1“: der Maßstab muss 1, 2, 3 oder 4 sein</source>
      <translation>--scale "%1": the scale must be 1, 2, 3 or 4</translation>
    </message>
    <message>
      <source>Teil des Bildes: panel das Zeigerdiagramm, map die Quellenkarte, all beides (all).</source>
      <translation>Part of the picture: panel the phasor panel, map the source map, all both (all).</translation>
    </message>
    <message>
      <source>Leere Vorlage zum Ergänzen: Rahmen, Achsen, Quellen, P und die Linien zu P, ohne Zeiger, Wellenlinien und Summe.</source>
      <translation>A blank template to complete: frames, axes, sources, P and the lines to P, without phasors, wave traces and sum.</translation>
    </message>
    <message>
      <source>--part „%1“: der Teil muss panel, map oder all sein</source>
      <translation>--part "%1": the part must be panel, map or all</translation>
    </message>
    <message>
      <source>--part und --blank gelten nicht für eine Animation (.gif)</source>
      <translation>--part and --blank do not apply to an animation (.gif)</translation>
    </message>
    <message>
      <source>--steps „%1“: die Schrittzahl muss 4, 8, 12 oder 16 sein</source>
      <translation>--steps "%1": the number of steps must be 4, 8, 12 or 16</translation>
    </message>
    <message>
      <source>--step „%1“: der Schritt muss eine ganze Zahl ab 0 sein</source>
      <translation>--step "%1": the step must be a whole number from 0 on</translation>
    </message>
    <message>
      <source>Phasenverschiebung der Quelle 2 in ganzen Grad, -180 bis 180 (0).</source>
      <translation>Phase shift of source 2 in whole degrees, -180 to 180 (0).</translation>
    </message>
    <message>
      <source>Amplitude der Quelle 2 im Verhältnis zu Quelle 1, 0 bis 2 (1,00).</source>
      <translation>Amplitude of source 2 relative to source 1, 0 to 2 (1.00).</translation>
    </message>
    <message>
      <source>Zeigt die Linien der Maxima und Minima.</source>
      <translation>Shows the lines of maxima and minima.</translation>
    </message>
    <message>
      <source>Zeigt das Wellenfeld.</source>
      <translation>Shows the wave field.</translation>
    </message>
    <message>
      <source>Zeigt die Zeigerkette.</source>
      <translation>Shows the phasor chain.</translation>
    </message>
    <message>
      <source>--phase2 „%1“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein</source>
      <translation>--phase2 "%1": the phase shift must be a whole number from -180 to 180</translation>
    </message>
    <message>
      <source>--amplitude2 „%1“: die Amplitude muss eine Zahl von 0 bis 2 sein</source>
      <translation>--amplitude2 "%1": the amplitude must be a number from 0 to 2</translation>
    </message>
    <message>
      <source>Spaltzahl: 1 Einzelspalt, 2 Doppelspalt, 3 bis 20 Gitter (0: zwei Quellen).</source>
      <translation>Number of slits: 1 single slit, 2 double slit, 3 to 20 grating (0: two sources).</translation>
    </message>
    <message>
      <source>Die Spalte als Gitter, mit --slits 2 ein Gitter aus zwei Spalten.</source>
      <translation>The slits as a grating; with --slits 2 a grating of two slits.</translation>
    </message>
    <message>
      <source>Spaltabstand in Wellenlängen, 0,5 bis 10 (2,00).</source>
      <translation>Slit spacing in wavelengths, 0.5 to 10 (2.00).</translation>
    </message>
    <message>
      <source>Spaltbreite in Wellenlängen: 0 bis zum Spaltabstand (0: punktförmig), beim Einzelspalt 0,5 bis 10 (2,00).</source>
      <translation>Slit width in wavelengths: 0 up to the slit spacing (0: point-like), for the single slit 0.5 to 10 (2.00).</translation>
    </message>
    <message>
      <source>Richtung von P in Grad zur Normalen der Spalte, -89 bis 89 (0).</source>
      <translation>Direction of P in degrees from the slits' normal, -89 to 89 (0).</translation>
    </message>
  </context>
  <context>
    <name>ControlLayout</name>
    <message>
      <source>Ende</source>
      <translation>Quit</translation>
    </message>
    <message>
      <source>lauf</source>
      <translation>run</translation>
    </message>
    <message>
      <source>stop</source>
      <translation>stop</translation>
    </message>
    <message>
      <source>step</source>
      <translation>step</translation>
    </message>
    <message>
      <source>Entfernungen</source>
      <translation>Distances</translation>
    </message>
    <message>
      <source>Laufgeschwindigkeit</source>
      <translation>Speed</translation>
    </message>
    <message>
      <source>Schrittzahl</source>
      <translation>Steps</translation>
    </message>
  </context>
  <context>
    <name>MainWindow</name>
    <message>
      <source>&amp;Farben für Bild und Vollbild</source>
      <translation>&amp;Colours for pictures and full screen</translation>
    </message>
    <message>
      <source>Standardfarben</source>
      <translation>Standard colours</translation>
    </message>
    <message>
      <source>Schwarz-Weiß</source>
      <translation>Black and white</translation>
    </message>
    <message>
      <source>Farbenblind-sicher</source>
      <translation>Colour-blind safe</translation>
    </message>
    <message>
      <source>  4 Schritte</source>
      <translation>  4 steps</translation>
    </message>
    <message>
      <source>  8 Schritte</source>
      <translation>  8 steps</translation>
    </message>
    <message>
      <source>12 Schritte</source>
      <translation>12 steps</translation>
    </message>
    <message>
      <source>16 Schritte</source>
      <translation>16 steps</translation>
    </message>
    <message>
      <source>Ende</source>
      <translation>Quit</translation>
    </message>
    <message>
      <source>&amp;Bild</source>
      <translation>&amp;Picture</translation>
    </message>
    <message>
      <source>Einen Schritt zurück</source>
      <translation>One step back</translation>
    </message>
    <message>
      <source>Info</source>
      <translation>Info</translation>
    </message>
    <message>
      <source>&amp;Sprache</source>
      <translation>&amp;Language</translation>
    </message>
    <message>
      <source>&amp;Ansicht</source>
      <translation>&amp;View</translation>
    </message>
    <message>
      <source>Maxima und Minima</source>
      <translation>Maxima and minima</translation>
    </message>
    <message>
      <source>Wellenfeld</source>
      <translation>Wave field</translation>
    </message>
    <message>
      <source>Zeigerkette</source>
      <translation>Phasor chain</translation>
    </message>
    <message>
      <source>Quellen …</source>
      <translation>Sources …</translation>
    </message>
    <message>
      <source>A&amp;nordnung</source>
      <translation>&amp;Arrangement</translation>
    </message>
    <message>
      <source>Zwei Quellen</source>
      <translation>Two sources</translation>
    </message>
    <message>
      <source>Doppelspalt</source>
      <translation>Double slit</translation>
    </message>
    <message>
      <source>Gitter</source>
      <translation>Grating</translation>
    </message>
    <message>
      <source>Einzelspalt</source>
      <translation>Single slit</translation>
    </message>
    <message>
      <source>Spalte …</source>
      <translation>Slits …</translation>
    </message>
  </context>
  <context>
    <name>Numbers</name>
    <message>
      <source>'%1' ist kein gültiger Gleitkommawert</source>
      <translation>'%1' is not a valid number</translation>
    </message>
  </context>
  <context>
    <name>Picture</name>
    <message>
      <source>Entfernung 1: </source>
      <translation>Distance 1: </translation>
    </message>
    <message>
      <source>Entfernung 2: </source>
      <translation>Distance 2: </translation>
    </message>
    <message>
      <source>Schritte pro Periode: </source>
      <translation>Steps per period: </translation>
    </message>
    <message>
      <source>Schritt: </source>
      <translation>Step: </translation>
    </message>
    <message>
      <source>Phasenverschiebung der Quelle 2: </source>
      <translation>Phase shift of source 2: </translation>
    </message>
    <message>
      <source>Amplitude der Quelle 2: </source>
      <translation>Amplitude of source 2: </translation>
    </message>
    <message>
      <source>Anordnung: </source>
      <translation>Arrangement: </translation>
    </message>
    <message>
      <source>Doppelspalt</source>
      <translation>Double slit</translation>
    </message>
    <message>
      <source>Gitter</source>
      <translation>Grating</translation>
    </message>
    <message>
      <source>Einzelspalt</source>
      <translation>Single slit</translation>
    </message>
    <message>
      <source>Spaltzahl N: </source>
      <translation>Slits N: </translation>
    </message>
    <message>
      <source>Spaltabstand d: </source>
      <translation>Slit spacing d: </translation>
    </message>
    <message>
      <source>Spaltbreite b: </source>
      <translation>Slit width b: </translation>
    </message>
    <message>
      <source>Richtung von P: </source>
      <translation>Direction of P: </translation>
    </message>
    <message>
      <source>Gangunterschied: </source>
      <translation>Path difference: </translation>
    </message>
    <message>
      <source>Phasendifferenz: </source>
      <translation>Phase difference: </translation>
    </message>
    <message>
      <source>Intensität I: </source>
      <translation>Intensity I: </translation>
    </message>
  </context>
  <context>
    <name>PictureCommands</name>
    <message>
      <source>Drucken</source>
      <translation>Print</translation>
    </message>
    <message>
      <source>Das Bild kann nicht gedruckt werden: Die Datei „%1“ kann nicht geschrieben werden</source>
      <translation>The picture cannot be printed: the file "%1" cannot be written</translation>
    </message>
    <message>
      <source>Das Bild kann nicht gedruckt werden: Der Drucker „%1“ ist nicht bereit</source>
      <translation>The picture cannot be printed: the printer "%1" is not ready</translation>
    </message>
    <message>
      <source>Bild kopieren</source>
      <translation>Copy picture</translation>
    </message>
    <message>
      <source>Bild speichern …</source>
      <translation>Save picture …</translation>
    </message>
    <message>
      <source>Animation speichern …</source>
      <translation>Save animation …</translation>
    </message>
    <message>
      <source>Drucken …</source>
      <translation>Print …</translation>
    </message>
    <message>
      <source>Menü des Zeigerdiagramms</source>
      <translation>Menu of the phasor diagram</translation>
    </message>
  </context>
  <context>
    <name>PictureFiles</name>
    <message>
      <source>Die Pause von %1 ms ist kürzer als %2 ms: so kurze Bilder zeigen Browser und Präsentationsprogramme viel langsamer. Die Animation zeigt daher jedes Bild %2 ms lang.</source>
      <translation>The pause of %1 ms is shorter than %2 ms: browsers and presentation programs show such short frames much more slowly. The animation therefore shows each frame for %2 ms.</translation>
    </message>
    <message>
      <source>GIF-Animation (*.gif)</source>
      <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
      <source>PNG-Bild (*.png)</source>
      <translation>PNG picture (*.png)</translation>
    </message>
    <message>
      <source>PDF-Dokument (*.pdf)</source>
      <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
      <source>SVG-Grafik (*.svg)</source>
      <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
      <source>Ganzes Bild</source>
      <translation>Whole picture</translation>
    </message>
    <message>
      <source>Zeigerdiagramm</source>
      <translation>Phasor panel</translation>
    </message>
    <message>
      <source>Quellenkarte</source>
      <translation>Source map</translation>
    </message>
    <message>
      <source>&amp;Teil:</source>
      <translation>&amp;Part:</translation>
    </message>
    <message>
      <source>&amp;Leere Vorlage (ohne Zeiger, Wellenlinien und Summe)</source>
      <translation>&amp;Blank template (without phasors, wave traces and sum)</translation>
    </message>
    <message>
      <source>%1 × (%2 × %3 Pixel)</source>
      <translation>%1 × (%2 × %3 pixels)</translation>
    </message>
    <message>
      <source>&amp;Maßstab:</source>
      <translation>&amp;Scale:</translation>
    </message>
    <message>
      <source>Animation speichern</source>
      <translation>Save animation</translation>
    </message>
    <message>
      <source>Bild speichern</source>
      <translation>Save picture</translation>
    </message>
    <message>
      <source>Ordner:</source>
      <translation>Folder:</translation>
    </message>
    <message>
      <source>Dateiname:</source>
      <translation>File name:</translation>
    </message>
    <message>
      <source>Dateityp:</source>
      <translation>File type:</translation>
    </message>
    <message>
      <source>Speichern</source>
      <translation>Save</translation>
    </message>
    <message>
      <source>Abbrechen</source>
      <translation>Cancel</translation>
    </message>
    <message>
      <source>Der Ordner „%1“ existiert nicht</source>
      <translation>The folder "%1" does not exist</translation>
    </message>
    <message>
      <source>„%1“ ist ein Ordner, keine Datei</source>
      <translation>"%1" is a folder, not a file</translation>
    </message>
    <message>
      <source>Die Datei „%1“ kann nicht geschrieben werden</source>
      <translation>The file "%1" cannot be written</translation>
    </message>
    <message>
      <source>: keine Schreibrechte</source>
      <translation>: no permission to write</translation>
    </message>
  </context>
  <context>
    <name>PresentationView</name>
    <message>
      <source>Vollbild</source>
      <translation>Full screen</translation>
    </message>
    <message>
      <source>Leertaste, → oder Bild ↓: step   ·   ← oder Bild ↑: zurück   ·   Eingabetaste: lauf   ·   S: stop</source>
      <translation>Space, → or Page ↓: step   ·   ← or Page ↑: back   ·   Enter: run   ·   S: stop</translation>
    </message>
    <message>
      <source>↑ ↓: Entfernung 2   ·   1 bis 4: 4, 8, 12, 16 Schritte   ·   B: Bild aus/an   ·   Esc oder F11: zurück zum Fenster</source>
      <translation>↑ ↓: distance 2   ·   1 to 4: 4, 8, 12, 16 steps   ·   B: picture off/on   ·   Esc or F11: back to the window</translation>
    </message>
    <message>
      <source>Lurenta – Vollbild</source>
      <translation>Lurenta – full screen</translation>
    </message>
    <message>
      <source>Zeigeraddition im Vollbild</source>
      <translation>Phasor addition full screen</translation>
    </message>
    <message>
      <source>Quellenkarte, Zeigerdiagramm und Werte, bildschirmfüllend. Ein Mausklick in die Karte wählt den Punkt P. Tasten: </source>
      <translation>Source map, phasor diagram and values, filling the screen. A mouse click into the map chooses the point P. Keys: </translation>
    </message>
    <message>
      <source>L: Maxima und Minima   ·   W: Wellenfeld   ·   in der Karte ziehen: P folgt</source>
      <translation>L: maxima and minima   ·   W: wave field   ·   drag in the map: P follows</translation>
    </message>
  </context>
  <context>
    <name>SourcesDialog</name>
    <message>
      <source>Quellen</source>
      <translation>Sources</translation>
    </message>
    <message>
      <source>Phasenverschiebung der Quelle 2</source>
      <translation>Phase shift of source 2</translation>
    </message>
    <message>
      <source>Amplitude der Quelle 2</source>
      <translation>Amplitude of source 2</translation>
    </message>
    <message>
      <source>im Verhältnis zu Quelle 1</source>
      <translation>relative to source 1</translation>
    </message>
  </context>
  <context>
    <name>SlitsDialog</name>
    <message>
      <source>Spalte</source>
      <translation>Slits</translation>
    </message>
    <message>
      <source>Spaltzahl N des Gitters</source>
      <translation>Number of slits N of the grating</translation>
    </message>
    <message>
      <source>in Wellenlängen</source>
      <translation>in wavelengths</translation>
    </message>
    <message>
      <source>Spaltabstand d</source>
      <translation>Slit spacing d</translation>
    </message>
    <message>
      <source>Spaltbreite b</source>
      <translation>Slit width b</translation>
    </message>
    <message>
      <source>Spaltabstand d in Wellenlängen</source>
      <translation>Slit spacing d in wavelengths</translation>
    </message>
    <message>
      <source>Spaltbreite b in Wellenlängen</source>
      <translation>Slit width b in wavelengths</translation>
    </message>
  </context>
  <context>
    <name>Description</name>
    <message>
      <source>P ist %1 Wellenlängen von Quelle 1 und %2 Wellenlängen von Quelle 2 entfernt.</source>
      <translation>P is %1 wavelengths from source 1 and %2 wavelengths from source 2.</translation>
    </message>
    <message>
      <source>Der Gangunterschied Δs beträgt %1 Wellenlängen; Welle 2 kommt in P um %2° hinter Welle 1 an.</source>
      <translation>The path difference Δs is %1 wavelengths; wave 2 arrives at P %2° behind wave 1.</translation>
    </message>
    <message>
      <source>In P verstärken sich die Wellen.</source>
      <translation>At P the waves reinforce each other.</translation>
    </message>
    <message>
      <source>In P löschen sich die Wellen aus.</source>
      <translation>At P the waves cancel each other.</translation>
    </message>
    <message>
      <source>In P verstärken sich die Wellen weder ganz, noch löschen sie sich ganz aus.</source>
      <translation>At P the waves neither fully reinforce nor fully cancel each other.</translation>
    </message>
    <message>
      <source>Quelle 2 schwingt nicht: in P kommt nur Welle 1 an.</source>
      <translation>Source 2 does not oscillate: only wave 1 arrives at P.</translation>
    </message>
    <message>
      <source>Die Summe hat das %1-Fache der Amplitude von Welle 1.</source>
      <translation>The sum has %1 times the amplitude of wave 1.</translation>
    </message>
    <message>
      <source>Schritt %1 einer Periode von %2 Schritten.</source>
      <translation>Step %1 of a period of %2 steps.</translation>
    </message>
    <message>
      <source>Die Phasenverschiebung der Quelle 2 beträgt %1°.</source>
      <translation>The phase shift of source 2 is %1°.</translation>
    </message>
    <message>
      <source>Quelle 2 hat das %1-Fache der Amplitude von Quelle 1.</source>
      <translation>Source 2 has %1 times the amplitude of source 1.</translation>
    </message>
    <message>
      <source>Die Karte zeigt die Linien der Maxima und Minima.</source>
      <translation>The map shows the lines of maxima and minima.</translation>
    </message>
    <message>
      <source>Die Karte zeigt das Wellenfeld.</source>
      <translation>The map shows the wave field.</translation>
    </message>
    <message>
      <source>Ein Doppelspalt: Spaltabstand %1 Wellenlängen, Spaltbreite %2 Wellenlängen.</source>
      <translation>A double slit: slit spacing %1 wavelengths, slit width %2 wavelengths.</translation>
    </message>
    <message>
      <source>Ein Gitter aus %1 Spalten: Spaltabstand %2 Wellenlängen, Spaltbreite %3 Wellenlängen.</source>
      <translation>A grating of %1 slits: slit spacing %2 wavelengths, slit width %3 wavelengths.</translation>
    </message>
    <message>
      <source>Ein Einzelspalt: Spaltbreite %1 Wellenlängen.</source>
      <translation>A single slit: slit width %1 wavelengths.</translation>
    </message>
    <message>
      <source>P liegt auf einem fernen Schirm in der Richtung %1° zur Normalen der Spalte.</source>
      <translation>P lies on a distant screen in the direction %1° from the slits&apos; normal.</translation>
    </message>
    <message>
      <source>Benachbarte Spalte haben den Gangunterschied %1 Wellenlängen, die Phasendifferenz %2°.</source>
      <translation>Neighbouring slits have a path difference of %1 wavelengths, a phase difference of %2°.</translation>
    </message>
    <message>
      <source>Die Ränder des Spalts haben den Gangunterschied %1 Wellenlängen, die Phasendifferenz %2°.</source>
      <translation>The slit&apos;s edges have a path difference of %1 wavelengths, a phase difference of %2°.</translation>
    </message>
    <message>
      <source>Die Intensität in P beträgt %1 der größten.</source>
      <translation>The intensity at P is %1 of the largest.</translation>
    </message>
  </context>
  <context>
    <name>InformationDialog</name>
    <message>
      <source>Information zum Programm</source>
      <translation>About the program</translation>
    </message>
    <message>
      <source>Version:   </source>
      <translation>Version:   </translation>
    </message>
    <message>
      <source>Ein Programm für den Physikunterricht</source>
      <translation>A program for physics lessons</translation>
    </message>
    <message>
      <source>Frei verwendbar im Schulunterricht.</source>
      <translation>Free to use in school lessons.</translation>
    </message>
    <message>
      <source>Ohne Gewähr für Richtigkeit.</source>
      <translation>No warranty of correctness.</translation>
    </message>
  </context>
  <context>
    <name>WebPage</name>
    <message>
      <source>Farben</source>
      <translation>Colours</translation>
    </message>
    <message>
      <source>„%1“: die Phasenverschiebung muss eine ganze Zahl von -180 bis 180 sein</source>
      <translation>"%1": the phase shift must be a whole number from -180 to 180</translation>
    </message>
    <message>
      <source>„%1“: die Amplitude muss eine Zahl von 0 bis 2 sein</source>
      <translation>"%1": the amplitude must be a number from 0 to 2</translation>
    </message>
    <message>
      <source>Anordnung</source>
      <translation>Arrangement</translation>
    </message>
    <message>
      <source>Zwei Quellen</source>
      <translation>Two sources</translation>
    </message>
    <message>
      <source>Spalte …</source>
      <translation>Slits …</translation>
    </message>
    <message>
      <source>Spalte</source>
      <translation>Slits</translation>
    </message>
    <message>
      <source>Spaltzahl N</source>
      <translation>Number of slits N</translation>
    </message>
    <message>
      <source>Spaltabstand d</source>
      <translation>Slit spacing d</translation>
    </message>
    <message>
      <source>Spaltbreite b</source>
      <translation>Slit width b</translation>
    </message>
    <message>
      <source>Wellenlängen</source>
      <translation>wavelengths</translation>
    </message>
  </context>
  <context>
    <name>Slits</name>
    <message>
      <source>„%1“: die Spaltzahl des Gitters muss eine ganze Zahl von 2 bis 20 sein</source>
      <translation>"%1": the grating's number of slits must be a whole number from 2 to 20</translation>
    </message>
    <message>
      <source>„%1“: der Spaltabstand muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein</source>
      <translation>"%1": the slit spacing must be a number from 0.50 to 10.00 wavelengths</translation>
    </message>
    <message>
      <source>„%1“: die Spaltbreite muss eine Zahl von 0 bis zum Spaltabstand %2 sein</source>
      <translation>"%1": the slit width must be a number from 0 up to the slit spacing %2</translation>
    </message>
    <message>
      <source>„%1“: die Spaltbreite muss eine Zahl von 0,50 bis 10,00 Wellenlängen sein</source>
      <translation>"%1": the slit width must be a number from 0.50 to 10.00 wavelengths</translation>
    </message>
    <message>
      <source>„%1“: die Richtung muss eine Zahl von -89 bis 89 Grad sein</source>
      <translation>"%1": the direction must be a number from -89 to 89 degrees</translation>
    </message>
    <message>
      <source>„%1“: die Spaltzahl muss eine ganze Zahl von 0 (zwei Quellen) bis 20 sein</source>
      <translation>"%1": the number of slits must be a whole number from 0 (two sources) to 20</translation>
    </message>
  </context>
</TS>