-- Sample rows for the screenshots (scripts/screenshot.sh): codes, names,
-- barcodes, phone numbers and document numbers of realistic length, so that
-- a cut column or a clipped printed row shows.
BEGIN;
INSERT INTO sp_flb (flbh, flmc) VALUES ('00000001', '饮料'), ('00000002', '方便食品');
INSERT INTO sp_wldwflb (flbh, flmc) VALUES ('00000001', '供应商'), ('00000002', '客户');
INSERT INTO sp_bmb (bmbh, bmmc) VALUES ('00000001', '采购部'), ('00000002', '销售部');
INSERT INTO sp_ckb (ckbh, ckmc) VALUES ('CK0001', '总仓库'), ('CK0002', '东城区分仓库');
INSERT INTO sp_dwb (dwmc) VALUES ('箱'), ('瓶'), ('袋');
INSERT INTO sp_jzfsb (jzfs) VALUES ('月结30天'), ('现金');
INSERT INTO sp_ryb (rybh, ryxm, bmbh, rybm, ryzw) VALUES
  ('RY0001', '张晓明', '00000001', '采购部', '采购主管'),
  ('RY0002', '欧阳建国', '00000002', '销售部', '业务员');
INSERT INTO sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spkcxx, spkcsx, spcbj, spjj, spsj, spbz) VALUES
  ('SP000001', '康师傅红烧牛肉面经典五连包装120克乘24袋整箱', '6920152400012', '120g×5×24', '箱', '00000002', '方便食品', 10, 500, 98.5, 96, 128, '整箱批发'),
  ('SP000002', '可口可乐零度无糖汽水330毫升罐装', '6928804011227', '330ml×24', '箱', '00000001', '饮料', 20, 800, 42.8, 41, 55, ''),
  ('SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 50, 2000, 21.6, 20, 28.8, '');
INSERT INTO sp_spkcb (spbh, ckbh, kcsl, rksl) VALUES
  ('SP000001', 'CK0001', 126, 126), ('SP000002', 'CK0001', 8, 8), ('SP000003', 'CK0002', 1480, 1480);
INSERT INTO sp_wldwb (wldwbh, wldwmc, flbh, flmc, dz, dh, cz, jyzt, jzfs, hsl, zrxm, ywyxm, bmmc, ty) VALUES
  ('WL000001', '深圳市南山区永盛食品贸易有限公司', '00000001', '供应商', '深圳市南山区科技园南区高新南七道18号', '0755-86001234', '0755-86001235', '成交', '月结30天', 13, '张晓明', '欧阳建国', '采购部', 'N'),
  ('WL000002', '广州白云区惠民便利店连锁管理有限公司', '00000002', '客户', '广州市白云区机场路1688号', '13800138000', '', '终止', '现金', 0, '', '欧阳建国', '销售部', 'N'),
  ('WL000003', '东莞市长安镇宏达副食品批发部', '00000001', '供应商', '东莞市长安镇振安中路66号', '0769-85551234', '', '洽谈', '现金', 3, '', '', '', 'Y');
INSERT INTO sp_cgzhb (djbh, kdrq, czrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, lxr_xm, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz, czybh, czyxm) VALUES
  ('CGZH20240315001', date('now'), datetime('now'), 'RY0001', '张晓明', 'WL000001', '深圳市南山区永盛食品贸易有限公司',
   '深圳市南山区科技园南区高新南七道18号', '0755-86001234', '李志强', 'YS-PO-2024-03-0158', 13, '月结30天', date('now', '+30 days'),
   'CK0001', '总仓库', 14580.8, '第一批春季备货', '00000', '管理员');
INSERT INTO sp_cgzhjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, bz) VALUES
  ('CGZH20240315001', 'SP000001', '康师傅红烧牛肉面经典五连包装120克乘24袋整箱', '6920152400012', '120g×5×24', '箱', '00000002', '方便食品', 126, 96, 12096, ''),
  ('CGZH20240315001', 'SP000002', '可口可乐零度无糖汽水330毫升罐装', '6928804011227', '330ml×24', '箱', '00000001', '饮料', 8, 41, 328, ''),
  ('CGZH20240315001', 'SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 106, 20.28, 2156.8, '');
-- An approved one: the reports show approved documents.
INSERT INTO sp_cgzhb (djbh, kdrq, czrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, lxr_xm, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz,
                      czybh, czyxm, sfsh, shrbh, shrxm, shrq) VALUES
  ('CGZH20240301002', date('now'), datetime('now'), 'RY0001', '张晓明', 'WL000003', '东莞市长安镇宏达副食品批发部',
   '东莞市长安镇振安中路66号', '0769-85551234', '陈国华', 'HD20240301-77', 3, '现金', date('now'),
   'CK0002', '东城区分仓库', 2156.8, '', '00000', '管理员', 'Y', '00000', '管理员', datetime('now'));
INSERT INTO sp_cgzhjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, bz) VALUES
  ('CGZH20240301002', 'SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 106, 20.28, 2156.8, ''),
  ('CGZH20240301002', 'SP000001', '康师傅红烧牛肉面经典五连包装120克乘24袋整箱', '6920152400012', '120g×5×24', '箱', '00000002', '方便食品', 1, 96, 96, '');
-- One from the first day of the year: the yearly purchase chart has a bar
-- there and one this month, and the months between without documents have
-- none.
INSERT INTO sp_cgzhb (djbh, kdrq, czrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, lxr_xm, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz,
                      czybh, czyxm, sfsh, shrbh, shrxm, shrq) VALUES
  ('CGZH20240102003', date('now', 'start of year'), datetime('now', 'start of year'), 'RY0001', '张晓明', 'WL000001',
   '深圳市南山区永盛食品贸易有限公司', '深圳市南山区科技园南区高新南七道18号', '0755-86001234', '李志强', 'YS-PO-2024-01-0007', 13,
   '月结30天', date('now', 'start of year', '+30 days'), 'CK0001', '总仓库', 1640, '年初备货', '00000', '管理员', 'Y', '00000', '管理员',
   datetime('now', 'start of year'));
INSERT INTO sp_cgzhjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, bz) VALUES
  ('CGZH20240102003', 'SP000002', '可口可乐零度无糖汽水330毫升罐装', '6928804011227', '330ml×24', '箱', '00000001', '饮料', 40, 41, 1640, '');
