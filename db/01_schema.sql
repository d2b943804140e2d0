-- The database of the program: every table, created once when a new
-- sp_data.pdb is made (the program itself never creates tables).
--
-- Conventions
--  * Codes and names compare without regard to ASCII letter case
--    (COLLATE NOCASE), in =, LIKE, keys and indexes.
--  * Dates are ISO text: DATE columns hold 'yyyy-MM-dd', DATETIME columns
--    'yyyy-MM-dd HH:mm:ss'. The data layer reads the declared type to know
--    which columns hold dates.
--  * Y/N flags are TEXT NOT NULL DEFAULT 'N'; stock counters and settled
--    amounts are REAL NOT NULL DEFAULT 0. Nobody writes them on insert and
--    later updates rely on the value. ON CONFLICT REPLACE makes an explicit
--    NULL (a dataset posting a field it never set) take the default too.
--  * No foreign keys: rows refer to each other by code, and names are copied
--    next to the codes when saved.

-- ==========================================================================
-- Shell tables
-- ==========================================================================

-- operators who can log in ("00000" is the administrator)
CREATE TABLE sp_czyb (
    czybh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    czyxm TEXT COLLATE NOCASE,
    czymm TEXT,
    czyqx TEXT
);

-- roles: named rights templates
CREATE TABLE sp_jsqxb (
    jsmc TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    jsqx TEXT
);

-- permission catalogue, one row per node of the permission tree
CREATE TABLE sp_xtqxb (
    qxbh TEXT COLLATE NOCASE,
    qxmc TEXT COLLATE NOCASE,
    pxbh TEXT COLLATE NOCASE,
    px   INTEGER
);

-- system settings: decimal places and automatic numbering
CREATE TABLE sp_szb (
    gjz TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    mc  TEXT COLLATE NOCASE,
    sz  TEXT
);

-- companies
CREATE TABLE sp_gsxxb (
    gsmc TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    gsdz TEXT,
    frdb TEXT,
    lxdh TEXT COLLATE NOCASE,
    gscz TEXT,
    yzbm TEXT,
    gswz TEXT,
    bz   TEXT
);

-- operation log: logins and exits
CREATE TABLE sp_czrzb (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    czrq  DATETIME,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    nrms  TEXT,
    jsjmc TEXT COLLATE NOCASE,
    ipdz  TEXT
);

-- number series: last serial of each master-code and document series
CREATE TABLE sp_lsh (
    dh   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    mc   TEXT COLLATE NOCASE,
    lsh  TEXT,
    zhdh TEXT COLLATE NOCASE
);

-- data-clearing catalogue: tree items and the tables each one empties
CREATE TABLE sp_sjqkb (
    qkmc TEXT COLLATE NOCASE,
    bm   TEXT,
    pxbh TEXT COLLATE NOCASE,
    px   INTEGER
);

-- system row: product code and database version
CREATE TABLE sp_xtbb (
    xtmc TEXT COLLATE NOCASE,
    xtbb TEXT
);

-- entry settings per document kind (key <doc>gl_<item>)
CREATE TABLE sp_kdszb (
    gjz TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    mc  TEXT COLLATE NOCASE,
    bt  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    sz  TEXT
);

-- ==========================================================================
-- Reference and master tables
-- ==========================================================================

-- goods categories (tree codes)
CREATE TABLE sp_flb (
    flbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    flmc TEXT COLLATE NOCASE
);

-- departments (tree codes)
CREATE TABLE sp_bmb (
    bmbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    bmmc TEXT COLLATE NOCASE
);

-- regions (tree codes)
CREATE TABLE sp_dqb (
    dqbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    dqmc TEXT COLLATE NOCASE
);

-- industries (tree codes)
CREATE TABLE sp_hyb (
    hybh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    hymc TEXT COLLATE NOCASE
);

-- partner categories (tree codes)
CREATE TABLE sp_wldwflb (
    flbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    flmc TEXT COLLATE NOCASE
);

-- goods units
CREATE TABLE sp_dwb (
    dwmc TEXT COLLATE NOCASE
);

