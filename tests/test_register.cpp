// The gauge register. One table of cases runs on an SQLite file and on a
// throw-away PostgreSQL cluster: hostile text through every field, due dates
// worked by hand on the calendar, refusals, CSV and backups, 8 writers at
// once, a writer killed mid-import. Then the records' checks, the CSV and JSON
// texts, and the files an SQLite register refuses untouched.
#include "register/gauge_register.h"
#include "register/register_text.h"
#include "register/sql_connection.h"
#include "support/pg_cluster.h"
#include "support/test_data.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <random>

namespace {

Date D(const char* iso) {
    Date d;
    EXPECT_TRUE(ParseIsoDate(iso, d)) << iso;
    return d;
}

GaugeRecord Gauge(const std::string& serial, int interval = 365) {
    GaugeRecord g;
    g.serial = serial;
    g.thread = "1/4-20 UNC-2B";
    g.intervalDays = interval;
    return g;
}

CalibrationRecord Cal(const char* date, CalVerdict v = CalVerdict::Conforms) {
    CalibrationRecord c;
    c.date = D(date);
    c.operatorName = "A. Ruiz";
    c.measuredPD = 0.2201;
    c.expandedU = 0.00006;
    c.verdict = v;
    return c;
}

PgCluster& Cluster() {
    static PgCluster cluster;
    return cluster;
}

enum class Engine { Sqlite, Postgres };

// Table rows print, and their tests are named, as their names.
const auto ByName = [](const auto& info) { return std::string(info.param.name); };
void PrintTo(Engine e, std::ostream* os) {
    *os << (e == Engine::Sqlite ? "SQLite" : "PostgreSQL");
}
template <typename Row>
requires requires(const Row& r) {
    r.name;
}
void PrintTo(const Row& r, std::ostream* os) {
    *os << r.name;
}

// Registers on the engine under test; `where` is the test's own.
struct Bench {
    explicit Bench(Engine e) : engine(e), where(Fresh()) {}
    Engine engine;
    TempDir dir;
    int made = 0;
    std::string where;

