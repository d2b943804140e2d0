#include <QtTest>

#include "shell/HostInfo.h"

class TestHostInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addressOfAName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("no name") << "" << "0.0.0.0";
        QTest::newRow("already an address") << "192.168.1.20" << "192.168.1.20";
        QTest::newRow("looked up") << "localhost" << "127.0.0.1";
    }
    void addressOfAName()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QCOMPARE(HostAddressOf(name), address);
    }

    void thisComputer()
    {
        const LocalHost &host = ThisComputer();
        QCOMPARE(host.name, LocalHostName());
        QCOMPARE(host.address, HostAddressOf(host.name));
    }
};

QTEST_MAIN(TestHostInfo)
#include "tst_hostinfo.moc"