-- warehouses
CREATE TABLE sp_ckb (
    ckbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    ckmc TEXT COLLATE NOCASE
);

-- settlement methods
CREATE TABLE sp_jzfsb (
    jzfs TEXT COLLATE NOCASE
);

-- payment methods
CREATE TABLE sp_zffsb (
    zffs TEXT COLLATE NOCASE
);

-- partner sources
CREATE TABLE sp_wldwlyb (
    wldwly TEXT COLLATE NOCASE
);

-- accounts
CREATE TABLE sp_zhxxb (
    zhmc TEXT COLLATE NOCASE,
    zh   TEXT,
    khr  TEXT,
    khh  TEXT,
    bz   TEXT
);

-- personnel
CREATE TABLE sp_ryb (
    rybh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    ryxm TEXT COLLATE NOCASE,
    bmbh TEXT COLLATE NOCASE,
    rybm TEXT,
    ryzw TEXT,
    ryty TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    rybz TEXT
);

-- trading partners (suppliers and customers)
CREATE TABLE sp_wldwb (
    wldwbh TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    wldwmc TEXT COLLATE NOCASE,
    flbh   TEXT COLLATE NOCASE,
    flmc   TEXT COLLATE NOCASE,
    dz     TEXT,
    dh     TEXT COLLATE NOCASE,
    cz     TEXT,
    yb     TEXT,
    zcrq   DATE,
    qyxz   TEXT,
    qygm   TEXT,
    dgrs   REAL,
    zczj   REAL,
    kfrq   DATE,
    dqbh   TEXT COLLATE NOCASE,
    dqmc   TEXT COLLATE NOCASE,
    hybh   TEXT COLLATE NOCASE,
    hymc   TEXT COLLATE NOCASE,
    wldwly TEXT COLLATE NOCASE,
    jyzt   TEXT,
    cjrq   DATE,
    jzfs   TEXT COLLATE NOCASE,
    hsl    REAL,
    zzrq   DATE,
    zrbh   TEXT COLLATE NOCASE,
    zrxm   TEXT COLLATE NOCASE,
    kfybh  TEXT COLLATE NOCASE,
    kfyxm  TEXT COLLATE NOCASE,
    gdybh  TEXT COLLATE NOCASE,
    gdyxm  TEXT COLLATE NOCASE,
    ywybh  TEXT COLLATE NOCASE,
    ywyxm  TEXT COLLATE NOCASE,
    bmbh   TEXT COLLATE NOCASE,
    bmmc   TEXT COLLATE NOCASE,
    jycp   TEXT,
    bz     TEXT,
    ty     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- partner contacts
CREATE TABLE sp_wldw_lxrb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    wldwbh TEXT COLLATE NOCASE,
    xm     TEXT COLLATE NOCASE,
    bm     TEXT,
    lxdh   TEXT COLLATE NOCASE,
    zw     TEXT,
    xb     TEXT,
    bz     TEXT
);

-- goods
CREATE TABLE sp_spb (
    spbh   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    spkcxx REAL,
    spkcsx REAL,
    spcbj  REAL,
    spjj   REAL,
    spbj   REAL,
    spzdbj REAL,
    sppfj  REAL,
    spsj   REAL,
    spbz   TEXT,
    spty   TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- customer prices per goods
CREATE TABLE sp_sp_khb (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    spbh TEXT COLLATE NOCASE,
    khbh TEXT COLLATE NOCASE,
    spdj REAL,
    khlh TEXT,
    bz   TEXT
);

-- supplier prices per goods
CREATE TABLE sp_sp_gysb (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    spbh  TEXT COLLATE NOCASE,
    gysbh TEXT COLLATE NOCASE,
    spdj  REAL,
    gyslh TEXT,
    bz    TEXT
);

-- ==========================================================================
-- Stock
-- ==========================================================================

-- stock on hand per goods and warehouse
CREATE TABLE sp_spkcb (
    spbh TEXT COLLATE NOCASE,
    ckbh TEXT COLLATE NOCASE,
    kcsl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    rksl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    cksl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    qcsl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    UNIQUE (spbh, ckbh)
);

-- ==========================================================================
-- Documents: a header sp_<doc>b keyed by djbh and its lines sp_<doc>jlb in id order
-- ==========================================================================

-- 采购申请 headers
CREATE TABLE sp_cgsqb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME,
    sfone    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- 采购申请 lines
CREATE TABLE sp_cgsqjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 采购订单 headers
CREATE TABLE sp_cgddb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    fkqx     DATE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME,
    sfone    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- 采购订单 lines
CREATE TABLE sp_cgddjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    sqdh   TEXT COLLATE NOCASE
);

