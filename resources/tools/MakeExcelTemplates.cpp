// Writes the import templates of the folder "excel": one workbook per
// master import and per document kind's line import, row 1 holding the
// column titles in the order the import reads them. Run it by hand when a layout changes:
//   g++ -std=c++17 MakeExcelTemplates.cpp -o /tmp/make_templates $(pkg-config --cflags --libs xlsxwriter)
//   /tmp/make_templates ../excel
#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
struct Template {
    const char *file;
    std::vector<const char *> titles;
    int textColumns = -1; // leading columns formatted as text (codes, names); -1: all
};

// Line imports of the goods documents: code, name, a free column, quantity,
// unit price, remark; requisitions for use have no price.
const std::vector<const char *> PricedLines = {"商品编号", "商品名称", "商品规格", "数量", "单价", "备注"};
const std::vector<const char *> UnpricedLines = {"商品编号", "商品名称", "商品规格", "数量", "备注"};

bool Write(const std::string &folder, const Template &t)
{
    const std::string path = folder + "/" + t.file;
    lxw_workbook *book = workbook_new(path.c_str());
    if (!book)
        return false;
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Sheet1");
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format *text = workbook_add_format(book);
    format_set_num_format(text, "@");
    for (size_t c = 0; c < t.titles.size(); ++c) {
        worksheet_write_string(sheet, 0, lxw_col_t(c), t.titles[c], bold);
        // Codes and names are text: cells typed below keep leading zeros.
        const bool isText = t.textColumns < 0 || int(c) < t.textColumns;
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 16, isText ? text : nullptr);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    return workbook_close(book) == LXW_NO_ERROR;
}
} // namespace

int main(int argc, char **argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::vector<Template> templates = {
        {"人员信息.xlsx", {"人员编号", "人员姓名", "所在部门", "职位名称", "备注"}},
        {"往来单位信息.xlsx",
         {"往来单位编号", "往来单位名称", "分类名称", "地址", "电话", "传真", "邮编", "企业性质", "企业规模",
          "大概人数", "注册资金(万)", "所在地区", "所属行业", "往来单位来源", "交易状态", "结帐方式", "税率(%)",
          "经营产品", "备注", "联系人姓名", "联系电话", "联系人部门", "联系人职位", "联系人性别", "联系人备注"}},
        {"商品信息.xlsx",
         {"商品编号", "商品名称", "商品规格", "分类名称", "单位", "库存下限", "库存上限", "成本价", "进价", "报价",
          "最低报价", "批发价", "零售价", "条形码", "备注"}},
        {"采购申请单.xlsx", PricedLines, 3},
        {"采购订单.xlsx", PricedLines, 3},
        {"采购进货单.xlsx", PricedLines, 3},
        {"采购退货单.xlsx", PricedLines, 3},
        {"采购换货单.xlsx", PricedLines, 3},
        {"销售报价单.xlsx", PricedLines, 3},
        {"销售订单.xlsx", PricedLines, 3},
        {"销售出货单.xlsx", PricedLines, 3},
        {"销售退货单.xlsx", PricedLines, 3},
        {"销售换货单.xlsx", PricedLines, 3},
        {"借入单.xlsx", PricedLines, 3},
        {"借入归还单.xlsx", PricedLines, 3},
        {"借出单.xlsx", PricedLines, 3},
        {"借出归还单.xlsx", PricedLines, 3},
        {"获赠单.xlsx", PricedLines, 3},
        {"赠送单.xlsx", PricedLines, 3},
        {"领用单.xlsx", UnpricedLines, 3},
        {"领用归还单.xlsx", UnpricedLines, 3},
        {"商品调拨单.xlsx", PricedLines, 3},
        {"商品报损单.xlsx", PricedLines, 3},
        {"商品报溢单.xlsx", PricedLines, 3},
        {"商品盘点单.xlsx", {"商品编号", "商品名称", "商品规格", "盘点数量", "单价", "备注"}, 3},
        {"其它入库单.xlsx", PricedLines, 3},
        {"其它出库单.xlsx", PricedLines, 3},
        {"收款单.xlsx", {"出货单号", "本次收款金额", "备注"}, 1},
        {"付款单.xlsx", {"进货单号", "本次付款金额", "备注"}, 1},
    };
    for (const Template &t : templates)
        if (!Write(folder, t)) {
            std::fprintf(stderr, "cannot write %s\n", t.file);
            return 1;
        }
    return 0;
}
