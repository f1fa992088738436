-- Included by the benchmark scripts: the procedures check the connection's session, so the
-- connection logs in as the demo's office user, who may price and see every customer.
SET search_path = dbo, public;
\set ON_ERROR_STOP on
\pset footer off

DO $$
BEGIN
  IF (SELECT l.SONUC FROM dbo.ap_LoginKontrolNew('OFIS', upper(md5('demo123')), 1, true, true, '', '', '', '', '') l) <> 0 THEN
    RAISE EXCEPTION 'the demo office login was refused';
  END IF;
END
$$;