-- 采购进货 headers
CREATE TABLE sp_cgzhb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    fkqx     DATE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME,
    yje      REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    sfone    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    sftwo    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- 采购进货 lines
CREATE TABLE sp_cgzhjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    sqdh   TEXT COLLATE NOCASE,
    dddh   TEXT COLLATE NOCASE
);

-- 采购退货 headers
CREATE TABLE sp_cgthb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 采购退货 lines
CREATE TABLE sp_cgthjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    sqdh   TEXT COLLATE NOCASE,
    dddh   TEXT COLLATE NOCASE,
    zhdh   TEXT COLLATE NOCASE
);

-- 采购换货 headers
CREATE TABLE sp_cghhb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 采购换货 lines
CREATE TABLE sp_cghhjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    sqdh   TEXT COLLATE NOCASE,
    dddh   TEXT COLLATE NOCASE,
    zhdh   TEXT COLLATE NOCASE
);

-- 销售报价 headers
CREATE TABLE sp_xsbjb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    zrbh     TEXT COLLATE NOCASE,
    zrxm     TEXT COLLATE NOCASE,
    kfybh    TEXT COLLATE NOCASE,
    kfyxm    TEXT COLLATE NOCASE,
    gdybh    TEXT COLLATE NOCASE,
    gdyxm    TEXT COLLATE NOCASE,
    ywybh    TEXT COLLATE NOCASE,
    ywyxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 销售报价 lines
CREATE TABLE sp_xsbjjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 销售订单 headers
CREATE TABLE sp_xsddb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    zrbh     TEXT COLLATE NOCASE,
    zrxm     TEXT COLLATE NOCASE,
    kfybh    TEXT COLLATE NOCASE,
    kfyxm    TEXT COLLATE NOCASE,
    gdybh    TEXT COLLATE NOCASE,
    gdyxm    TEXT COLLATE NOCASE,
    ywybh    TEXT COLLATE NOCASE,
    ywyxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    fkqx     DATE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME,
    sfone    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- 销售订单 lines
CREATE TABLE sp_xsddjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 销售出货 headers
CREATE TABLE sp_xschb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    zrbh     TEXT COLLATE NOCASE,
    zrxm     TEXT COLLATE NOCASE,
    kfybh    TEXT COLLATE NOCASE,
    kfyxm    TEXT COLLATE NOCASE,
    gdybh    TEXT COLLATE NOCASE,
    gdyxm    TEXT COLLATE NOCASE,
    ywybh    TEXT COLLATE NOCASE,
    ywyxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    fkqx     DATE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME,
    yje      REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    sfone    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    sftwo    TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N'
);

-- 销售出货 lines
CREATE TABLE sp_xschjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    dddh   TEXT COLLATE NOCASE
);

-- 销售退货 headers
CREATE TABLE sp_xsthb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    zrbh     TEXT COLLATE NOCASE,
    zrxm     TEXT COLLATE NOCASE,
    kfybh    TEXT COLLATE NOCASE,
    kfyxm    TEXT COLLATE NOCASE,
    gdybh    TEXT COLLATE NOCASE,
    gdyxm    TEXT COLLATE NOCASE,
    ywybh    TEXT COLLATE NOCASE,
    ywyxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 销售退货 lines
CREATE TABLE sp_xsthjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    dddh   TEXT COLLATE NOCASE,
    chdh   TEXT COLLATE NOCASE
);

