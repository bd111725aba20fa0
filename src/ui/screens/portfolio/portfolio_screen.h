#pragma once

#include <QStringList>
#include <QWidget>

class Drawer;
class PortfolioAppBar;
class SectionScrollArea;

// The personal portfolio page: a long scrolling column of sections on the primary colour under
// a bar whose links (from a window width of 800) or drawer entries (below it) scroll smoothly to
// Home, Services, Works, Resume, Skills and Contact. The sections are built again, in the current
// language and theme, when the language or the theme changes or the window crosses 800.
class PortfolioScreen : public QWidget
{
    Q_OBJECT

public:
    explicit PortfolioScreen(QWidget *parent = nullptr);

    PortfolioAppBar *appBar() const { return m_appBar; }
    SectionScrollArea *sections() const { return m_sections; }
    Drawer *drawer() const { return m_drawer; }
    const QList<QWidget *> &drawerEntries() const { return m_drawerEntries; }
    bool isWide() const { return m_wide; }

    void openDrawer();
    // The anchors of the six sections, in the order of the links.
    static QStringList anchors();
    static constexpr int kSectionSpacing = 80;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void refreshTexts();

    bool m_wide = false;
    PortfolioAppBar *m_appBar;
    SectionScrollArea *m_sections = nullptr;
    Drawer *m_drawer;
    QList<QWidget *> m_drawerEntries;
    // The section a drawer entry asked for, scrolled to once the drawer has closed.
    QString m_anchorAfterClose;
};