-- Sales shipments of this month (one approved, one void): the sales
-- analyses rank, total and tabulate them.
INSERT INTO sp_dqb (dqbh, dqmc) VALUES ('00000001', '华南地区'), ('000000010001', '广东省');
INSERT INTO sp_hyb (hybh, hymc) VALUES ('00000001', '零售连锁'), ('00000002', '批发');
UPDATE sp_wldwb SET dqbh = '000000010001', dqmc = '广东省', hybh = '00000001', hymc = '零售连锁' WHERE wldwbh = 'WL000002';
UPDATE sp_wldwb SET dqbh = '000000010001', dqmc = '广东省', hybh = '00000002', hymc = '批发' WHERE wldwbh = 'WL000003';
INSERT INTO sp_xschb (djbh, kdrq, czrq, jbrbh, jbrxm, wldwbh, wldwmc, dz, dh, lxr_xm, wldwdh, hsl, jzfs, fkqx, ckbh, ckmc, ze, bz,
                      czybh, czyxm, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, ywybh, ywyxm, bmbh, bmmc, sfsh, sfzf) VALUES
  ('XSCH20240318001', date('now'), datetime('now'), 'RY0002', '欧阳建国', 'WL000002', '广州白云区惠民便利店连锁管理有限公司',
   '广州市白云区机场路1688号', '13800138000', '王丽娟', 'HM-SO-2024-0318', 0, '现金', date('now', '+15 days'), 'CK0001', '总仓库',
   5056, '', '00000', '管理员', 'RY0001', '张晓明', '', '', 'RY0002', '欧阳建国', 'RY0002', '欧阳建国', '00000002', '销售部', 'Y', 'N'),
  ('XSCH20240320002', date('now'), datetime('now'), 'RY0002', '欧阳建国', 'WL000003', '东莞市长安镇宏达副食品批发部',
   '东莞市长安镇振安中路66号', '0769-85551234', '陈国华', 'HD20240320-12', 3, '现金', NULL, 'CK0002', '东城区分仓库',
   1728, '', '00000', '管理员', '', '', '', '', '', '', 'RY0002', '欧阳建国', '00000002', '销售部', 'N', 'N'),
  ('XSCH20240321003', date('now'), datetime('now'), 'RY0002', '欧阳建国', 'WL000002', '广州白云区惠民便利店连锁管理有限公司',
   '广州市白云区机场路1688号', '13800138000', '王丽娟', '', 0, '现金', NULL, 'CK0001', '总仓库',
   640, '开错作废', '00000', '管理员', '', '', '', '', '', '', 'RY0002', '欧阳建国', '00000002', '销售部', 'N', 'Y');
INSERT INTO sp_xschjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, bz, dddh) VALUES
  ('XSCH20240318001', 'SP000001', '康师傅红烧牛肉面经典五连包装120克乘24袋整箱', '6920152400012', '120g×5×24', '箱', '00000002', '方便食品', 30, 128, 3840, '', 'XSDD20240315001'),
  ('XSCH20240318001', 'SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 40, 30.4, 1216, '', ''),
  ('XSCH20240320002', 'SP000002', '可口可乐零度无糖汽水330毫升罐装', '6928804011227', '330ml×24', '箱', '00000001', '饮料', 32, 54, 1728, '', ''),
  ('XSCH20240321003', 'SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 20, 32, 640, '', '');
-- A transfer between the two warehouses: its print names both.
INSERT INTO sp_spdbb (djbh, kdrq, czrq, jbrbh, jbrxm, ckckbh, ckckmc, rkckbh, rkckmc, ze, bz, czybh, czyxm) VALUES
  ('KB20240318001', date('now'), datetime('now'), 'RY0001', '张晓明', 'CK0001', '总仓库', 'CK0002', '东城区分仓库',
   4896, '补充分仓库存', '00000', '管理员');
INSERT INTO sp_spdbjlb (djbh, spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, sl, dj, je, bz) VALUES
  ('KB20240318001', 'SP000001', '康师傅红烧牛肉面经典五连包装120克乘24袋整箱', '6920152400012', '120g×5×24', '箱', '00000002', '方便食品', 48, 96, 4608, ''),
  ('KB20240318001', 'SP000003', '农夫山泉天然饮用水550ml', '6921168509256', '550ml×24', '箱', '00000001', '饮料', 12, 24, 288, '');
COMMIT;
