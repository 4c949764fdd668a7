// Hierarchical queries (START WITH ... CONNECT BY) and the WITH clause, translated and run on a
// small employee/manager fixture against the results Oracle's SQL Language Reference prints for
// its examples (adapted to the fixture) or that follow from the rules it states. Each table names
// its section.
#include <gtest/gtest.h>

#include "support/OracleConnection.h"

namespace oracle::testing {
namespace {

// King (100) manages Kochhar and De Haan; De Haan manages Hunold, who manages Ernst and Austin;
// Kochhar manages Greenberg (who manages Faviet), Whalen and Higgins (who manages Gietz).
// Department 110 (Higgins) has no row in DEPARTMENTS, so a join drops Higgins; Gietz works in
// department 100, so a join keeps him while his manager is gone.
constexpr const char* kFixture =
    "CREATE TABLE EMPLOYEES (EMPLOYEE_ID INTEGER, LAST_NAME VARCHAR2(25), MANAGER_ID INTEGER,"
    " DEPARTMENT_ID INTEGER, SALARY NUMBER);"
    "INSERT INTO EMPLOYEES VALUES (100, 'King', NULL, 90, 24000), (101, 'Kochhar', 100, 90, 17000),"
    " (102, 'De Haan', 100, 90, 17000), (103, 'Hunold', 102, 60, 9000),"
    " (104, 'Ernst', 103, 60, 6000), (105, 'Austin', 103, 60, 4800),"
    " (108, 'Greenberg', 101, 100, 12008), (109, 'Faviet', 108, 100, 9000),"
    " (200, 'Whalen', 101, 10, 4400), (205, 'Higgins', 101, 110, 12008),"
    " (206, 'Gietz', 205, 100, 8300);"
    "CREATE TABLE DEPARTMENTS (DEPARTMENT_ID INTEGER, DEPARTMENT_NAME VARCHAR2(30));"
    "INSERT INTO DEPARTMENTS VALUES (10, 'Administration'), (60, 'IT'), (90, 'Executive'),"
    " (100, 'Finance');";

struct Case {
    const char* sql;
    const char* expected;
    std::vector<Bind> binds = {};
};

class HierarchicalQueries : public ::testing::Test {
  protected:
    void SetUp() override { connection_.Exec(kFixture); }

    void Expect(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            EXPECT_EQ(TranslatedRows(connection_, c.sql, c.binds), c.expected) << c.sql;
        }
    }

