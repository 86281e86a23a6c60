#include "classfixture.h"

#include <memory>

PostgresServer *sharedServer()
{
    static std::unique_ptr<PostgresServer> server;
    static bool tried = false;
    if (!tried) {
        tried = true;
        server = std::make_unique<PostgresServer>();
        if (!server->start()) {
            ADD_FAILURE() << server->error().toStdString();
            server.reset();
        }
    }
    return server.get();
}

QString freshDatabase()
{
    static int number = 0;
    const QString name = QStringLiteral("class%1").arg(++number);
    EXPECT_TRUE(sharedServer()->createDatabase(name)) << sharedServer()->error().toStdString();
    return name;
}
