#pragma once

// What the first video of a page reports of itself, asked of the page by
// script: whether it plays, whether with sound, how far it has come.

#include <QWebEnginePage>

#include <memory>

namespace testing_support {

struct VideoState
{
    bool found = false;
    bool paused = true;
    bool muted = true;
    double volume = 0;
    double currentTime = 0;
};

// Early in a short looping clip: its time has room to grow before it starts over.
inline bool earlyInClip(const VideoState& state)
{
    return state.found && state.currentTime > 0.2 && state.currentTime < 2;
}

class VideoProbe
{
public:
    explicit VideoProbe(QWebEnginePage* page) : page_(page) {}

    // Asks again and gives the latest answer; the page answers later, so
    // poll it with QTRY_*. Answers land in shared state, since they may
    // arrive after the test that asked has ended.
    VideoState ask()
    {
        std::shared_ptr<VideoState> latest = latest_;
        page_->runJavaScript(QStringLiteral("(v => v ? [v.paused, v.muted, v.volume, v.currentTime] : [])"
                                            "(document.querySelector('video'))"),
                             [latest](const QVariant& answer) {
                                 const QVariantList values = answer.toList();
                                 if (values.size() != 4)
                                     return;
                                 *latest = {true, values[0].toBool(), values[1].toBool(),
                                            values[2].toDouble(), values[3].toDouble()};
                             });
        return *latest_;
    }

    // Forgets the last answer, for a page that loads anew.
    void reset() { *latest_ = {}; }

private:
    QWebEnginePage* page_;
    std::shared_ptr<VideoState> latest_ = std::make_shared<VideoState>();
};

} // namespace testing_support
