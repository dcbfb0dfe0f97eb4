#include "pictures/picture_commands.h"

#include "main_window/form1.h"
#include "pictures/picture_file_dialog.h"
#include "pictures/picture_scene.h"
#include "platform/error_display.h"
#include "platform/paint_box.h"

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

// What the save dialogs of one window keep, on that window.
class FileMemoryHolder : public QObject {
public:
    using QObject::QObject;
    PictureFileMemory memory;
};

PictureFileMemory& FileMemoryOf(QWidget& window) {
    auto* holder = window.findChild<FileMemoryHolder*>(QStringLiteral("pictureFileMemory"),
                                                       Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new FileMemoryHolder(&window);
        holder->setObjectName(QStringLiteral("pictureFileMemory"));
    }
    return holder->memory;
}

std::optional<PictureFileChoice> ChooseFile(QWidget& window, PictureFileKind kind,
                                            const QString& note = {}) {
    if (Dialogs().chooseFile) return Dialogs().chooseFile(&window, kind);
    return ChoosePictureFile(&window, kind, FileMemoryOf(window), note);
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

// Each command takes what it shows before any dialog opens: the frame on
// screen when the command is chosen.
void CopyPicture(TForm1& form) {
    QGuiApplication::clipboard()->setImage(ComposePicture(ContentOf(form), 1));
}

void SavePicture(TForm1& form) {
    const PictureContent content = ContentOf(form);
    const auto choice = ChooseFile(form, PictureFileKind::Still);
    if (!choice) return;
    Write(choice->path, StillPictureBytes(content, choice->format, choice->scale));
}

void SaveAnimation(TForm1& form) {
    PictureScene scene(form);
    const auto choice =
        ChooseFile(form, PictureFileKind::Animation, FrameTimeNote(scene.sim.delay_ms));
    if (!choice) return;
    Write(choice->path, AnimationBytes(scene, choice->scale));
}

void PrintPicture(TForm1& form) {
    const PictureContent content = ContentOf(form);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Lurenta"));
    UsePictureLayout(printer);
    if (!ChoosePrinter(&form, printer)) return;
    PaintOnPage(printer, ComposePicture(content, kPageScale));
}

QAction* AddCommand(TForm1& form, const QString& text, const char* name,
                    const QKeySequence& keys, void (*command)(TForm1&)) {
    auto* action = new QAction(text, &form);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // On the window, not in its menu bar: the shortcuts work, the bar keeps
    // its two items.
    form.addAction(action);
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, command] { RunHandler([&] { command(form); }); });
    return action;
}

}  // namespace

void SetPictureDialogs(PictureDialogs dialogs) { Dialogs() = std::move(dialogs); }

void AddPictureCommands(TForm1& form) {
    // Ctrl+C stays the fields' own copy; the picture takes Ctrl+Shift+C.
    QAction* copy = AddCommand(form, QStringLiteral("Bild kopieren"), "copyPicture",
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), CopyPicture);
    QAction* save = AddCommand(form, QStringLiteral("Bild speichern …"), "savePicture",
                               QKeySequence(Qt::CTRL | Qt::Key_S), SavePicture);
    QAction* animate = AddCommand(form, QStringLiteral("Animation speichern …"), "saveAnimation",
                                  QKeySequence(), SaveAnimation);
    QAction* print = AddCommand(form, QStringLiteral("Drucken …"), "printPicture",
                                QKeySequence(Qt::CTRL | Qt::Key_P), PrintPicture);

    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("panelMenu"));
    menu->addActions({copy, save, animate, print});
    // The menu opens without holding a run; the picture is taken when an
    // entry is chosen.
    form.PB1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(form.PB1, &QWidget::customContextMenuRequested, menu,
                     [&form, menu](const QPoint& place) { menu->popup(form.PB1->mapToGlobal(place)); });
}
