/*
 * Lays out the title, a FileDropZone and the send button in one column, with the button at the
 * leading edge. A click shows a snack bar with sendMessage's text for the zone's current file
 * count.
 */
#include "ui/screens/file_dropzone/file_dropzone_widget.h"

#include "ui/widgets/form/file_drop_zone.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/surfaces/snack_bar.h"

#include <QPushButton>
#include <QVBoxLayout>

FileDropzoneWidget::FileDropzoneWidget(QWidget *parent)
    : QWidget(parent)
    , m_zone(new FileDropZone(this))
    , m_send(new QPushButton(QStringLiteral("Send Files"), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
        new ThemedLabel(QStringLiteral("Dropzone"), quillary::TextStyleRole::titleMedium, this));
    column->addSpacing(8);
    column->addWidget(m_zone);
    column->addSpacing(16);
    column->addWidget(m_send, 0, Qt::AlignLeading);
    connect(m_send, &QPushButton::clicked, this, &FileDropzoneWidget::sendFiles);
}

QString FileDropzoneWidget::sendMessage(int count)
{
    // Three files give "3 files sent successfully!"; no files give the fixed notice instead.
    if (count == 0)
        return QStringLiteral("No files selected");
    return QString::number(count) + QStringLiteral(" files sent successfully!");
}

void FileDropzoneWidget::sendFiles()
{
    SnackBar::showOn(this, sendMessage(int(m_zone->files().size())));
}
