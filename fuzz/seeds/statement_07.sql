select RAZAO_SOCIAL NOME from VELQA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa
