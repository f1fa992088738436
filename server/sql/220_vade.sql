-- Overdue-debt warning: what the customer owes past its due dates.
SET search_path = dbo, public;

-- S1: the part of the customer's open balance whose due date lies more than VADE days in the
-- past (af_YaslandirmaToplami over the last two years of debits).
CREATE OR REPLACE FUNCTION dbo.ap_VadeKontrolSistemi(CARIKOD text, VADE integer)
RETURNS TABLE (S1 numeric)
LANGUAGE plpgsql STABLE
AS $$
#variable_conflict use_variable
BEGIN
  PERFORM dbo.af_CariDenetle(CARIKOD);
  RETURN QUERY SELECT dbo.af_YaslandirmaToplami(CARIKOD, dbo.af_CariBakiye(CARIKOD), VADE, 720)::numeric;
END
$$;
COMMENT ON FUNCTION dbo.ap_VadeKontrolSistemi(text, integer) IS
'The customer''s overdue debt (S1): open debits due more than VADE days ago.';
