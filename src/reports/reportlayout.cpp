/*
 * Places a report's content on pages, in points. Each page gets the title, the optional date and
 * subtitle, the column headings and a rule. Then come as many rows as fit above the bottom margin,
 * less the room kept for page numbers. Measure takes font metrics from a 1200 dpi offscreen image,
 * so widths hold on paper. Layouter derives margins, column edges and row height from the
 * template, wraps each row's cells onto at most two lines, and appends pages to the ReportLayout
 * it was given. Page numbers are added only once all pages exist, so each one can name the total.
 */
#include "reports/reportlayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <cmath>

namespace {

// 72 points per inch over 25.4 mm per inch: 1 mm is about 2.835 pt.
constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double MeasureDpi = 1200;
constexpr double CellPadding = 3;      // points left and right inside a column
constexpr double RowSpacing = 1.5;     // row height as a multiple of the font height
constexpr int RowLines = 2;            // a row's text wraps onto at most this many lines

using Role = LaidOutLine::Role;

// Measures text in points at printer resolution, so the widths hold on paper.
class Measure {
public:
    Measure() : device_(1, 1, QImage::Format_ARGB32)
    {
        // 1200 dots per inch divided by 0.0254 metres per inch is about 47244 dots per metre.
        const int dotsPerMetre = int(std::lround(MeasureDpi / 0.0254));
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }
    // The metrics are in 1200 dpi pixels. Multiplying by 72/1200 gives points, e.g. 120 px becomes
    // 7.2 pt.
    double height(const QFont& font) const { return QFontMetricsF(font, &device_).height() * 72 / MeasureDpi; }
    double lineSpacing(const QFont& font) const { return QFontMetricsF(font, &device_).lineSpacing() * 72 / MeasureDpi; }
    QString fitted(const QFont& font, const QString& text, double widthPt) const
    {
        // Line breaks become spaces, and text too wide is cut at the right with "…".
        return QFontMetricsF(font, &device_).elidedText(singleLine(text), Qt::ElideRight, dots(widthPt));
    }
    // The text broken at word boundaries (after a hyphen too) into lines of
    // the width, at most maxLines; the last one ends with "…" when text is left.
    QStringList wrapped(const QFont& font, const QString& text, double widthPt, int maxLines) const
    {
        const QString single = singleLine(text);
        QTextLayout layout(single, font, &device_);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(dots(widthPt));
            // The last allowed line takes all remaining text from its start and is shortened
            // rather than wrapped. With maxLines 2, the first line wraps normally and the second
            // holds the rest, cut with "…" if needed.
            if (int(lines.size()) == maxLines - 1) {
                lines << fitted(font, single.mid(line.textStart()).trimmed(), widthPt);
                break;
            }
            lines << single.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        // Empty text yields no layout lines. One empty line is returned instead, so every cell has
        // at least one entry for row() to read.
        return lines.isEmpty() ? QStringList{QString()} : lines;
    }

private:
    static QString singleLine(const QString& text) { return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')); }
    // Negative widths count as zero dots.
    static double dots(double widthPt) { return std::max(0.0, widthPt) * MeasureDpi / 72; }

    QImage device_;
};

class Layouter {
public:
    Layouter(const ReportTemplate& report, const ReportContent& content, ReportLayout* out)
        : report_(report), content_(content), out_(*out)
    {
        // right_ and bottom_ are positions measured from the top left, not margin widths. For a
        // 210 mm wide page with a 15 mm right margin: 595.3 − 42.5 = 552.8 pt.
        left_ = report.marginsMm.left() * PointsPerMm;
        top_ = report.marginsMm.top() * PointsPerMm;
        right_ = out_.pageSizePt().width() - report.marginsMm.right() * PointsPerMm;
        bottom_ = out_.pageSizePt().height() - report.marginsMm.bottom() * PointsPerMm;
        // The base height of a one-line row, also used for headings and the empty text: the row
        // font's height times 1.5.
        rowHeight_ = measure_.height(out_.font(Role::Row)) * RowSpacing;
        double x = left_;
        // columnX_ holds each column's left edge plus the right edge of the last one. Widths of 20
        // mm and 30 mm from x 42.5 give 42.5, 99.2 and 184.2. Columns are not stretched or cut to
        // right_.
        for (double mm : content.widthsMm) {
            columnX_ << x;
            x += mm * PointsPerMm;
        }
        columnX_ << x;
    }

