#include "classserverlink.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace {

const QString kDriver = QStringLiteral("QPSQL");
// Without it libpq waits for an unreachable host as long as the system does (minutes).
const QString kDefaultConnectTimeout = QStringLiteral("5");

// Decodes one part after the address has been split, so an encoded separator stays inside its
// part: 'ann%40school' gives 'ann@school'.
QString decoded(QStringView part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// A value for libpq's key=value list, quoted so that spaces and quotes in it stay its own.
QString quoted(const QString &value)
{
    QString out = value;
    // Backslashes are doubled first; doing it after the quotes would double the backslash each
    // quote gained. Example: it's becomes 'it\'s'.
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + out + u'\'';
}

} // namespace

ClassUri ClassUri::parse(const QString &text, QString *error)
{
    ClassUri uri;
    const auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return ClassUri();
    };
    if (error)
        error->clear();
    QStringView rest(text);
    rest = rest.trimmed();
    bool schemeFound = false;
    for (const QLatin1StringView scheme : {QLatin1StringView("postgresql://"), QLatin1StringView("postgres://")}) {
        if (rest.startsWith(scheme)) {
            rest = rest.mid(scheme.size());
            schemeFound = true;
            break;
        }
    }
    if (!schemeFound)
        return fail(QStringLiteral("the address does not begin with postgresql://"));

    // The query is cut off before looking for '/' and '@', so those characters in a query value do
    // not move the database or user boundary.
    QStringView query;
    if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
        query = rest.mid(mark + 1);
        rest = rest.left(mark);
    }
    QStringView authority = rest;
    if (const qsizetype slash = rest.indexOf(u'/'); slash >= 0) {
        uri.database = decoded(rest.mid(slash + 1));
        authority = rest.left(slash);
    }
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
        const QStringView userInfo = authority.left(at);
        authority = authority.mid(at + 1);
        if (userInfo.contains(u':'))
            return fail(QStringLiteral("the address holds a password: keep it in ~/.pgpass instead"));
        uri.user = decoded(userInfo);
    }
    if (authority.contains(u','))
        return fail(QStringLiteral("the address names several hosts: name one"));
    // [::1]:5432, host:5432, host, or nothing (the local socket).
    QStringView hostPart = authority;
    QStringView portPart;
    // A bracketed host keeps its colons: '[::1]:5432' gives host '::1' and port 5432. Without
    // brackets the last ':' splits, so 'db:5432' gives host 'db'.
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0)
            return fail(QStringLiteral("the address's host is not closed by ]"));
        hostPart = authority.mid(1, close - 1);
        const QStringView after = authority.mid(close + 1);
        if (after.startsWith(u':'))
            portPart = after.mid(1);
        else if (!after.isEmpty())
            return fail(QStringLiteral("unexpected text after the host"));
    } else if (const qsizetype colon = authority.lastIndexOf(u':'); colon >= 0) {
        hostPart = authority.left(colon);
        portPart = authority.mid(colon + 1);
    }
    uri.host = decoded(hostPart);
    // Accepts only whole numbers from 1 to 65535: '0', '70000' and 'abc' all return false and
    // leave port unchanged.
    const auto setPort = [&](const QString &value) {
        bool ok = false;
        const int port = value.toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return false;
        uri.port = port;
        return true;
    };
    if (!portPart.isEmpty() && !setPort(portPart.toString()))
        return fail(QStringLiteral("'%1' is not a port").arg(portPart));

    // Query keys are applied after the authority, so host, port, dbname and user given there
    // override the ones before '?'. Empty pairs from '&&' are skipped.
    for (const QStringView pair : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        // A pair with no '=' (index -1) or an empty key (index 0) fails; an empty value, as in
        // 'sslmode=', is kept.
        if (equals <= 0)
            return fail(QStringLiteral("'%1' in the address is not key=value").arg(pair));
        const QString key = decoded(pair.left(equals));
        const QString value = decoded(pair.mid(equals + 1));
        if (key == QLatin1String("password"))
            return fail(QStringLiteral("the address holds a password: keep it in ~/.pgpass instead"));
        // Any other key goes to options, which connect joins with ';', hence the ';' check below.
        if (key == QLatin1String("host"))
            uri.host = value;
        else if (key == QLatin1String("port")) {
            if (!setPort(value))
                return fail(QStringLiteral("'%1' is not a port").arg(value));
        } else if (key == QLatin1String("dbname"))
            uri.database = value;
        else if (key == QLatin1String("user"))
            uri.user = value;
        else if (value.contains(u';'))
            return fail(QStringLiteral("the value of %1 holds a ';'").arg(key)); // Qt's driver splits there
        else
            uri.options.insert(key, value);
    }
    return uri;
}

QString ClassUri::shown(const QString &text)
{
    // Anything between "//" and "@" that holds a ':' is a user and a password: the password goes.
    QString out = text.trimmed();
    const qsizetype start = out.indexOf(QLatin1String("//"));
    const qsizetype at = out.indexOf(u'@');
    if (start >= 0 && at > start) {
        const qsizetype colon = out.indexOf(u':', start + 2);
        if (colon >= 0 && colon < at)
            out.replace(colon, at - colon, QString());
    }
    // The pair and one following '&' go, while the '?' or '&' before it stays. When the password
    // came last, the separator left at the end is chopped below: 'db?sslmode=require&password=x'
    // ends as 'db?sslmode=require'.
    static const QRegularExpression password(QStringLiteral("([?&])password=[^&]*&?"));
    out.replace(password, QStringLiteral("\\1"));
    if (out.endsWith(u'?') || out.endsWith(u'&'))
        out.chop(1);
    return out;
}