    std::string Fresh() {
        if (engine == Engine::Sqlite) return dir.file("r" + std::to_string(++made) + ".sqlite");
        return Cluster().NewDatabase();
    }
    std::unique_ptr<GaugeRegister> Open(const std::string& at) {
        RegisterResult r;
        auto reg = GaugeRegister::Open(at, r);
        EXPECT_TRUE(r) << r.message;
        return reg;
    }
    // The database as another program sees it.
    std::unique_ptr<SqlConnection> Raw() const {
        return engine == Engine::Sqlite ? OpenSqlite(where) : OpenPostgres(where);
    }
};

std::string Lines(GaugeRegister& reg) {
    std::string lines;
    EXPECT_TRUE(reg.ExportJsonLines(D("2025-03-10"), lines));
    return lines;
}

void HostileTextRoundTrips(Bench& b) {
    auto reg = b.Open(b.where);
    GaugeRecord g = Gauge("Q'1\";--");
    g.description = "'); DROP TABLE pl_gauge; --";
    g.thread = "1/4-20 UNC-2B'; DELETE FROM pl_gauge WHERE '1'='1";
    g.threadFile = "[MAIN]\nNote='; DROP TABLE pl_calibration;\n";
    g.owner = "O'Brien; \"QA\" ?";
    g.location = "Bay $1 ?, \\ ; Zo\xC3\xAB";
    ASSERT_TRUE(reg->AddGauge(g));
    CalibrationRecord c = Cal("2025-01-15");
    c.operatorName = "D'Arcy\"; DELETE FROM pl_gauge; --";
    c.calInputs = "[CAL]\nReadings=0.25;0.26\nNote=';\n";
    c.certificatePath = "/certs/a'b;c\".pdf";
    c.certificatePdf = std::string("%PDF-1.4\n\0\xff'; --", 17);
    ASSERT_TRUE(reg->RecordCalibration(g.serial, c));

    reg = b.Open(b.where);
    RegisterEntry e;
    ASSERT_TRUE(reg->Find(g.serial, D("2025-02-01"), e));
    EXPECT_EQ(e.gauge, g);
    std::string pdf;
    ASSERT_TRUE(reg->Certificate(c.id, pdf));
    EXPECT_EQ(pdf, c.certificatePdf);
    std::vector<CalibrationRecord> history;
    ASSERT_TRUE(reg->History(g.serial, history));
    c.certificatePdf.clear();
    c.certificateStored = true;
    EXPECT_EQ(history, std::vector{c});
    std::vector<RegisterEntry> found;
    RegisterFilter drop;
    drop.text = "drop TABLE";
    ASSERT_TRUE(reg->List(drop, D("2025-02-01"), found));
    EXPECT_EQ(found.size(), 1u);
}

void DueDatesByHand(Bench& b) {
    auto reg = b.Open(b.where);
    const Date today = D("2025-03-10");
    for (GaugeRecord g : {Gauge("A", 365), Gauge("B", 365), Gauge("C", 30), Gauge("D", 90)})
        ASSERT_TRUE(reg->AddGauge(g));
    // A: 2024 is a leap year, 2024-02-29 + 365 days = 2025-02-28; the later
    // calibration that failed moves nothing. B: never calibrated, due now.
    // C: 2025-03-01 + 30 = 2025-03-31, 21 days after today. D: retired.
    const std::pair<const char*, CalibrationRecord> cals[] = {
        {"A", Cal("2024-02-29")},
        {"A", Cal("2024-06-01", CalVerdict::DoesNotConform)},
        {"C", Cal("2025-03-01")},
        {"D", Cal("2025-01-02")}};
    for (auto [serial, c] : cals)
        ASSERT_TRUE(reg->RecordCalibration(serial, c));
    ASSERT_TRUE(reg->SetStatus("D", GaugeStatus::Retired));
    const auto listed = [&](auto set) {
        RegisterFilter f;
        set(f);
        std::vector<RegisterEntry> es;
        EXPECT_TRUE(reg->List(f, today, es));
        std::string s;
        for (const RegisterEntry& e : es)
            s += e.gauge.serial + (e.due ? "@" + IsoDateText(*e.due) : "") + " ";
        return s;
    };
    const std::string a = "A@2025-02-28 ", bc = "B@2025-03-10 C@2025-03-31 ";
    EXPECT_EQ(listed([](auto& f) { f.sort = RegisterSort::Due; }), a + bc + "D ");
    EXPECT_EQ(listed([](auto& f) { f.sort = RegisterSort::Due, f.descending = true; }),
              "D C@2025-03-31 B@2025-03-10 " + a);
    EXPECT_EQ(listed([](auto& f) { f.overdueOnly = true; }), a);
    EXPECT_EQ(listed([](auto& f) { f.dueWithinDays = 20; }), a + "B@2025-03-10 ");
    EXPECT_EQ(listed([](auto& f) { f.dueWithinDays = 21; }), a + bc);
    EXPECT_EQ(listed([](auto& f) { f.status = GaugeStatus::Retired; }), "D ");
    std::string marks;
    RegisterEntry e;
    for (const char* s : {"D", "C", "B", "A"}) {
        ASSERT_TRUE(reg->Find(s, today, e));
        marks += std::to_string(static_cast<int>(DueMarkOf(e, today)));
    }
    EXPECT_EQ(marks, "0112"); // none, due soon, due soon, overdue
    EXPECT_EQ(RegisterListRow(e)[9], "2024-06-01 does not conform"); // A's latest
}

void RefusalsChangeNothing(Bench& b) {
    auto reg = b.Open(b.where);
    GaugeRecord g = Gauge("G1"), again = Gauge(" G1 ");
    ASSERT_TRUE(reg->AddGauge(g));
    CalibrationRecord c = Cal("2025-01-15");
    std::vector<CalibrationRecord> h;
    const std::string none = "There is no gauge with the serial number \"G2\" in the register.";
    const std::pair<RegisterResult, std::string> refusals[] = {
        {reg->AddGauge(again), "A gauge with the serial number \"G1\" is already in the register."},
        {reg->SetStatus("G2", GaugeStatus::Retired), none},
        {reg->RecordCalibration("G2", c), none},
        {reg->History("G2", h), none},
        {(reg->SetStatus("G1", GaugeStatus::Retired), reg->RecordCalibration("G1", c)),
         "The gauge \"G1\" is retired: it takes no calibration."}};
    for (const auto& [got, message] : refusals) {
        EXPECT_EQ(got.kind, RegisterResult::Kind::Refused);
        EXPECT_EQ(got.message, message);
    }
    g.status = GaugeStatus::Retired;
    EXPECT_EQ(Lines(*reg), GaugeJsonLine({g, {}, {}, {}, {}}, true) + "\n");
}

void CsvRoundTripsAndRefusesWhole(Bench& b) {
    auto reg = b.Open(b.where);
    GaugeRecord g = Gauge("C,1"), q = Gauge("C2", 30);
    g.description = "say \"hi\"";
    g.threadFile = "[MAIN]\r\nType=1\n";
    g.gaugeClass = GaugeClass::Iso1502;
    q.member = GaugeMember::NoGoSetPlug;
    q.status = GaugeStatus::Quarantined;
    CalibrationRecord c = Cal("2025-01-15");
    c.calInputs = "[CAL]\nw=0.0361,\"x\"\n";
    c.certificatePath = "/certs/C,1.pdf";
    ASSERT_TRUE(reg->AddGauge(g) && reg->AddGauge(q) && reg->RecordCalibration(g.serial, c));
    std::string gauges, cals;
    ASSERT_TRUE(reg->ExportCsv(false, gauges) && reg->ExportCsv(true, cals));
    auto copy = b.Open(b.Fresh());
    int n = 0;
    ASSERT_TRUE(copy->ImportCsv(gauges, "g.csv", n));
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(copy->ImportCsv(cals, "c.csv", n));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Lines(*copy), Lines(*reg));

