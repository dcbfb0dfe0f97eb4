/*
 * Asks the user where and how to save a still picture or an animation, and returns the answer
 * without writing the file. ChoosePictureFile builds Qt's own file dialog, has the helpers add
 * rows for scale, part and blank template, then works out path and format from the typed name and
 * the chosen type. One list from TypesOf supplies the filters, the lookup from filter text back to
 * format, and the default type. The caller's PictureFileMemory sets the starting folder and scale
 * and is updated only once the dialog is accepted.
 */
#include "pictures/picture_file_dialog.h"

#include "pictures/gif_encoder.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

#include <tuple>
#include <utility>

// Empty from kShortestGifFrameMs upwards, which ChoosePictureFile takes as no note to show.
QString FrameTimeNote(int delay_ms) {
    if (delay_ms >= kShortestGifFrameMs) return {};
    // Each arg call fills the lowest-numbered marker left, so the second one fills both places of
    // %2.
    return QCoreApplication::translate("PictureFiles", "Die Pause von %1 ms ist kürzer als %2 ms: so kurze Bilder zeigen "
                          "Browser und Präsentationsprogramme viel langsamer. Die Animation "
                          "zeigt daher jedes Bild %2 ms lang.")
        .arg(delay_ms)
        .arg(kShortestGifFrameMs);
}

// Qt only names the folder here; it may not exist yet.
QString FirstPictureFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

namespace {
struct FileType {
    QString filter;
    PictureFormat format;
};

// The first entry is the default: it gives the suggested file name its ending and is the fallback
// in FormatOfFilter, so the list must not be empty.
QList<FileType> TypesOf(PictureFileKind kind) {
    if (kind == PictureFileKind::Animation)
        return {{QCoreApplication::translate("PictureFiles", "GIF-Animation (*.gif)"), PictureFormat::Gif}};
    return {{QCoreApplication::translate("PictureFiles", "PNG-Bild (*.png)"), PictureFormat::Png},
            {QCoreApplication::translate("PictureFiles", "PDF-Dokument (*.pdf)"), PictureFormat::Pdf},
            {QCoreApplication::translate("PictureFiles", "SVG-Grafik (*.svg)"), PictureFormat::Svg}};
}

// Matches by the exact translated text, so the filter must come from the same list that was given
// to the dialog.
PictureFormat FormatOfFilter(const QList<FileType>& types, const QString& filter) {
    for (const FileType& type : types)
        if (type.filter == filter) return type.format;
    return types.front().format;
}

// Puts a row below the rows of Qt's own dialog, which lays them out in a
// grid: file name, file type.
void AddRow(QFileDialog& dialog, QWidget* left, QWidget* right) {
    // With any other layout no row is added, but the widgets still belong to the dialog and their
    // values can be read.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        // Read once, because adding the left widget raises rowCount and would push the right one a
        // row lower.
        const int row = grid->rowCount();
        if (left) grid->addWidget(left, row, 0);
        grid->addWidget(right, row, 1);
    }
}

QComboBox* AddScaleChoice(QFileDialog& dialog, const QList<FileType>& types, int chosen) {
    auto* scale = new QComboBox(&dialog);
    scale->setObjectName(QStringLiteral("scale"));
    const QSize size(picture::PictureSize().width, picture::PictureSize().height);
    for (int s = picture::kMinScale; s <= picture::kMaxScale; ++s)
        scale->addItem(QCoreApplication::translate("PictureFiles", "%1 × (%2 × %3 Pixel)")
                           .arg(s)
                           .arg(size.width() * s)
                           .arg(size.height() * s),
                       s);
    // findData returns -1 for a remembered scale that is not offered; the smallest scale is then
    // chosen.
    scale->setCurrentIndex(std::max(0, scale->findData(chosen)));
    auto* label = new QLabel(QCoreApplication::translate("PictureFiles", "&Maßstab:"), &dialog);
    label->setBuddy(scale);
    AddRow(dialog, label, scale);
    // A PDF page of figures fills the page: the choice
    // goes with the types it changes.
    const auto showFor = [=](const QString& filter) {
        const bool changes = FormatOfFilter(types, filter) != PictureFormat::Pdf;
        label->setVisible(changes);
        scale->setVisible(changes);
    };
    // The lambda holds its own copy of the type list, and the connection ends when the scale box
    // is destroyed.
    QObject::connect(&dialog, &QFileDialog::filterSelected, scale, showFor);
    // The signal comes only when a filter is picked, so the first state is set by hand. The
    // dialog's name filters must therefore be set before this function runs.
    showFor(dialog.selectedNameFilter());
    return scale;
}
// Which part of the picture, and whether as a blank template for pupils.
std::pair<QComboBox*, QCheckBox*> AddPartChoice(QFileDialog& dialog) {
    auto* part = new QComboBox(&dialog);
    part->setObjectName(QStringLiteral("part"));
    // The enum value travels as item data, so reading the choice back depends neither on the
    // language nor on the order of entries.
    part->addItem(QCoreApplication::translate("PictureFiles", "Ganzes Bild"), int(picture::Part::All));
    part->addItem(QCoreApplication::translate("PictureFiles", "Zeigerdiagramm"), int(picture::Part::Panel));
    part->addItem(QCoreApplication::translate("PictureFiles", "Quellenkarte"), int(picture::Part::Map));
    auto* label = new QLabel(QCoreApplication::translate("PictureFiles", "&Teil:"), &dialog);
    label->setBuddy(part);
    AddRow(dialog, label, part);
    auto* blank = new QCheckBox(QCoreApplication::translate("PictureFiles", "&Leere Vorlage (ohne Zeiger, Wellenlinien und Summe)"), &dialog);
    blank->setObjectName(QStringLiteral("blank"));
    AddRow(dialog, nullptr, blank);
    return {part, blank};
}
}  // namespace

