// A Qt plugin in the player module's place that the program must refuse: one
// built against an older player interface, or one of another program.

#include <QObject>
#include <QtPlugin>

#if defined(WRONG_MODULE_KIND_stale)
#define WRONG_MODULE_IID "io.github.tovelin.PlayerFactory/2"
#else
#define WRONG_MODULE_IID "org.example.SomeoneElsesPlugin/1"
#endif

class WrongPlayerModule : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WRONG_MODULE_IID)
};

#include "wrong_player_module.moc"
