select * from velqa.velqa_session where name like '*BDE*%' order by n_value