    // The bad row starts on line 4: the quoted field before it spans two lines.
    const std::string head = "serial,thread,member,interval,thread_file\r\n";
    const std::pair<std::string, std::string> bad[] = {
        {head + "N1,M6x1-6H,GoPlug,365,\"two\r\nlines\"\r\nN2,M6x1-6H,GoPlugg,365,\r\n",
         "new.csv line 4: The member \"GoPlugg\" is unknown: GoPlug, NoGoPlug, GoRing, "
         "NoGoRing, GoSetPlug or NoGoSetPlug."},
        {head + "N1,M6x1-6H,GoRing,365,\nC2,M6x1-6H,GoRing,365,\n",
         "new.csv line 3: A gauge with the serial number \"C2\" is already in the register."},
        {head + "N1,M6x1-6H,GoRing,365\n", "new.csv line 2: 4 fields where the header has 5."}};
    for (const auto& [csv, message] : bad) {
        const RegisterResult r = copy->ImportCsv(csv, "new.csv", n);
        EXPECT_EQ(r.kind, RegisterResult::Kind::Refused);
        EXPECT_EQ(r.message, message);
    }
    EXPECT_EQ(Lines(*copy), Lines(*reg));
}

void NewerOrDamagedRefusedUntouched(Bench& b) {
    GaugeRecord g = Gauge("V1");
    ASSERT_TRUE(b.Open(b.where)->AddGauge(g));
    auto raw = b.Raw();
    const auto value = [&](const char* sql) { return raw->Run(sql, {}).at(0).at(0).value(); };
    // A row another program spoilt is refused as typed input would be.
    raw->Script("UPDATE pl_gauge SET member = 'Hammer'");
    std::vector<RegisterEntry> all;
    EXPECT_EQ(b.Open(b.where)->List({}, D("2025-03-10"), all).message,
              "The gauge register " + b.where +
                  " holds a gauge that fails its checks (id 1): The "
                  "member \"Hammer\" is unknown: GoPlug, NoGoPlug, GoRing, NoGoRing, GoSetPlug or "
                  "NoGoSetPlug.");
    raw->Script("UPDATE pl_register_info SET value = '2' WHERE key = 'schema_version'");
    RegisterResult r;
    EXPECT_FALSE(GaugeRegister::Open(b.where, r));
    EXPECT_EQ(r.message, b.where + " holds a gauge register of version 2, written by a newer "
                                   "Pitch Ledger; this one reads versions up to 1. Nothing was "
                                   "changed.");
    EXPECT_EQ(value("SELECT value FROM pl_register_info WHERE key = 'schema_version'"), "2");
    EXPECT_EQ(value("SELECT serial FROM pl_gauge"), "V1");
    raw->Script("DELETE FROM pl_register_info WHERE key = 'schema_version'");
    EXPECT_FALSE(GaugeRegister::Open(b.where, r));
    EXPECT_EQ(r.message, b.where + " is a damaged gauge register: its version is missing.");
    EXPECT_EQ(value("SELECT COUNT(*) FROM pl_register_info"), "1");
}

