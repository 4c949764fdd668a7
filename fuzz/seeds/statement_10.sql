select VELQA.PKG_VELQA.Get_Empresa EMPRESA from dual