// Returns nullopt when the user cancels, leaving memory as it was. A non-empty note gets a row of
// its own below the scale.
std::optional<PictureFileChoice> ChoosePictureFile(QWidget* parent, PictureFileKind kind,
                                                   PictureFileMemory& memory,
                                                   const QString& note) {
    const QList<FileType> types = TypesOf(kind);
    QFileDialog dialog(parent, kind == PictureFileKind::Animation
                                   ? QCoreApplication::translate("PictureFiles", "Animation speichern")
                                   : QCoreApplication::translate("PictureFiles", "Bild speichern"));
    // AddRow needs the grid layout of Qt's widget dialog, which a native dialog does not offer.
    // Set before the other properties, as Qt asks.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : types) filters << type.filter;
    dialog.setNameFilters(filters);
    dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("PictureFiles", "Ordner:"));
    dialog.setLabelText(QFileDialog::FileName, QCoreApplication::translate("PictureFiles", "Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("PictureFiles", "Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("PictureFiles", "Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("PictureFiles", "Abbrechen"));
    // The remembered folder may have been removed since the last save; the home folder then takes
    // its place.
    dialog.setDirectory(QDir(memory.folder).exists() ? memory.folder : QDir::homePath());
    dialog.selectFile(QStringLiteral("lurenta.") + SuffixOf(types.front().format));
    QComboBox* scale = AddScaleChoice(dialog, types, memory.scale);
    if (!note.isEmpty()) {
        auto* noteLabel = new QLabel(note, &dialog);
        noteLabel->setObjectName(QStringLiteral("note"));
        noteLabel->setWordWrap(true);
        AddRow(dialog, nullptr, noteLabel);
    }
    // Both stay null for an animation, which has no part or blank choice; the code after the
    // dialog tests them before use.
    QComboBox* part = nullptr;
    QCheckBox* blank = nullptr;
    if (kind == PictureFileKind::Still) std::tie(part, blank) = AddPartChoice(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

    QString path = dialog.selectedFiles().front();
    PictureFormat format = FormatOfFilter(types, dialog.selectedNameFilter());
    // A typed ending of this kind wins over the chosen type; any other
    // name gets the type's ending.
    bool typedEnding = false;
    if (const auto typed = FormatOfPath(path))
        for (const FileType& type : types)
            if (type.format == *typed) {
                // With PNG chosen, a path that FormatOfPath reads as Svg is saved as Svg under the
                // name typed.
                format = *typed;
                typedEnding = true;
            }
    // A recognised format that this dialog does not offer, such as Gif for a still picture, also
    // ends up here: the suffix is added after the typed ending.
    if (!typedEnding) path += QLatin1Char('.') + SuffixOf(format);
    memory.folder = QFileInfo(path).absolutePath();
    // The scale box keeps its value while hidden for PDF, so the remembered scale survives a PDF
    // save.
    memory.scale = scale->currentData().toInt();
    PictureFileChoice choice{path, format, memory.scale};
    if (part) choice.part = picture::Part(part->currentData().toInt());
    choice.blank = blank && blank->isChecked();
    return choice;
}