-- 销售换货 headers
CREATE TABLE sp_xshhb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    zrbh     TEXT COLLATE NOCASE,
    zrxm     TEXT COLLATE NOCASE,
    kfybh    TEXT COLLATE NOCASE,
    kfyxm    TEXT COLLATE NOCASE,
    gdybh    TEXT COLLATE NOCASE,
    gdyxm    TEXT COLLATE NOCASE,
    ywybh    TEXT COLLATE NOCASE,
    ywyxm    TEXT COLLATE NOCASE,
    bmbh     TEXT COLLATE NOCASE,
    bmmc     TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 销售换货 lines
CREATE TABLE sp_xshhjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT,
    dddh   TEXT COLLATE NOCASE,
    chdh   TEXT COLLATE NOCASE
);

-- 领用单 headers
CREATE TABLE sp_lydb (
    djbh  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq  DATE,
    czrq  DATETIME,
    jbrbh TEXT COLLATE NOCASE,
    jbrxm TEXT COLLATE NOCASE,
    bmbh  TEXT COLLATE NOCASE,
    bmmc  TEXT COLLATE NOCASE,
    ckbh  TEXT COLLATE NOCASE,
    ckmc  TEXT COLLATE NOCASE,
    bz    TEXT,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    sfsh  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh TEXT COLLATE NOCASE,
    shrxm TEXT COLLATE NOCASE,
    shrq  DATETIME,
    sfzf  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh TEXT COLLATE NOCASE,
    zfrxm TEXT COLLATE NOCASE,
    zfrq  DATETIME
);

-- 领用单 lines
CREATE TABLE sp_lydjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    bz     TEXT
);

-- 领用归还单 headers
CREATE TABLE sp_lyghdb (
    djbh  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq  DATE,
    czrq  DATETIME,
    jbrbh TEXT COLLATE NOCASE,
    jbrxm TEXT COLLATE NOCASE,
    bmbh  TEXT COLLATE NOCASE,
    bmmc  TEXT COLLATE NOCASE,
    ckbh  TEXT COLLATE NOCASE,
    ckmc  TEXT COLLATE NOCASE,
    bz    TEXT,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    sfsh  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh TEXT COLLATE NOCASE,
    shrxm TEXT COLLATE NOCASE,
    shrq  DATETIME,
    sfzf  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh TEXT COLLATE NOCASE,
    zfrxm TEXT COLLATE NOCASE,
    zfrq  DATETIME
);

-- 领用归还单 lines
CREATE TABLE sp_lyghdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    bz     TEXT
);

-- 借入单 headers
CREATE TABLE sp_jrdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 借入单 lines
CREATE TABLE sp_jrdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 借入归还单 headers
CREATE TABLE sp_jrghdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 借入归还单 lines
CREATE TABLE sp_jrghdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 借出单 headers
CREATE TABLE sp_jcdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 借出单 lines
CREATE TABLE sp_jcdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 借出归还单 headers
CREATE TABLE sp_jcghdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 借出归还单 lines
CREATE TABLE sp_jcghdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 获赠单 headers
CREATE TABLE sp_hzdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 获赠单 lines
CREATE TABLE sp_hzdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 赠送单 headers
CREATE TABLE sp_zsdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 赠送单 lines
CREATE TABLE sp_zsdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 商品调拨 headers
CREATE TABLE sp_spdbb (
    djbh   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq   DATE,
    czrq   DATETIME,
    jbrbh  TEXT COLLATE NOCASE,
    jbrxm  TEXT COLLATE NOCASE,
    ckckbh TEXT COLLATE NOCASE,
    ckckmc TEXT COLLATE NOCASE,
    rkckbh TEXT COLLATE NOCASE,
    rkckmc TEXT COLLATE NOCASE,
    ze     REAL,
    bz     TEXT,
    czybh  TEXT COLLATE NOCASE,
    czyxm  TEXT COLLATE NOCASE,
    sfsh   TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh  TEXT COLLATE NOCASE,
    shrxm  TEXT COLLATE NOCASE,
    shrq   DATETIME,
    sfzf   TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh  TEXT COLLATE NOCASE,
    zfrxm  TEXT COLLATE NOCASE,
    zfrq   DATETIME
);

