-- One basket line per customer and product: whoever adds a product already in the
-- customer's basket edits that line. The unique index replaces the plain lookup index
-- and makes the second of two users adding at once find the first one's line.
SET search_path = dbo, public;

-- A basket table from before the index may hold several lines of one product for one
-- customer. The newest line (latest entry, then highest key) is kept whole: it is the last
-- user's word, as an edit of the one line would have been, and adding the quantities up
-- would order more than anybody typed.
DELETE FROM dbo.tb_sepet s
 USING dbo.tb_sepet n
 WHERE n.cari_kodu = s.cari_kodu AND n.stok_kodu = s.stok_kodu
   AND (n.kayit_zamani, n.inckeyno) > (s.kayit_zamani, s.inckeyno);

DROP INDEX IF EXISTS dbo.tb_sepet_cari_idx;
CREATE UNIQUE INDEX IF NOT EXISTS tb_sepet_cari_stok_uq ON dbo.tb_sepet (cari_kodu, stok_kodu);