void BackupIsTheWholeRegister(Bench& b) {
    auto reg = b.Open(b.where);
    GaugeRecord g = Gauge("K1");
    CalibrationRecord c = Cal("2025-01-15");
    c.certificatePdf = std::string("%PDF-1.7\n\0\x01\x02", 12);
    ASSERT_TRUE(reg->AddGauge(g) && reg->RecordCalibration("K1", c));
    const std::string path = b.dir.file("backup.sqlite");
    WriteTextFile(path, "last week's backup");
    ASSERT_TRUE(reg->Backup(path));
    auto copy = b.Open(path);
    EXPECT_EQ(Lines(*copy), Lines(*reg));
    std::string pdf;
    EXPECT_TRUE(copy->Certificate(c.id, pdf));
    EXPECT_EQ(pdf, c.certificatePdf);
    if (b.engine == Engine::Sqlite) {
        EXPECT_EQ(reg->Backup(b.where).message,
                  "The backup " + b.where + " cannot be written: it is the register itself.");
    }
}

// 8 programs open one new register at once, each adds its gauge and records
// 200 calibrations, each its own transaction.
void ParallelWritersLoseNothing(Bench& b) {
    std::vector<pid_t> pids;
    const auto writer = [&](int i) {
        RegisterResult r;
        auto reg = GaugeRegister::Open(b.where, r);
        GaugeRecord g = Gauge("P" + std::to_string(i));
        if (r) r = reg->AddGauge(g);
        for (int k = 0; r && k < 200; ++k) {
            CalibrationRecord c = Cal("2025-01-15");
            c.measuredPD = 0.2201 + k * 1e-6;
            r = reg->RecordCalibration(g.serial, c);
        }
        if (!r) std::fprintf(stderr, "writer %d: %s\n", i, r.message.c_str());
        return r ? 0 : 1;
    };
    for (int i = 0; i < 8; ++i)
        if ((pids.emplace_back(::fork())) == 0) ::_exit(writer(i));
    for (const pid_t p : pids) {
        int status = 0;
        ::waitpid(p, &status, 0);
        EXPECT_EQ(status, 0) << "writer " << (&p - pids.data());
    }
    auto reg = b.Open(b.where);
    for (int i = 0; i < 8; ++i) {
        std::vector<CalibrationRecord> h;
        ASSERT_TRUE(reg->History("P" + std::to_string(i), h));
        ASSERT_EQ(h.size(), 200u);
        for (int k = 0; k < 200; ++k)
            EXPECT_EQ(h[k].measuredPD, 0.2201 + k * 1e-6);
    }
}

// A writer imports batches of 1000 gauges and says when each is committed;
// killed while importing the third, it leaves whole batches and a database
// that opens and takes more.
void KilledWriterLeavesWholeBatches(Bench& b) {
    constexpr int kBatch = 1000;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        RegisterResult r;
        auto reg = GaugeRegister::Open(b.where, r);
        for (int batch = 0, n = 0; r; ++batch) {
            std::string csv = "serial,thread,member,interval\n";
            for (int j = 0; j < kBatch; ++j)
                csv += "K" + std::to_string(batch) + "-" + std::to_string(j) + ",M6x1,GoPlug,9\n";
            r = reg->ImportCsv(csv, "batch", n);
            if (r && ::write(fds[1], "x", 1) != 1) ::_exit(2);
        }
        ::_exit(1);
    }
    ::close(fds[1]);
    char x;
    int committed = 0;
    while (committed < 2 && ::read(fds[0], &x, 1) == 1)
        ++committed;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::random_device()() % 20));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (::read(fds[0], &x, 1) == 1)
        ++committed;
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto reg = b.Open(b.where);
    std::vector<RegisterEntry> all;
    ASSERT_TRUE(reg->List({}, D("2025-03-10"), all));
    EXPECT_EQ(all.size() % kBatch, 0u);
    EXPECT_GE(all.size(), std::size_t(committed) * kBatch);
    EXPECT_LE(all.size(), std::size_t(committed + 1) * kBatch);
    if (b.engine == Engine::Sqlite) {
        EXPECT_EQ(b.Raw()->Run("PRAGMA integrity_check", {}).at(0).at(0), "ok");
    }
    GaugeRecord g = Gauge("after");
    EXPECT_TRUE(reg->AddGauge(g));
}

