#include "reports/reportlayout.h"

#include <QFontMetricsF>
#include <QImage>

#include <cmath>

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;
constexpr double MeasureDpi = 1200;
constexpr double CellPadding = 3;      // points left and right inside a column
constexpr double RowSpacing = 1.5;     // row height as a multiple of the font height

using Role = LaidOutLine::Role;

// Measures text in points at printer resolution, so the widths hold on paper.
class Measure {
public:
    Measure() : device_(1, 1, QImage::Format_ARGB32)
    {
        const int dotsPerMetre = int(std::lround(MeasureDpi / 0.0254));
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }
    double height(const QFont& font) const { return QFontMetricsF(font, &device_).height() * 72 / MeasureDpi; }
    QString fitted(const QFont& font, const QString& text, double widthPt) const
    {
        const QString single = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return QFontMetricsF(font, &device_).elidedText(single, Qt::ElideRight, std::max(0.0, widthPt) * MeasureDpi / 72);
    }

private:
    QImage device_;
};

class Layouter {
public:
    Layouter(const ReportTemplate& report, const ReportContent& content, ReportLayout* out)
        : report_(report), content_(content), out_(*out)
    {
        left_ = report.marginsMm.left() * PointsPerMm;
        top_ = report.marginsMm.top() * PointsPerMm;
        right_ = out_.pageSizePt().width() - report.marginsMm.right() * PointsPerMm;
        bottom_ = out_.pageSizePt().height() - report.marginsMm.bottom() * PointsPerMm;
        rowHeight_ = measure_.height(out_.font(Role::Row)) * RowSpacing;
        double x = left_;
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
        do {
            LaidOutPage page;
            double y = header(&page);
            const double limit = report_.pageNumbers ? bottom_ - rowHeight_ * 1.5 : bottom_;
            if (total == 0) {
                page.lines << textLine(Role::Empty, ReportLayouts::emptyText(), y, rowHeight_, Qt::AlignLeft);
            }
            bool first = true;
            while (next < total && (first || y + rowHeight_ <= limit)) {
                if (!first)
                    page.rules << LaidOutRule{QLineF(left_, y, right_, y), 0.25, true};
                page.lines << row(content_.rows.at(next), y);
                y += rowHeight_;
                ++next;
                first = false;
            }
            out_.pages << page;
        } while (next < total);

        if (report_.pageNumbers) {
            const int count = int(out_.pages.size());
            const QFont font = out_.font(Role::PageNumber);
            const double h = measure_.height(font);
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
        line.cells << LaidOutCell{QRectF(left_, y, right_ - left_, height),
                                  measure_.fitted(out_.font(role), text, right_ - left_), alignment};
        return line;
    }

    LaidOutLine cells(Role role, const QStringList& texts, double y) const
    {
        LaidOutLine line;
        line.role = role;
        const QFont font = out_.font(role);
        for (int i = 0; i + 1 < columnX_.size(); ++i) {
            const QRectF rect(columnX_[i] + CellPadding, y, columnX_[i + 1] - columnX_[i] - 2 * CellPadding, rowHeight_);
            const Qt::Alignment a = content_.alignments.value(i, Qt::AlignLeft);
            line.cells << LaidOutCell{rect, measure_.fitted(font, texts.value(i), rect.width()), a};
        }
        return line;
    }

    LaidOutLine row(const QStringList& texts, double y) const { return cells(Role::Row, texts, y); }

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
            page->lines << textLine(Role::Subtitle, content_.subtitle, y + 2, h, Qt::AlignLeft);
            y += h + 2;
        }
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
