#include "ui/main_window/line_rows_model.h"

#include "catalogue/reader/gbk_characters.h"
#include "platform/core/gbk.h"

namespace ui {
namespace {

// The first bytes of line, at most limit of them, ending on a character boundary.
std::string_view leadingCharacters(std::string_view line, size_t limit)
{
    if (line.size() <= limit)
        return line;
    size_t end = 0;
    while (end < line.size()) {
        const size_t width = std::max<size_t>(catalogue::characterWidth(line, end), 1);
        if (end + width > limit)
            break;
        end += width;
    }
    return line.substr(0, end);
}

QString shownText(std::string_view line)
{
    const std::string_view shown = leadingCharacters(line, size_t(LineRowsModel::kShownBytes));
    QString text = platform::fromGbk(shown);
    if (shown.size() < line.size())
        text += u'…';
    return text;
}

} // namespace

LineRowsModel::LineRowsModel(PictureList pictures, QObject* parent)
    : QAbstractListModel(parent), pictures_(std::move(pictures))
{
}

void LineRowsModel::clear()
{
    beginResetModel();
    rows_ = {};
    endResetModel();
}

void LineRowsModel::append(catalogue::LineRows rows)
{
    if (rows.count() == 0)
        return;
    beginInsertRows(QModelIndex(), rows_.count(), rows_.count() + rows.count() - 1);
    rows_.append(std::move(rows));
    endInsertRows();
}

int LineRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.count(); }

QVariant LineRowsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int32_t row = int32_t(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shownText(rows_.caption(row));
    case Qt::DecorationRole: {
        const int picture = rows_.pictureIndex(row);
        return picture >= 0 && picture < pictures_.size() ? QVariant(pictures_.at(picture)) : QVariant();
    }
    case kLineBytesRole: {
        const std::string_view bytes = rows_.caption(row);
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    }
    case kItemValueRole:
        return rows_.value(row);
    default:
        return {};
    }
}

QModelIndexList LineRowsModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                     Qt::MatchFlags flags) const
{
    if (role != Qt::DisplayRole || (flags & Qt::MatchTypeMask) != Qt::MatchStartsWith)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString prefix = value.toString();
    const Qt::CaseSensitivity sensitivity =
        flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A character takes at most four bytes (GB18030), so this many bytes of a
    // row are enough to compare its start with the prefix.
    const size_t enoughBytes = size_t(prefix.size()) * 4;
    QModelIndexList found;
    const int count = rowCount();
    const int searched = std::min(count, kSearchedRows);
    for (int step = 0, row = std::max(start.row(), 0);
         step < searched && row < count && (hits == -1 || found.size() < hits); ++step) {
        const std::string_view line = leadingCharacters(rows_.caption(int32_t(row)), enoughBytes);
        if (platform::fromGbk(line).startsWith(prefix, sensitivity))
            found.append(index(row));
        ++row;
        if (row == count && flags.testFlag(Qt::MatchWrap))
            row = 0;
    }
    return found;
}

} // namespace ui