-- 商品调拨 lines
CREATE TABLE sp_spdbjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 商品报损 headers
CREATE TABLE sp_spbsb (
    djbh  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq  DATE,
    czrq  DATETIME,
    jbrbh TEXT COLLATE NOCASE,
    jbrxm TEXT COLLATE NOCASE,
    ckbh  TEXT COLLATE NOCASE,
    ckmc  TEXT COLLATE NOCASE,
    ze    REAL,
    bz    TEXT,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    sfsh  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh TEXT COLLATE NOCASE,
    shrxm TEXT COLLATE NOCASE,
    shrq  DATETIME,
    sfzf  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh TEXT COLLATE NOCASE,
    zfrxm TEXT COLLATE NOCASE,
    zfrq  DATETIME
);

-- 商品报损 lines
CREATE TABLE sp_spbsjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 商品报溢 headers
CREATE TABLE sp_spbyb (
    djbh  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq  DATE,
    czrq  DATETIME,
    jbrbh TEXT COLLATE NOCASE,
    jbrxm TEXT COLLATE NOCASE,
    ckbh  TEXT COLLATE NOCASE,
    ckmc  TEXT COLLATE NOCASE,
    ze    REAL,
    bz    TEXT,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    sfsh  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh TEXT COLLATE NOCASE,
    shrxm TEXT COLLATE NOCASE,
    shrq  DATETIME,
    sfzf  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh TEXT COLLATE NOCASE,
    zfrxm TEXT COLLATE NOCASE,
    zfrq  DATETIME
);

-- 商品报溢 lines
CREATE TABLE sp_spbyjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 商品盘点 headers
CREATE TABLE sp_sppdb (
    djbh  TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq  DATE,
    czrq  DATETIME,
    jbrbh TEXT COLLATE NOCASE,
    jbrxm TEXT COLLATE NOCASE,
    ckbh  TEXT COLLATE NOCASE,
    ckmc  TEXT COLLATE NOCASE,
    ze    REAL,
    bz    TEXT,
    czybh TEXT COLLATE NOCASE,
    czyxm TEXT COLLATE NOCASE,
    sfsh  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh TEXT COLLATE NOCASE,
    shrxm TEXT COLLATE NOCASE,
    shrq  DATETIME,
    sfzf  TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh TEXT COLLATE NOCASE,
    zfrxm TEXT COLLATE NOCASE,
    zfrq  DATETIME
);

-- 商品盘点 lines
CREATE TABLE sp_sppdjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    qcsl   REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    kcsl   REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    pdsl   REAL,
    sysl   REAL,
    dj     REAL,
    qcje   REAL,
    kcje   REAL,
    pdje   REAL,
    syje   REAL,
    bz     TEXT
);

-- 商品盘点: the stock rows of the counted warehouse as they stood when the
-- stocktaking was approved, every counter included; unapproving or voiding
-- the stocktaking puts exactly these rows back. Kept only while it is approved.
CREATE TABLE sp_sppdkcb (
    id   INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh TEXT COLLATE NOCASE,
    spbh TEXT COLLATE NOCASE,
    ckbh TEXT COLLATE NOCASE,
    kcsl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    rksl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    cksl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    qcsl REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0
);

-- 其它入库 headers
CREATE TABLE sp_qtrkb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 其它入库 lines
CREATE TABLE sp_qtrkjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 其它出库 headers
CREATE TABLE sp_qtckb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    hsl      REAL,
    jzfs     TEXT COLLATE NOCASE,
    wldwdh   TEXT COLLATE NOCASE,
    ckbh     TEXT COLLATE NOCASE,
    ckmc     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 其它出库 lines
