/*
 * Gives the main window's controls the names and descriptions a screen reader speaks, and attaches
 * key helpers to some of them. SetUpAccessibility is the way in: it installs the accessible
 * interfaces, has DescribeControls write the texts, then adds the keys of the map.
 * DescribeControls calls DescribeLesson for the map and the phasor panel, whose descriptions
 * depend on what the lesson shows at the moment. DescribeLesson stands apart so that those two
 * texts can be renewed alone after the lesson has changed. The texts are German source strings
 * looked up in the "Accessibility" translation context, so changing one here also changes the key
 * its translation is found by.
 */
#include "window/accessibility.h"

#include "window/accessible_interfaces.h"
#include "window/main_window.h"
#include "window/keyboard_access.h"
#include "controls/enter_click_button.h"
#include "controls/main_menu_bar.h"
#include "controls/picture_box.h"
#include "controls/choice_group.h"
#include "controls/arrow_buttons.h"
#include "core/lesson/lesson_description.h"
#include "runtime/language.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {
// Sets both texts at once and overwrites whatever the control had. A control whose name should
// stay as it is gets setAccessibleDescription alone, as the pause label does below.
void Describe(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}
}  // namespace

// The form's controls and its lesson must exist by now, because the calls below read captions,
// items and menus from them and the first descriptions are made from the lesson's state.
void SetUpAccessibility(MainWindow& form) {
    InstallAccessibleInterfaces();
    DescribeControls(form);
    new MapKeys(form.controls().sourceMap, form.lesson());
}

// Puts the sentences about the present picture in front of a fixed explanation of the control, so
// that a listener hears what has changed first. With the sentences "A." and the explanation "B."
// the result is "A. B."; with no sentences it is "B." alone, without a leading space.
void DescribeLesson(MainWindow& form) {
    const QString now = DescriptionText(lesson::Description(form.lesson().lesson()));
    const auto described = [&now](const QString& what) { return now.isEmpty() ? what : now + u' ' + what; };
    const QString map = described(QCoreApplication::translate(
        "Accessibility", "Die beiden Quellen, rot und blau, mit ihren Wellenfronten im Abstand "
                         "einer halben Wellenlänge und der Punkt P mit seinen Verbindungen zu "
                         "den Quellen. Ein Mausklick wählt den Punkt P; die Pfeiltasten verschieben "
                         "ihn um ein Pixel, mit Umschalt um zehn."));
    const QString panel = described(QCoreApplication::translate(
        "Accessibility", "Für Quelle 1 (rot) und Quelle 2 (blau) je eine Zeile: der Zeiger an "
                         "der Quelle, die Welle auf dem Weg zum Punkt P und der Zeiger, der im "
                         "Punkt P ankommt, mit seinem Phasenunterschied in Grad. Darunter die "
                         "Summe der beiden ankommenden Zeiger und die Auslenkungen im Punkt P "
                         "als Balken."));
    // Told to a screen reader only where it reads differently.
    if (form.controls().sourceMap->accessibleDescription() != map)
        form.controls().sourceMap->setAccessibleDescription(map);
    // Compared separately from the map: the two texts share their opening sentences but not their
    // explanations.
    if (form.controls().phasorPanel->accessibleDescription() != panel)
        form.controls().phasorPanel->setAccessibleDescription(panel);
}

