#include "pictures/picture_commands.h"

#include "pictures/picture_file_dialog.h"
#include "pictures/picture_scene.h"
#include "platform/error_display.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PictureDialogs& Dialogs() {
    static PictureDialogs dialogs;
    return dialogs;
}

std::optional<PictureFileChoice> ChooseFile(QWidget* parent, PictureFileKind kind) {
    if (Dialogs().chooseFile) return Dialogs().chooseFile(parent, kind);
    return ChoosePictureFile(parent, kind);
}

bool ChoosePrinter(QWidget* parent, QPrinter& printer) {
    if (Dialogs().choosePrinter) return Dialogs().choosePrinter(parent, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return dialog.exec() == QDialog::Accepted;
}

void Write(const QString& path, const QByteArray& bytes) {
    const QString problem = WriteWholeFile(path, bytes);
    if (!problem.isEmpty()) throw HandlerError(problem);
}

// Where a command is chosen: the window that owns the dialogs and the
// lesson it shows.
struct CommandPlace {
    QWidget& window;
    const Lesson& lesson;
};

// Each command takes what it shows before any dialog opens: the frame on
// screen when the command is chosen.
void CopyPicture(const CommandPlace& place) {
    QGuiApplication::clipboard()->setImage(ComposePicture(ContentOf(place.lesson), 1));
}

void SavePicture(const CommandPlace& place) {
    const PictureContent content = ContentOf(place.lesson);
    const auto choice = ChooseFile(&place.window, PictureFileKind::Still);
    if (!choice) return;
    Write(choice->path, StillPictureBytes(content, choice->format, choice->scale));
}

void SaveAnimation(const CommandPlace& place) {
    PictureScene scene(place.lesson);
    const auto choice = ChooseFile(&place.window, PictureFileKind::Animation);
    if (!choice) return;
    Write(choice->path, AnimationBytes(scene, choice->scale));
}

void PrintPicture(const CommandPlace& place) {
    const PictureContent content = ContentOf(place.lesson);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Lurenta"));
    UsePictureLayout(printer);
    if (!ChoosePrinter(&place.window, printer)) return;
    PaintOnPage(printer, ComposePicture(content, kPageScale));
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

void SetPictureDialogs(PictureDialogs dialogs) { Dialogs() = std::move(dialogs); }

void AddPictureCommands(QWidget& window, QWidget& panel, const Lesson& lesson) {
    const CommandPlace place{window, lesson};
    // Ctrl+C stays the fields' own copy; the picture takes Ctrl+Shift+C.
    QAction* copy = AddCommand(place, QStringLiteral("Bild kopieren"), "copyPicture",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), CopyPicture);
    QAction* save = AddCommand(place, QStringLiteral("Bild speichern …"), "savePicture",
                               QKeySequence(Qt::CTRL | Qt::Key_S), SavePicture);
    QAction* animate = AddCommand(place, QStringLiteral("Animation speichern …"), "saveAnimation",
                                  QKeySequence(), SaveAnimation);
    QAction* print = AddCommand(place, QStringLiteral("Drucken …"), "printPicture",
                                QKeySequence(Qt::CTRL | Qt::Key_P), PrintPicture);

    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("panelMenu"));
    menu->addActions({copy, save, animate, print});
    // The menu opens without holding a run; the picture is taken when an
    // entry is chosen.
    panel.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&panel, &QWidget::customContextMenuRequested, menu,
                     [&panel, menu](const QPoint& at) { menu->popup(panel.mapToGlobal(at)); });
}
