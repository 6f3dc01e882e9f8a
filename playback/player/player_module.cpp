// The player plugin: makes player windows for the program that loads it.

#include "playback/player/player_window.h"

#include <QObject>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace playback {

class PlayerModule : public QObject, public PlayerFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOVELIN_PLAYER_FACTORY_IID)
    Q_INTERFACES(playback::PlayerFactory)

public:
    PlayerWindowInterface* createPlayerWindow() override { return new PlayerWindow(); }

    QObject* startWarmPage() override
    {
        // The profile a player's browser takes: its engine context and its
        // network and storage services are what the first play would wait for.
        auto* page = new QWebEnginePage(QWebEngineProfile::defaultProfile());
        // A dead renderer leaves nothing worth keeping, and nothing to show.
        // Queued: the engine reports it from inside its own clean-up.
        connect(page, &QWebEnginePage::renderProcessTerminated, page, &QObject::deleteLater,
                Qt::QueuedConnection);
        page->load(QUrl(QStringLiteral("about:blank")));
        return page;
    }
};

} // namespace playback

#include "player_module.moc"
