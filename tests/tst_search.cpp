#include <QTest>
class T : public QObject { Q_OBJECT private slots: void pending() { QSKIP("pending"); } };
QTEST_MAIN(T)
#include "tst_search.moc"
