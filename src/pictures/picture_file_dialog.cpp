#include "pictures/picture_file_dialog.h"

#include "pictures/picture_layout.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

QString FirstPictureFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

namespace {
struct FileType {
    QString filter;
    PictureFormat format;
};

QList<FileType> TypesOf(PictureFileKind kind) {
    if (kind == PictureFileKind::Animation)
        return {{QStringLiteral("GIF-Animation (*.gif)"), PictureFormat::Gif}};
    return {{QStringLiteral("PNG-Bild (*.png)"), PictureFormat::Png},
            {QStringLiteral("PDF-Dokument (*.pdf)"), PictureFormat::Pdf}};
}

QComboBox* AddScaleChoice(QFileDialog& dialog) {
    auto* scale = new QComboBox(&dialog);
    scale->setObjectName(QStringLiteral("scale"));
    const QSize size = PictureSize();
    for (int s = kMinPictureScale; s <= kMaxPictureScale; ++s)
        scale->addItem(QStringLiteral("%1 × (%2 × %3 Pixel)")
                           .arg(s)
                           .arg(size.width() * s)
                           .arg(size.height() * s),
                       s);
    auto* label = new QLabel(QStringLiteral("&Maßstab:"), &dialog);
    label->setBuddy(scale);
    // Qt's own dialog lays its rows out in a grid: file name, file type;
    // the scale goes below them.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(scale, row, 1);
    }
    return scale;
}
}  // namespace

std::optional<PictureFileChoice> ChoosePictureFile(QWidget* parent, PictureFileKind kind,
                                                   QString& lastFolder) {
    const QList<FileType> types = TypesOf(kind);
    QFileDialog dialog(parent, kind == PictureFileKind::Animation
                                   ? QStringLiteral("Animation speichern")
                                   : QStringLiteral("Bild speichern"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : types) filters << type.filter;
    dialog.setNameFilters(filters);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Ordner:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    dialog.setDirectory(QDir(lastFolder).exists() ? lastFolder : QDir::homePath());
    dialog.selectFile(QStringLiteral("lurenta.") + SuffixOf(types.front().format));
    QComboBox* scale = AddScaleChoice(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;

    QString path = dialog.selectedFiles().front();
    PictureFormat format = types.front().format;
    for (const FileType& type : types)
        if (type.filter == dialog.selectedNameFilter()) format = type.format;
    // A typed ending of this kind wins over the chosen type; any other
    // name gets the type's ending.
    bool typedEnding = false;
    if (const auto typed = FormatOfPath(path))
        for (const FileType& type : types)
            if (type.format == *typed) {
                format = *typed;
                typedEnding = true;
            }
    if (!typedEnding) path += QLatin1Char('.') + SuffixOf(format);
    lastFolder = QFileInfo(path).absolutePath();
    return PictureFileChoice{path, format, scale->currentData().toInt()};
}