const struct Case {
    const char* name;
    void (*run)(Bench&);
} kCases[] = {
    {"hostileTextRoundTrips", HostileTextRoundTrips},
    {"dueDatesByHand", DueDatesByHand},
    {"refusalsChangeNothing", RefusalsChangeNothing},
    {"csvRoundTripsAndRefusesWhole", CsvRoundTripsAndRefusesWhole},
    {"newerOrDamagedRefusedUntouched", NewerOrDamagedRefusedUntouched},
    {"backupIsTheWholeRegister", BackupIsTheWholeRegister},
    {"parallelWritersLoseNothing", ParallelWritersLoseNothing},
    {"killedWriterLeavesWholeBatches", KilledWriterLeavesWholeBatches},
};

class RegisterOnBoth : public testing::TestWithParam<std::tuple<Engine, Case>> {};

TEST_P(RegisterOnBoth, Case) {
    const auto& [engine, c] = GetParam();
    ASSERT_TRUE(engine == Engine::Sqlite || Cluster().error().empty()) << Cluster().error();
    Bench b(engine);
    c.run(b);
}

INSTANTIATE_TEST_SUITE_P(Register, RegisterOnBoth,
                         testing::Combine(testing::Values(Engine::Sqlite, Engine::Postgres),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return (std::get<0>(info.param) == Engine::Sqlite ? "sqlite_"
                                                                               : "postgres_") +
                                    std::string(std::get<1>(info.param).name);
                         });

// The message of the check of a gauge or calibration whose `field` is `value`; of a
// name or date read, the name read; of CSV text, its rows "line:field|field ".
std::string CheckWith(const std::string& field, const std::string& value) {
    GaugeRecord g = Gauge("S");
    CalibrationRecord c = Cal("2025-01-15");
    const std::map<std::string, std::string*> texts = {
        {"serial", &g.serial},           {"owner", &g.owner},
        {"location", &g.location},       {"thread", &g.thread},
        {"description", &g.description}, {"threadFile", &g.threadFile},
        {"operator", &c.operatorName},   {"unit", &c.unit},
        {"pdf", &c.certificatePdf}};
    const std::map<std::string, double*> numbers = {
        {"pd", &c.measuredPD}, {"u", &c.expandedU}, {"k", &c.k}};
    Date d;
    auto m = GaugeMember::GoPlug;
    auto k = GaugeClass::X;
    auto s = GaugeStatus::InUse;
    std::string why;
    CsvLayout layout;
    std::vector<CsvRow> rows;
    if ((field == "csv" || field == "header") && !ParseCsv(value, rows, why)) return why;
    if (field == "header") return ReadCsvHeader(rows.at(0).fields, layout);
    for (const CsvRow& r : rows) {
        why += std::to_string(r.line) + ":";
        for (std::size_t i = 0; i < r.fields.size(); ++i)
            why += (i ? "|" : "") + r.fields[i];
        why += " ";
    }
    if (field == "csv") return why;
    if (field == "readDate") return (why = ReadDate(value, d)).empty() ? IsoDateText(d) : why;
    if (field == "member") return (why = ReadMember(value, m)).empty() ? MemberName(m) : why;
    if (field == "class") return (why = ReadClass(value, k)).empty() ? ClassName(k) : why;
    if (field == "status") return (why = ReadStatus(value, s)).empty() ? StatusName(s) : why;
    if (field == "interval") g.intervalDays = std::stoi(value);
    if (texts.contains(field)) *texts.at(field) = value;
    if (numbers.contains(field)) *numbers.at(field) = std::stod(value);
    if (field == "date") c.date = D(value.c_str());
    const bool calibration = numbers.contains(field) || field == "date" || field == "operator" ||
                             field == "unit" || field == "pdf";
    return calibration ? CheckCalibration(c, D("2025-01-15")) : CheckGauge(g);
}

class RecordChecks : public testing::TestWithParam<DataRow> {};

TEST_P(RecordChecks, Message) {
    EXPECT_EQ(CheckWith(GetParam().Text("field"), GetParam().Text("value")),
              GetParam().Text("message"));
}

DATA_ROWS(RecordChecks, "register_checks");

