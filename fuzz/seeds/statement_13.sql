delete velqa.velqa_session where name like '*BDE*%'
