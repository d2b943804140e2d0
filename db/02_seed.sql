-- Rows the program needs in a new database. The permission catalogue
-- (sp_xtqxb) has a file of its own.

-- The system row: product code and database version the login compares.
INSERT INTO sp_xtbb (xtmc, xtbb) VALUES ('qdmcgglxtzorizu', 'V2.07.08');

-- Decimal places of quantity, price and amount; automatic master numbering on.
INSERT INTO sp_szb (gjz, mc, sz) VALUES
    ('sn', '数量', '2'),
    ('dj', '单价', '2'),
    ('ze', '金额', '2'),
    ('bh', '自动生成编号', '1');

-- The administrator: no password, no rights string (never gated).
INSERT INTO sp_czyb (czybh, czyxm, czymm, czyqx) VALUES ('00000', '管理员', '', '');

-- Data-clearing catalogue. Level-1 nodes (2-character pxbh) group the items
-- beneath them and empty nothing themselves; each item empties the tables of
-- its bm ("/"-separated). The clearing recognises some captions and resets
-- more: a document kind also restarts its number series and drops its entry
-- settings; 人员信息, 往来单位信息 and 商品信息 restart their code series.
-- "权限设置" names no table: its reset removes every operator but the
-- administrator and every role.
INSERT INTO sp_sjqkb (qkmc, bm, pxbh, px) VALUES
    ('基础信息', '', '01', 1),
        ('部门信息', 'sp_bmb/', '0101', 2),
        ('人员信息', 'sp_ryb/', '0102', 3),
        ('仓库信息', 'sp_ckb/', '0103', 4),
        ('支付方式', 'sp_zffsb/', '0104', 5),
        ('账户信息', 'sp_zhxxb/', '0105', 6),
        ('结帐方式', 'sp_jzfsb/', '0106', 7),
        ('地区信息', 'sp_dqb/', '0107', 8),
        ('行业信息', 'sp_hyb/', '0108', 9),
        ('往来单位来源', 'sp_wldwlyb/', '0109', 10),
        ('往来单位分类', 'sp_wldwflb/', '0110', 11),
        ('往来单位信息', 'sp_wldwb/sp_wldw_lxrb/', '0111', 12),
        ('商品分类信息', 'sp_flb/', '0112', 13),
        ('商品单位信息', 'sp_dwb/', '0113', 14),
        ('商品信息', 'sp_spb/sp_sp_khb/sp_sp_gysb/', '0114', 15),
    ('采购管理', '', '02', 16),
        ('采购申请', 'sp_cgsqb/sp_cgsqjlb/', '0201', 17),
        ('采购订单', 'sp_cgddb/sp_cgddjlb/', '0202', 18),
        ('采购进货', 'sp_cgzhb/sp_cgzhjlb/', '0203', 19),
        ('采购退货', 'sp_cgthb/sp_cgthjlb/', '0204', 20),
        ('采购换货', 'sp_cghhb/sp_cghhjlb/', '0205', 21),
    ('销售管理', '', '03', 22),
        ('销售报价', 'sp_xsbjb/sp_xsbjjlb/', '0301', 23),
        ('销售订单', 'sp_xsddb/sp_xsddjlb/', '0302', 24),
        ('销售出货', 'sp_xschb/sp_xschjlb/', '0303', 25),
        ('销售退货', 'sp_xsthb/sp_xsthjlb/', '0304', 26),
        ('销售换货', 'sp_xshhb/sp_xshhjlb/', '0305', 27),
    ('库存管理', '', '04', 28),
        ('借入单', 'sp_jrdb/sp_jrdjlb/', '0401', 29),
        ('借入归还单', 'sp_jrghdb/sp_jrghdjlb/', '0402', 30),
        ('借出单', 'sp_jcdb/sp_jcdjlb/', '0403', 31),
        ('借出归还单', 'sp_jcghdb/sp_jcghdjlb/', '0404', 32),
        ('获赠单', 'sp_hzdb/sp_hzdjlb/', '0405', 33),
        ('赠送单', 'sp_zsdb/sp_zsdjlb/', '0406', 34),
        ('领用单', 'sp_lydb/sp_lydjlb/', '0407', 35),
        ('领用归还单', 'sp_lyghdb/sp_lyghdjlb/', '0408', 36),
        ('商品调拨', 'sp_spdbb/sp_spdbjlb/', '0409', 37),
        ('商品报损', 'sp_spbsb/sp_spbsjlb/', '0410', 38),
        ('商品报溢', 'sp_spbyb/sp_spbyjlb/', '0411', 39),
        ('其它入库', 'sp_qtrkb/sp_qtrkjlb/', '0412', 40),
        ('其它出库', 'sp_qtckb/sp_qtckjlb/', '0413', 41),
        ('商品盘点', 'sp_sppdb/sp_sppdjlb/sp_sppdkcb/', '0414', 42),
        ('商品库存', 'sp_spkcb/', '0415', 43),
    ('应收应付', '', '05', 44),
        ('收款单', 'sp_skdb/sp_skdjlb/', '0501', 45),
        ('付款单', 'sp_fkdb/sp_fkdjlb/', '0502', 46),
    ('系统设置', '', '06', 47),
        ('权限设置', '', '0601', 48),
        ('操作日志', 'sp_czrzb/', '0602', 49);
