-- The reference database. Every text column compares without regard to
-- letter case (accents count) and sorts in German dictionary order: the
-- collation german_ci is registered by the program and by the build tool.

CREATE TABLE entries (
  phoneid      INTEGER PRIMARY KEY,
  company      TEXT COLLATE german_ci,
  address      TEXT COLLATE german_ci,
  CityCode     TEXT COLLATE german_ci,
  CityName     TEXT COLLATE german_ci,
  CityDialCode TEXT COLLATE german_ci,
  Phoneno      TEXT COLLATE german_ci,
  fax          TEXT COLLATE german_ci,
  internet     TEXT COLLATE german_ci,
  memo         TEXT COLLATE german_ci,
  PhoneClass   TEXT COLLATE german_ci,
  PhoneType    TEXT COLLATE german_ci,
  cat          TEXT COLLATE german_ci,
  type         TEXT COLLATE german_ci,
  index1       TEXT COLLATE german_ci,
  index2       TEXT COLLATE german_ci,
  comment      TEXT COLLATE german_ci,
  Quality      TEXT COLLATE german_ci,
  PriceQuality TEXT COLLATE german_ci
);
-- The lists read their first rows in the order they show them: each
-- condition with its sort column behind it, so no list sorts all its rows
-- before the first one shows.
CREATE INDEX entries_cat_type ON entries (cat, type, company);
CREATE INDEX entries_company ON entries (company);
CREATE INDEX entries_city ON entries (CityName);
CREATE INDEX entries_terms ON entries (index1, index2, company);
-- The index searches by one term, in the order of the list.
CREATE INDEX entries_term1 ON entries (index1, company);
CREATE INDEX entries_term2 ON entries (index2, company);
-- The emergency lists: of one category, and of all by company, city and dial code.
CREATE INDEX entries_class ON entries (PhoneClass, cat, company);
CREATE INDEX entries_class_company ON entries (PhoneClass, company);
CREATE INDEX entries_class_city ON entries (PhoneClass, CityName);
CREATE INDEX entries_class_dialcode ON entries (PhoneClass, CityDialCode);

-- The entries as every list reads them.
CREATE VIEW company_qry AS
  SELECT phoneid, company, address, CityCode, CityName, CityDialCode, Phoneno,
         fax, internet, memo, PhoneClass, PhoneType, cat, type, index1, index2,
         comment, Quality, PriceQuality
  FROM entries;

CREATE TABLE indexes (
  index1   TEXT COLLATE german_ci,
  index2   TEXT COLLATE german_ci,
  cityname TEXT COLLATE german_ci
);
-- Each narrowing list reads one of these alone, by its conditions and in
-- the order of the column it lists.
CREATE INDEX indexes_terms ON indexes (index1, index2, cityname);
CREATE INDEX indexes_second ON indexes (index2, cityname, index1);
CREATE INDEX indexes_city ON indexes (cityname, index1, index2);

CREATE TABLE Problems (
  "Problemfälle"  TEXT COLLATE german_ci,
  "Problemfälle2" TEXT COLLATE german_ci
);

CREATE TABLE "Paß_Gesundheit_Visum_Strom" (
  Land          TEXT COLLATE german_ci,
  Pass          TEXT COLLATE german_ci,
  Visum         TEXT COLLATE german_ci,
  Malaria       TEXT COLLATE german_ci,
  Gelbfieber    TEXT COLLATE german_ci,
  Stromspannung TEXT COLLATE german_ci
);

CREATE TABLE "German embassies" (
  CountryCode TEXT COLLATE german_ci,
  cityname    TEXT COLLATE german_ci,
  phoneno     TEXT COLLATE german_ci,
  Memo        TEXT COLLATE german_ci
);

CREATE TABLE Messetermine (
  ID       INTEGER PRIMARY KEY,
  Company  TEXT COLLATE german_ci,
  Anfang   TEXT COLLATE german_ci,
  Ende     TEXT COLLATE german_ci,
  CityName TEXT COLLATE german_ci,
  Memo     TEXT COLLATE german_ci,
  Jahr     TEXT COLLATE german_ci
);

CREATE TABLE Messegesellschaften (
  Company  TEXT COLLATE german_ci,
  citycode TEXT COLLATE german_ci,
  Cityname TEXT COLLATE german_ci,
  Phone    TEXT COLLATE german_ci,
  Fax      TEXT COLLATE german_ci,
  telex    TEXT COLLATE german_ci,
  Address  TEXT COLLATE german_ci,
  memo     TEXT COLLATE german_ci
);

-- Rows are returned in stored order: the screens' row labels rely on it.
CREATE TABLE redletterdays (
  "1997" TEXT COLLATE german_ci,
  "1998" TEXT COLLATE german_ci,
  "1999" TEXT COLLATE german_ci
);

CREATE TABLE "schulferien Deutschland" (
  "Weihnachten 97/98" TEXT COLLATE german_ci,
  "Frühjahr 98"       TEXT COLLATE german_ci,
  "Ostern 98"         TEXT COLLATE german_ci,
  "Pfingsten 98"      TEXT COLLATE german_ci,
  "Sommer 98"         TEXT COLLATE german_ci,
  "Herbst 98"         TEXT COLLATE german_ci,
  "Weihnachten 98/99" TEXT COLLATE german_ci
);

CREATE TABLE Sheet1 (
  ID       INTEGER PRIMARY KEY,
  Datum    TEXT COLLATE german_ci,
  Feiertag TEXT COLLATE german_ci,
  A        TEXT COLLATE german_ci,
  B        TEXT COLLATE german_ci,
  CH       TEXT COLLATE german_ci,
  DK       TEXT COLLATE german_ci,
  E        TEXT COLLATE german_ci,
  F        TEXT COLLATE german_ci,
  FIN      TEXT COLLATE german_ci,
  "GB*"    TEXT COLLATE german_ci,
  "GB**"   TEXT COLLATE german_ci,
  GR       TEXT COLLATE german_ci,
  I        TEXT COLLATE german_ci,
  IRL      TEXT COLLATE german_ci,
  "IS"     TEXT COLLATE german_ci,
  L        TEXT COLLATE german_ci,
  NL       TEXT COLLATE german_ci,
  N        TEXT COLLATE german_ci,
  P        TEXT COLLATE german_ci,
  S        TEXT COLLATE german_ci,
  TR       TEXT COLLATE german_ci
);

CREATE TABLE "Area code Inter" (
  "1"  TEXT COLLATE german_ci, "2"  TEXT COLLATE german_ci, "3"  TEXT COLLATE german_ci,
  "4"  TEXT COLLATE german_ci, "5"  TEXT COLLATE german_ci, "6"  TEXT COLLATE german_ci,
  "7"  TEXT COLLATE german_ci, "8"  TEXT COLLATE german_ci, "9"  TEXT COLLATE german_ci,
  "10" TEXT COLLATE german_ci, "11" TEXT COLLATE german_ci, "12" TEXT COLLATE german_ci,
  "13" TEXT COLLATE german_ci, "14" TEXT COLLATE german_ci, "15" TEXT COLLATE german_ci,
  "16" TEXT COLLATE german_ci, "17" TEXT COLLATE german_ci, "18" TEXT COLLATE german_ci,
  "19" TEXT COLLATE german_ci
);

CREATE TABLE Vorwahlen (
  Land                  TEXT COLLATE german_ci,
  "Deutschland/Ausland" TEXT COLLATE german_ci,
  Land2                 TEXT COLLATE german_ci,
  "Ausland/Deutschland" TEXT COLLATE german_ci
);