    void run()
    {
        const int total = int(content_.rows.size());
        int next = 0;
        // The do-while makes at least one page, so a report without rows still prints its header
        // with the empty text beneath.
        do {
            LaidOutPage page;
            double y = header(&page);
            // With page numbers, rows stop 1.5 row heights above the bottom margin, leaving room
            // for the number.
            const double limit = report_.pageNumbers ? bottom_ - rowHeight_ * 1.5 : bottom_;
            if (total == 0) {
                page.lines << textLine(Role::Empty, ReportLayouts::emptyText(), y, rowHeight_, Qt::AlignLeft);
            }
            bool first = true;
            while (next < total) {
                const QList<QStringList> cellLines = wrappedCells(content_.rows.at(next));
                const double height = rowHeight(cellLines);
                // A page's first row is placed even when it is taller than the room left, so each
                // pass advances and no page stays without rows.
                if (!first && y + height > limit)
                    break;
                // A light hairline separates rows. The page's first row sits under the heading
                // rule instead.
                if (!first)
                    page.rules << LaidOutRule{QLineF(left_, y, right_, y), 0.25, true};
                page.lines << row(cellLines, y);
                y += height;
                ++next;
                first = false;
            }
            out_.pages << page;
        } while (next < total);

        if (report_.pageNumbers) {
            const int count = int(out_.pages.size());
            const QFont font = out_.font(Role::PageNumber);
            const double h = measure_.height(font);
            // Each page number fills one line of its font's height, ending at the bottom margin
            // and centred.
            for (int i = 0; i < count; ++i)
                out_.pages[i].lines << textLine(Role::PageNumber, QStringLiteral("Seite %1 von %2").arg(i + 1).arg(count),
                                                bottom_ - h, h, Qt::AlignHCenter);
        }
    }

private:
    LaidOutLine textLine(Role role, const QString& text, double y, double height, Qt::Alignment alignment) const
    {
        LaidOutLine line;
        line.role = role;
        // A text line spans the full width between the margins and is shortened to fit it.
        line.cells << LaidOutCell{QRectF(left_, y, right_ - left_, height),
                                  measure_.fitted(out_.font(role), text, right_ - left_), alignment};
        return line;
    }

    LaidOutLine cells(Role role, const QStringList& texts, double y) const
    {
        LaidOutLine line;
        line.role = role;
        const QFont font = out_.font(role);
        // One cell per column. A missing text gives an empty cell, and a missing alignment gives
        // left.
        for (int i = 0; i + 1 < columnX_.size(); ++i) {
            const QRectF rect = cellRect(i, y, rowHeight_);
            const Qt::Alignment a = content_.alignments.value(i, Qt::AlignLeft);
            line.cells << LaidOutCell{rect, measure_.fitted(font, texts.value(i), rect.width()), a};
        }
        return line;
    }

    QRectF cellRect(int column, double y, double height) const
    {
        // The cell keeps CellPadding points clear on each side of its column.
        return QRectF(columnX_[column] + CellPadding, y, columnX_[column + 1] - columnX_[column] - 2 * CellPadding, height);
    }

    // Each cell's text in the lines of its column's width.
    QList<QStringList> wrappedCells(const QStringList& texts) const
    {
        QList<QStringList> out;
        const QFont font = out_.font(Role::Row);
        for (int i = 0; i + 1 < columnX_.size(); ++i)
            out << measure_.wrapped(font, texts.value(i), cellRect(i, 0, 0).width(), RowLines);
        return out;
    }

    static int lineCount(const QList<QStringList>& cellLines)
    {
        // Starts at 1, so a row without cells still counts as one line.
        qsizetype lines = 1;
        for (const QStringList& cell : cellLines)
            lines = std::max(lines, cell.size());
        return int(lines);
    }

    // A row of one line keeps the row height; each further line adds a line.
    double rowHeight(const QList<QStringList>& cellLines) const
    {
        // E.g. rowHeight_ 16.5 pt, line spacing 11 pt, two lines: 16.5 + 11 = 27.5 pt.
        return rowHeight_ + (lineCount(cellLines) - 1) * measure_.lineSpacing(out_.font(Role::Row));
    }

