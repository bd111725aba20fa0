#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/adapters/setting_enums.h"
#endif

class ChoicePopup;
class ColorSchemeBox;

// The default labels of a colour-role row: the text inside "default (...)" in Material 3 and
// Material 2, enabled and disabled. Missing ones fall back as the row describes.
struct ColorRoleLabels
{
    QString defaultLabel;
    std::optional<QString> defaultLabelM2;
    std::optional<QString> defaultDisabledLabel;
    std::optional<QString> defaultDisabledLabelM2;
};

// The chooser of a colour-role setting: the row shows the chosen role's name (or the default
// text) and a swatch of its colour; it opens a 300-wide menu of the default and the 49 colour
// roles. The default entry reports none, which stores no value.
class ColorSchemePopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    using Value = std::optional<quillary::SchemeColor>;

    explicit ColorSchemePopupMenu(const QString &title, QWidget *parent = nullptr);

    void setValue(Value value);
    Value value() const
    {
        return m_value;
    }
    void setOnChanged(std::function<void(Value)> onChanged);
    void setLabels(const ColorRoleLabels &labels);
    void setSubtitleAffixes(const QString &prefix, const QString &suffix);

    // "default (" + the default label for the current Material version and state + ")".
    QString defaultText() const;
    // The role's name when enabled and set, else the default text.
    QString shownValue() const;

    ChoicePopup *openMenu();
    ColorSchemeBox *swatch() const
    {
        return m_box;
    }

    static QString roleName(quillary::SchemeColor role);
#endif

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateView();

#ifndef Q_MOC_RUN
    Value m_value;
    std::function<void(Value)> m_onChanged;
    ColorRoleLabels m_labels;
#endif
    QString m_prefix;
    QString m_suffix;
    ColorSchemeBox *m_box;
};
