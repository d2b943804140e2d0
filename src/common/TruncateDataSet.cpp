#include "common/sp_public_unit.h"

#include "platform/db/DataSet.h"

void TruncateDataSet(int keep, DataSet *ds)
{
    if (!ds)
        return;
    keep = qMax(0, keep);
    // A row left half-appended by a failed import is dropped, never posted.
    if (ds->state() == DataSet::State::Insert || ds->state() == DataSet::State::Edit)
        ds->cancel();
    ds->first();
    ds->moveBy(keep);
    const int surplus = ds->recordCount() - keep;
    for (int i = 0; i < surplus; ++i) {
        // The row after the kept ones, whatever row a removal leaves current.
        if (!ds->moveTo(keep) || !ds->remove())
            break;
    }
}
