#pragma once

#include <QHeaderView>

#include "views/main/SortState.h"

// The grid's fixed header row: centred captions and the embossed arrow of the last sort, in the
// "Name" header when the names were sorted, else in the "Date" header.
class SortHeaderView : public QHeaderView {
    Q_OBJECT
public:
    SortHeaderView(const SortState& state, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const SortState& m_state;
};
