-- One basket line per customer and product: whoever adds a product already in the
-- customer's basket edits that line. The unique index replaces the plain lookup index
-- and lets the client's insert fall back to the existing line when two users race.
DROP INDEX dbo.tb_sepet_cari_idx;
CREATE UNIQUE INDEX tb_sepet_cari_stok_uq ON dbo.tb_sepet (cari_kodu, stok_kodu);
