UPDATE velqa.t x SET x.a = :a WHERE ROWID = :r