CREATE TABLE sp_qtckjlb (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh   TEXT COLLATE NOCASE,
    spbh   TEXT COLLATE NOCASE,
    spmc   TEXT COLLATE NOCASE,
    sptxm  TEXT COLLATE NOCASE,
    spgg   TEXT,
    spdwmc TEXT COLLATE NOCASE,
    spflbh TEXT COLLATE NOCASE,
    spflmc TEXT COLLATE NOCASE,
    sl     REAL,
    dj     REAL,
    je     REAL,
    bz     TEXT
);

-- 收款单 headers
CREATE TABLE sp_skdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    zffs     TEXT COLLATE NOCASE,
    zhmc     TEXT COLLATE NOCASE,
    ysdh     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 收款单 lines
CREATE TABLE sp_skdjlb (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh  TEXT COLLATE NOCASE,
    dh    TEXT COLLATE NOCASE,
    rq    DATE,
    ze    REAL,
    yje   REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    wje   REAL,
    bckje REAL,
    hsje  REAL,
    bz    TEXT
);

-- 付款单 headers
CREATE TABLE sp_fkdb (
    djbh     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    kdrq     DATE,
    czrq     DATETIME,
    jbrbh    TEXT COLLATE NOCASE,
    jbrxm    TEXT COLLATE NOCASE,
    wldwbh   TEXT COLLATE NOCASE,
    wldwmc   TEXT COLLATE NOCASE,
    dz       TEXT,
    dh       TEXT COLLATE NOCASE,
    cz       TEXT,
    lxr_bh   TEXT COLLATE NOCASE,
    lxr_xm   TEXT COLLATE NOCASE,
    lxr_bm   TEXT,
    lxr_lxdh TEXT COLLATE NOCASE,
    zffs     TEXT COLLATE NOCASE,
    zhmc     TEXT COLLATE NOCASE,
    ysdh     TEXT COLLATE NOCASE,
    ze       REAL,
    bz       TEXT,
    czybh    TEXT COLLATE NOCASE,
    czyxm    TEXT COLLATE NOCASE,
    sfsh     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    shrbh    TEXT COLLATE NOCASE,
    shrxm    TEXT COLLATE NOCASE,
    shrq     DATETIME,
    sfzf     TEXT NOT NULL ON CONFLICT REPLACE DEFAULT 'N',
    zfrbh    TEXT COLLATE NOCASE,
    zfrxm    TEXT COLLATE NOCASE,
    zfrq     DATETIME
);

-- 付款单 lines
CREATE TABLE sp_fkdjlb (
    id    INTEGER PRIMARY KEY AUTOINCREMENT,
    djbh  TEXT COLLATE NOCASE,
    dh    TEXT COLLATE NOCASE,
    rq    DATE,
    ze    REAL,
    yje   REAL NOT NULL ON CONFLICT REPLACE DEFAULT 0,
    wje   REAL,
    bckje REAL,
    hsje  REAL,
    bz    TEXT
);

-- ==========================================================================
-- Indexes
-- ==========================================================================

-- Names the dialogs keep unique, and the permission codes.
CREATE UNIQUE INDEX ux_xtqxb_qxbh ON sp_xtqxb (qxbh);
CREATE UNIQUE INDEX ux_dwb_dwmc ON sp_dwb (dwmc);
CREATE UNIQUE INDEX ux_ckb_ckmc ON sp_ckb (ckmc);
CREATE UNIQUE INDEX ux_jzfsb_jzfs ON sp_jzfsb (jzfs);
CREATE UNIQUE INDEX ux_zffsb_zffs ON sp_zffsb (zffs);
CREATE UNIQUE INDEX ux_wldwlyb_wldwly ON sp_wldwlyb (wldwly);
CREATE UNIQUE INDEX ux_zhxxb_zhmc ON sp_zhxxb (zhmc);

