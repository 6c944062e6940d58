-- A store as version 1 of the program writes it, kept as it is: later versions must open it.
PRAGMA user_version = 1;
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  answered_at INTEGER NOT NULL,
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  typed TEXT NOT NULL,
  expected TEXT NOT NULL,
  correct INTEGER NOT NULL,
  mistakes TEXT NOT NULL
);
INSERT INTO answers VALUES(1,1704067200000,'kafen','Perfekt','1. Pers. singulier','ech hunn kaaft','ech hu kaaft',0,'n-Regel');
INSERT INTO answers VALUES(2,1704153600000,'goen','Partizip','','gaangen','gaangen',1,'');
CREATE TABLE answer_mistakes (
  answer_id INTEGER NOT NULL REFERENCES answers (id),
  kind TEXT NOT NULL
);
INSERT INTO answer_mistakes VALUES(1,'n-rule');
CREATE TABLE items (
  infinitive TEXT NOT NULL,
  tense TEXT NOT NULL,
  person TEXT NOT NULL,
  number TEXT NOT NULL,
  person_index INTEGER NOT NULL,
  gender TEXT NOT NULL,
  state INTEGER NOT NULL,
  stability REAL NOT NULL,
  difficulty REAL NOT NULL,
  due INTEGER NOT NULL,
  last_review INTEGER NOT NULL,
  reps INTEGER NOT NULL,
  lapses INTEGER NOT NULL,
  PRIMARY KEY (infinitive, tense, person)
);
INSERT INTO items VALUES('kafen','Perfekt','1. Pers. singulier','singulier',1,'',2,0.211999999999999994,6.4132999999999995566,1704153600000,1704067200000,1,0);
INSERT INTO items VALUES('goen','Partizip','','',0,'',2,2.3065000000000002167,2.118103969999999947,1704412800000,1704153600000,1,0);
CREATE TABLE settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
INSERT INTO settings VALUES('questions','25');
CREATE INDEX answers_by_time ON answers (answered_at);
CREATE INDEX answer_mistakes_by_answer ON answer_mistakes (answer_id);
CREATE INDEX items_by_due ON items (due);
COMMIT;
