#include "pictures/picture_commands.h"

#include "pictures/picture_file_dialog.h"
#include "pictures/picture_files.h"
#include "lesson_controller/lesson_controller.h"
#include "runtime/error_display.h"
#include "runtime/language.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// What the picture commands of one window keep from one use to the next.
class PictureCommandsState : public QObject {
public:
    using QObject::QObject;
    PictureDialogs dialogs;
    PictureFileMemory fileMemory;  // folder and scale of the last save
};

PictureCommandsState* StateOf(QWidget& window) {
    return static_cast<PictureCommandsState*>(window.findChild<QObject*>(
        QStringLiteral("pictureCommandsState"), Qt::FindDirectChildrenOnly));
}

// Where a command is chosen: the window that owns the dialogs, what its
// commands keep, and the lesson it shows.
struct CommandPlace {
    QWidget& window;
    PictureCommandsState& state;
    const LessonController& lesson;
};

std::optional<PictureFileChoice> ChooseFile(const CommandPlace& place, PictureFileKind kind,
                                            const QString& note = {}) {
    if (place.state.dialogs.chooseFile) return place.state.dialogs.chooseFile(&place.window, kind);
    return ChoosePictureFile(&place.window, kind, place.state.fileMemory, note);
}

bool ChoosePrinter(const CommandPlace& place, QPrinter& printer) {
    if (place.state.dialogs.choosePrinter)
        return place.state.dialogs.choosePrinter(&place.window, printer);
    QPrintDialog dialog(&printer, &place.window);
    dialog.setWindowTitle(QCoreApplication::translate("PictureCommands", "Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

void Write(const QString& path, const QByteArray& bytes) {
    const QString problem = WriteWholeFile(path, bytes);
    if (!problem.isEmpty()) throw HandlerError(problem);
}

// Each command takes what it shows before any dialog opens: the frame on
// screen when the command is chosen.
void CopyPicture(const CommandPlace& place) {
    QGuiApplication::clipboard()->setImage(ComposePicture(picture::ContentOf(place.lesson.lesson()), 1));
}

void SavePicture(const CommandPlace& place) {
    const PictureContent content = picture::ContentOf(place.lesson.lesson());
    const auto choice = ChooseFile(place, PictureFileKind::Still);
    if (!choice) return;
    // A PDF or SVG is made of the drawing calls of what the window shows,
    // and so is a blank template.
    const bool figures = choice->format == PictureFormat::Pdf || choice->format == PictureFormat::Svg;
    PictureContent shown = content;
    vector::Recorded recorded =
        figures || choice->blank ? vector::RecordedLike(place.lesson.lesson()) : vector::Recorded{};
    if (choice->blank) vector::BlankTemplate(shown, recorded);
    Write(choice->path, StillPictureBytes(shown, choice->format, choice->scale, recorded, choice->part));
}

void SaveAnimation(const CommandPlace& place) {
    // A lesson of its own, in the state of the window's: the window's run
    // goes on untouched while the frames are drawn.
    lesson::Lesson scene = place.lesson.lesson();
    const auto choice =
        ChooseFile(place, PictureFileKind::Animation, FrameTimeNote(scene.State().delay_ms));
    if (!choice) return;
    Write(choice->path, AnimationBytes(scene, choice->scale));
}

void PrintPicture(const CommandPlace& place) {
    const PictureContent content = picture::ContentOf(place.lesson.lesson());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Lurenta"));
    UsePictureLayout(printer);
    if (!ChoosePrinter(place, printer)) return;
    if (PaintOnPage(printer, ComposePicture(content, kPageScale))) return;
    if (!printer.outputFileName().isEmpty())
        throw HandlerError(QCoreApplication::translate("PictureCommands", "Das Bild kann nicht gedruckt werden: Die Datei „%1“ "
                                          "kann nicht geschrieben werden")
                               .arg(printer.outputFileName()));
    throw HandlerError(QCoreApplication::translate("PictureCommands", "Das Bild kann nicht gedruckt werden: Der Drucker „%1“ "
                                      "ist nicht bereit")
                           .arg(printer.printerName()));
}

QAction* AddCommand(const CommandPlace& place, const QString& text, const char* name,
                    const QKeySequence& keys, void (*command)(const CommandPlace&)) {
    auto* action = new QAction(text, &place.window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window, not in its menu bar: the shortcuts work, the bar keeps
    // its two items.
    place.window.addAction(action);
    QObject::connect(action, &QAction::triggered, &place.window,
                     [place, command] { RunHandler([&] { command(place); }); });
    return action;
}

}  // namespace

void SetPictureDialogs(QWidget& window, PictureDialogs dialogs) {
    if (PictureCommandsState* state = StateOf(window)) state->dialogs = std::move(dialogs);
}

QMenu& AddPictureCommands(QWidget& window, QWidget& panel, const LessonController& lesson) {
    auto* state = new PictureCommandsState(&window);
    state->setObjectName(QStringLiteral("pictureCommandsState"));
    const CommandPlace place{window, *state, lesson};
    // Ctrl+C stays the fields' own copy; the picture takes Ctrl+Shift+C.
    QAction* copy = AddCommand(place, QCoreApplication::translate("PictureCommands", "Bild kopieren"), "copyPicture",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), CopyPicture);
    QAction* save = AddCommand(place, QCoreApplication::translate("PictureCommands", "Bild speichern …"), "savePicture",
                               QKeySequence(Qt::CTRL | Qt::Key_S), SavePicture);
    QAction* animate = AddCommand(place, QCoreApplication::translate("PictureCommands", "Animation speichern …"), "saveAnimation",
                                  QKeySequence(), SaveAnimation);
    QAction* print = AddCommand(place, QCoreApplication::translate("PictureCommands", "Drucken …"), "printPicture",
                                QKeySequence(Qt::CTRL | Qt::Key_P), PrintPicture);

    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("panelMenu"));
    menu->addActions({copy, save, animate, print});
    // The menu opens without holding a run; the picture is taken when an
    // entry is chosen.
    panel.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&panel, &QWidget::customContextMenuRequested, menu,
                     [&panel, menu](const QPoint& at) { menu->popup(panel.mapToGlobal(at)); });
    // The keyboard's ways to a context menu open it too, whichever control
    // has the keyboard: the panel itself never takes it.
    auto* opener = new QAction(QCoreApplication::translate("PictureCommands", "Menü des Zeigerdiagramms"), &window);
    opener->setObjectName(QStringLiteral("panelMenuKeys"));
    opener->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    opener->setShortcutContext(Qt::WindowShortcut);
    window.addAction(opener);
    QObject::connect(opener, &QAction::triggered, menu, [&panel, menu] {
        menu->popup(panel.mapToGlobal(panel.rect().center()));
    });
    // The window follows the application's language, and its commands with it.
    FollowLanguage(&window, [copy, save, animate, print, opener] {
        copy->setText(QCoreApplication::translate("PictureCommands", "Bild kopieren"));
        save->setText(QCoreApplication::translate("PictureCommands", "Bild speichern …"));
        animate->setText(QCoreApplication::translate("PictureCommands", "Animation speichern …"));
        print->setText(QCoreApplication::translate("PictureCommands", "Drucken …"));
        opener->setText(QCoreApplication::translate("PictureCommands", "Menü des Zeigerdiagramms"));
    });
    return *menu;
}