-- Lookups of the master lists: contacts and prices of a partner or goods,
-- goods by name (imports), tree-code prefixes of the dependants.
CREATE INDEX ix_wldw_lxrb_wldwbh ON sp_wldw_lxrb (wldwbh);
CREATE INDEX ix_sp_khb_spbh ON sp_sp_khb (spbh);
CREATE INDEX ix_sp_khb_khbh ON sp_sp_khb (khbh);
CREATE INDEX ix_sp_gysb_spbh ON sp_sp_gysb (spbh);
CREATE INDEX ix_sp_gysb_gysbh ON sp_sp_gysb (gysbh);
CREATE INDEX ix_spb_spmc ON sp_spb (spmc);
CREATE INDEX ix_spb_spflbh ON sp_spb (spflbh);
CREATE INDEX ix_ryb_bmbh ON sp_ryb (bmbh);
CREATE INDEX ix_wldwb_flbh ON sp_wldwb (flbh);
CREATE INDEX ix_wldwb_dqbh ON sp_wldwb (dqbh);
CREATE INDEX ix_wldwb_hybh ON sp_wldwb (hybh);

-- Stock rows of a warehouse (the pair spbh, ckbh is unique in the table).
CREATE INDEX ix_spkcb_ckbh ON sp_spkcb (ckbh);

