#pragma once

#include <QAbstractButton>
#include <QList>

class QMenu;

// The top bar's language menu: the current language's flag and code (EN); its menu lists the
// six interface languages with their flags. Choosing one switches the language at once and
// lets the theme controller notify, so that everything rebuilds.
class LanguageMenuButton : public QAbstractButton
{
    Q_OBJECT

public:
    struct Language
    {
        QString code;
        QString name;
    };
    // The choices, in menu order.
    static QList<Language> languages();

    explicit LanguageMenuButton(QWidget *parent = nullptr);

    // What choosing an entry of the menu does.
    void chooseLanguage(const QString &code);
    // The menu as it opens now (the caller owns it).
    QMenu *buildMenu();

    QSize sizeHint() const override;

signals:
    void languageChosen(const QString &code);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openMenu();
    QString currentCode() const;
    void nameAfterLanguage();
};
