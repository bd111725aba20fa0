#pragma once

#include <QList>
#include <QWidget>

class DropzoneWidget;
class LabeledDropdown;
class LabeledTextArea;
class LabeledTextField;
class QPushButton;
class QVBoxLayout;
class RadioListTile;
class ThemedLabel;

// The add-product form: product name, shop name, description, category (a drop-down) beside
// the price, the status as three radio tiles, tags, the drop-zone picture, and "Cancel" and
// "Save" (which do nothing). Only the category and the status are kept; every gap equals the
// page padding it is given.
class AddProductWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddProductWidget(QWidget *parent = nullptr);

    // The category choices, in order, and the status values of the tiles.
    static QStringList categories();
    static QStringList statuses();

    QString category() const { return m_category; }
    QString status() const { return m_status; }
    void setCategory(const QString &category);
    void setStatus(const QString &status);

    void setGap(int gap);
    int gap() const { return m_gap; }

    LabeledDropdown *categoryField() const { return m_categoryField; }
    const QList<RadioListTile *> &statusTiles() const { return m_statusTiles; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *saveButton() const { return m_save; }

    static constexpr int kTileWidth = 150;
    static constexpr int kButtonWidth = 150;
    static constexpr int kButtonGap = 25;

private:
    void retranslate();

    QString m_category = QStringLiteral("fashion");
    QString m_status = QStringLiteral("online");
    int m_gap = 8;
    QVBoxLayout *m_column;
    QList<QLayout *> m_gappedRows;
    LabeledTextField *m_productName;
    LabeledTextField *m_shopName;
    LabeledTextArea *m_description;
    LabeledDropdown *m_categoryField;
    LabeledTextField *m_price;
    ThemedLabel *m_statusLabel;
    QList<RadioListTile *> m_statusTiles;
    LabeledTextArea *m_tags;
    DropzoneWidget *m_dropzone;
    QPushButton *m_cancel;
    QPushButton *m_save;
};
