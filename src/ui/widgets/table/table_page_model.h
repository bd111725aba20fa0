#pragma once

#include <QAbstractProxyModel>
#include <QPointer>

class QAbstractItemView;

// One page of a table model: `pageSize` rows from `firstRow` on (fewer on the last page). Any
// change of the source's rows or order is a reset of the page.
class TablePageModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    explicit TablePageModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    void setPage(int firstRow, int pageSize);
    int firstRow() const { return m_first; }
    int pageSize() const { return m_size; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A cell without text is named after the widget the naming view puts in it.
    QVariant data(const QModelIndex &proxyIndex, int role) const override;

    // The view that shows this page.
    void setNamingView(QAbstractItemView *view);

private:
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                             const QList<int> &roles);

    int m_first = 0;
    int m_size = 10;
    QPointer<QAbstractItemView> m_namingView;
};
