-- The manifest's box query as a user would write it for plain SQLite, without the module's
-- functions: native printf, substr and strftime over the stored day counts (day 0 is
-- 1899-12-30, Julian day 2415018.5). It gives the columns of the product's box query with the
-- same texts for the demo data (the benchmark compares the files written from both); it leaves
-- out the company permission, which plain SQLite cannot ask.
SELECT LE.NUMERO_CAIXA NUMERO_ETIQUETA,
       PR.CODIGO_PRODUTO CODIGO_PRODUTO,
       PR.DESCRICAO DESCRICAO_PRODUTO,
       ifnull(LE.QUANTIDADE, 0) QUANTIDADE_PECAS,
       ifnull(CASE WHEN ifnull(LE.PESO_EXPEDIDO, 0) > 0 THEN LE.PESO_EXPEDIDO ELSE LE.PESO END, 0) PESO_LIQUIDO,
       ifnull(CASE WHEN ifnull(LE.PESO_EXPEDIDO, 0) > 0 THEN LE.PESO_EXPEDIDO ELSE LE.PESO END, 0) + ifnull(LE.TARA_TOTAL, 0) PESO_BRUTO,
       'ROS-1-' || printf('%06d', substr(P.SEQUENCIAL_ROMANEIO, 1, 6)) NOME_ARQUIVO,
       '100' COD_FILIAL,
       substr('000' || ifnull(NS.SERIE, '1'), -3) SERIE,
       printf('%09d', NS.NOTA_SAIDA) NUMERO_DOC,
       substr(printf('%03d', row_number() OVER ()), 1, 3) NUMERO_ITEM,
       substr(printf('%06d', row_number() OVER ()), 1, 6) SEQ_PESAGEM,
       '000000000000' NUMERO_VOLUME,
       printf('%12d', PR.CODIGO_PRODUTO) COD_PRODUTO,
       '0   ' COD_REF,
       strftime('%d%m%Y', LE.DATA_PRODUCAO + 2415018.5) DATA_PRODUCAO,
       strftime('%d%m%Y', LE.DATA_VALIDADE + 2415018.5) DATA_VALIDADE,
       '        ' DATA_CONGELAMENTO,
       '        ' BRANCOS1,
       substr(printf('%06d', round(ifnull(CASE WHEN ifnull(LE.PESO_EXPEDIDO, 0) > 0 THEN LE.PESO_EXPEDIDO ELSE LE.PESO END, 0) * 1000)), 1, 6) PES_LIQUIDO,
       substr(printf('%06d', round(ifnull(LE.TARA_EMBALAGEM, 0) * 1000)), 1, 6) TARA_INTERNA,
       substr(printf('%06d', round(ifnull(LE.TARA_CAIXA, 0) * 1000)), 1, 6) TARA_EXTERNA,
       'B' STATUS_VOLUME,
       '                            ' BRANCOS2,
       '*        ' LOTE,
       '000' QTDE_INTERNA,
       '000' QTDE_EMBALAGEM,
       '   ' COD_HISTORICO_PAD,
       substr(printf('%06d', round((ifnull(CASE WHEN ifnull(LE.PESO_EXPEDIDO, 0) > 0 THEN LE.PESO_EXPEDIDO ELSE LE.PESO END, 0) + ifnull(LE.TARA_TOTAL, 0)) * 1000)), 1, 6) PES_BRUTO,
       'TMV' TMV,
       strftime('%H%M%S', LE.DATA_ETIQUETA + 2415018.5) HORA,
       '      ' BRANCOS3,
       'TMV' TMV2,
       ' ' BRANCOS4,
       substr(printf('%06d', ifnull(LE.QUANTIDADE, 0) * 1000), 1, 6) QTDE_AUX,
       ' ' BRANCOS5,
       printf('%11s%15s', LE.NUMERO_CAIXA, '') CODIGO_TERCEIRO,
       substr(trim(LE.NUMERO_CAIXA), 1, 8) || printf('%03d', ifnull(LI.CODIGO_FABRICA, 0)) ||
       ifnull(substr('0000000000000' || ifnull((SELECT trim(CODIGO_EAN)
                                                  FROM VELQA_VEN__PRODUTO_EAN
                                                 WHERE SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
                                                   AND CODIGO_EAN LIKE '789%'
                                                   AND CODIGO_EMPRESA = P.CODIGO_EMPRESA
                                                 LIMIT 1), PR.CODIGO_BARRA), -13), '') ||
       ifnull(printf('%07d', round(CASE WHEN ifnull(LE.PESO_EXPEDIDO, 0) > 0 THEN LE.PESO_EXPEDIDO ELSE LE.PESO END * 1000)), '') || '3' ||
       ifnull(substr(strftime('%Y%m%d', ifnull(LE.DATA_IMPRESSA,
                                               ifnull(I.DATA_ETIQUETA, LE.DATA_PRODUCAO))
                                        + 2415018.5), 3), '') || '00' CODIGO_BARRA,
       substr('00000000000000' || LE.NUMERO_CAIXA, -14) CODIGO_CAIXAS,
       substr((SELECT E.RAZAO_SOCIAL
                 FROM VELQA_MAT__ALMOXARIFADO A
                 JOIN VELQA_FIS__EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
                WHERE A.CODIGO_ALMOXARIFADO = LE.CODIGO_ALMOXARIFADO) || printf('%60s', ''),
              1, 60) UNIDADE_PRODUCAO,
       strftime('%d%m%Y', ifnull(LE.DATA_IMPRESSA, LE.DATA_ETIQUETA) + 2415018.5) DATA_EMBALAGEM,
       substr(printf('%04d', ifnull(ifnull(LE.CODIGO_SIF, LI.SIF), 0)), 1, 4) CODIGO_SIF,
       QT.ID_QUARTEIO IS NOT NULL GERAR_RASTREABILIDADE,
       QT.BANDA BANDA,
       substr('0000' || R.SEQUENCIA_ABATE, -4) SEQUENCIA_ABATE,
       strftime('%d%m%Y', R.DATA_ABATE + 2415018.5) DATA_ABATE,
       substr('000000000' || R.ID_ESPECIE, -9) ID_ESPECIE,
       EG.SEXO SEXO,
       substr('000000000' || R.ID_IDADE, -9) ID_IDADE,
       substr(R.NUMERO_BRINCO || '                ', 1, 16) DIA,
       substr('000000000' || R.ID_REGISTRO_ABATE, -9) ID_REGISTRO_ABATE,
       replace(replace(replace(EP.CGC, '.', ''), '/', ''), '-', '') CNPJ_FORNECEDOR,
       printf('%020d', ifnull(PA.ID_PALLET, 0)) ID_PALLET,
       substr('000000' || replace(ifnull(PA.TARA_PALLET, 0), '.', ','), -6) TARA_PALLET,
       substr('000000' || replace(ifnull(PA.TARA_RACK, 0), '.', ','), -6) TARA_RACK,
       substr('000000' || replace(ifnull(PA.TARA_STRECH, 0), '.', ','), -6) TARA_STRECH,
       substr('000000' || replace(ifnull(PA.TARA_CANTONEIRA, 0), '.', ','), -6) TARA_CANTONEIRA
  FROM VELQA_VEN__PEDIDO P
  JOIN VELQA_MAT__NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN VELQA_FIS__EMPRESA EP ON EP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  JOIN VELQA_VEN__ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN VELQA_VEN__ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
  JOIN VELQA_PCP__LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
  JOIN VELQA_VEN__PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
  LEFT JOIN VELQA_PCP__LINHA_PRODUCAO LI ON LI.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO
  LEFT JOIN VELQA_PCP__ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = LE.ID_TABELA_PCP
   AND I.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP
  LEFT JOIN VELQA_PCP__QUARTEIO QT ON QT.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA
  LEFT JOIN VELQA_PEC__REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = QT.ID_REGISTRO_ABATE
  LEFT JOIN VELQA_PEC__ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = R.ID_ESPECIE
  LEFT JOIN VELQA_PCP__PALLET PA ON PA.ID_PALLET = ifnull(LE.ID_PALLET_EXPEDICAO, LE.ID_PALLET)
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
