/*
 * Builds the add-product form as one vertical column and keeps the chosen category and status. The
 * category drop-down and the status radio tiles report back into setCategory and setStatus, which
 * store the value and bring the widgets in line with it. setGap sets the spacing of the column and
 * of the rows listed in m_gappedRows. retranslate fills every label, hint and accessible name, and
 * runs again on each locale change.
 */
#include "ui/screens/add_product/add_product_widget.h"

#include "core/localization.h"
#include "ui/style/material_icon.h"
#include "ui/style/material_kind.h"
#include "ui/widgets/form/dropzone_widget.h"
#include "ui/widgets/form/labeled_dropdown.h"
#include "ui/widgets/form/labeled_text_area.h"
#include "ui/widgets/form/labeled_text_field.h"
#include "ui/widgets/material/text_field.h"
#include "ui/widgets/material/themed_label.h"
#include "ui/widgets/material/wrap_layout.h"
#include "ui/widgets/surfaces/radio_list_tile.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The translation keys of the status tiles, in the order of statuses().
const char *const kStatusKeys[]
    = {"forms.status.online", "forms.status.offline", "forms.status.draft"};
} // namespace

QStringList AddProductWidget::categories()
{
    return {QStringLiteral("fashion"), QStringLiteral("grocery"), QStringLiteral("Vegetables"),
            QStringLiteral("Fruits")};
}

// The order matches kStatusKeys and the tiles: entry i of this list is the value of tile i.
QStringList AddProductWidget::statuses()
{
    return {QStringLiteral("online"), QStringLiteral("offline"), QStringLiteral("draft")};
}

AddProductWidget::AddProductWidget(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
    , m_productName(new LabeledTextField(QString()))
    , m_shopName(new LabeledTextField(QString()))
    , m_description(new LabeledTextArea(QString(), 2))
    , m_categoryField(new LabeledDropdown(trKey("forms.category"), categories()))
    , m_price(new LabeledTextField(QString()))
    , m_statusLabel(new ThemedLabel(QString(), quillary::TextStyleRole::bodyMedium))
    , m_tags(new LabeledTextArea(QString(), 2))
    , m_dropzone(new DropzoneWidget)
    , m_cancel(new QPushButton)
    , m_save(new QPushButton)
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_productName->setObjectName(QStringLiteral("productName"));
    m_shopName->setObjectName(QStringLiteral("shopName"));
    m_description->setObjectName(QStringLiteral("description"));
    m_price->setObjectName(QStringLiteral("price"));
    m_tags->setObjectName(QStringLiteral("Tags"));
    m_price->field()->setPrefixIcon(MaterialIcon::icon(QStringLiteral("attach_money")));

    m_column->addWidget(m_productName);
    m_column->addWidget(m_shopName);
    m_column->addWidget(m_description);

    auto *halves = new QHBoxLayout;
    halves->addWidget(m_categoryField, 1, Qt::AlignTop);
    halves->addWidget(m_price, 1, Qt::AlignTop);
    // Listed so that setGap spaces the category and price apart the same as the column's rows.
    m_gappedRows << halves;
    m_column->addLayout(halves);
    // Shows the default category before the signal is connected, so this first select does not
    // call back into setCategory.
    m_categoryField->select(m_category);
    connect(m_categoryField, &LabeledDropdown::selectedChanged, this,
            &AddProductWidget::setCategory);

    // The status tiles follow their label directly, without the form's gap.
    auto *status = new QVBoxLayout;
    status->setContentsMargins(0, 0, 0, 0);
    status->setSpacing(0);
    status->addWidget(m_statusLabel);
    // The tiles wrap onto another line where the form is too narrow for the three.
    auto *tileRow = new QWidget;
    auto *tiles = new WrapLayout(tileRow, 0, 0);
    tiles->setContentsMargins(0, 0, 0, 0);
    for (const QString &value : statuses()) {
        // A tile turning on makes its value the status, and setStatus unchecks the others. A tile
        // turning off only re-applies the kept status, which checks that status's tile again.
        auto *tile = new RadioListTile(QString());
        // A radio is chosen, never unchosen by pressing it again: the status stays.
        connect(tile->controlWidget(), &QRadioButton::toggled, this,
                [this, value](bool on) { setStatus(on ? value : m_status); });
        tiles->addWidget(tile);
        m_statusTiles << tile;
    }
    status->addWidget(tileRow);
    m_column->addLayout(status);
    m_column->addWidget(m_tags);
    m_column->addWidget(m_dropzone);

    // Both buttons are 150 wide at the end of the row; where the row has not room for that they
    // share it equally (the stretch before them takes only what they leave).
    auto *buttons = new QHBoxLayout;
    // With both buttons at most 150 wide and stretch 1, a row 400 wide gives each button 150 and
    // leaves 75 to the stretch. A row 225 wide gives each button 100.
    buttons->setSpacing(kButtonGap);
    buttons->addStretch(0);
    Material::setButtonKind(m_cancel, Material::ButtonKind::elevated);
    Material::setButtonKind(m_save, Material::ButtonKind::filled);
    for (QPushButton *button : {m_cancel, m_save}) {
        button->setMaximumWidth(kButtonWidth);
        buttons->addWidget(button, 1);
    }
    m_column->addLayout(buttons);

    // These run once every widget exists: setStatus checks the default status's tile, setGap
    // spaces every row, and retranslate gives the labels their first text.
    setStatus(m_status);
    setGap(m_gap);
    retranslate();
    connect(&Localization::instance(), &Localization::localeChanged, this,
            &AddProductWidget::retranslate);
}

void AddProductWidget::setCategory(const QString &category)
{
    // An empty selection is ignored, keeping the previous category.
    if (category.isEmpty())
        return;
    m_category = category;
    // Selecting only when the field differs stops a round trip through selectedChanged from
    // selecting again.
    if (m_categoryField->selected() != category)
        m_categoryField->select(category);
}

void AddProductWidget::setStatus(const QString &status)
{
    // The status is stored before any radio changes, so the toggled signals raised below re-apply
    // the new value.
    m_status = status;
    const QStringList values = statuses();
    for (int i = 0; i < m_statusTiles.size(); ++i) {
        QRadioButton *radio = m_statusTiles[i]->controlWidget();
        // A status not in statuses() unchecks every tile. For "offline", tile 1 is checked and
        // tiles 0 and 2 are unchecked.
        const bool on = values.value(i) == status;
        // Only radios whose state differs are touched, which limits the toggled signals this loop
        // raises.
        if (radio->isChecked() != on)
            radio->setChecked(on);
    }
}

void AddProductWidget::setGap(int gap)
{
    m_gap = gap;
    m_column->setSpacing(gap);
    for (QLayout *row : std::as_const(m_gappedRows))
        row->setSpacing(gap);
}

void AddProductWidget::retranslate()
{
    const auto textField = [](LabeledTextField *field, const char *label, const char *hint) {
        field->label()->setText(trKey(label));
        field->lineEdit()->setAccessibleName(trKey(label));
        field->setHint(trKey(hint));
    };
    textField(m_productName, "forms.productName", "forms.productNameHint");
    textField(m_shopName, "forms.shopName", "forms.shopNameHint");
    textField(m_price, "forms.price", "forms.priceHint");
    const auto area = [](LabeledTextArea *field, const char *label, const char *hint) {
        // The area's title is taken as its first ThemedLabel child; without one, only the
        // accessible name and hint change.
        if (auto *title = field->findChild<ThemedLabel *>())
            title->setText(trKey(label));
        field->editor()->setAccessibleName(trKey(label));
        field->setHint(trKey(hint));
    };
    area(m_description, "forms.description", "forms.descriptionHint");
    area(m_tags, "forms.tags", "forms.tagsHint");
    m_categoryField->label()->setText(trKey("forms.category"));
    m_categoryField->comboBox()->setAccessibleName(trKey("forms.category"));
    m_statusLabel->setText(trKey("common.status"));
    for (int i = 0; i < m_statusTiles.size(); ++i) {
        RadioListTile *tile = m_statusTiles[i];
        // kStatusKeys is indexed by tile position, so it needs as many entries as there are tiles.
        tile->setText(trKey(kStatusKeys[i]));
        tile->controlWidget()->setAccessibleName(trKey(kStatusKeys[i]));
        // 150 wide, wider only where a language's word would not fit.
        tile->setFixedWidth(qMax(kTileWidth, tile->sizeHint().width()));
    }
    m_cancel->setText(trKey("common.cancel"));
    m_save->setText(trKey("common.save"));
}
