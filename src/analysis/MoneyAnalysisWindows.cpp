/*
 * Builds each money-analysis window from its definition function and, for open-amount lists that
 * require a due date, narrows the query before it runs.
 */
#include "analysis/MoneyAnalysisWindows.h"

OpenAmountWindow::OpenAmountWindow(const OpenAmountDefinition &definition, QWidget *parent)
    : ReportWindow(definition.report, parent), m_dueDateRequired(definition.dueDateRequired)
{
}

bool OpenAmountWindow::RunCriteria(const ReportWhere &where, const QVector<CriterionInput> &inputs, QString *error)
{
    ReportWhere w = where;
    if (m_dueDateRequired) {
        const QVector<ReportCriterion> &criteria = definition().criteria;
        for (int i = 0; i < criteria.size() && i < inputs.size(); ++i) {
            const ReportCriterion &c = criteria.at(i);
            if (c.kind != ReportCriterion::Kind::DateRange || c.column != QLatin1String("a.fkqx"))
                continue;
            if (!inputs.at(i).fromTicked && !inputs.at(i).toTicked)
                w.clause += (w.clause.isEmpty() ? QStringLiteral(" where ") : QStringLiteral(" and "))
                            + QStringLiteral("a.fkqx is not null");
        }
    }
    return RunQuery(w, error);
}

Tsp_ysklb_frm::Tsp_ysklb_frm(QWidget *parent) : OpenAmountWindow(YsklbReport(), parent) {}
Tsp_yfklb_frm::Tsp_yfklb_frm(QWidget *parent) : OpenAmountWindow(YfklbReport(), parent) {}
Tsp_chskfxb_frm::Tsp_chskfxb_frm(QWidget *parent) : OpenAmountWindow(ChskfxbReport(), parent) {}
Tsp_jhfkfxb_frm::Tsp_jhfkfxb_frm(QWidget *parent) : OpenAmountWindow(JhfkfxbReport(), parent) {}
Tsp_nfskeb_frm::Tsp_nfskeb_frm(QWidget *parent) : YearlyChartWindow(NfskebChart(), parent) {}
Tsp_nffkeb_frm::Tsp_nffkeb_frm(QWidget *parent) : YearlyChartWindow(NffkebChart(), parent) {}
Tsp_wldwnfskeb_frm::Tsp_wldwnfskeb_frm(QWidget *parent) : YearlyTableWindow(WldwnfskebTable(), parent) {}
Tsp_wldwnffkeb_frm::Tsp_wldwnffkeb_frm(QWidget *parent) : YearlyTableWindow(WldwnffkebTable(), parent) {}
