SELECT 1 FROM a, b WHERE b.x(+) = a.x AND b.y = 2