// Where a control shows a caption of its own, that caption is read back as its name, so captions
// must be set in the wanted language before this runs. Controls without a caption get a name
// written here.
void DescribeControls(MainWindow& form) {
    form.setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Zeigeraddition zweier kohärenter Wellen in einem Punkt P"));

    form.controls().sourceMap->setAccessibleName(QCoreApplication::translate("Accessibility", "Quellenkarte"));
    form.controls().phasorPanel->setAccessibleName(QCoreApplication::translate("Accessibility", "Zeigerdiagramm"));
    // Fills in the descriptions of the two drawings, which have only been given names so far;
    // without this call they would have none until the lesson is next described.
    DescribeLesson(form);

    Describe(form.controls().endButton, form.controls().endButton->text(), QCoreApplication::translate("Accessibility", "Beendet das Programm."));
    Describe(form.controls().runButton, form.controls().runButton->text(),
             QCoreApplication::translate("Accessibility", "Startet die Animation mit der eingestellten Laufgeschwindigkeit."));
    Describe(form.controls().stopButton, form.controls().stopButton->text(), QCoreApplication::translate("Accessibility", "Hält die Animation an."));
    Describe(form.controls().stepButton, form.controls().stepButton->text(),
             QCoreApplication::translate("Accessibility", "Zeigt den nächsten Schritt der Animation."));

    Describe(form.controls().distanceGroup, form.controls().distanceGroup->title(),
             QCoreApplication::translate("Accessibility", "Die Entfernungen des Punkts P von den beiden Quellen in "
                            "Wellenlängen."));
    // The range 1 to 3 and the step 0,01 are words in the sentence, not values read from the
    // field. If the field's limits or step change, this text, the one for the second field and
    // those of the arrows must be changed with them.
    Describe(form.controls().distanceField1, QCoreApplication::translate("Accessibility", "Entfernung 1"),
             QCoreApplication::translate("Accessibility", "Entfernung des Punkts P von Quelle 1 (rot) in Wellenlängen, "
                            "von 1 bis 3, mit Dezimalkomma. Die Pfeiltasten nach oben und unten "
                            "ändern sie um 0,01."));
    Describe(form.controls().distanceField2, QCoreApplication::translate("Accessibility", "Entfernung 2"),
             QCoreApplication::translate("Accessibility", "Entfernung des Punkts P von Quelle 2 (blau) in Wellenlängen, "
                            "von 1 bis 3, mit Dezimalkomma. Die Pfeiltasten nach oben und unten "
                            "ändern sie um 0,01."));
    Describe(form.controls().distanceArrows1, QCoreApplication::translate("Accessibility", "Entfernung 1 ändern"),
             QCoreApplication::translate("Accessibility", "Pfeil nach oben vergrößert, Pfeil nach unten verkleinert "
                            "Entfernung 1 um 0,01 Wellenlängen."));
    Describe(form.controls().distanceArrows2, QCoreApplication::translate("Accessibility", "Entfernung 2 ändern"),
             QCoreApplication::translate("Accessibility", "Pfeil nach oben vergrößert, Pfeil nach unten verkleinert "
                            "Entfernung 2 um 0,01 Wellenlängen."));
    // Their two arrows, which the mouse presses.
    const ArrowButtons* upDowns[] = {form.controls().distanceArrows1, form.controls().distanceArrows2};
    // The index counts from 0 but the distances are numbered from 1: i = 0 gives "Entfernung 1",
    // and from it the names "Entfernung 1 vergrößern" and "Entfernung 1 verkleinern". The distance
    // is translated first and then inserted into the translated pattern, so both parts are in the
    // same language.
    for (int i = 0; i < 2; ++i) {
        const QString distance = QCoreApplication::translate("Accessibility", "Entfernung %1").arg(i + 1);
        Describe(upDowns[i]->arrow(ArrowButtons::kUp), QCoreApplication::translate("Accessibility", "%1 vergrößern").arg(distance),
                 QCoreApplication::translate("Accessibility", "Vergrößert %1 um 0,01 Wellenlängen, gehalten immer weiter.")
                     .arg(distance));
        Describe(upDowns[i]->arrow(ArrowButtons::kDown), QCoreApplication::translate("Accessibility", "%1 verkleinern").arg(distance),
                 QCoreApplication::translate("Accessibility", "Verkleinert %1 um 0,01 Wellenlängen, gehalten immer weiter.")
                     .arg(distance));
    }

    Describe(form.controls().pauseGroup, form.controls().pauseGroup->title(),
             QCoreApplication::translate("Accessibility", "Die Pause zwischen zwei Bildern der Animation."));
    // The limits 10 and 1000 are fixed words here too and have to agree with the slider's range.
    Describe(form.controls().pauseSlider, QCoreApplication::translate("Accessibility", "Laufgeschwindigkeit"),
             QCoreApplication::translate("Accessibility", "Pause zwischen zwei Bildern der Animation in Millisekunden, von 10 "
                            "bis 1000."));
    // The label's name stays its text, the pause it shows.
    form.controls().pauseLabel->setAccessibleDescription(
        QCoreApplication::translate("Accessibility", "Pause zwischen zwei Bildern in Millisekunden."));

    Describe(form.controls().stepChoice, form.controls().stepChoice->title(),
             QCoreApplication::translate("Accessibility", "In wie viele Schritte eine Periode der Quellen geteilt wird."));
    // Goes by the group's own count, so a choice added to the group is described without a change
    // here.
    for (int i = 0; i < form.controls().stepChoice->count(); ++i) {
        QRadioButton* item = form.controls().stepChoice->item(i);
        // Spaces around the visible text are dropped for speech only; the button keeps its text.
        // An item reading " 12 Schritte" would be named "12 Schritte" and described as "Teilt eine
        // Periode in 12 Schritte."
        const QString steps = item->text().trimmed();
        Describe(item, steps,
                 QCoreApplication::translate("Accessibility", "Teilt eine Periode in %1.").arg(steps));
    }

    Describe(form.controls().mainMenu, QCoreApplication::translate("Accessibility", "Menüleiste"),
             QCoreApplication::translate("Accessibility", "Ende und Info."));
    // Menu entries are actions, not widgets, so Describe cannot take them. Only a description is
    // given.
    SetMenuItemDescription(form.controls().endAction, QCoreApplication::translate("Accessibility", "Beendet das Programm."));
    SetMenuItemDescription(form.controls().infoAction, QCoreApplication::translate("Accessibility", "Zeigt die Information zum Programm."));
    // A submenu is described through its menuAction(), the action that stands for it as an entry
    // in the menu above.
    SetMenuItemDescription(form.controls().pictureMenu->menuAction(),
                           QCoreApplication::translate("Accessibility", "Bild kopieren, speichern, drucken, als Animation "
                                          "speichern, im Vollbild zeigen; einen Schritt zurück."));
    SetMenuItemDescription(form.controls().viewMenu->menuAction(),
                           QCoreApplication::translate("Accessibility", "Zeigt in der Karte die Linien der Maxima und Minima "
                                          "oder das Wellenfeld, in der Summenzeile die Zeigerkette."));
    SetMenuItemDescription(form.controls().arrangementMenu->menuAction(),
                           QCoreApplication::translate("Accessibility", "Zwei Quellen, Doppelspalt, Gitter oder "
                                          "Einzelspalt; die Spalte einstellen."));
    SetMenuItemDescription(form.controls().sourcesAction,
                           QCoreApplication::translate("Accessibility", "Phasenverschiebung und Amplitude der Quelle 2."));
    SetMenuItemDescription(form.controls().languageMenu->menuAction(),
                           QCoreApplication::translate("Accessibility", "Die Sprache des Programms: Deutsch oder Englisch."));

    // Each field is paired with the arrows of the same distance; crossing the pairs would let keys
    // in one field act on the other distance.
    new DistanceArrowKeys(form.controls().distanceField1, form.controls().distanceArrows1);
    new DistanceArrowKeys(form.controls().distanceField2, form.controls().distanceArrows2);
    new ScrollBarKeys(form.controls().pauseSlider);
    new MenuBarKeys(&form, form.controls().mainMenu);
}