namespace ClassServerLink {

// A case-insensitive substring test: 'FATAL: database "x" does not exist' gives Refused. A text
// matching none of the words, including an empty one, gives Unreachable.
ClassProblem classify(const QString &driverText)
{
    // libpq's texts for a server that answered and said no.
    for (const char *refusal : {"authentication", "does not exist", "pg_hba", "permission denied", "password",
                                "SSL", "certificate", "too many connections"}) {
        if (driverText.contains(QLatin1StringView(refusal), Qt::CaseInsensitive))
            return ClassProblem::Refused;
    }
    return ClassProblem::Unreachable;
}

bool connect(const QString &uriText, const QString &name, ClassProblem &problem, QString &detail)
{
    // parse clears 'detail' on success, so a non-empty 'detail' is the parse failure itself.
    const ClassUri uri = ClassUri::parse(uriText, &detail);
    if (!detail.isEmpty()) {
        problem = ClassProblem::WrongUri;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(kDriver)) {
        problem = ClassProblem::NoDriver;
        detail = QStringLiteral("Qt's PostgreSQL driver is not installed (Debian's libqt6sql6-psql)");
        return false;
    }
    {
        // The handle lives in this block so that it is destroyed before removeDatabase below,
        // which expects no QSqlDatabase for the name to remain.
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setHostName(uri.host);
        if (uri.port > 0)
            db.setPort(uri.port);
        db.setDatabaseName(uri.database);
        db.setUserName(uri.user);
        // Options from the address win; only a missing connect_timeout or application_name gets a
        // default.
        QMap<QString, QString> options = uri.options;
        if (!options.contains(QStringLiteral("connect_timeout")))
            options.insert(QStringLiteral("connect_timeout"), kDefaultConnectTimeout);
        if (!options.contains(QStringLiteral("application_name")))
            options.insert(QStringLiteral("application_name"), QStringLiteral("quorvel"));
        QStringList pairs;
        // QMap iterates in key order, e.g. application_name='quorvel';connect_timeout='5'.
        for (auto it = options.cbegin(); it != options.cend(); ++it)
            pairs.append(it.key() + u'=' + quoted(it.value()));
        db.setConnectOptions(pairs.join(u';'));
        if (db.open()) {
            problem = ClassProblem::None;
            return true;
        }
        // The server's own text is preferred because classify matches libpq wording; Qt's general
        // text is the fallback when it is empty.
        detail = db.lastError().databaseText().trimmed();
        if (detail.isEmpty())
            detail = db.lastError().text().trimmed();
        problem = classify(detail);
    }
    QSqlDatabase::removeDatabase(name);
    return false;
}

void disconnect(const QString &name)
{
    {
        // Looks the connection up without opening it, and drops the handle in its own block for
        // the same reason as in connect.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// to_regclass gives NULL rather than an error when quorvel.class_schema is missing, so the first
// query separates NotPrepared from a failing statement. Statement errors count as Refused when
// classify finds a word such as 'permission denied', otherwise as Failed.
ClassProblem checkSchema(QSqlDatabase &db, QString &detail)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT to_regclass('quorvel.class_schema') IS NOT NULL")) || !q.next()) {
        detail = q.lastError().databaseText().trimmed();
        return classify(detail) == ClassProblem::Refused ? ClassProblem::Refused : ClassProblem::Failed;
    }
    if (!q.value(0).toBool()) {
        detail.clear();
        return ClassProblem::NotPrepared;
    }
    if (!q.exec(QStringLiteral("SELECT max(version) FROM quorvel.class_schema")) || !q.next()) {
        detail = q.lastError().databaseText().trimmed();
        return classify(detail) == ClassProblem::Refused ? ClassProblem::Refused : ClassProblem::Failed;
    }
    // An empty class_schema makes max(version) NULL, which toInt turns into 0, so the result is
    // OtherVersion with detail '0'.
    const int version = q.value(0).toInt();
    if (version != kSchemaVersion) {
        detail = QString::number(version);
        return ClassProblem::OtherVersion;
    }
    return ClassProblem::None;
}

// The English counterpart of ClassTexts::message; for OtherVersion, 'detail' is the version number
// checkSchema put there.
QString describe(ClassProblem problem, const QString &uri, const QString &detail)
{
    const QString where = ClassUri::shown(uri);
    switch (problem) {
    case ClassProblem::None:
        return {};
    case ClassProblem::WrongUri:
        return QStringLiteral("'%1' is not a class server address (postgresql://user@host/database): %2").arg(where, detail);
    case ClassProblem::NoDriver:
        return detail;
    case ClassProblem::Unreachable:
        return QStringLiteral("the class server %1 cannot be reached: %2").arg(where, detail);
    case ClassProblem::Refused:
        return QStringLiteral("the class server %1 refused the connection: %2").arg(where, detail);
    case ClassProblem::NotPrepared:
        return QStringLiteral("the database %1 holds no class yet: prepare it with quorvel --class-init").arg(where);
    case ClassProblem::OtherVersion:
        return QStringLiteral("the class in %1 has schema version %2, and this program uses version %3: "
                              "use the program's version that prepared it")
            .arg(where, detail, QString::number(kSchemaVersion));
    case ClassProblem::Failed:
        return QStringLiteral("the class server %1 failed: %2").arg(where, detail);
    }
    return {};
}

} // namespace ClassServerLink