TEST(RegisterText, JsonLinesAndListRow) {
    RegisterEntry e{Gauge("S\"1"), D("2024-06-01"), CalVerdict::Conforms, D("2024-06-01"),
                    D("2025-06-01")};
    e.gauge.member = GaugeMember::GoSetPlug;
    e.gauge.gaugeClass = GaugeClass::W;
    e.gauge.threadFile = "[MAIN]\n";
    EXPECT_EQ(GaugeJsonLine(e, false),
              R"({"serial":"S\"1","description":"","thread":"1/4-20 UNC-2B","member":"GoSetPlug",)"
              R"("class":"W","owner":"","location":"","interval":365,"status":"in use",)"
              R"("last_calibration":"2024-06-01","due":"2025-06-01"})");
    const auto whole = nlohmann::json::parse(GaugeJsonLine(e, true));
    EXPECT_EQ(whole["record"], "gauge");
    EXPECT_EQ(whole["thread_file"], "[MAIN]\n");
    CalibrationRecord c = Cal("2024-06-01");
    c.calInputs = "[CAL]\n";
    EXPECT_EQ(CalibrationJsonLine("S1", c, false),
              R"({"serial":"S1","date":"2024-06-01","operator":"A. Ruiz","unit":"in",)"
              R"("measured_pd":0.2201,"u":6e-05,"k":2,"verdict":"conforms",)"
              R"("certificate_path":"","certificate_stored":false})");
    EXPECT_EQ(nlohmann::json::parse(CalibrationJsonLine("S1", c, true))["cal_inputs"], "[CAL]\n");
    e.due.reset();
    EXPECT_EQ(RegisterListRow(e),
              (std::vector<std::string>{"S\"1", "", "1/4-20 UNC-2B", "GoSetPlug", "W", "", "",
                                        "365", "in use", "2024-06-01 conforms", "none (retired)"}));
}

// Files an SQLite register refuses, each left as it was.
const struct Refused {
    const char* name;
    void (*make)(const std::string& path);
    const char* message; // after the path
} kRefused[] = {
    {"damagedRegister",
     [](const std::string& p) {
         GaugeRecord g = Gauge("D1");
         RegisterResult r;
         GaugeRegister::Open(p, r)->AddGauge(g);
         std::string bytes = ReadTextFile(p); // every page after the first spoilt
         std::fill(bytes.begin() + 4096, bytes.end(), '\xA5');
         WriteTextFile(p, bytes);
     },
     " is not a gauge register, or a damaged one: database disk image is malformed."},
    {"csvFile", [](const std::string& p) { WriteTextFile(p, "serial,thread\nA,M6\n"); },
     " is not a gauge register, or a damaged one: file is not a database."},
    {"otherProgramsDatabase",
     [](const std::string& p) { OpenSqlite(p)->Script("CREATE TABLE parts (id INTEGER)"); },
     " is not a gauge register: it holds other tables (parts)."},
};

class SqliteFiles : public testing::TestWithParam<Refused> {};

TEST_P(SqliteFiles, RefusedUntouched) {
    TempDir dir;
    const std::string path = dir.file("gauges.sqlite");
    GetParam().make(path);
    const std::string before = ReadTextFile(path);
    RegisterResult r;
    EXPECT_FALSE(GaugeRegister::Open(path, r));
    EXPECT_EQ(r.kind, RegisterResult::Kind::Failed);
    EXPECT_EQ(r.message, path + GetParam().message);
    EXPECT_EQ(ReadTextFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(Register, SqliteFiles, testing::ValuesIn(kRefused), ByName);

TEST(RegisterPlace, DefaultFileUnderXdgDataHomeOnlyTheUsers) {
    TempDir dir;
    ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    RegisterResult r;
    const auto reg = GaugeRegister::Open("", r);
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(r) << r.message;
    EXPECT_EQ(reg->Where(), dir.file("PitchLedger/gauges.sqlite"));
    EXPECT_EQ(std::filesystem::status(dir.file("PitchLedger")).permissions(),
              std::filesystem::perms::owner_all);
}

TEST(RegisterPlace, UnreachableServerNamedWithoutItsPassword) {
    RegisterResult r;
    EXPECT_FALSE(
        GaugeRegister::Open("postgresql://pl:s3cret@127.0.0.1:1/plant?password=s3cret", r));
    EXPECT_EQ(r.kind, RegisterResult::Kind::Failed);
    EXPECT_TRUE(r.message.starts_with("The gauge register postgresql://pl:***@127.0.0.1:1/plant?"
                                      "password=*** cannot be opened: "))
        << r.message;
    EXPECT_EQ(r.message.find("s3cret"), std::string::npos);
}

} // namespace
