// Tables behind the ERP's session and support routines: users and the companies each may see,
// the host's hand-over rows, the patterns that word error messages, role password hashes, and the
// accounting inconsistencies recorded for a failed online accounting.
#include "erp/schema/TableScripts.h"

namespace erp::schema {

const char* const kSystemTables = R"sql(
CREATE TABLE VELQA__USUARIO (
    CODIGO_USUARIO NUMBER(6) NOT NULL PRIMARY KEY,
    LOGIN          VARCHAR2(30) NOT NULL UNIQUE, -- upper case, as Oracle user names
    NOME           VARCHAR2(60) NOT NULL,
    TODAS_EMPRESAS CHAR(1) DEFAULT 'N' NOT NULL CHECK (TODAS_EMPRESAS IN ('S', 'N'))
) WITHOUT ROWID;

CREATE TABLE VELQA__USUARIO_EMPRESA (
    CODIGO_USUARIO NUMBER(6) NOT NULL REFERENCES VELQA__USUARIO,
    CODIGO_EMPRESA NUMBER(3) NOT NULL REFERENCES VELQA_FIS__EMPRESA,
    PRIMARY KEY (CODIGO_USUARIO, CODIGO_EMPRESA)
) WITHOUT ROWID;

CREATE TABLE VELQA__VELQA_SESSION (
    NAME    VARCHAR2(100) NOT NULL,
    C_VALUE VARCHAR2(4000),
    N_VALUE NUMBER
);

-- Patterns tried in ID order; the first whose TRECHO occurs in a message (any letter case) words
-- it. In MENSAGEM, {TEXTO} stands for the message's own text after the TRECHO's code.
CREATE TABLE VELQA__ERRO_MENSAGEM (
    ID_ERRO_MENSAGEM NUMBER(6) NOT NULL PRIMARY KEY,
    TRECHO           VARCHAR2(200) NOT NULL,
    MENSAGEM         VARCHAR2(2000) NOT NULL
) WITHOUT ROWID;

-- PBKDF2-SHA256 of a role's password with a random salt of its own; never the password itself.
CREATE TABLE VELQA__PAPEL_SENHA (
    PAPEL     VARCHAR2(30) NOT NULL PRIMARY KEY,
    SALT      VARCHAR2(64) NOT NULL,
    HASH      VARCHAR2(128) NOT NULL,
    ITERACOES NUMBER(9) NOT NULL
) WITHOUT ROWID;

CREATE TABLE VELQA_FIS__INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA NUMBER(3),
    DATA           DATE,
    CHAVE          NUMBER(12),
    ESPECIE        VARCHAR2(30),
    DOCUMENTO      VARCHAR2(30),
    DESCRICAO_ERRO VARCHAR2(4000)
);
)sql";

}  // namespace erp::schema