-- Documents: lists and reports by date, settlement and reports by partner,
-- lines by document number (the index ends in the rowid, i.e. id, so the
-- lines of a document come in line order).
CREATE INDEX ix_cgsqb_kdrq ON sp_cgsqb (kdrq);
CREATE INDEX ix_cgsqb_wldwbh ON sp_cgsqb (wldwbh);
CREATE INDEX ix_cgsqjlb_djbh ON sp_cgsqjlb (djbh);
CREATE INDEX ix_cgddb_kdrq ON sp_cgddb (kdrq);
CREATE INDEX ix_cgddb_wldwbh ON sp_cgddb (wldwbh);
CREATE INDEX ix_cgddjlb_djbh ON sp_cgddjlb (djbh);
CREATE INDEX ix_cgzhb_kdrq ON sp_cgzhb (kdrq);
CREATE INDEX ix_cgzhb_wldwbh ON sp_cgzhb (wldwbh);
CREATE INDEX ix_cgzhjlb_djbh ON sp_cgzhjlb (djbh);
CREATE INDEX ix_cgthb_kdrq ON sp_cgthb (kdrq);
CREATE INDEX ix_cgthb_wldwbh ON sp_cgthb (wldwbh);
CREATE INDEX ix_cgthjlb_djbh ON sp_cgthjlb (djbh);
CREATE INDEX ix_cghhb_kdrq ON sp_cghhb (kdrq);
CREATE INDEX ix_cghhb_wldwbh ON sp_cghhb (wldwbh);
CREATE INDEX ix_cghhjlb_djbh ON sp_cghhjlb (djbh);
CREATE INDEX ix_xsbjb_kdrq ON sp_xsbjb (kdrq);
CREATE INDEX ix_xsbjb_wldwbh ON sp_xsbjb (wldwbh);
CREATE INDEX ix_xsbjjlb_djbh ON sp_xsbjjlb (djbh);
CREATE INDEX ix_xsddb_kdrq ON sp_xsddb (kdrq);
CREATE INDEX ix_xsddb_wldwbh ON sp_xsddb (wldwbh);
CREATE INDEX ix_xsddjlb_djbh ON sp_xsddjlb (djbh);
CREATE INDEX ix_xschb_kdrq ON sp_xschb (kdrq);
CREATE INDEX ix_xschb_wldwbh ON sp_xschb (wldwbh);
CREATE INDEX ix_xschjlb_djbh ON sp_xschjlb (djbh);
CREATE INDEX ix_xsthb_kdrq ON sp_xsthb (kdrq);
CREATE INDEX ix_xsthb_wldwbh ON sp_xsthb (wldwbh);
CREATE INDEX ix_xsthjlb_djbh ON sp_xsthjlb (djbh);
CREATE INDEX ix_xshhb_kdrq ON sp_xshhb (kdrq);
CREATE INDEX ix_xshhb_wldwbh ON sp_xshhb (wldwbh);
CREATE INDEX ix_xshhjlb_djbh ON sp_xshhjlb (djbh);
CREATE INDEX ix_lydb_kdrq ON sp_lydb (kdrq);
CREATE INDEX ix_lydjlb_djbh ON sp_lydjlb (djbh);
CREATE INDEX ix_lyghdb_kdrq ON sp_lyghdb (kdrq);
CREATE INDEX ix_lyghdjlb_djbh ON sp_lyghdjlb (djbh);
CREATE INDEX ix_jrdb_kdrq ON sp_jrdb (kdrq);
CREATE INDEX ix_jrdb_wldwbh ON sp_jrdb (wldwbh);
CREATE INDEX ix_jrdjlb_djbh ON sp_jrdjlb (djbh);
CREATE INDEX ix_jrghdb_kdrq ON sp_jrghdb (kdrq);
CREATE INDEX ix_jrghdb_wldwbh ON sp_jrghdb (wldwbh);
CREATE INDEX ix_jrghdjlb_djbh ON sp_jrghdjlb (djbh);
CREATE INDEX ix_jcdb_kdrq ON sp_jcdb (kdrq);
CREATE INDEX ix_jcdb_wldwbh ON sp_jcdb (wldwbh);
CREATE INDEX ix_jcdjlb_djbh ON sp_jcdjlb (djbh);
CREATE INDEX ix_jcghdb_kdrq ON sp_jcghdb (kdrq);
CREATE INDEX ix_jcghdb_wldwbh ON sp_jcghdb (wldwbh);
CREATE INDEX ix_jcghdjlb_djbh ON sp_jcghdjlb (djbh);
CREATE INDEX ix_hzdb_kdrq ON sp_hzdb (kdrq);
CREATE INDEX ix_hzdb_wldwbh ON sp_hzdb (wldwbh);
CREATE INDEX ix_hzdjlb_djbh ON sp_hzdjlb (djbh);
CREATE INDEX ix_zsdb_kdrq ON sp_zsdb (kdrq);
CREATE INDEX ix_zsdb_wldwbh ON sp_zsdb (wldwbh);
CREATE INDEX ix_zsdjlb_djbh ON sp_zsdjlb (djbh);
CREATE INDEX ix_spdbb_kdrq ON sp_spdbb (kdrq);
CREATE INDEX ix_spdbjlb_djbh ON sp_spdbjlb (djbh);
CREATE INDEX ix_spbsb_kdrq ON sp_spbsb (kdrq);
CREATE INDEX ix_spbsjlb_djbh ON sp_spbsjlb (djbh);
CREATE INDEX ix_spbyb_kdrq ON sp_spbyb (kdrq);
CREATE INDEX ix_spbyjlb_djbh ON sp_spbyjlb (djbh);
CREATE INDEX ix_sppdb_kdrq ON sp_sppdb (kdrq);
CREATE INDEX ix_sppdb_ckbh ON sp_sppdb (ckbh);
CREATE INDEX ix_sppdjlb_djbh ON sp_sppdjlb (djbh);
CREATE INDEX ix_sppdkcb_djbh ON sp_sppdkcb (djbh);
CREATE INDEX ix_qtrkb_kdrq ON sp_qtrkb (kdrq);
CREATE INDEX ix_qtrkb_wldwbh ON sp_qtrkb (wldwbh);
CREATE INDEX ix_qtrkjlb_djbh ON sp_qtrkjlb (djbh);
CREATE INDEX ix_qtckb_kdrq ON sp_qtckb (kdrq);
CREATE INDEX ix_qtckb_wldwbh ON sp_qtckb (wldwbh);
CREATE INDEX ix_qtckjlb_djbh ON sp_qtckjlb (djbh);
CREATE INDEX ix_skdb_kdrq ON sp_skdb (kdrq);
CREATE INDEX ix_skdb_wldwbh ON sp_skdb (wldwbh);
CREATE INDEX ix_skdjlb_djbh ON sp_skdjlb (djbh);
CREATE INDEX ix_fkdb_kdrq ON sp_fkdb (kdrq);
CREATE INDEX ix_fkdb_wldwbh ON sp_fkdb (wldwbh);
CREATE INDEX ix_fkdjlb_djbh ON sp_fkdjlb (djbh);