    // A row of several lines sets every cell from its top, so that a single
    // line stands beside the first of its neighbour's.
    LaidOutLine row(const QList<QStringList>& cellLines, double y) const
    {
        // A one-line row goes through cells(). The painter centres it vertically, because its
        // alignment carries no vertical flag.
        const int lines = lineCount(cellLines);
        if (lines == 1) {
            QStringList texts;
            for (const QStringList& cell : cellLines)
                texts << cell.first();
            return cells(Role::Row, texts, y);
        }
        const double spacing = measure_.lineSpacing(out_.font(Role::Row));
        // The block starts where a centred single line would: (rowHeight_ − spacing) / 2 below y.
        // It is lines × spacing tall, and AlignTop replaces any vertical alignment.
        const double top = y + (rowHeight_ - spacing) / 2;
        LaidOutLine line;
        line.role = Role::Row;
        for (int i = 0; i < cellLines.size(); ++i) {
            const Qt::Alignment horizontal = content_.alignments.value(i, Qt::AlignLeft) & Qt::AlignHorizontal_Mask;
            line.cells << LaidOutCell{cellRect(i, top, lines * spacing), cellLines.at(i).join(QLatin1Char('\n')),
                                      horizontal | Qt::AlignTop};
        }
        return line;
    }

    // Title, date, subtitle and the column headings; the top of the rows.
    double header(LaidOutPage* page) const
    {
        double y = top_;
        const double titleHeight = measure_.height(out_.font(Role::Title));
        page->lines << textLine(Role::Title, content_.title, y, titleHeight, Qt::AlignLeft);
        if (!content_.dateText.isEmpty())
            page->lines << textLine(Role::Date, content_.dateText, y, titleHeight, Qt::AlignRight | Qt::AlignBottom);
        y += titleHeight;
        if (!content_.subtitle.isEmpty()) {
            const double h = measure_.height(out_.font(Role::Subtitle));
            // The subtitle sits 2 pt below the title.
            page->lines << textLine(Role::Subtitle, content_.subtitle, y + 2, h, Qt::AlignLeft);
            y += h + 2;
        }
        // A gap of 0.8 row heights comes before the headings. A 0.6 pt rule follows them, and rows
        // start 2 pt below it.
        y += rowHeight_ * 0.8;
        page->lines << cells(Role::Heading, content_.headings, y);
        y += rowHeight_;
        page->rules << LaidOutRule{QLineF(left_, y, right_, y), 0.6, false};
        return y + 2;
    }

    const ReportTemplate& report_;
    const ReportContent& content_;
    ReportLayout& out_;
    Measure measure_;
    double left_, top_, right_, bottom_, rowHeight_;
    QList<double> columnX_;
};

}  // namespace

QStringList LaidOutLine::texts() const
{
    QStringList out;
    for (const LaidOutCell& c : cells)
        out << c.text;
    return out;
}

QList<LaidOutLine> LaidOutPage::linesOf(LaidOutLine::Role role) const
{
    QList<LaidOutLine> out;
    for (const LaidOutLine& l : lines)
        if (l.role == role)
            out << l;
    return out;
}

QSizeF ReportLayout::pageSizePt() const
{
    return pageSizeMm * PointsPerMm;
}

QFont ReportLayout::font(LaidOutLine::Role role) const
{
    // The template's family, with a sans-serif hint as the fallback. Titles are 5 pt larger and
    // bold, headings bold, date and page numbers 1 pt smaller but at least 6 pt, and the empty
    // text italic.
    QFont f(fontFamily);
    f.setStyleHint(QFont::SansSerif);
    double size = fontPointSize;
    switch (role) {
    case Role::Title: size += 5; f.setBold(true); break;
    case Role::Heading: f.setBold(true); break;
    case Role::Date:
    case Role::PageNumber: size = std::max(6.0, size - 1); break;
    case Role::Empty: f.setItalic(true); break;
    default: break;
    }
    f.setPointSizeF(size);
    return f;
}

namespace ReportLayouts {

QString emptyText()
{
    return QStringLiteral("Keine Einträge ausgewählt.");
}

ReportLayout layout(const ReportTemplate& report, const ReportContent& content)
{
    // Page size and font settings are set first: the Layouter's constructor reads them through
    // pageSizePt() and font().
    ReportLayout out;
    out.title = content.title;
    out.pageSizeMm = report.pageSizeMm;
    out.landscape = report.landscape;
    out.fontFamily = report.fontFamily;
    out.fontPointSize = report.fontPointSize;
    Layouter(report, content, &out).run();
    return out;
}

}  // namespace ReportLayouts
