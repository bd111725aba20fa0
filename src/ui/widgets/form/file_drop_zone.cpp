/*
 * Turns file drops and picker choices into an ordered list of paths, with one chip per file under
 * the icon and prompt. Drag events and `addFiles` share the filtering in `localFiles`. A drag sets
 * `m_dragging`, which `paintEvent` reads for the border and fill colours. Clicks and Space, Return
 * or Enter all go through `pickFiles`, and the picker can be swapped, for tests. Each addition
 * emits `filesChanged` once.
 */
#include "ui/widgets/form/file_drop_zone.h"

#include "ui/style/material_icon.h"
#include "ui/style/paint_util.h"
#include "ui/style/theme.h"
#include "ui/widgets/form/dashed_border.h"
#include "ui/widgets/form/file_drop_zone_accessible.h"
#include "ui/widgets/form/form_metrics.h"
#include "ui/widgets/material/catalogue_name.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/material_chip.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kHeight = 200;
constexpr int kIcon = 48;
constexpr int kGap = 16;
constexpr qreal kRadius = 8;
} // namespace

FileDropZone::FileDropZone(QWidget *parent)
    : QWidget(parent)
    , m_picker([](QWidget *parent) { return QFileDialog::getOpenFileNames(parent); })
    , m_iconSpot(new QWidget(this))
    , m_chipArea(new QWidget(this))
    , m_chips(new WrapLayout(m_chipArea, 8, 4))
{
    FileDropZoneAccessible::install();
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    CatalogueName::setName(this, QStringLiteral("a11y.forms.dropFiles"));

    auto *column = new QVBoxLayout(this);
    // 16 padding plus 2 of line width gives an 18-pixel margin on each side, so content stays
    // clear of the dashed line.
    const int pad = FormMetrics::kDashPadding + int(FormMetrics::kDashWidth);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(0);
    // The stretches above and below centre the icon, text and chips vertically.
    column->addStretch(1);
    // This widget is only a placeholder: `paintEvent` draws the icon into its geometry.
    m_iconSpot->setFixedSize(kIcon, kIcon);
    column->addWidget(m_iconSpot, 0, Qt::AlignHCenter);
    column->addSpacing(kGap);
    auto *text = new ThemedLabel(QStringLiteral("Drop files here or click to upload."),
                                 quillary::TextStyleRole::bodyLarge, this);
    text->setPixelSize(16);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    column->addWidget(text);
    m_chips->setContentsMargins(0, 8, 0, 0);
    // The chip area stays hidden until the first file arrives, so an empty zone keeps its text
    // centred.
    m_chipArea->hide();
    column->addWidget(m_chipArea);
    column->addStretch(1);
}

QStringList FileDropZone::chipTexts() const
{
    QStringList texts;
    for (auto *chip : m_chipArea->findChildren<MaterialChip *>(Qt::FindDirectChildrenOnly))
        texts << chip->text();
    return texts;
}

void FileDropZone::addFiles(const QStringList &paths)
{
    // A cancelled picker returns an empty list; returning early avoids an empty `filesChanged`.
    if (paths.isEmpty())
        return;
    for (const QString &path : paths) {
        m_files << path;
        // The name only: a pure string operation that never touches the file.
        auto *chip
            = new MaterialChip(MaterialChip::Kind::assist, QFileInfo(path).fileName(), m_chipArea);
        // Chips take no focus, so Tab and Space stay with the zone itself.
        chip->setFocusPolicy(Qt::NoFocus);
        m_chips->addWidget(chip);
    }
    m_chipArea->show();
    // The chip area can add wrapped rows, so the parent layout must ask for the size hint again.
    updateGeometry();
    emit filesChanged();
}

void FileDropZone::pickFiles()
{
    addFiles(m_picker(this));
}

QStringList FileDropZone::localFiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        // Remote URLs are skipped. So are local URLs that map to an empty path.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    }
    return paths;
}

void FileDropZone::setDragging(bool dragging)
{
    // Repaint only on a real change; drag moves would otherwise repaint all the time.
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    update();
}

void FileDropZone::dragEnterEvent(QDragEnterEvent *event)
{
    // Ignoring a drag with no local file keeps the border from lighting up.
    if (localFiles(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDragging(true);
}

void FileDropZone::dragMoveEvent(QDragMoveEvent *event)
{
    // The proposed action is accepted again at each move, because the target may have changed.
    if (localFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void FileDropZone::dragLeaveEvent(QDragLeaveEvent *event)
{
    setDragging(false);
    event->accept();
}

void FileDropZone::dropEvent(QDropEvent *event)
{
    setDragging(false);
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    addFiles(paths);
}

void FileDropZone::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that moves off the zone before release opens nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        pickFiles();
}

void FileDropZone::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return
        || event->key() == Qt::Key_Enter) {
        pickFiles();
        return;
    }
    // Other keys go to the base class so they keep their usual effect, such as moving focus.
    QWidget::keyPressEvent(event);
}

void FileDropZone::paintEvent(QPaintEvent *)
{
    const quillary::ThemeData &theme = Theme::current();
    const QColor primary = theme.colorScheme.primary().toQColor();
    QColor fill = m_dragging ? primary : theme.colorScheme.surface().toQColor();
    // While dragging, the fill is the primary colour at 10% alpha; otherwise it is the surface
    // colour at 50%.
    fill.setAlphaF(m_dragging ? 0.1 : 0.5);
    QPainter painter(this);
    DashedBorder::paint(painter, rect(), m_dragging ? primary : FormMetrics::grey(), kRadius, fill);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(primary, 1));
        // A 4.5-pixel inset puts the 1-pixel ring on pixel centres, 4 pixels inside the border.
        painter.drawRoundedRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5), kRadius, kRadius);
    }
    // The icon spot is a direct child, so its geometry is already in this widget's coordinates.
    MaterialIcon::paint(painter, QRectF(m_iconSpot->geometry()), QStringLiteral("cloud_upload"),
                        theme.colorScheme.onSurfaceVariant().toQColor());
}