    OracleConnection connection_;
};

// "Hierarchical Queries" and "Hierarchical Query Examples": rows in the order of a depth-first
// walk from each root, siblings in ORDER SIBLINGS BY order; PRIOR on either side of the
// condition; LEVEL counts from 1 at the root.
TEST_F(HierarchicalQueries, DepthFirstWalk) {
    Expect({
        {"SELECT last_name, employee_id, manager_id, LEVEL FROM employees"
         " START WITH employee_id = 100 CONNECT BY PRIOR employee_id = manager_id"
         " ORDER SIBLINGS BY last_name",
         "King,100,-,1; De Haan,102,100,2; Hunold,103,102,3; Austin,105,103,4; Ernst,104,103,4;"
         " Kochhar,101,100,2; Greenberg,108,101,3; Faviet,109,108,4; Higgins,205,101,3;"
         " Gietz,206,205,4; Whalen,200,101,3"},
        {"SELECT last_name FROM employees START WITH manager_id IS NULL"
         " CONNECT BY manager_id = PRIOR employee_id ORDER SIBLINGS BY last_name DESC",
         "King; Kochhar; Whalen; Higgins; Gietz; Greenberg; Faviet; De Haan; Hunold; Ernst;"
         " Austin"},
        // Ties in the sibling order (Kochhar and De Haan earn the same) fall to the next key.
        {"SELECT last_name, LEVEL lvl FROM employees START WITH employee_id = 101"
         " CONNECT BY PRIOR employee_id = manager_id ORDER SIBLINGS BY salary DESC, last_name",
         "Kochhar,1; Greenberg,2; Faviet,3; Higgins,2; Gietz,3; Whalen,2"},
        // Walking up: PRIOR on the manager's side.
        {"SELECT last_name, LEVEL FROM employees START WITH last_name = 'Gietz'"
         " CONNECT BY PRIOR manager_id = employee_id",
         "Gietz,1; Higgins,2; Kochhar,3; King,4"},
        // Without START WITH every row is a root: each row comes once per ancestor and itself.
        {"SELECT COUNT(*) FROM employees CONNECT BY PRIOR employee_id = manager_id", "33"},
        {"SELECT LEVEL, COUNT(*) FROM employees START WITH manager_id IS NULL"
         " CONNECT BY PRIOR employee_id = manager_id GROUP BY LEVEL ORDER BY 1",
         "1,1; 2,2; 3,4; 4,4"},
        {"SELECT COUNT(*) FROM employees START WITH manager_id IS NULL"
         " CONNECT BY PRIOR employee_id = manager_id ORDER SIBLINGS BY last_name",
         "11"},
        // A condition on LEVEL in CONNECT BY prunes the walk.
        {"SELECT last_name FROM employees START WITH employee_id = 100"
         " CONNECT BY PRIOR employee_id = manager_id AND LEVEL <= 2 ORDER SIBLINGS BY last_name",
         "King; De Haan; Kochhar"},
        // An ORDER BY of the query replaces the walk's order.
        {"SELECT last_name, LEVEL FROM employees WHERE LEVEL = 3 START WITH employee_id = 100"
         " CONNECT BY PRIOR employee_id = manager_id ORDER BY last_name DESC",
         "Whalen,3; Hunold,3; Higgins,3; Greenberg,3"},
        // ROWNUM numbers the rows as the walk produces them and limits them in that order.
        {"SELECT ROWNUM, last_name FROM employees WHERE ROWNUM <= 4 START WITH employee_id = 100"
         " CONNECT BY PRIOR employee_id = manager_id ORDER SIBLINGS BY last_name",
         "1,King; 2,De Haan; 3,Hunold; 4,Austin"},
    });
}

// "Hierarchical Queries": WHERE conditions filter the rows after the hierarchy is built, so the
// rows under an excluded one stay; join conditions are applied before, so the rows under a row
// the join drops are never reached.
TEST_F(HierarchicalQueries, WhereAfterJoinsBefore) {
    Expect({
        {"SELECT last_name, LEVEL FROM employees WHERE department_id = 60"
         " START WITH employee_id = 100 CONNECT BY PRIOR employee_id = manager_id"
         " ORDER SIBLINGS BY last_name",
         "Hunold,3; Austin,4; Ernst,4"},
        {"SELECT e.last_name, d.department_name, LEVEL FROM employees e, departments d"
         " WHERE e.department_id = d.department_id START WITH e.manager_id IS NULL"
         " CONNECT BY PRIOR e.employee_id = e.manager_id ORDER SIBLINGS BY e.last_name",
         "King,Executive,1; De Haan,Executive,2; Hunold,IT,3; Austin,IT,4; Ernst,IT,4;"
         " Kochhar,Executive,2; Greenberg,Finance,3; Faviet,Finance,4; Whalen,Administration,3"},
        // An outer join's conditions, the one on a constant too, join before the walk.
        {"SELECT e.last_name, d.department_name FROM employees e, departments d"
         " WHERE e.department_id = d.department_id(+) AND d.department_name(+) = 'Finance'"
         " START WITH e.manager_id IS NULL CONNECT BY PRIOR e.employee_id = e.manager_id"
         " ORDER SIBLINGS BY e.last_name",
         "King,-; De Haan,-; Hunold,-; Austin,-; Ernst,-; Kochhar,-; Greenberg,Finance;"
         " Faviet,Finance; Higgins,-; Gietz,Finance; Whalen,-"},
        // The condition on one table's column is a filter after the walk: Gietz stays.
        {"SELECT e.last_name FROM employees e, departments d"
         " WHERE e.department_id = d.department_id AND d.department_name = 'Finance'"
         " START WITH e.manager_id IS NULL CONNECT BY PRIOR e.employee_id = e.manager_id"
         " ORDER SIBLINGS BY e.last_name",
         "Greenberg; Faviet"},
        // A correlated subquery reads the row's columns.
        {"SELECT last_name, (SELECT department_name FROM departments d"
         " WHERE d.department_id = e.department_id) FROM employees e"
         " START WITH employee_id = 102 CONNECT BY PRIOR employee_id = manager_id"
         " ORDER SIBLINGS BY last_name",
         "De Haan,Executive; Hunold,IT; Austin,IT; Ernst,IT"},
    });
}

// "SYS_CONNECT_BY_PATH", "CONNECT_BY_ROOT", "CONNECT_BY_ISLEAF Pseudocolumn" and the PRIOR
// operator in a select list, with the reference's examples on this fixture.
TEST_F(HierarchicalQueries, PathsRootsLeaves) {
    Expect({
        {"SELECT LPAD(' ', 2*level-1)||SYS_CONNECT_BY_PATH(last_name, '/') \"Path\""
         " FROM employees START WITH last_name = 'Kochhar'"
         " CONNECT BY PRIOR employee_id = manager_id ORDER SIBLINGS BY last_name",
         " /Kochhar;    /Kochhar/Greenberg;      /Kochhar/Greenberg/Faviet;    /Kochhar/Higgins;"
         "      /Kochhar/Higgins/Gietz;    /Kochhar/Whalen"},
        {"SELECT last_name \"Employee\", CONNECT_BY_ROOT last_name \"Manager\","
         " LEVEL-1 \"Pathlen\", SYS_CONNECT_BY_PATH(last_name, '/') \"Path\" FROM employees"
         " WHERE LEVEL > 1 and department_id = 100 CONNECT BY PRIOR employee_id = manager_id"
         " ORDER BY \"Employee\", \"Manager\", \"Pathlen\", \"Path\"",
         "Faviet,Greenberg,1,/Greenberg/Faviet; Faviet,King,3,/King/Kochhar/Greenberg/Faviet;"
         " Faviet,Kochhar,2,/Kochhar/Greenberg/Faviet; Gietz,Higgins,1,/Higgins/Gietz;"
         " Gietz,King,3,/King/Kochhar/Higgins/Gietz; Gietz,Kochhar,2,/Kochhar/Higgins/Gietz;"
         " Greenberg,King,2,/King/Kochhar/Greenberg; Greenberg,Kochhar,1,/Kochhar/Greenberg"},
        {"SELECT name, SUM(salary) \"Total_Salary\" FROM ("
         " SELECT CONNECT_BY_ROOT last_name as name, Salary FROM employees"
         " WHERE department_id = 100 CONNECT BY PRIOR employee_id = manager_id)"
         " GROUP BY name ORDER BY name, \"Total_Salary\"",
         "Faviet,9000; Gietz,8300; Greenberg,21008; Higgins,8300; King,29308; Kochhar,29308"},
        // A leaf has no child the CONNECT BY condition accepts, LEVEL bound included.
        {"SELECT last_name, CONNECT_BY_ISLEAF, LEVEL FROM employees START WITH employee_id = 100"
         " CONNECT BY PRIOR employee_id = manager_id AND LEVEL <= 3 ORDER SIBLINGS BY last_name",
         "King,0,1; De Haan,0,2; Hunold,1,3; Kochhar,0,2; Greenberg,1,3; Higgins,1,3;"
         " Whalen,1,3"},
        {"SELECT last_name, PRIOR last_name, SYS_CONNECT_BY_PATH(employee_id, '>')"
         " FROM employees START WITH employee_id = 102"
         " CONNECT BY PRIOR employee_id = manager_id ORDER SIBLINGS BY last_name",
         "De Haan,-,>102; Hunold,De Haan,>102>103; Austin,Hunold,>102>103>105;"
         " Ernst,Hunold,>102>103>104"},
    });
}

// "CONNECT_BY_ISCYCLE Pseudocolumn": with King reporting to Greenberg the data loops. Without
// NOCYCLE that is ORA-01436; with it the row that would repeat an ancestor is left out and its
// parent has CONNECT_BY_ISCYCLE 1.
TEST_F(HierarchicalQueries, Loops) {
    connection_.Exec("UPDATE EMPLOYEES SET MANAGER_ID = 108 WHERE EMPLOYEE_ID = 100");
    Expect({
        {"SELECT last_name FROM employees START WITH employee_id = 100"
         " CONNECT BY PRIOR employee_id = manager_id",
         "error: ORA-01436: CONNECT BY loop in user data"},
        {"SELECT last_name \"Employee\", CONNECT_BY_ISCYCLE \"Cycle\", LEVEL,"
         " SYS_CONNECT_BY_PATH(last_name, '/') \"Path\" FROM employees"
         " WHERE level <= 3 AND department_id = 100 START WITH last_name = 'King'"
         " CONNECT BY NOCYCLE PRIOR employee_id = manager_id AND LEVEL <= 4",
         "Greenberg,1,3,/King/Kochhar/Greenberg"},
        {"SELECT last_name, LEVEL FROM employees START WITH employee_id = 108"
         " CONNECT BY NOCYCLE PRIOR employee_id = manager_id ORDER SIBLINGS BY last_name",
         "Greenberg,1; Faviet,2; King,2; De Haan,3; Hunold,4; Austin,5; Ernst,5; Kochhar,3;"
         " Higgins,4; Gietz,5; Whalen,4"},
    });
    // A loop is a child whose values under PRIOR repeat an ancestor's, even as another row:
    // (2, 3) repeats child 2 of (2, 1), so it is left out and (3, 2) has the cycle.
    connection_.Exec(
        "CREATE TABLE T (CHILD INTEGER, PARENT INTEGER);"
        "INSERT INTO T VALUES (1, NULL), (2, 1), (3, 2), (2, 3);");
    Expect({
        {"SELECT child, parent, SYS_CONNECT_BY_PATH(child, '/'), CONNECT_BY_ISCYCLE FROM t"
         " START WITH parent IS NULL CONNECT BY NOCYCLE PRIOR child = parent",
         "1,-,/1,0; 2,1,/1/2,0; 3,2,/1/2/3,1"},
    });
}

// "Hierarchical Query Examples" (CONNECT BY LEVEL over DUAL): without PRIOR there is no loop to
// find, and the condition alone ends the rows; the root is always returned.
TEST_F(HierarchicalQueries, RowGenerator) {
    Expect({
        {"SELECT LEVEL FROM dual CONNECT BY LEVEL <= 5", "1; 2; 3; 4; 5"},
        {"SELECT LEVEL FROM dual CONNECT BY LEVEL <= 0", "1"},
        {"SELECT COUNT(*), SUM(LEVEL) FROM dual CONNECT BY LEVEL <= 1000", "1000,500500"},
        {"SELECT LEVEL n FROM dual CONNECT BY LEVEL <= :n", "1; 2; 3", {3LL}},
        {"SELECT ROWNUM FROM dual CONNECT BY ROWNUM <= 3", "1; 2; 3"},
        // The months of a period, as reports list them (ADD_MONTHS keeps month ends).
        {"SELECT TO_CHAR(ADD_MONTHS(TO_DATE('2024-01-31', 'YYYY-MM-DD'), LEVEL - 1),"
         " 'YYYY-MM-DD') FROM dual CONNECT BY LEVEL <= 3",
         "2024-01-31; 2024-02-29; 2024-03-31"},
    });
}

// What Oracle refuses, with its error, and what stays refused here, by name and position.
TEST_F(HierarchicalQueries, Refusals) {
    Expect({
        {"SELECT LEVEL FROM employees",
         "refused: ORA-01788: CONNECT BY clause required in this query block at line 1, column 8"},
        {"SELECT PRIOR last_name FROM employees",
         "refused: ORA-01788: CONNECT BY clause required in this query block at line 1, column 8"},
        {"SELECT SYS_CONNECT_BY_PATH(last_name, '/') FROM employees",
         "refused: ORA-30002: SYS_CONNECT_BY_PATH function is not allowed here at line 1, column "
         "8"},
        {"SELECT last_name FROM employees ORDER SIBLINGS BY last_name",
         "refused: ORA-30929: ORDER SIBLINGS BY clause not allowed here at line 1, column 1"},
        {"SELECT CONNECT_BY_ISCYCLE FROM employees CONNECT BY PRIOR employee_id = manager_id",
         "refused: ORA-30930: NOCYCLE keyword is required with CONNECT_BY_ISCYCLE pseudocolumn at "
         "line 1, column 8"},
        {"SELECT * FROM employees CONNECT BY PRIOR employee_id = manager_id",
         "refused: unsupported: * in a hierarchical query at line 1, column 8"},
        {"SELECT last_name FROM employees CONNECT BY ROWNUM <= 3",
         "refused: unsupported: ROWNUM in START WITH or CONNECT BY at line 1, column 44"},
        {"SELECT LEVEL lvl FROM employees CONNECT BY PRIOR employee_id = manager_id"
         " ORDER SIBLINGS BY lvl",
         "refused: unsupported: ORDER SIBLINGS BY a hierarchical value at line 1, column 8"},
    });
}

// "SELECT", subquery_factoring_clause, and its "Subquery Factoring: Example": a named query
// read by a later one and several times by the main query, in subqueries and set operations,
// with or without column names.
TEST_F(HierarchicalQueries, WithClause) {
    Expect({
        {"WITH dept_costs AS (SELECT department_name, SUM(salary) dept_total"
         " FROM employees e, departments d WHERE e.department_id = d.department_id"
         " GROUP BY department_name),"
         " avg_cost AS (SELECT SUM(dept_total)/COUNT(*) avg FROM dept_costs)"
         " SELECT * FROM dept_costs WHERE dept_total > (SELECT avg FROM avg_cost)"
         " ORDER BY department_name",
         "Executive,58000; Finance,29308"},
        {"WITH dept_costs (name, total) AS (SELECT department_id, SUM(salary) FROM employees"
         " GROUP BY department_id)"
         " SELECT c.name, c.total FROM dept_costs c WHERE c.total = (SELECT MAX(total) FROM"
         " dept_costs) UNION ALL SELECT -1, COUNT(*) FROM dept_costs",
         "90,58000; -1,5"},
        {"SELECT (WITH x AS (SELECT 2 n FROM dual) SELECT n * n FROM x) FROM dual", "4"},
        // A nested WITH clause hides an outer name.
        {"WITH x AS (SELECT 1 n FROM dual)"
         " SELECT n, (WITH x AS (SELECT 10 n FROM dual) SELECT n FROM x) FROM x",
         "1,10"},
        {"WITH t (a, b) AS (SELECT 1 FROM dual) SELECT a FROM t",
         "refused: ORA-32038: number of WITH clause column names does not match number of "
         "elements in select list at line 1, column 6"},
    });
}

// Each name read four times by the next one: twelve levels would copy 4^12 queries. The copies
// stop at a bound with an error.
TEST_F(HierarchicalQueries, WithCopiesAreBounded) {
    std::string sql = "WITH q0 AS (SELECT 1 x FROM dual)";
    for (int level = 1; level <= 12; ++level) {
        const std::string below = "q" + std::to_string(level - 1);
        sql += ", q" + std::to_string(level) + " AS (SELECT t1.x FROM " + below + " t1, " + below +
               " t2, " + below + " t3, " + below + " t4)";
    }
    sql += " SELECT COUNT(*) FROM q12";
    const std::string result = TranslatedRows(connection_, sql);
    EXPECT_EQ(result.rfind("refused: statement too large once its WITH queries are copied", 0), 0u)
        << result;
}

// "Recursive Subquery Factoring: Examples": the anchor branch, then the branch that reads the
// rows found so far, until it finds none.
TEST_F(HierarchicalQueries, RecursiveWith) {
    Expect({
        {"WITH reports_to_101 (eid, emp_last, mgr_id, reportLevel) AS ("
         " SELECT employee_id, last_name, manager_id, 0 reportLevel FROM employees"
         " WHERE employee_id = 101"
         " UNION ALL"
         " SELECT e.employee_id, e.last_name, e.manager_id, reportLevel+1"
         " FROM reports_to_101 r, employees e WHERE r.eid = e.manager_id)"
         " SELECT eid, emp_last, mgr_id, reportLevel FROM reports_to_101"
         " ORDER BY reportLevel, eid",
         "101,Kochhar,100,0; 108,Greenberg,101,1; 200,Whalen,101,1; 205,Higgins,101,1;"
         " 109,Faviet,108,2; 206,Gietz,205,2"},
        {"WITH n (k) AS (SELECT 1 FROM dual UNION ALL SELECT k + 1 FROM n WHERE k < 5)"
         " SELECT SUM(k), COUNT(*) FROM n",
         "15,5"},
        {"WITH n AS (SELECT 1 k FROM dual UNION ALL SELECT k + 1 FROM n WHERE k < 5)"
         " SELECT k FROM n",
         "refused: ORA-32039: recursive WITH clause must have column alias list at line 1, "
         "column 6"},
        {"WITH n (k) AS (SELECT 1 FROM dual UNION SELECT k + 1 FROM n WHERE k < 5)"
         " SELECT k FROM n",
         "refused: ORA-32040: recursive WITH clause must use a UNION ALL operation at line 1, "
         "column 6"},
        {"WITH n (k) AS (SELECT k FROM n UNION ALL SELECT 1 FROM dual) SELECT k FROM n",
         "refused: ORA-32043: recursive WITH clause needs an initialization branch at line 1, "
         "column 6"},
    });
}

}  // namespace
}  // namespace oracle::testing
